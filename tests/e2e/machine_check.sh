#!/usr/bin/env bash
# The machine checker: on the default machine no problems and status 0; on machines broken as in the
# broken-machine test, each problem named with the error number and text the game itself reports (the
# game is run on the same machine and its report compared), sounds the game passes over in silence named
# too, and status 1 exactly when the game would not play. "--json" says the same. "--new" makes a machine
# in the user's folder that checks clean and plays.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/broken_packs.bash"
export SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$work/data"
cabinet="$dist/models/lumdrv/cabinet"

# Runs the checker on machine $1 (default: the built-in one): text in $work/check, JSON in $work/check.json,
# the status in check_status.
check() {
  check_status=0
  "$dist/lumdrv" --check "$@" >"$work/check" 2>"$work/check.err" || check_status=$?
  "$dist/lumdrv" --check --json "$@" >"$work/check.json" 2>>"$work/check.err" || true
}
# A field of the JSON report, by a Python expression over `r`.
json() { /usr/bin/python3 -c "import json, sys; r = json.load(open(sys.argv[1])); print($1)" "$work/check.json"; }

check
[ "$check_status" = 0 ] || fail "the default machine: status $check_status: $(cat "$work/check")"
grep -q "^0 problems; the machine plays$" "$work/check" || fail "the default machine: $(tail -n 3 "$work/check")"
[ "$(json 'len(r["problems"]), r["plays"]')" = "0 True" ] || fail "the default machine in JSON: $(cat "$work/check.json")"
[ "$(json 'len([f for f in r["files"] if f["role"].startswith("backglass frame")])')" = 20 ] || fail "not 20 frames listed"
grep -q "^cabinet mesh: program folder .*/models/lumdrv/cabinet/lumdrv.x ([0-9]* triangles, [0-9]* materials, textures .*lmdrx-upper.png" \
  "$work/check" || fail "the cabinet mesh line: $(grep "cabinet mesh" "$work/check")"
grep -q "^music: program folder .*lumdrv.mp3 ([0-9.]* s, [12] channels\?, [0-9]* Hz)$" "$work/check" || fail "the music line"
[ -z "$(cat "$work/check.err")" ] || fail "the checker printed on standard error: $(cat "$work/check.err")"

# At the lowest texture quality (256), the checker tells which pictures are shrunk.
sed -i '3s/.*/ 0 \r/' "$dist/lumdrv.cfg"
check
grep -q "^cabinet backglass: .*, loaded at 256 x 256 (texture quality))$" "$work/check" || fail "no shrinking told: $(grep backglass "$work/check" | head -n 3)"
fresh_dist

# The game's report for the machine as it stands: "number|description", or nothing when it shows none.
game_report() {
  local main box
  start_program
  main=$(wait_for_window "^Lumen Drive$" 40) || fail_with_state "$1: no main window"
  box=$(wait_for_message_box "$main" 20) || fail "$1: the game showed no error"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key --window "$box" Return
  wait_for_exit 10 || kill_program
  /usr/bin/python3 -c "
import re, sys
text = open(sys.argv[1], errors='replace').read()
m = re.search(r\"^Run-time error '(-?[0-9]+)':\n\n(.*)\$\", text, re.M)
print(m.group(1) + '|' + m.group(2))" "$work/err"
}

# Case | how the machine is broken | the file named | whether the game plays | whether the game reports an error
cases=(
  "truncated model|head -c 3000 \"\$pristine/models/lumdrv/cabinet/lumdrv.x\" >\"\$cabinet/lumdrv.x\"|lumdrv.x|no|error"
  "garbage model|garbage_bytes 5000 >\"\$cabinet/lumdrv.x\"|lumdrv.x|no|error"
  "texture that is not an image|echo 'this is not a picture' >\"\$cabinet/lmdrx-side.png\"|lmdrx-side.png|no|error"
  "missing backglass frame|rm \"\$cabinet/lmdrx-upper07.png\"|lmdrx-upper07.png|no|error"
  "missing coin prompt|rm \"\$dist/graphics/coin.png\"|coin.png|no|error"
  "no cabinet mesh|printf 'xof 0303txt 0032\\n' >\"\$cabinet/lumdrv.x\"|lumdrv.x|no|silent"
  "corrupt bell|garbage_bytes 20000 >\"\$dist/sound fx/bell.mp3\"|bell.mp3|yes|silent"
  "missing wheel click|rm \"\$dist/sound fx/wheel.wav\"|wheel.wav|yes|silent"
  "corrupt music|garbage_bytes 20000 >\"\$dist/music/lumdrv.mp3\"|lumdrv.mp3|yes|silent"
  "empty coin sound|: >\"\$dist/sound fx/coin.wav\"|coin.wav|yes|silent"
  "unused file|echo notes >\"\$cabinet/notes.txt\"|notes.txt|yes|silent"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name breaking file plays reported <<<"$entry"
  fresh_dist
  eval "$breaking"
  check
  expected_status=$([ "$plays" = yes ] && echo 0 || echo 1)
  [ "$check_status" = "$expected_status" ] || fail "$name: status $check_status: $(cat "$work/check")"
  [ "$(json 'len(r["problems"])')" = 1 ] || fail "$name: not one problem: $(grep -E '^(error|warning):' "$work/check")"
  grep -q -E "^(error|warning): .*/$file(:[0-9]+:[0-9]+)?: " "$work/check" || fail "$name: $file not named: $(cat "$work/check")"
  [ "$(json 'r["plays"]')" = "$([ "$plays" = yes ] && echo True || echo False)" ] || fail "$name: JSON plays"
  [ "$(json "r['problems'][0]['path'].endswith('$file')")" = True ] || fail "$name: JSON path"
  if [ "$reported" = error ]; then
    game=$(game_report "$name")
    checker=$(json '"%s|%s" % (r["problems"][0]["error"], r["problems"][0]["text"])')
    [ "$game" = "$checker" ] || fail "$name: the game reports '$game', the checker '$checker'"
  else
    [ "$(json 'r["problems"][0]["error"]')" = None ] || fail "$name: an error number for what the game passes over"
  fi
  echo "$name: ok"
done

# A syntax error in a text model is placed by line and column: at the token where reading stopped (the
# game's own error text does not say where).
fresh_dist
line=$(grep -n "TextureFilename {" "$cabinet/lumdrv.x" | head -n 1 | cut -d: -f1)
sed -i "${line}s/TextureFilename {/TextureFilename/" "$cabinet/lumdrv.x"
column=$(sed -n "$((line + 1))p" "$cabinet/lumdrv.x" | awk '{ match($0, /[^ \t]/); print RSTART }')
check
grep -qx "error: $cabinet/lumdrv.x:$((line + 1)):$column: Run-time error '321': Bad file format: $cabinet/lumdrv.x ('{' expected after TextureFilename)" \
  "$work/check" || fail "the syntax error is not placed at $((line + 1)):$column: $(grep "^error" "$work/check")"
[ "$(json '"%d %d" % (r["problems"][0]["line"], r["problems"][0]["column"])')" = "$((line + 1)) $column" ] || fail "JSON line and column"

# A new machine from the built-in one checks clean and plays.
fresh_dist
"$dist/lumdrv" --new mine >"$work/new" || fail "--new failed"
grep -q "$XDG_DATA_HOME/lumdrv/models/mine" "$work/new" || fail "--new did not say where: $(cat "$work/new")"
[ -f "$XDG_DATA_HOME/lumdrv/models/mine/cabinet/mine.x" ] || fail "no cabinet mesh named after the machine"
! "$dist/lumdrv" --new mine 2>/dev/null || fail "--new wrote over a machine that is there"
check mine
[ "$check_status" = 0 ] || fail "the new machine: status $check_status: $(cat "$work/check")"
grep -q "^0 problems; the machine plays$" "$work/check" || fail "the new machine: $(cat "$work/check")"
grep -q "^cabinet mesh: user folder $XDG_DATA_HOME/lumdrv/models/mine/cabinet/mine.x" "$work/check" ||
  fail "the new machine's mesh: $(grep "cabinet mesh" "$work/check")"
grep -q "^logo 1: user folder .*/mine_logo1.png" "$work/check" || fail "the new machine's logo"
# A frame missing from it is named in the user's folder, where the game looks first; every path, the
# game's error texts' too, is written with "/" only.
mine_cabinet="$XDG_DATA_HOME/lumdrv/models/mine/cabinet"
mv "$mine_cabinet/lmdrx-upper07.png" "$work/frame07.png"
cp "$mine_cabinet/lmdrx-side.png" "$work/side.png"
echo "this is not a picture" >"$mine_cabinet/lmdrx-side.png"
check mine
grep -qx "error: $mine_cabinet/lmdrx-upper07.png: Run-time error '53': .*" "$work/check" ||
  fail "the missing frame is not named in the user's folder: $(grep "^error" "$work/check")"
grep -qx "error: $mine_cabinet/lmdrx-side.png: Run-time error '321': Bad file format: $mine_cabinet/lmdrx-side.png .*" \
  "$work/check" || fail "the broken texture: $(grep "^error" "$work/check")"
grep -q '\\' "$work/check" && fail "a path with \\: $(grep -F '\' "$work/check")"
grep -qx "2 problems; the machine does not play" "$work/check" || fail "the broken machine: $(tail -n 1 "$work/check")"
mv "$work/frame07.png" "$mine_cabinet/lmdrx-upper07.png"
mv "$work/side.png" "$mine_cabinet/lmdrx-side.png"
start_program mine
main=$(wait_for_window "^Lumen Drive$" 40) || fail_with_state "the new machine: no main window"
sleep 3
kill -0 "$program_pid" 2>/dev/null || fail "the new machine ended by itself: $(program_errors)"
send_keys "$main" Escape
wait_for_exit 10 || fail "Escape did not end the new machine"
[ "$exit_status" = 0 ] || fail "the new machine ended with status $exit_status"
echo "machine_check: ok"
