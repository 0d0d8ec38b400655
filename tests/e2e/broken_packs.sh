#!/usr/bin/env bash
# Broken machines: every file under the program folder is outside input. A cabinet without a mesh shows
# the window, starts the music and ends with status 1 and no message; a model or image that cannot be
# loaded ends with the error report (a box and the same text on standard error, naming the file) and
# status 1; a broken or missing sound leaves its channel silent; a garbage configuration file leaves the
# settings empty. No case crashes, hangs or writes to the program folder.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/broken_packs.bash"
export SDL_AUDIODRIVER=dummy
cabinet="$dist/models/lumdrv/cabinet"

# Each case starts from a fresh folder, runs, and must leave the folder as it found it.
case_name=""
begin_case() { case_name="$1"; fresh_dist; }
end_case() {
  [ "$(folder_listing)" = "$before" ] || fail "$case_name: the program folder changed"
  echo "$case_name: ok"
}
snapshot() { before=$(folder_listing); }
check_quiet() { [ -z "$(program_errors)" ] || fail "$case_name printed: $(program_errors)"; }

# A cabinet without a mesh: window up, program ends by itself, status 1, nothing printed.
expect_silent_end() {
  wait_for_exit 20 || fail "$case_name: the program did not end"
  sleep 0.3
  stop_window_log
  main_window_was_shown || fail "$case_name: no main window; stderr: $(program_errors)"
  [ "$exit_status" = 1 ] || fail "$case_name: status $exit_status"
  check_quiet
}

# A load that fails: the error box appears, standard error holds the report naming $1, Return closes the
# box and the program ends with status 1.
expect_error_report() {
  local file="$1" main box
  main=$(wait_for_window "^Lumen Drive$" 40) || fail_with_state "$case_name: no main window"
  box=$(wait_for_message_box "$main" 20) || fail "$case_name: no error box; stderr: $(program_errors)"
  grep -q -E "^Run-time error '[0-9]+':$" "$work/err" || fail "$case_name: no error number: $(program_errors)"
  grep -q -F "$file" "$work/err" || fail "$case_name: the report does not name $file: $(program_errors)"
  close_error_box "$box"
}

# The machine runs: window up for three seconds, no error box, nothing printed; Escape ends it with 0
# (with "unbound", Escape must do nothing and a kill ends it).
expect_running() {
  local main
  main=$(wait_for_window "^Lumen Drive$" 40) || fail_with_state "$case_name: no main window"
  sleep 3
  kill -0 "$program_pid" 2>/dev/null || fail "$case_name: the program ended by itself; stderr: $(program_errors)"
  ! wait_for_message_box "$main" 1 >/dev/null || fail "$case_name: an error box; stderr: $(program_errors)"
  check_quiet
  if [ "${1:-}" = unbound ]; then
    send_keys "$main" Escape
    sleep 1
    kill -0 "$program_pid" 2>/dev/null || fail "$case_name: Escape ended the program although unbound"
    kill_program
    return
  fi
  escape_ends_program "$main"
}

# The cabinet mesh absent. The program ends about 0.2 s after starting the music, often before the
# mixer has written any of it, so the music is told by the audio output being opened at all: with no
# mesh nothing else plays, and with the music disabled no output is opened (or it stays silent).
begin_case "no cabinet mesh"
printf 'xof 0303txt 0032\n' >"$cabinet/lumdrv.x"
snapshot
rm -f "$work/audio.raw"
start_window_log
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" start_program
expect_silent_end
[ -e "$work/audio.raw" ] || fail "$case_name: the music was not started"
sed -i '6s/.*/ 0 \r/' "$dist/lumdrv.cfg"
rm -f "$work/audio.raw"
start_window_log
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" start_program
expect_silent_end
[ ! -e "$work/audio.raw" ] || [ "$(loud_samples "$work/audio.raw")" = 0 ] || fail "$case_name: music played although disabled"
sed -i '6s/.*/ 1 \r/' "$dist/lumdrv.cfg"
end_case

begin_case "another machine without a mesh"
mkdir -p "$dist/models/other/cabinet"
printf 'xof 0303txt 0032\n' >"$dist/models/other/cabinet/other.x"
snapshot
start_window_log
start_program other
expect_silent_end
end_case

begin_case "truncated model"
head -c 3000 "$pristine/models/lumdrv/cabinet/lumdrv.x" >"$cabinet/lumdrv.x"
snapshot; start_program; expect_error_report "lumdrv.x"; end_case

begin_case "garbage model"
garbage_bytes 5000 >"$cabinet/lumdrv.x"
snapshot; start_program; expect_error_report "lumdrv.x"; end_case

begin_case "texture that is not an image"
echo "this is not a picture" >"$cabinet/lmdrx-side.png"
snapshot; start_program; expect_error_report "lmdrx-side.png"; end_case

begin_case "missing backglass frame"
rm "$cabinet/lmdrx-upper07.png"
snapshot; start_program; expect_error_report "lmdrx-upper07.png"; end_case

begin_case "missing coin prompt"
rm "$dist/graphics/coin.png"
snapshot; start_program; expect_error_report "coin.png"; end_case

begin_case "corrupt bell"
garbage_bytes 20000 >"$dist/sound fx/bell.mp3"
snapshot; start_program; expect_running; end_case

begin_case "missing wheel click"
rm "$dist/sound fx/wheel.wav"
snapshot; start_program; expect_running; end_case

begin_case "corrupt music"
garbage_bytes 20000 >"$dist/music/lumdrv.mp3"
snapshot; start_program; expect_running; end_case

# Garbage settings leave every key unbound: the program runs and only a kill ends it.
begin_case "no settings file"
rm "$dist/lumdrv.cfg"
snapshot; start_program; expect_running unbound; end_case

begin_case "random bytes as settings"
garbage_bytes 4096 >"$dist/lumdrv.cfg"
snapshot; start_program; expect_running unbound; end_case

begin_case "picture as settings"
cp "$dist/graphics/coin.png" "$dist/lumdrv.cfg"
snapshot; start_program; expect_running unbound; end_case

# Thirteen very long garbage lines, then the exit key: only the exit binding holds.
begin_case "long garbage lines as settings"
{ for _ in $(seq 13); do head -c 100000 /dev/zero | tr '\0' 'x'; printf '\r\n'; done; printf ' 27 \r\n'; } \
  >"$dist/lumdrv.cfg"
snapshot; start_program; expect_running; end_case

echo "broken_packs: ok"
