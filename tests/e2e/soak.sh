#!/usr/bin/env bash
# Soak: the program built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/dist beside the
# given build/dist, made by scripts/sanitize) plays 20 rides driven with coins, starts, steering keys,
# view changes and mouse movement. Every ride must end back in attract mode, the resident memory must not
# grow after the first ride, the exit key must end the program with status 0, and no sanitizer may report
# anything, leaks at the end included.
set -euo pipefail
rides="${LUMDRV_SOAK_RIDES:-20}"
growth_limit_kib=$((10 * 1024))

sanitized_dist="$(dirname "$(dirname "$1")")/build-asan/dist"
if [ ! -x "$sanitized_dist/lumdrv" ]; then
  echo "soak: skipped (no sanitized program at $sanitized_dist/lumdrv; scripts/sanitize builds it)"
  exit 0
fi
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/common.bash" "$sanitized_dist"
source "$here/lib/sanitized.bash"

start_sanitized_program
main=$(wait_for_window "^Lumen Drive$" 60) || fail "no main window; stderr: $(cat "$work/err")"
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 4
screenshot "$main" soak-attract-1
sleep 1.5
screenshot "$main" soak-attract-2
# The logos cover the top strip of the screen in attract mode, and in no view of a game.
crop "$shots/soak-attract-1.png" "$work/logos.png" 640x96+0+0
crop "$shots/soak-attract-2.png" "$work/logos-2.png" 640x96+0+0
[ "$(pixels_differing "$work/logos.png" "$work/logos-2.png")" -lt 200 ] || fail "the logos are not steady"

# The number of pixels of the top strip of a new screenshot that differ from the logos.
top_strip_differing() {
  screenshot "$main" soak-now
  crop "$shots/soak-now.png" "$work/top.png" 640x96+0+0
  pixels_differing "$work/logos.png" "$work/top.png"
}

press() { xdotool key --window "$main" --delay 60 "$@"; }

# One ride. A coin in attract mode starts the count of the return to attract mode, so the machine comes
# back 14 seconds after that coin when the ride has ended by then.
ride() {
  local n="$1" step direction=1
  press 5
  if [ $((n % 2)) = 0 ]; then press 5; fi  # a spare credit now and then
  sleep 0.3
  press 1 v  # the view key does nothing while the camera glides to the seat
  xdotool mousemove_relative -- 30 0  # waits in the mouse's buffer until the ride begins
  sleep 2.8
  for step in 1 2 3 4 5 6 7 8; do
    press Left Left Right
    xdotool mousemove_relative -- $((direction * 20)) $((direction * 5))
    direction=$((-direction))
    case "$step" in
      3 | 6) press v ;;
      4) [ "$(top_strip_differing)" -gt 2000 ] || fail "ride $n: no game view after coin and start" ;;
      5) if [ $((n % 2)) = 1 ]; then press 5; fi ;;  # a coin during the ride only adds a credit
    esac
    sleep 0.3
  done
  still_running "ride $n"
  press 1  # after the ride a start is ignored
  local waited=0
  until [ "$(top_strip_differing)" -lt 200 ]; do
    still_running "ride $n"
    [ "$waited" -lt 80 ] || fail "ride $n: no return to attract mode"
    sleep 0.5
    waited=$((waited + 1))
  done
}

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status"; }

first_rss=""
for n in $(seq "$rides"); do
  started=$SECONDS
  ride "$n"
  rss=$(resident_kib)
  echo "ride $n: back in attract mode after $((SECONDS - started)) s, resident memory $((rss / 1024)) MiB"
  if [ -z "$first_rss" ]; then
    first_rss=$rss
  elif [ $((rss - first_rss)) -gt "$growth_limit_kib" ]; then
    fail "resident memory grew from $((first_rss / 1024)) MiB after the first ride to $((rss / 1024)) MiB after ride $n"
  fi
  no_sanitizer_report
done

press Escape
wait_for_exit 60 || fail "the exit key did not end the program"
no_sanitizer_report
[ "$exit_status" = 0 ] || fail "the exit key ended the program with status $exit_status; stderr: $(tail -n 40 "$work/err")"
echo "soak: ok ($rides rides)"
