#!/usr/bin/env bash
# The front-ends' files: what --frontend writes for ES-DE, Pegasus and Attract-Mode, read back as each reads
# it, lists every installed machine that plays (one with a space in its name), starts each with a command
# that reaches that machine in fullscreen, and shows three pictures of it; a front-end's own files are added
# to, never written over; a folder that cannot be written is reported with status 1.
source "$(dirname "$0")/lib/common.bash"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
reader="$(dirname "$0")/lib/frontend_files.py"
# The program in a folder whose name a shell would read: a blank, a quote, a dollar.
mv "$dist" "$work/it's \$5 dist"
dist="$work/it's \$5 dist"

# A user's machine named with a space, and one whose cabinet mesh is broken.
models="$XDG_DATA_HOME/lumdrv/models"
mkdir -p "$models/broken/cabinet"
cp -r "$dist/models/lumdrv" "$models/Night Run"
mv "$models/Night Run/cabinet/lumdrv.x" "$models/Night Run/cabinet/night run.x"
echo "not a mesh" >"$models/broken/cabinet/broken.x"
status=0; "$dist/lumdrv" --check broken >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "the broken machine plays (--check status $status)"

# The front-ends' own files, as a user has them.
frontends="$work/front ends"
mkdir -p "$frontends/es-de/custom_systems" "$frontends/pegasus"
cat >"$frontends/es-de/custom_systems/es_systems.xml" <<'XML'
<?xml version="1.0"?>
<systemList>
  <system>
    <name>snes</name>
    <fullname>Super Famicom</fullname>
    <path>%ROMPATH%/snes</path>
    <extension>.sfc</extension>
    <command>snes9x %ROM%</command>
  </system>
  <system>
    <name>lumdrv</name>
    <fullname>An older entry</fullname>
    <path>/nowhere</path>
    <extension>.lumdrv</extension>
    <command>/nowhere/lumdrv %ROM%</command>
  </system>
</systemList>
XML
printf '/games/snes' >"$frontends/pegasus/game_dirs.txt"

for frontend in es-de pegasus attract-mode; do
  folder="$frontends/$frontend"
  # Twice: the second run finds its own files of the first.
  for run in 1 2; do
    status=0; "$dist/lumdrv" --frontend "$frontend" "$folder" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = 0 ] || fail "$frontend: status $status; $(cat "$work/err")"
  done
  cat "$work/out"
  grep -q 'the machine "broken" is left out: it does not play' "$work/err" \
    || fail "$frontend: the broken machine was not named as left out: $(cat "$work/err")"
  python3 "$reader" "$frontend" "$folder" >"$work/listed" || fail "$frontend: the files do not read back"
  python3 - "$frontend" "$work/listed" <<'PY' || fail "$frontend: the list or its commands are wrong"
import json, os, subprocess, sys
frontend, listed = sys.argv[1], [json.loads(line) for line in open(sys.argv[2])]
titles = sorted(entry["title"] for entry in listed)
assert titles == ["Lumen Drive", "Night Run"], titles
for entry in listed:
    command = entry["command"]
    assert command.count("--fullscreen") == 1, command
    assert os.path.basename(command[0]) == "lumdrv" and os.access(command[0], os.X_OK), command
    # The same command with --check in place of --fullscreen names the machine of the launch file.
    checked = subprocess.run([w if w != "--fullscreen" else "--check" for w in command], capture_output=True, text=True)
    machine = os.path.splitext(os.path.basename(entry["launch"]))[0].lower()
    assert checked.returncode == 0, (command, checked.stderr)
    assert checked.stdout.splitlines()[0] == "machine " + machine, (command, checked.stdout.splitlines()[0])
    print(frontend, entry["title"], "->", " ".join(command))
PY
  # Each picture shows the machine: the attract-mode picture at its size, none of them dark or flat.
  python3 -c 'import json,sys; [print(p) for l in open(sys.argv[1]) for p in json.loads(l)["pictures"]]' "$work/listed" \
  | while IFS= read -r picture; do
      read -r width height mean deviation < <(identify -format '%w %h %[fx:mean] %[fx:standard_deviation]\n' "$picture")
      awk -v m="$mean" -v d="$deviation" 'BEGIN { exit !(m > 0.08 && d > 0.08) }' \
        || fail "$picture is dark or flat (mean $mean, deviation $deviation)"
      case "$picture" in
        */screenshots/*|*/screenshot.png|*/snap/*) [ "$width x $height" = "640 x 480" ] || fail "$picture is $width x $height" ;;
      esac
    done
done

# The user's own entries stay beside this program's.
grep -q '<name>snes</name>' "$frontends/es-de/custom_systems/es_systems.xml" || fail "the user's ES-DE system is gone"
[ "$(head -n 1 "$frontends/pegasus/game_dirs.txt")" = /games/snes ] || fail "the user's Pegasus game folder is gone"

# A custom systems file this program cannot add to is left as it is, and said so.
mkdir -p "$work/odd/custom_systems"
echo "not a systems file" >"$work/odd/custom_systems/es_systems.xml"
cp "$work/odd/custom_systems/es_systems.xml" "$work/odd-before"
status=0; "$dist/lumdrv" --frontend es-de "$work/odd" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "an unreadable custom systems file gave status $status"
grep -q "es_systems.xml is not written: it is not a file this program can add to" "$work/err" \
  || fail "the odd custom systems file was not named: $(cat "$work/err")"
cmp -s "$work/odd-before" "$work/odd/custom_systems/es_systems.xml" || fail "the odd custom systems file was changed"

# A folder that cannot be written: one report, status 1, nothing else.
touch "$work/plain"
for frontend in es-de pegasus attract-mode; do
  status=0; "$dist/lumdrv" --frontend "$frontend" "$work/plain/folder" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "$frontend: a folder that cannot be written gave status $status"
  [ "$(cat "$work/err")" = "lumdrv: nothing written: the folder $work/plain/folder cannot be written to" ] \
    || fail "$frontend: the unwritable folder was reported as: $(cat "$work/err")"
done
status=0; "$dist/lumdrv" --frontend emulationstation >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 2 ] || fail "an unknown front-end gave status $status"
echo "frontends: ok"
