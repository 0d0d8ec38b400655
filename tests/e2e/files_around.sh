#!/usr/bin/env bash
# Hostile files around the machine: the screenshot folder, the checker's view of a machine folder, the
# gamepad database, the extra settings file, the command line and the copies "--new" makes. Each case is
# made here. Every case must reach its outcome within a few seconds, with the program's peak resident
# memory under a bound and without a signal: the machine plays on (with one short line on standard error
# where a file is refused), or the command ends with the status the case gives and a short message. The
# writers must change nothing outside the user's folders, replace no file of the user's own, and leave
# nothing behind when they fail. Run on a program built with the sanitizers (scripts/test does so with
# build-asan/dist), no sanitizer may report anything.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/broken_packs.bash"
source "$(dirname "$0")/lib/sanitized.bash"
source "$(dirname "$0")/lib/bounded.bash"

export XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
user_data="$XDG_DATA_HOME/lumdrv"
outside="$work/outside"   # a folder of the user's that is none of the program's

# Every case starts from a fresh program folder, empty user folders and one file outside them.
begin_case() {
  case_name="$1"
  fresh_dist
  rm -rf "$work/home" "$outside"
  export XDG_PICTURES_DIR="$work/home/pictures"
  mkdir -p "$XDG_CONFIG_HOME/lumdrv" "$user_data" "$XDG_PICTURES_DIR" "$outside"
  echo "the user's own file" >"$outside/own.txt"
  unset SDL_GAMECONTROLLERCONFIG_FILE
}

# A checksum of every file and link below $1, one line each.
listing() { (cd "$1" && find . \( -type f -o -type l \) -print0 | sort -z | xargs -0r sha256sum 2>/dev/null; find . -type l -printf '%p -> %l\n' | sort); }

# --- the machine plays on ---------------------------------------------------------------------------

# The machine runs on without a box; standard error is empty ($1 "-") or one short text matching $1.
# Escape ends it with status 0.
expect_plays_on() {
  local message="$1" main
  main=$(wait_for_window "^Lumen Drive$" "$(seconds_left)") || fail_with_state "$case_name: no main window in time"
  sleep 2
  kill -0 "$program_pid" 2>/dev/null || fail "$case_name: the program ended; stderr: $(program_errors | head -c 400)"
  ! wait_for_message_box "$main" 1 >/dev/null || fail "$case_name: an error box; stderr: $(program_errors | head -c 400)"
  check_peak
  [ "$((SECONDS - started))" -le "$seconds_allowed" ] || fail "$case_name: $((SECONDS - started)) s"
  if [ "$message" = - ]; then
    [ -z "$(program_errors)" ] || fail "$case_name printed: $(program_errors | head -c 400)"
  else
    program_errors | grep -q -E "$message" || fail "$case_name: no message like '$message': $(program_errors | head -c 400)"
  fi
  short_errors
  escape_ends_program "$main"
}

# F12 in the running machine: a message matching $1 on standard error ("Screenshot: " on standard output
# for "written"), and the machine plays on until Escape.
expect_screenshot() {
  local outcome="$1" main
  main=$(wait_for_window "^Lumen Drive$" "$(seconds_left)") || fail_with_state "$case_name: no main window in time"
  sleep 1
  send_keys "$main" F12
  for _ in $(seq 50); do grep -q -E "^Screenshot: |no screenshot" "$work/out" "$work/err" && break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null || fail "$case_name: the program ended; stderr: $(program_errors | head -c 400)"
  check_peak
  if [ "$outcome" = written ]; then
    grep -q "^Screenshot: $XDG_PICTURES_DIR/lumdrv/lumdrv-.*\.png$" "$work/out" ||
      fail "$case_name: no screenshot: $(cat "$work/out") $(program_errors | head -c 400)"
    local file
    file=$(sed -n 's/^Screenshot: //p' "$work/out")
    [ -f "$file" ] && [ ! -L "$file" ] && [ "$(identify -format %m "$file")" = PNG ] ||
      fail "$case_name: $file is no PNG file of its own"
  else
    program_errors | grep -q -E "$outcome" || fail "$case_name: no message like '$outcome': $(program_errors | head -c 400)"
  fi
  short_errors
  escape_ends_program "$main"
}

# --- commands that end -----------------------------------------------------------------------------

# Runs the program with the arguments to its end, measured: status in exit_status, output in $work/out
# and $work/err. No signal, within the time and memory allowed.
run_command() {
  local peak elapsed
  exit_status=0
  if $sanitized; then
    ASAN_OPTIONS="log_path=$work/sanitizer:detect_leaks=1" UBSAN_OPTIONS="log_path=$work/sanitizer:print_stacktrace=1" \
      /usr/bin/time -f "%M %e" -o "$work/time" "$dist/lumdrv" "$@" >"$work/out" 2>"$work/err" || exit_status=$?
  else
    /usr/bin/time -f "%M %e" -o "$work/time" "$dist/lumdrv" "$@" >"$work/out" 2>"$work/err" || exit_status=$?
  fi
  [ "$exit_status" -lt 128 ] || fail "$case_name: status $exit_status (a signal); stderr: $(program_errors | head -c 400)"
  read -r peak elapsed < <(tail -n 1 "$work/time")
  [ "$peak" -lt "$peak_limit_kib" ] || fail "$case_name: peak resident memory $((peak / 1024)) MiB"
  [ "${elapsed%.*}" -lt "$seconds_allowed" ] || fail "$case_name: $elapsed s"
  echo "$case_name: status $exit_status, peak $((peak / 1024)) MiB after $elapsed s"
  short_errors
}

# --check --json on machine $1: status $2, a JSON report that a strict reader takes, and the Python
# expression $3 over it (`r`) true.
expect_check() {
  run_command --check --json "$1"
  [ "$exit_status" = "$2" ] || fail "$case_name: status $exit_status, not $2: $(head -c 400 "$work/out")"
  /usr/bin/python3 -c "import json, sys; r = json.loads(open(sys.argv[1], 'rb').read().decode('utf-8', 'strict')); sys.exit(0 if ($3) else 1)" \
    "$work/out" || fail "$case_name: the JSON report fails '$3': $(head -c 600 "$work/out")"
}

# --new $1: status $2 and a message matching $3; on a failure the user's folders and the folder outside
# them are as they were, on success nothing outside changed.
expect_new() {
  local before_user before_outside
  before_user=$(listing "$work/home")
  before_outside=$(listing "$outside")
  run_command --new "$1"
  [ "$exit_status" = "$2" ] || fail "$case_name: status $exit_status, not $2: $(program_errors | head -c 400)"
  grep -q -E "$3" "$work/out" "$work/err" || fail "$case_name: no message like '$3': $(cat "$work/out") $(program_errors | head -c 400)"
  [ "$(listing "$outside")" = "$before_outside" ] || fail "$case_name: the folder outside the user's folders changed"
  if [ "$2" != 0 ]; then
    [ "$(listing "$work/home")" = "$before_user" ] || fail "$case_name: a failed --new changed the user's folders:
$(diff <(echo "$before_user") <(listing "$work/home") | head -n 20)"
  fi
}

# --- the cases ------------------------------------------------------------------------------------

long_name=$(printf 'n%.0s' $(seq 300))

setup_shots_loop() { ln -s lumdrv "$XDG_PICTURES_DIR/lumdrv"; }
setup_shots_long() { export XDG_PICTURES_DIR="$work/home/$long_name"; }
# Links that lead nowhere under the names of the screenshots of the next seconds.
setup_shots_dangling() {
  mkdir -p "$XDG_PICTURES_DIR/lumdrv"
  for s in $(seq 0 30); do
    ln -s "$outside/written-through.png" "$XDG_PICTURES_DIR/lumdrv/lumdrv-$(date -d "+$s sec" +%Y%m%d-%H%M%S).png"
  done
}
check_shots_dangling() {
  [ ! -e "$outside/written-through.png" ] || fail "$case_name: the screenshot was written through a link"
  [ "$(find "$XDG_PICTURES_DIR/lumdrv" -type l | wc -l)" = 31 ] || fail "$case_name: a link was replaced"
}
setup_check_self_link() { ln -s self.png "$dist/models/lumdrv/cabinet/self.png"; }
setup_check_mesh_loop() { rm "$dist/models/lumdrv/sign/sign.x"; ln -s sign.x "$dist/models/lumdrv/sign/sign.x"; }
setup_check_root_link() { mkdir -p "$user_data/models"; ln -s / "$user_data/models/rooted"; }
setup_check_names() {
  fixture x_texture_not_utf8 "$dist/models/lumdrv/cabinet/lumdrv.x" "$pristine/models/lumdrv/cabinet/lumdrv.x"
  touch "$dist/models/lumdrv/cabinet/unused"$'\xff'".png"
}
setup_music_claim() { fixture mp3_long_claim "$dist/music/lumdrv.mp3" "$pristine/music/lumdrv.mp3"; }
setup_pad_fifo() { mkfifo "$XDG_CONFIG_HOME/lumdrv/gamecontrollerdb.txt"; }
setup_pad_env_fifo() { mkfifo "$outside/pads.txt"; export SDL_GAMECONTROLLERCONFIG_FILE="$outside/pads.txt"; }
setup_pad_folder() { mkdir "$XDG_CONFIG_HOME/lumdrv/gamecontrollerdb.txt"; }
setup_pad_many() { fixture mappings "$XDG_CONFIG_HOME/lumdrv/gamecontrollerdb.txt"; }
setup_pad_1mb() { fixture mappings_1mb "$XDG_CONFIG_HOME/lumdrv/gamecontrollerdb.txt"; }
setup_pad_sparse() { truncate -s 1G "$XDG_CONFIG_HOME/lumdrv/gamecontrollerdb.txt"; }
setup_ini_section() { fixture ini_long_section "$dist/lumdrv.ini"; }
setup_ini_value() { fixture ini_long_value "$dist/lumdrv.ini"; }
setup_ini_fifo() { mkfifo "$dist/lumdrv.ini"; }
setup_new_own_logo() { mkdir -p "$user_data/graphics"; echo "my own logo" >"$user_data/graphics/mine_logo1.png"; }
setup_new_music_link() { mkdir -p "$user_data/music"; ln -s "$outside/own.txt" "$user_data/music/mine.mp3"; }
setup_new_halfway() { echo "a file where the music folder would be" >"$user_data/music"; }
setup_none() { :; }

# Case | set-up | arguments ("-" for none) | outcome:
#   plays MESSAGE      the machine plays on; MESSAGE ("-": none) on standard error
#   shot OUTCOME       F12: "written", or a message
#   check STATUS EXPR  --check --json on the arguments: the status, a valid report, EXPR true of it
#   new STATUS TEXT    --new with the arguments: the status and a message
cases=(
  "screenshot folder a link to itself|setup_shots_loop|-|shot no screenshot in .*: Too many levels of symbolic links"
  "pictures folder with a 300-byte name|setup_shots_long|-|shot no screenshot in .*: File name too long"
  "links leading nowhere under the next screenshot names|setup_shots_dangling|-|shot written"
  "a file in the machine folder that links to itself|setup_check_self_link|lumdrv|check 0 r['plays'] and not any(p['path'].endswith('self.png') for p in r['problems'])"
  "the sign mesh a link to itself|setup_check_mesh_loop|lumdrv|check 1 any(p['path'].endswith('sign.x') and p['stops'] for p in r['problems'])"
  "a machine folder that links to the root folder|setup_check_root_link|rooted|check 0 any('leads out' in p['text'] for p in r['problems']) and len(r['problems']) < 10"
  "texture and file names not UTF-8, a texture name 5000 bytes long|setup_check_names|lumdrv|check 0 r['not_utf8_replaced'] and any(p['path'].endswith('unused\ufffd.png') for p in r['problems']) and max(len(p['text']) + len(p['path']) for p in r['problems']) < 400"
  "music claiming 59 minutes in its header|setup_music_claim|lumdrv|check 0 [f for f in r['files'] if f['role'] == 'music'][0]['about'].startswith('25.6')"
  "music claiming 59 minutes in its header, played|setup_music_claim|-|plays -"
  "gamepad database a named pipe|setup_pad_fifo|-|plays gamecontrollerdb.txt: not a regular file; its gamepad mappings are not used"
  "SDL_GAMECONTROLLERCONFIG_FILE a named pipe|setup_pad_env_fifo|-|plays SDL_GAMECONTROLLERCONFIG_FILE=.*pads.txt: not a regular file"
  "gamepad database a folder|setup_pad_folder|-|plays gamecontrollerdb.txt: not a regular file"
  "gamepad database of 100,000 mappings (6 MB)|setup_pad_many|-|plays gamecontrollerdb.txt: larger than 1024 KB"
  "gamepad database of 1 GiB, sparse|setup_pad_sparse|-|plays gamecontrollerdb.txt: larger than 1024 KB"
  "gamepad database of 1 MB of different mappings|setup_pad_1mb|-|plays -"
  "settings file: a 100,000-byte section name, then 10,000 blank lines|setup_ini_section|-|plays lumdrv.ini:1: the line is longer than 4096 bytes; it is ignored"
  "settings file: a 10 MB value|setup_ini_value|-|plays lumdrv.ini: cannot be read \\(larger than 1024 KB\\)"
  "settings file a named pipe|setup_ini_fifo|-|plays lumdrv.ini: cannot be read \\(not a regular file\\)"
  "--screen= with 100,000 characters|setup_none|--screen=$(printf 'x%.0s' $(seq 100000))|plays ^lumdrv: there is no screen \"x{80}\.\.\.\"; using screen 0"
  "--new over the user's own logo|setup_new_own_logo|mine|new 1 mine_logo1.png is already there; nothing written"
  "--new over a link to a file outside|setup_new_music_link|mine|new 1 mine.mp3 is already there; nothing written"
  "--new failing half way|setup_new_halfway|mine|new 1 cannot (make the folder|write) .*music.*; nothing written"
  "--new with a name of 65 bytes|setup_none|$(printf 'a%.0s' $(seq 65))|new 1 is not one"
  "--new with a name of 64 bytes|setup_none|$(printf 'a%.0s' $(seq 64))|new 0 ^New machine a{64} in "
  "--new with a line break in the name|setup_none|a"$'\n'"b|new 1 is not one"
  "--new with a tab in the name|setup_none|a"$'\t'"b|new 1 is not one"
  "--new with an escape character in the name|setup_none|a"$'\e'"[31m|new 1 is not one"
  "--new -cfg|setup_none|-cfg|new 1 is not one"
)

for entry in "${cases[@]}"; do
  # Read to the end of the entry, not of its first line: an argument may hold a line break.
  IFS='|' read -r -d '' name setup arguments outcome <<<"$entry" || true
  outcome="${outcome%$'\n'}"
  begin_case "$name"
  "$setup"
  args=()
  [ "$arguments" = - ] || args=("$arguments")
  case "$outcome" in
    plays*) launch "${args[@]}"; expect_plays_on "${outcome#plays }" ;;
    shot*) launch; expect_screenshot "${outcome#shot }" ;;
    check*) read -r _ status expression <<<"$outcome"; expect_check "${args[0]}" "$status" "$expression" ;;
    new*) read -r _ status message <<<"$outcome"; expect_new "${args[0]}" "$status" "$message" ;;
  esac
  [ "$setup" != setup_shots_dangling ] || check_shots_dangling
  end_case
done

# A --new that failed half way left nothing: once the music folder is a folder, the same name succeeds.
begin_case "--new after one that failed half way"
setup_new_halfway
run_command --new mine
rm "$user_data/music"
expect_new mine 0 "^New machine mine in "
run_command --check mine
[ "$exit_status" = 0 ] || fail "$case_name: the new machine does not check clean: $(tail -n 5 "$work/out")"
end_case

echo "files_around: ok"
