#!/usr/bin/env bash
# Under a window manager: the loading window has no task-bar entry and stays below the game, also when
# it is asked to come forward and when Alt+Tab is pressed over the fullscreen game; with
# remember_window = yes the window keeps the size and place the player gave it from one run to the next.
source "$(dirname "$0")/lib/common.bash"

openbox >/dev/null 2>&1 &
wm_pid=$!
trap 'kill $wm_pid 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done

geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# The windows from the bottom of the stack to its top.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# The window ids as X gives them in lists ("0x400008").
hex() { printf '0x%x' "$1"; }
# Waits up to 5 seconds for window $1 to have the geometry $2 ("WxH+X+Y"; "WxH" for the size alone).
wait_for_geometry() {
  for _ in $(seq 50); do
    geometry "$1"
    [ "${WIDTH}x${HEIGHT}+$X+$Y" = "$2" ] || [ "${WIDTH}x${HEIGHT}" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

printf '[display]\nremember_window = yes\n' >"$dist/lumdrv.ini"
start_program
main=$(wait_for_window "^Lumen Drive$" 40) || fail "no main window; stderr: $(cat "$work/err")"
loading=$(xdotool search --name "^Loading\.\.\.\.$" | head -n 1)
[ -n "$loading" ] || fail "no loading window"
sleep 2
state=$(xprop -id "$loading" _NET_WM_STATE)
for wanted in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_BELOW; do
  [[ "$state" == *"$wanted"* ]] || fail "the loading window's state lacks $wanted: $state"
done
[ "$(xprop -id "$main" _NET_WM_STATE)" = "_NET_WM_STATE(ATOM) = " ] || fail "the game window is not a plain window"
below_game() {
  local order; order=$(stacking)
  [[ " $order " == *" $(hex "$loading") "*"$(hex "$main") "* ]] || fail "$1: the stack is $order"
}
below_game "after the start"
xdotool windowactivate "$loading" 2>/dev/null || true
sleep 0.5
below_game "asked to come forward"
import -window root "$shots/wm-loading-activated.png"

# Fullscreen, Alt+Tab leaves the game in front.
send_keys "$main" alt+Return
sleep 1
xdotool key alt+Tab
sleep 1
[ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(hex "$main")" ] || fail "Alt+Tab gave the focus away"
below_game "Alt+Tab over the fullscreen game"
import -window root "$shots/wm-fullscreen-alt-tab.png"
send_keys "$main" alt+Return
wait_for_geometry "$main" 640x480 || fail "Alt+Enter did not give the window back: ${WIDTH}x${HEIGHT}"

# The player moves and resizes the window; the exit key keeps its size and place.
xdotool windowsize "$main" 800 600
xdotool windowmove "$main" 40 60
sleep 1
geometry "$main"
left=$X top=$Y
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "the window could not be resized: ${WIDTH}x${HEIGHT}"
send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the program"
grep -qx "window_size = 800x600" "$dist/lumdrv.ini" || fail "lumdrv.ini after the run: $(cat "$dist/lumdrv.ini")"
grep -q "^window_position = " "$dist/lumdrv.ini" || fail "no window_position in $(cat "$dist/lumdrv.ini")"

start_program
main=$(wait_for_window "^Lumen Drive$" 40) || fail "no main window the second time"
wait_for_geometry "$main" "800x600+$left+$top" ||
  fail "the window came back as ${WIDTH}x${HEIGHT}+$X+$Y, not 800x600+$left+$top"
send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the second run"
echo "window_manager: ok"
