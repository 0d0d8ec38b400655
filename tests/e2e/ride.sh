#!/usr/bin/env bash
# A whole ride on the built-in machine, played with the default keys: coin ("5") swings the camera to the
# card, start ("1") glides to the player's seat and the backglass jumps between frames while the player
# steers with keys and the mouse; the ride ends on the result view, the machine returns to attract mode
# with its logos, and Escape ends the program with status 0.
source "$(dirname "$0")/lib/common.bash"

start_program
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
sleep 3
screenshot "$main" ride-attract-1
sleep 2
screenshot "$main" ride-attract-2
# The logos cover the top fifth of the screen in attract mode; the cabinet turns below them.
crop "$shots/ride-attract-1.png" "$work/logos.png" 640x96+0+0
crop "$shots/ride-attract-2.png" "$work/logos-2.png" 640x96+0+0
[ "$(pixels_differing "$work/logos.png" "$work/logos-2.png")" -lt 200 ] || fail "the logos are not steady"
[ "$(pixels_differing "$shots/ride-attract-1.png" "$shots/ride-attract-2.png")" -gt 2000 ] ||
  fail "the cabinet does not turn in attract mode"

send_keys "$main" 5
sleep 4.5
screenshot "$main" ride-card
[ "$(pixels_differing "$shots/ride-attract-2.png" "$shots/ride-card.png")" -gt 20000 ] || fail "no card view after a coin"

send_keys "$main" 1
sleep 2.8  # the glide to the player's seat
# During the ride the backglass (the top third of the player's view) shows changing frames.
frames=0
previous=""
for i in 1 2 3 4; do
  screenshot "$main" "ride-drive-$i"
  crop "$shots/ride-drive-$i.png" "$work/backglass-$i.png" 640x150+0+0
  if [ -n "$previous" ] && [ "$(pixels_differing "$previous" "$work/backglass-$i.png")" -gt 30 ]; then
    frames=$((frames + 1))
  fi
  previous="$work/backglass-$i.png"
  xdotool key --window "$main" Left Left Right
  xdotool mousemove_relative -- 25 0
  sleep 0.35
done
[ "$frames" -ge 1 ] || fail "the backglass did not change during the ride"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the ride; stderr: $(cat "$work/err")"

sleep 6  # the rest of the ride and the glide to the result view
screenshot "$main" ride-result
crop "$shots/ride-result.png" "$work/result-top.png" 640x96+0+0
[ "$(pixels_differing "$work/logos.png" "$work/result-top.png")" -gt 2000 ] || fail "logos shown after the ride"

# Back to attract mode within the 14 seconds of the return timer (and the glide back).
back=""
for _ in $(seq 40); do
  screenshot "$main" ride-back
  crop "$shots/ride-back.png" "$work/back-top.png" 640x96+0+0
  if [ "$(pixels_differing "$work/logos.png" "$work/back-top.png")" -lt 200 ]; then back=yes; break; fi
  sleep 0.5
done
[ -n "$back" ] || fail "no return to attract mode"

send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the program"
[ "$exit_status" = 0 ] || fail "the exit key ended the program with status $exit_status"
echo "ride: ok"
