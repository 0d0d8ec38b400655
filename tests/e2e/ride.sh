#!/usr/bin/env bash
# A whole ride on the built-in machine, played with the default keys: coin ("5") swings the camera to the
# card, which times out back to attract mode with the credit kept; start ("1") glides to the player's seat
# and the backglass jumps between frames while the player steers with keys and the mouse; the ride ends on
# the result view, the machine returns to attract mode with its logos, and Escape ends with status 0.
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
# The glide to the card ends with the cabinet held still (the prompt below it blinks).
wait_until_still "$main" 640x440+0+0 30 || fail "the glide to the card did not end"
screenshot "$main" ride-card
[ "$(pixels_differing "$shots/ride-attract-2.png" "$shots/ride-card.png")" -gt 20000 ] || fail "no card view after a coin"

# Looks for the logos of attract mode for up to $1 seconds.
wait_for_attract() {
  for _ in $(seq $(($1 * 2))); do
    screenshot "$main" ride-back
    crop "$shots/ride-back.png" "$work/back-top.png" 640x96+0+0
    [ "$(pixels_differing "$work/logos.png" "$work/back-top.png")" -lt 200 ] && return 0
    sleep 0.5
  done
  return 1
}
# The card times out 14 seconds after the coin; the credit stays for the start key.
wait_for_attract 25 || fail "the card view did not time out"

send_keys "$main" 1
# From the start key on: the glide to the player's seat, the ride and the glide to the result view. The
# ride shows as backglass frames changing while the panel below stays still; the result view is still.
roulette=0
still=0
previous=""
for i in $(seq 150); do
  screenshot "$main" ride-now
  convert "$shots/ride-now.png" \( +clone -crop 640x150+0+0 +repage -write "$work/now-glass.png" +delete \) \
    -crop 640x60+0+420 +repage "$work/now-panel.png"
  if [ -n "$previous" ]; then
    glass=$(pixels_differing "$work/prev-glass.png" "$work/now-glass.png")
    panel=$(pixels_differing "$work/prev-panel.png" "$work/now-panel.png")
    if [ "$panel" -lt 150 ] && [ "$glass" -gt 30 ]; then
      roulette=$((roulette + 1))
      cp "$shots/ride-now.png" "$shots/ride-drive-$roulette.png"
    fi
    if [ "$panel" -lt 150 ] && [ "$glass" -lt 30 ] && [ "$roulette" -ge 2 ]; then still=$((still + 1)); else still=0; fi
    [ "$still" -ge 3 ] && break
  fi
  mv "$work/now-glass.png" "$work/prev-glass.png"
  mv "$work/now-panel.png" "$work/prev-panel.png"
  previous=yes
  if [ "$i" -le 15 ]; then
    xdotool key --window "$main" Left Left Right
    xdotool mousemove_relative -- 25 0
  fi
done
[ "$roulette" -ge 2 ] || fail "the backglass did not change during the ride"
[ "$still" -ge 3 ] || fail "no still result view after the ride"
cp "$shots/ride-now.png" "$shots/ride-result.png"
crop "$shots/ride-result.png" "$work/result-top.png" 640x96+0+0
[ "$(pixels_differing "$work/logos.png" "$work/result-top.png")" -gt 2000 ] || fail "logos shown after the ride"
# The result stays up: the return timer starts at the ride's end.
sleep 4
screenshot "$main" ride-result-later
crop "$shots/ride-result-later.png" "$work/result-top.png" 640x96+0+0
[ "$(pixels_differing "$work/logos.png" "$work/result-top.png")" -gt 2000 ] || fail "attract mode came back too early"

# Back to attract mode 14 seconds after the ride's end (and the glide back).
wait_for_attract 20 || fail "no return to attract mode"

send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the program"
[ "$exit_status" = 0 ] || fail "the exit key ended the program with status $exit_status"
echo "ride: ok"
