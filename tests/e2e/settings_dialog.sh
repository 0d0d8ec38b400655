#!/usr/bin/env bash
# Settings dialog: "lumdrv -cfg" opens "Game Settings" sized for the display's density and filled from the
# configuration; a typed resolution and keys captured through the "Define" buttons (Escape and Tab among
# them) reach the file through "&Save and Exit" (Alt+S), which ends the program with status 0. Its
# "&More Settings..." button opens the dialog of lumdrv.ini.
source "$(dirname "$0")/lib/common.bash"

cfg_line() { printf ' %s \r\n' "$@"; }
cfg_line 800 600 1 0 1 1 0 .5 37 39 49 53 86 81 >"$dist/lumdrv.cfg"

# The display's density relative to 96 dots per inch, as the dialogs scale by it.
dpi=$(xdpyinfo | sed -n 's/.*resolution: *\([0-9]*\)x.*/\1/p')
scaled() { echo $(( ($1 * dpi + 48) / 96 )); }

# Client size of a window, "WIDTHxHEIGHT".
window_size() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}"
}

# Clicks a point of the settings window given at 96 dots per inch.
click_at() {
  xdotool mousemove --window "$settings" "$(scaled "$1")" "$(scaled "$2")" click 1
}

# Presses "Define" on an Input row (0 is "Turn Wheel Left (Digital)") and captures the key $2 (xdotool
# name); the key-capture window must show its code $3 while the key is down and close when it comes up.
capture_key() {
  local row="$1" key="$2" code="$3" capture
  click_at 474 $((24 + (row + 2) * 22 + 10))
  capture=$(wait_for_window "^Press The Key For:  \$" 10) || fail "no key-capture window for row $row"
  [ "$(window_size "$capture")" = "$(scaled 224)x$(scaled 118)" ] ||
    fail "key-capture window is $(window_size "$capture")"
  xdotool windowfocus --sync "$capture"
  xdotool keydown "$key"
  sleep 0.3
  import -window root "$shots/settings-capture-$code.png"
  xdotool keyup "$key"
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Press The Key For:  \$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the key-capture window did not close after $key came up"
}

start_program -cfg
settings=$(wait_for_window "^Game Settings\$" 20) || fail "no settings window; stderr: $(cat "$work/err")"
[ "$(window_size "$settings")" = "$(scaled 518)x$(scaled 248)" ] || fail "settings window is $(window_size "$settings")"
sleep 0.5
import -window root "$shots/settings-opened.png"
colours=$(convert "$shots/settings-opened.png" -format %k info:)
[ "$colours" -gt 8 ] || fail "the screen shows only $colours colours"

# A new resolution, typed over the old one.
click_at 60 53
xdotool key --delay 30 End $(printf 'BackSpace %.0s' $(seq 12))
xdotool type --delay 30 "1280X1024"

capture_key 3 c 67         # Coin: C
capture_key 5 Escape 27    # Exit: Escape is captured, it does not close the window
capture_key 4 Tab 9        # Change Views: Tab is captured, it does not move the focus

xdotool windowfocus --sync "$settings"
import -window root "$shots/settings-edited.png"
xdotool key alt+s
wait_for_exit 10 || fail "Save and Exit did not end the program"
[ "$exit_status" = 0 ] || fail "Save and Exit ended with status $exit_status; stderr: $(cat "$work/err")"

expected=$(cfg_line 1280 1024 1 0 1 1 0 .5 37 39 49 67 9 27 | od -c)
actual=$(od -c <"$dist/lumdrv.cfg")
[ "$actual" = "$expected" ] || fail "the saved file differs:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"

# Escape leaves the dialog open; "&Exit" (Alt+E) ends with status 0 and writes nothing.
before=$(od -c <"$dist/lumdrv.cfg")
start_program -cfg
settings=$(wait_for_window "^Game Settings\$" 20) || fail "no settings window the second time"

# "&More Settings..." (Alt+M) opens the extra settings over it; a screen typed there goes into lumdrv.ini,
# with every other key at its default, through "&Save" (Alt+S), which closes only that dialog.
xdotool windowfocus --sync "$settings"
xdotool key alt+m
more=$(wait_for_window "^More Settings\$" 10) || fail "More Settings did not open"
sleep 0.5
import -window root "$shots/settings-more.png"
xdotool windowfocus --sync "$more"
xdotool mousemove --window "$more" "$(scaled 280)" "$(scaled 81)" click 1
xdotool key --delay 30 End BackSpace
xdotool type --delay 30 "HDMI"
xdotool key alt+s
for _ in $(seq 50); do xdotool search --onlyvisible --name "^More Settings\$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^More Settings\$" >/dev/null 2>&1 && fail "Save did not close More Settings"
# The new file holds every key, each under its comment line, the typed screen among them.
grep -qx "screen = HDMI" "$dist/lumdrv.ini" || fail "More Settings saved: $(cat "$dist/lumdrv.ini")"
[ "$(grep -c "^\[\(display\|controls\|cabinet\)\]$" "$dist/lumdrv.ini")" = 3 ] || fail "not every section saved: $(cat "$dist/lumdrv.ini")"
awk '/^[a-z_]+ =/ && previous !~ /^# / { exit 1 } { previous = $0 }' "$dist/lumdrv.ini" ||
  fail "a key without its comment line: $(cat "$dist/lumdrv.ini")"
xdotool search --onlyvisible --name "^Game Settings\$" >/dev/null || fail "More Settings' Save closed the settings window"
click_at 60 53
xdotool type --delay 30 "999"
xdotool windowfocus --sync "$settings"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name "^Game Settings\$" >/dev/null || fail "Escape closed the settings window"
xdotool key alt+e
wait_for_exit 10 || fail "Exit did not end the program"
[ "$exit_status" = 0 ] || fail "Exit ended with status $exit_status"
[ "$(od -c <"$dist/lumdrv.cfg")" = "$before" ] || fail "Exit changed the file"
echo "settings_dialog: ok"
