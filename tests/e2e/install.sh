#!/usr/bin/env bash
# Installing: "cmake --install" puts the program folder under lib/lumdrv with links in bin/ and games/, a
# menu entry, the manual page, the guides and the software-centre metadata; the game starts through the link
# and through the entry's command. Run as root, who may write anywhere, and as a user who cannot write there,
# "-cfg" saves into the user's configuration folder, the game started next reads that file, and the installed
# defaults stay as they were, byte for byte.
source "$(dirname "$0")/lib/common.bash"

build_dir=$(cd "$dist_source/.." && pwd)
# The install must be readable by another user, so it does not go into the private work folder.
prefix=$(mktemp -d)
user_home=$(mktemp -d)
# The installed program run as another user is not our child's child to kill: end it by its path.
trap 'pkill -9 -f "^$prefix/" 2>/dev/null || true; cleanup; rm -rf "$prefix" "$user_home"' EXIT
chmod 755 "$prefix"
chown nobody "$user_home"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "the install failed"

[ -L "$prefix/bin/lumdrv" ] || fail "no link in bin/"
[ "$(readlink -f "$prefix/games/lumdrv")" = "$prefix/lib/lumdrv/lumdrv" ] || fail "no link in games/"
[ -f "$prefix/share/man/man6/lumdrv.6.gz" ] || fail "no manual page"
[ -f "$prefix/share/metainfo/org.lumendrive.lumdrv.metainfo.xml" ] || fail "no software-centre metadata"
[ -x "$prefix/lib/lumdrv/lumdrv" ] || fail "no program under lib/lumdrv"
[ -f "$prefix/lib/lumdrv/models/lumdrv/cabinet/lumdrv.x" ] || fail "the machine was not installed"
[ -f "$prefix/share/icons/hicolor/256x256/apps/lumdrv.png" ] || fail "no icon"
[ -f "$prefix/share/doc/lumdrv/README.md" ] || fail "no README"
[ -f "$prefix/share/doc/lumdrv/making-machines.md" ] || fail "no guide to making machines"
[ -f "$prefix/lib/lumdrv/lumdrv.installed" ] || fail "the program folder is not marked as installed"
desktop="$prefix/share/applications/lumdrv.desktop"
[ -f "$desktop" ] || fail "no menu entry"
command=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
[ "$command" = lumdrv ] || fail "the menu entry runs '$command'"
cmp -s "$prefix/lib/lumdrv/lumdrv.cfg" "$(dirname "$0")/../../data/lumdrv.cfg" || fail "the installed settings are not the defaults"

# Plays until the main window is up, then ends with the key $1 (xdotool name); checks status 0.
play_and_quit() {
  local main
  main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
  sleep 1
  send_keys "$main" "$1"
  wait_for_exit 10 || fail "the key $1 did not end the program; stderr: $(cat "$work/err")"
  [ "$exit_status" = 0 ] || fail "the program ended with status $exit_status"
}

# Through the link in bin/, and through the menu entry's command found on the PATH.
start_program_at() { "$@" >"$work/out" 2>"$work/err" & program_pid=$!; }
start_program_at "$prefix/bin/lumdrv"
play_and_quit Escape
start_program_at env PATH="$prefix/bin:$PATH" "$command"
play_and_quit Escape

# "-cfg" started with $@ (a command that runs its arguments): opens More Settings (Alt+M) and saves it
# (Alt+S), then "Save and Exit" (Alt+S); checks status 0.
save_settings() {
  local settings more
  start_program_at "$@" "$prefix/bin/lumdrv" -cfg
  settings=$(wait_for_window "^Game Settings$" 20) || fail "no settings window; stderr: $(cat "$work/err")"
  sleep 0.5
  xdotool windowfocus --sync "$settings"
  xdotool key alt+m
  more=$(wait_for_window "^More Settings$" 10) || fail "More Settings did not open"
  xdotool windowfocus --sync "$more"
  xdotool key alt+s
  for _ in $(seq 50); do xdotool search --onlyvisible --name "^More Settings$" >/dev/null 2>&1 || break; sleep 0.1; done
  xdotool windowfocus --sync "$settings"
  xdotool key --window "$settings" alt+s 2>/dev/null || true  # the window may be gone before the key comes up
  xdotool keyup alt 2>/dev/null || true  # so that Alt is not left held down for the game after it
  wait_for_exit 10 || fail "Save and Exit did not end the dialog; stderr: $(cat "$work/err")"
  [ "$exit_status" = 0 ] || fail "Save and Exit ended with status $exit_status"
}

# As root, who could write over the installed files: the settings go to root's own folder all the same.
root_home="$work/root"
save_settings env HOME="$root_home" XDG_CONFIG_HOME="$root_home/config"
cmp -s "$prefix/lib/lumdrv/lumdrv.cfg" "$(dirname "$0")/../../data/lumdrv.cfg" || fail "root's save changed the installed settings"
[ ! -e "$prefix/lib/lumdrv/lumdrv.ini" ] || fail "root's save wrote lumdrv.ini beside the program"
cmp -s "$root_home/config/lumdrv/lumdrv.cfg" "$prefix/lib/lumdrv/lumdrv.cfg" || fail "root's settings were not saved in root's folder"
grep -q "^screenshot_key = F12$" "$root_home/config/lumdrv/lumdrv.ini" || fail "root's extra settings were not saved in root's folder"

# A machine "mine" in the program folder whose cabinet would end the game with an error, to be overridden
# by the user's own machine of that name.
mkdir -p "$prefix/lib/lumdrv/models/mine/cabinet"
echo "not a mesh" >"$prefix/lib/lumdrv/models/mine/cabinet/mine.x"

# Installed where the user cannot write.
chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
as_user() {
  runuser -u nobody -- env HOME="$user_home" XDG_CONFIG_HOME="$user_home/config" DISPLAY="$DISPLAY" \
    SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$@"
}

# The user makes a machine of their own: it lives in their data folder, checks clean, and plays in place of
# the program folder's machine of the same name.
as_user "$prefix/bin/lumdrv" --new mine >"$work/out" 2>"$work/err" || fail "--new as the user: $(cat "$work/err")"
[ -f "$user_home/.local/share/lumdrv/models/mine/cabinet/mine.x" ] || fail "--new wrote nothing in the user's folder"
as_user "$prefix/bin/lumdrv" --check mine >"$work/out" 2>"$work/err" || fail "--check mine: $(cat "$work/out")"
grep -q "^cabinet mesh: user folder $user_home/.local/share/lumdrv/models/mine/cabinet/mine.x" "$work/out" ||
  fail "the user's cabinet was not found first: $(grep "cabinet mesh" "$work/out")"
start_program_at as_user "$prefix/bin/lumdrv" mine
play_and_quit Escape
[ -z "$(grep "Run-time error" "$work/err")" ] || fail "the user's machine reported an error: $(cat "$work/err")"

save_settings as_user
saved="$user_home/config/lumdrv/lumdrv.cfg"
[ -f "$saved" ] || fail "nothing saved in the user's folder"
cmp -s "$saved" "$prefix/lib/lumdrv/lumdrv.cfg" || fail "the saved settings differ from the installed ones"

# The game reads the user's file: make Q the exit key there; Escape then does nothing.
sed -i '14s/.*/ 81 \r/' "$saved"
start_program_at as_user "$prefix/bin/lumdrv"
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window as the user; stderr: $(cat "$work/err")"
sleep 1
send_keys "$main" Escape
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "Escape ended the game although the user's file binds Q"
play_and_quit q

after=$(cd "$prefix" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
[ "$before" = "$after" ] || fail "the installed files changed"
chmod -R u+w "$prefix"
echo "install: ok"
