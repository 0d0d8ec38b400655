# A desktop of several screens side by side for the window tests: a Weston compositor (X11 back end,
# pixman renderer; --debug lets its screenshooter in) with one output per screen, inside a private Xvfb, with Xwayland, so that X11 and
# Wayland clients both see every screen. After start_screens, DISPLAY names Xwayland and WAYLAND_DISPLAY
# the compositor; desktop_shot takes the compositor's own picture of every screen, each as its output's
# frame buffer (a turned screen shows there as the panel mounted on its side would receive it).

screens_xvfb_pid="" screens_weston_pid="" screens_outer_display=""

stop_screens() {
  [ -n "$screens_weston_pid" ] && kill "$screens_weston_pid" 2>/dev/null || true
  sleep 0.3
  [ -n "$screens_xvfb_pid" ] && kill "$screens_xvfb_pid" 2>/dev/null || true
}
trap 'stop_screens; cleanup' EXIT

# start_screens COUNT WIDTHxHEIGHT TRANSFORM...: one transform (normal, rotate-90, ...) per screen.
start_screens() {
  local count="$1" size="$2"; shift 2
  local width=${size%x*} height=${size#*x} n=90 i=1
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  {
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff000000\n'
    for transform in "$@"; do printf '[output]\nname=X%d\nmode=%s\ntransform=%s\n' $i "$size" "$transform"; i=$((i + 1)); done
  } >"$work/weston.ini"
  while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
  local edge=$(( width > height ? width : height ))
  Xvfb :$n -screen 0 $((edge * count + 64))x$((edge + 64))x24 -nolisten tcp >/dev/null 2>&1 &
  screens_xvfb_pid=$!
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  DISPLAY=:$n weston --config="$work/weston.ini" --backend=x11-backend.so --output-count="$count" \
    --width="$width" --height="$height" --use-pixman --debug --socket="screens-$n" --xwayland >"$work/weston.log" 2>&1 &
  screens_weston_pid=$!
  local xwayland=""
  for _ in $(seq 150); do
    xwayland=$(grep -o "listening on display :[0-9]*" "$work/weston.log" 2>/dev/null | grep -o ":[0-9]*$" || true)
    [ -n "$xwayland" ] && [ -S "$XDG_RUNTIME_DIR/screens-$n" ] && break
    sleep 0.1
  done
  [ -n "$xwayland" ] || fail "the compositor did not start: $(tail -5 "$work/weston.log")"
  screens_outer_display=":$n"
  export DISPLAY="$xwayland" WAYLAND_DISPLAY="screens-$n"
}

# desktop_shot FILE: the compositor's picture of all screens, laid out as they are.
desktop_shot() {
  local folder; folder=$(mktemp -d -p "$work")
  (cd "$folder" && weston-screenshooter >/dev/null 2>&1) || fail "no picture from the compositor"
  mv "$folder"/wayland-screenshot-*.png "$1"
  rmdir "$folder"
}

# desktop_keys KEY...: a click in the middle of screen 0 (the compositor gives the keyboard to the window
# under it, X11 or Wayland client alike), then the keys (xdotool names) typed on the desktop's keyboard.
desktop_keys() {
  local window
  window=$(DISPLAY=$screens_outer_display xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor - X1".*/\1/p')
  [ -n "$window" ] || fail "no window of screen 0 in the compositor"
  DISPLAY=$screens_outer_display xdotool mousemove --window "$window" 300 700 click 1 sleep 0.3 key --delay 80 "$@"
}
