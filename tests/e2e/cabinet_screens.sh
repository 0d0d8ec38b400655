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
export XDG_STATE_HOME="$work/state"
audits="$XDG_STATE_HOME/lumdrv/audits.ini"

# In the compositor's picture the turned screen is its 1024 x 768 frame buffer, from x = 1024; the square
# picture fills the turned screen's width of 768, so it stands in the middle 768 x 768 of that buffer.
picture=768x768+1152+0
# Pictures are compared blurred and a quarter of that size across, where the frames differ from one
# another (the car's places, the miles): what scaling alone changes (edges drawn softer) averages out,
# and the title and landscape that all frames share do not blur what tells one from the other.
edge=192
files=("$cabinet"/lmdrx-upper*.png)
convert "${files[@]}" -alpha off -resize 768x768! -blur 0x2 -resize "${edge}x${edge}!" "$work/file-%02d.png"
convert "$work"/file-*.png -evaluate-sequence max "$work/max.png"
convert "$work"/file-*.png -evaluate-sequence min "$work/min.png"
convert "$work/max.png" "$work/min.png" -compose difference -composite -colorspace gray -threshold 6% \
  -morphology dilate disk:1 "$work/mask.png"
share=$(convert "$work/mask.png" -format '%[fx:mean]' info:)
convert "$work"/file-*.png null: "$work/mask.png" -compose multiply -layers composite -append "$work/files.png"

shot="$work/shot.png"
# Takes a picture of the desktop and sets `showing` to the file the turned screen shows, or to nothing
# when none is clearly it: its root mean square difference (0 to 1, where frames differ) at most 0.03
# and the next closest file's at least 0.05 (between two frames it is 0.06 or more).
# `differences` keeps the three closest files and their differences.
look() {
  desktop_shot "$shot"
  convert "$shot" -alpha off -crop "$picture" +repage -blur 0x2 -resize "${edge}x${edge}!" "$work/mask.png" \
    -compose multiply -composite "$work/glass.png"
  differences=$(convert "$work/files.png" \( "$work/glass.png" -write mpr:glass +delete \
    -size "${edge}x$((edge * ${#files[@]}))" tile:mpr:glass \) \
    -compose difference -composite -evaluate pow 2 -scale "1x${#files[@]}!" -depth 16 txt:- |
    sed -n 's/^0,\([0-9]*\): *(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3 \4/p' |
    while read -r n r g b; do
      echo "$(awk "BEGIN { printf \"%.4f\", sqrt(($r + $g + $b) / 3 / 65535 / $share) }") $(basename "${files[n]}")"
    done | sort -g | head -n 3)
  showing=$(echo "$differences" | awk 'NR == 1 { d = $1; f = $2 } NR == 2 { if (d <= 0.03 && $1 >= 0.05) print f }')
}
# Fails unless the rectangle $1 of the last picture is black: no bright pixel (the white of a see-through frame).
black() { [ "$(convert "$shot" -crop "$1" +repage -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)" = 0 ] || fail "$2 is not black"; }
# The count $1 in the audits the game saved.
counted() { sed -n "s/^$1 = //p" "$audits" 2>/dev/null; }

play() {
  local driver="$1" started
  rm -rf "$XDG_STATE_HOME"
  SDL_VIDEODRIVER="$driver" start_program
  # Attract mode: the backglass shows the panel's own picture, upright.
  for _ in $(seq 60); do
    kill -0 "$program_pid" 2>/dev/null || fail "$driver: the game ended: $(cat "$work/err")"
    look
    [ "$showing" = lmdrx-upper.png ] && break
    sleep 0.5
  done
  cp "$shot" "$shots/screens-$driver-attract.png"
  [ "$showing" = lmdrx-upper.png ] ||
    fail "$driver: the turned screen does not show the backglass's own picture upright; closest: $differences"
  echo "$driver attract: $(echo $differences)"
  black 128x768+1024+0 "$driver: the bar left of the backglass"
  black 128x768+1920+0 "$driver: the bar right of the backglass"
  # The game on screen 0: the cabinet turning in the middle, black bars where the picture ends.
  black 64x64+0+700 "$driver: the game's bottom left corner"
  [ "$(convert "$shot" -crop 300x400+362+200 +repage -format '%[fx:mean>0.1]' info:)" = 1 ] || fail "$driver: no game on screen 0"

  # A coin: the game counts it at once, shows the card and returns to attract mode at the next of its
  # ticks every 14 seconds from the coin at which no ride runs.
  desktop_keys 5
  for _ in $(seq 50); do [ "$(counted coins)" = 1 ] && break; sleep 0.1; done
  [ "$(counted coins)" = 1 ] || fail "$driver: the coin did not reach the game"
  # Start 8 seconds after the coin: after the glide to the seat the roulette runs five seconds, slowing
  # down, and stops on a frame past the tick at 14 seconds, so the frame stays until the one at 28.
  sleep 8
  desktop_keys 1
  started=""
  for _ in $(seq 40); do
    look
    if [ -n "$showing" ] && [ "$showing" != lmdrx-upper.png ]; then started=yes; break; fi
    sleep 0.25
  done
  [ -n "$started" ] || fail "$driver: no roulette frame on the backglass after start; closest: $differences"
  echo "$driver ride: $showing first"
  sleep 5.5
  look
  cp "$shot" "$shots/screens-$driver-ride.png"
  local stopped="$showing"
  [ -n "$stopped" ] && [ "$stopped" != lmdrx-upper.png ] ||
    fail "$driver: no roulette frame upright after the ride; closest: $differences"
  echo "$driver after the ride: $(echo $differences)"
  black 128x768+1024+0 "$driver: the bar left of the frame"
  sleep 1
  look
  [ "$showing" = "$stopped" ] || fail "$driver: the frame the ride stopped on, $stopped, did not stay; closest: $differences"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

play x11
play wayland
echo "cabinet screens: ok"
