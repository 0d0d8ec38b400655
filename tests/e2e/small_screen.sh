#!/usr/bin/env bash
# On an 800 x 600 screen (a small cabinet's): More Settings fits the screen with its Save and Cancel
# buttons, a tab for each group; "Capture..." with no controller plugged in says that Escape cancels.
if [ "${LUMDRV_XVFB_SCREEN:-}" != 800x600x24 ]; then
  LUMDRV_XVFB_SCREEN=800x600x24 exec env -u LUMDRV_KEEP_DISPLAY "$(dirname "$0")/../../scripts/with-xvfb" bash "$0" "$@"
fi
source "$(dirname "$0")/lib/common.bash"

dpi=$(xdpyinfo | sed -n 's/.*resolution: *\([0-9]*\)x.*/\1/p')
scaled() { echo $(( ($1 * dpi + 48) / 96 )); }
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# Clicks a point of window $1 given at 96 dots per inch.
click_at() { xdotool mousemove --window "$1" "$(scaled "$2")" "$(scaled "$3")" click 1; }

start_program -cfg
settings=$(wait_for_window "^Game Settings\$" 20) || fail "no settings window; stderr: $(cat "$work/err")"
xdotool windowfocus --sync "$settings"
xdotool key alt+m
more=$(wait_for_window "^More Settings\$" 10) || fail "More Settings did not open"
sleep 0.5
geometry "$more"
echo "More Settings: ${WIDTH}x${HEIGHT}+$X+$Y on 800x600"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 800 ] && [ $((Y + HEIGHT)) -le 600 ] ||
  fail "More Settings (${WIDTH}x${HEIGHT}+$X+$Y) is not within the 800 x 600 screen"
import -window root "$shots/small-more-display.png"

# Each tab shows its own page: the Controllers tab (the second) shows another picture than the first.
click_at "$more" 100 20
sleep 0.5
import -window root "$shots/small-more-controllers.png"
[ "$(pixels_differing "$shots/small-more-display.png" "$shots/small-more-controllers.png")" -gt 2000 ] ||
  fail "the Controllers tab shows the same page"
# The Screens tab (the fourth), the page of the most rows, fits as well.
click_at "$more" 218 20
sleep 0.5
import -window root "$shots/small-more-screens.png"
[ "$(pixels_differing "$shots/small-more-controllers.png" "$shots/small-more-screens.png")" -gt 2000 ] ||
  fail "the Screens tab shows the Controllers page"
click_at "$more" 100 20
sleep 0.5

# "Capture..." of the steering axis (its first row) with nothing plugged in.
click_at "$more" 474 55
capture=$(wait_for_window "^Steering axis:\$" 10) || fail "no capture window"
sleep 0.3
import -window root "$shots/small-capture-none.png"
xdotool windowfocus --sync "$capture"
xdotool key Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name "^Steering axis:\$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Steering axis:\$" >/dev/null 2>&1 && fail "Escape did not cancel the capture"

# Cancel (Alt+C) is reachable: it closes More Settings and writes nothing.
xdotool windowfocus --sync "$more"
xdotool key alt+c
for _ in $(seq 50); do xdotool search --onlyvisible --name "^More Settings\$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^More Settings\$" >/dev/null 2>&1 && fail "Cancel did not close More Settings"
[ ! -e "$dist/lumdrv.ini" ] || fail "Cancel wrote lumdrv.ini"
xdotool windowfocus --sync "$settings"
xdotool key alt+e
wait_for_exit 10 || fail "Exit did not end the program"
echo "small_screen: ok"
