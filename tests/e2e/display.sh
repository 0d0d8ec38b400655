#!/usr/bin/env bash
# The display: --fullscreen fills the screen's rectangle exactly, Alt+Enter switches back to the 640 x 480
# window and again to fullscreen, a resized window shows the picture undistorted between bars, and the
# screenshot key writes a PNG file whose pixels are the window's and names it in a notice over the picture.
source "$(dirname "$0")/lib/common.bash"

# The rectangle of the screen (the virtual X server has one).
read -r screen_width screen_height < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')

# The window's geometry as X gives it: sets X, Y, WIDTH, HEIGHT.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# Waits up to 5 seconds for the window to have the size $2 x $3.
wait_for_size() {
  for _ in $(seq 50); do
    geometry "$1"
    [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ] && return 0
    sleep 0.1
  done
  return 1
}

# The box of the logos (what is not black in the rectangle $2 of image $1, which the logos alone fill
# in attract mode): "WIDTH HEIGHT LEFT TOP" in the image.
logo_box() { convert "$1" -crop "$2" -fuzz 3% -trim -format "%w %h %X %Y\n" info: | tr -d +; }

calc() { awk "BEGIN { print $* }"; }

# Fails unless $1 is within 3 of $2 (rounded); $3 names the measure.
near() {
  local expected; expected=$(printf '%.0f' "$2")
  [ $(( $1 - expected )) -le 3 ] && [ $(( expected - $1 )) -le 3 ] || fail "$3 is $1, not $expected"
}

export XDG_PICTURES_DIR="$work/pictures"

start_program --fullscreen
main=$(wait_for_window "^Lumen Drive$" 40) || fail "no main window; stderr: $(cat "$work/err")"
wait_for_size "$main" "$screen_width" "$screen_height" || fail "fullscreen is ${WIDTH}x${HEIGHT}+$X+$Y, the screen ${screen_width}x${screen_height}"
[ "$X" = 0 ] && [ "$Y" = 0 ] || fail "fullscreen is at $X,$Y"
sleep 2
import -window root "$shots/display-fullscreen.png"
# Alt+Enter: the 640 x 480 window; again: fullscreen; again: the window.
send_keys "$main" alt+Return
wait_for_size "$main" 640 480 || fail "Alt+Enter gave ${WIDTH}x${HEIGHT}, not the 640 x 480 window"
sleep 1
screenshot "$main" display-window-640
read -r w0 h0 x0 y0 < <(logo_box "$shots/display-window-640.png" 640x96+0+0)
# Fullscreen, the 4:3 picture fills the screen's width and stands between bars above and below: the logos
# are the window's scaled by the same factor both ways, moved down by the bar.
scale=$(calc "$screen_width / 640")
bar=$(calc "($screen_height - 480 * $scale) / 2")
read -r w h x y < <(logo_box "$shots/display-fullscreen.png" "${screen_width}x$(printf '%.0f' "$(calc "96 * $scale + $bar")")+0+0")
echo "logos: ${w0}x${h0}+$x0+$y0 in the window, ${w}x${h}+$x+$y fullscreen"
near "$w" "$(calc "$w0 * $scale")" "the logos' width fullscreen"
near "$h" "$(calc "$h0 * $scale")" "the logos' height fullscreen"
near "$x" "$(calc "$x0 * $scale")" "the logos' left fullscreen"
near "$y" "$(calc "$y0 * $scale + $bar")" "the logos' top fullscreen"
send_keys "$main" alt+Return
wait_for_size "$main" "$screen_width" "$screen_height" || fail "Alt+Enter again gave ${WIDTH}x${HEIGHT}, not fullscreen"
send_keys "$main" alt+Return
wait_for_size "$main" 640 480 || fail "the third Alt+Enter gave ${WIDTH}x${HEIGHT}"

# A window of another shape: the picture keeps its 4:3 shape, centred between bars at the sides.
xdotool windowsize "$main" 900 400
wait_for_size "$main" 900 400 || fail "the window could not be resized: ${WIDTH}x${HEIGHT}"
sleep 1
screenshot "$main" display-resized
# The picture is 533 x 400 at 183, 0: the logos scaled by 400 / 480 both ways and moved right by the bar.
read -r w h x y < <(logo_box "$shots/display-resized.png" 900x90+0+0)
echo "logos: ${w}x${h}+$x+$y in a 900 x 400 window"
scale=$(calc "400 / 480")
near "$w" "$(calc "$w0 * $scale")" "the logos' width in a 900 x 400 window"
near "$h" "$(calc "$h0 * $scale")" "the logos' height in a 900 x 400 window"
near "$x" "$(calc "183 + $x0 * $scale")" "the logos' left in a 900 x 400 window"
near "$y" "$(calc "$y0 * $scale")" "the logos' top in a 900 x 400 window"

# The screenshot key: one line on standard output naming a PNG file with the window's pixels (compared on
# the logos, which stand still over the turning cabinet in attract mode).
still=533x80+183+0
screenshot "$main" display-window
send_keys "$main" F12
for _ in $(seq 50); do grep -q "^Screenshot: " "$work/out" && break; sleep 0.1; done
file=$(sed -n 's/^Screenshot: //p' "$work/out")
cp "$file" "$shots/display-key.png"
[ "$(grep -c . "$work/out")" = 1 ] || fail "the screenshot key printed: $(cat "$work/out")"
[[ "$file" =~ ^$XDG_PICTURES_DIR/lumdrv/lumdrv-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "the screenshot is named $file"
[ "$(identify -format %wx%h "$file")" = "900x400" ] || fail "the screenshot is $(identify -format %wx%h "$file")"
crop "$file" "$work/shot-still.png" "$still"
crop "$shots/display-window.png" "$work/window-still.png" "$still"
differing=$(pixels_differing "$work/shot-still.png" "$work/window-still.png")
[ "$differing" -lt 200 ] || fail "the screenshot differs from the window in $differing pixels"
[ "$(convert "$file" -crop 180x400+0+0 -format "%[fx:maxima]" info:)" = 0 ] || fail "the screenshot has no black bar on the left"

# A notice naming the file shows over the picture for two seconds, never in a screenshot. On the card (a
# still picture), a second screenshot taken while the first one's notice shows has none of it, and is the
# window as it is once the notice has gone.
send_keys "$main" 5
wait_until_still "$main" 533x360+183+0 30 || fail "the glide to the card did not end"
shots_written() { grep -c "^Screenshot: " "$work/out" || true; }
take_screenshot() {
  local before; before=$(shots_written)
  send_keys "$main" F12
  for _ in $(seq 50); do [ "$(shots_written)" -gt "$before" ] && break; sleep 0.1; done
  sed -n 's/^Screenshot: //p' "$work/out" | tail -n 1
}
take_screenshot >/dev/null
sleep 0.5
second=$(take_screenshot)
screenshot "$main" display-notice
sleep 2.5
screenshot "$main" display-notice-gone
cp "$second" "$shots/display-notice-saved.png"
notice=533x50+183+303  # across the picture, centred at 0.82 of its height
crop "$shots/display-notice.png" "$work/notice-shown.png" "$notice"
crop "$shots/display-notice-gone.png" "$work/notice-gone.png" "$notice"
crop "$second" "$work/notice-saved.png" "$notice"
shown=$(pixels_differing "$work/notice-shown.png" "$work/notice-saved.png")
gone=$(pixels_differing "$work/notice-gone.png" "$work/notice-saved.png")
echo "notice: $shown pixels over the picture, $gone once gone"
[ "$shown" -gt 2000 ] || fail "no notice over the picture after the screenshot key ($shown pixels)"
[ "$gone" -lt 200 ] || fail "the screenshot is not the window without the notice, or the notice stayed ($gone pixels)"

send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the program"
[ "$exit_status" = 0 ] || fail "the program ended with status $exit_status"
echo "display: ok"
