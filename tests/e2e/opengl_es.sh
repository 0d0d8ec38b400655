#!/usr/bin/env bash
# The game on an OpenGL ES 3.0 context (LUMDRV_GL=es) draws what it draws on the desktop context: the
# same start of a ride is played on each (attract mode, a coin, the card view, the start key, the glide
# to the player's seat and the ride), and the pictures that do not depend on timing agree within a small
# difference per colour channel: the logos of attract mode, and the view from the seat during the ride
# without the backglass with its lamps and the turning disc behind the wheel (which move with time).
source "$(dirname "$0")/lib/common.bash"

tolerance=3  # of 255, per channel

# The largest difference of any channel of any pixel between two images of one size, of 255.
largest_difference() {
  convert "$1" "$2" -compose difference -composite -depth 8 -format "%[fx:round(255*maxima)]" info:
}

# Waits up to $2 seconds until the panel below the backglass (640x60+0+420) differs from the image $1
# (the card view's) and stands still: the camera has reached the seat and the ride is on.
wait_for_seat() {
  local card="$1" seconds="$2" previous=""
  for _ in $(seq $((seconds * 4))); do
    screenshot "$main" seat
    crop "$shots/seat.png" "$work/seat-panel.png" 640x60+0+420
    if [ -n "$previous" ] && [ "$(pixels_differing "$card" "$work/seat-panel.png")" -gt 2000 ] &&
      [ "$(pixels_differing "$previous" "$work/seat-panel.png")" -lt 20 ]; then
      return 0
    fi
    cp "$work/seat-panel.png" "$work/seat-previous.png"
    previous="$work/seat-previous.png"
    sleep 0.25
  done
  return 1
}

# Plays the start of a ride and keeps its pictures under the name $1 (desktop or es).
play() {
  local kind="$1"
  start_program
  main=$(wait_for_window "^Lumen Drive$" 30) || fail "$kind: no main window; stderr: $(cat "$work/err")"
  sleep 3
  screenshot "$main" "$kind-attract"
  crop "$shots/$kind-attract.png" "$shots/$kind-logos.png" 640x96+0+0
  send_keys "$main" 5
  wait_until_still "$main" 640x440+0+0 30 || fail "$kind: the glide to the card did not end"
  screenshot "$main" "$kind-card"
  crop "$shots/$kind-card.png" "$work/card-panel.png" 640x60+0+420
  send_keys "$main" 1
  wait_for_seat "$work/card-panel.png" 20 || fail "$kind: the ride did not start"
  convert "$shots/seat.png" -fill black -draw "rectangle 0,0 639,219" -draw "rectangle 180,0 470,399" \
    "$shots/$kind-ride-view.png"
  send_keys "$main" Escape
  wait_for_exit 10 || fail "$kind: the exit key did not end the program"
  [ "$exit_status" = 0 ] || fail "$kind: the program ended with status $exit_status; stderr: $(cat "$work/err")"
}

play desktop
LUMDRV_GL=es play es

for picture in logos ride-view; do
  difference=$(largest_difference "$shots/desktop-$picture.png" "$shots/es-$picture.png")
  [ "$difference" -le "$tolerance" ] ||
    fail "the $picture picture on OpenGL ES differs from the desktop one by $difference of 255 in a channel"
done
[ "$(pixels_differing "$shots/es-attract.png" "$shots/es-card.png")" -gt 20000 ] || fail "no card view on OpenGL ES"
echo "opengl_es: ok"
