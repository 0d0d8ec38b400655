#!/usr/bin/env bash
# Hostile files in the program folder: pictures whose headers claim huge sizes, sounds with absurd rates
# or named pipes in their place, .x files that would grow without bound or quote megabytes in their
# error, a texture name that leads out of the program folder. Each file is made here, small on disk.
# Every case must reach its outcome within a few seconds with the program's peak resident memory under
# a bound: the error report (a box and a short text naming the file) and status 1, or the machine
# running on (silent where a sound is broken) until Escape ends it with status 0. Run on a program built
# with the sanitizers (scripts/test does so with build-asan/dist), no sanitizer may report anything.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/broken_packs.bash"
source "$(dirname "$0")/lib/sanitized.bash"
source "$(dirname "$0")/lib/bounded.bash"

cabinet="$dist/models/lumdrv/cabinet"

begin_case() {
  case_name="$1"
  fresh_dist
}

# The error report naming $1: the box within the time allowed, a short text, Return ends with status 1.
expect_error() {
  local file="$1" main box
  main=$(wait_for_window "^Lumen Drive$" "$(seconds_left)") || fail_with_state "$case_name: no main window in time"
  box=$(wait_for_message_box "$main" "$(seconds_left)") || fail_with_state "$case_name: no error box in time"
  check_peak
  grep -q -F "$file" "$work/err" || fail "$case_name: the report does not name $file: $(program_errors | head -c 400)"
  short_errors
  close_error_box "$box"
}

# The machine runs on: no box, nothing printed; $@ are keys sent first (such as the coin key). Escape ends
# it with status 0.
expect_running() {
  local main
  main=$(wait_for_window "^Lumen Drive$" "$(seconds_left)") || fail_with_state "$case_name: no main window in time"
  [ $# = 0 ] || send_keys "$main" "$@"
  sleep 3
  kill -0 "$program_pid" 2>/dev/null || fail "$case_name: the program ended; stderr: $(program_errors | head -c 400)"
  ! wait_for_message_box "$main" 1 >/dev/null || fail "$case_name: an error box; stderr: $(program_errors | head -c 400)"
  check_peak
  [ -z "$(program_errors)" ] || fail "$case_name printed: $(program_errors | head -c 400)"
  escape_ends_program "$main"
}

# Case | file below the program folder | fixture | outcome (error: the report naming the file; running:
# keys to send, "-" for none)
cases=(
  "1-bit picture 40000 wide as a texture|models/lumdrv/cabinet/lmdrx-side.png|png_1bit_wide|error"
  "tiny picture claiming 60000 square as a texture|models/lumdrv/cabinet/lmdrx-upper.png|png_rgba_tiny|error"
  "tiny picture claiming 60000 square as the icon|graphics/lumdrv_icon.png|png_rgba_tiny|running -"
  "jpeg frame claiming 20000 square as the loading picture|graphics/splash.jpg|jpeg_huge|running -"
  "jpeg frame claiming 20000 square as a texture|models/lumdrv/cabinet/lmdrx-front.png|jpeg_huge|error"
  "gif picture claiming 50000 square as a texture|models/lumdrv/Wheel/wheel-hub.png|gif_huge_picture|error"
  "sample rate of 1 Hz as the wheel click and the coin|sound fx/wheel.wav sound fx/coin.wav|wav_1hz|running 5"
  "named pipes as the music, bell, wheel click and coin|music/lumdrv.mp3 sound fx/bell.mp3 sound fx/wheel.wav sound fx/coin.wav|fifo|running 5"
  "a mesh placed a million times|models/lumdrv/sign/sign.x|x_million_references|error"
  "32 MB of digits in a mesh|models/lumdrv/cabinet/lumdrv.x|x_digit_run|error"
  "32 MB of empty objects in a mesh file|models/lumdrv/sign/sign.x|x_empty_objects|error"
  "32 MB of empty strings in a mesh file|models/lumdrv/sign/sign.x|x_empty_strings|error"
  "compressed mesh claiming 4 GB|models/lumdrv/Wheel/Wheel.x|x_compressed_claim|error"
  "texture name leading out of the program folder|models/lumdrv/cabinet/lumdrv.x|x_texture_outside|running -"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name targets kind outcome <<<"$entry"
  begin_case "$name"
  # The targets are separated by the ".ext " that ends each.
  mapfile -t files < <(sed 's/\(\.[a-z0-9]*\) /\1\n/g' <<<"$targets")
  for file in "${files[@]}"; do
    if [ "$kind" = fifo ]; then
      rm -f "$dist/$file" && mkfifo "$dist/$file"
    else
      fixture "$kind" "$dist/$file" "$pristine/$file"
    fi
  done
  launch
  case "$outcome" in
    error) expect_error "$(basename "${files[0]}")" ;;
    "running -") expect_running ;;
    running*) expect_running ${outcome#running } ;;
  esac
  end_case
done

echo "outside_files: ok"
