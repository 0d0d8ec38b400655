#!/usr/bin/env bash
# A cabinet of two screens, the second turned on its side: the game fills screen 0 and the backglass
# window, turned a quarter turn, fills screen 1. The compositor's picture of the turned screen shows the
# backglass upright between black bars: the panel's own picture in attract mode, after a ride the frame
# the ride stopped on. Once with SDL's X11 driver through Xwayland, once with its Wayland driver.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/screens.bash"

start_screens 2 1024x768 normal rotate-90
cabinet="$dist/models/lumdrv/cabinet"
printf '[display]\nmode = borderless\nscreen = 0\n[backglass]\noutput = window\nscreen = 1\nrotation = 90\n' >"$dist/lumdrv.ini"

# In the compositor's picture the turned screen is its 1024 x 768 frame buffer, from x = 1024; the square
# picture fills the turned screen's width of 768, so it stands in the middle 768 x 768 of that buffer.
picture=768x768+1152+0

# The mean difference (0 to 1) between the picture on the turned screen in shot $1 and image file $2.
difference() {
  convert "$1" -crop "$picture" +repage "$work/glass.png"
  convert "$2" -resize 768x768! "$work/file.png"
  { compare -metric RMSE "$work/glass.png" "$work/file.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'
}
# The file among $2... closest to the picture in shot $1: "DIFFERENCE FILE".
closest() {
  local shot="$1" file; shift
  for file in "$@"; do echo "$(difference "$shot" "$file") $(basename "$file")"; done | sort -g | head -n 1
}
# Fails unless the rectangle $2 of shot $1 is black: no bright pixel (the white of a see-through frame).
black() { [ "$(convert "$1" -crop "$2" +repage -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)" = 0 ] || fail "$3 is not black"; }

play() {
  local driver="$1"
  SDL_VIDEODRIVER="$driver" start_program
  sleep 8
  kill -0 "$program_pid" 2>/dev/null || fail "$driver: the game ended: $(cat "$work/err")"
  desktop_shot "$shots/screens-$driver-attract.png"
  read -r d file < <(closest "$shots/screens-$driver-attract.png" "$cabinet"/lmdrx-upper*.png)
  echo "$driver attract: closest $file, difference $d"
  [ "$file" = lmdrx-upper.png ] && awk "BEGIN { exit !($d < 0.05) }" ||
    fail "$driver: the turned screen does not show the backglass's own picture upright (closest $file, $d)"
  black "$shots/screens-$driver-attract.png" 128x768+1024+0 "$driver: the bar left of the backglass"
  black "$shots/screens-$driver-attract.png" 128x768+1920+0 "$driver: the bar right of the backglass"
  # The game on screen 0: the cabinet turning in the middle, black bars where the picture ends.
  black "$shots/screens-$driver-attract.png" 64x64+0+700 "$driver: the game's bottom left corner"
  [ "$(convert "$shots/screens-$driver-attract.png" -crop 300x400+362+200 +repage -format '%[fx:mean>0.1]' info:)" = 1 ] ||
    fail "$driver: no game on screen 0"

  # Coin, start, the glide to the seat and the ride of 5 seconds, its roulette slowing down: the frames
  # change and the last one stays. Every picture is a frame upright; at least one is not frame 0 (which is
  # the panel's own picture).
  desktop_keys 5
  sleep 2
  desktop_keys 1
  local frames="" shot
  for shot in 1 2 3 4 5 6; do
    sleep 2
    desktop_shot "$shots/screens-$driver-ride.png"
    read -r d file < <(closest "$shots/screens-$driver-ride.png" "$cabinet"/lmdrx-upper*.png)
    awk "BEGIN { exit !($d < 0.05) }" || fail "$driver: the turned screen shows no frame upright during the ride ($file, $d)"
    frames="$frames $file"
  done
  echo "$driver ride:$frames (the last one stays after the ride)"
  [ -n "$(echo "$frames" | tr ' ' '\n' | grep 'upper[0-9]')" ] || fail "$driver: the backglass showed no roulette frame"
  black "$shots/screens-$driver-ride.png" 128x768+1024+0 "$driver: the bar left of the frame"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

play x11
play wayland
echo "cabinet screens: ok"
