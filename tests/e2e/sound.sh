#!/usr/bin/env bash
# The machine's four sounds, recorded from the program's audio output and found there by their source
# files. With the default settings: the music from the start, 12.5 dB down; the coin at full volume for
# each coin, in attract mode and after the ride; a wheel click for steering keys during the ride only;
# the bell once, at the ride's end, about five seconds after the ride began. With the music disabled:
# silence but for the coin. With the sound effects disabled: the coin and the music, no click, no bell;
# the music starts again from its beginning once it has played through.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/sound.bash"

full=(0.7 1.3)       # gain of a sound played at full volume
music=(0.17 0.33)    # the music's level -25: a volume of -12.5 dB (gain 0.237)

# Plays one ride with the default keys while recording to $1: a coin, steering keys in the card view
# (where they do nothing), start, a steering key every half second from the glide to the player's seat on
# until well after the ride's end, a second coin in the result view, exit once the recording holds $2
# seconds (default 0). Keeps the wall-clock times of the coins (coin_walls), of the start key (start_wall)
# and of the steering keys (steer_walls).
record_ride() {
  start_recording "$1"
  local main key
  main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
  sleep 2
  send_keys "$main" 5
  coin_walls=("$(now)")
  sleep 2
  send_keys "$main" Left Right
  sleep 2
  send_keys "$main" 1
  start_wall=$(now)
  sleep 0.3
  steer_walls=()
  for i in $(seq 26); do
    key=Left; [ $((i % 3)) = 0 ] && key=Right
    xdotool key --window "$main" "$key"
    steer_walls+=("$(now)")
    sleep 0.45
  done
  send_keys "$main" 5
  coin_walls+=("$(now)")
  sleep 1.5
  wait_for_recording "$1" "${2:-0}"
  end_program "$main"
}

# Checks that recording $1 holds the two coins at full volume and the music from before the first coin;
# sets coin_times to the coins' onsets in the recording, music_start to the music's first onset and
# music_restarts to the later places where its opening is heard.
check_coins_and_music() {
  mapfile -t coin_times < <(onsets "$1" coin "${full[@]}")
  [ "${#coin_times[@]}" = 2 ] || fail "$2: ${#coin_times[@]} coin sounds heard for 2 coins (at ${coin_times[*]} s)"
  local music_times
  mapfile -t music_times < <(onsets "$1" music "${music[@]}" --seconds 0.5)
  [ "${#music_times[@]}" -gt 0 ] && holds "a < b" "${music_times[0]}" "${coin_times[0]}" ||
    fail "$2: no music at -12.5 dB before the first coin (music heard at ${music_times[*]} s)"
  music_start=${music_times[0]}
  music_restarts=("${music_times[@]:1}")
}

# Maps wall-clock time $1 into the recording by the two coins.
recording_time() { wall_to_recording "$1" "${coin_walls[0]}" "${coin_times[0]}" "${coin_walls[1]}" "${coin_times[1]}"; }

decode_sounds

# All sounds on (the default settings).
record_ride "$work/all.raw"
check_coins_and_music "$work/all.raw" "all sounds on"
mapfile -t bells < <(onsets "$work/all.raw" bell "${full[@]}")
[ "${#bells[@]}" = 1 ] || fail "${#bells[@]} bells heard for one ride (at ${bells[*]} s)"
start_time=$(recording_time "$start_wall")
holds "a > b + 4.5" "${bells[0]}" "$start_time" ||
  fail "the bell rang at ${bells[0]} s, less than the ride's five seconds after the start key at $start_time s"
mapfile -t clicks < <(onsets "$work/all.raw" wheel "${full[@]}")
[ "${#clicks[@]}" -ge 3 ] || fail "${#clicks[@]} wheel clicks heard for the steering keys of a ride"
[ "${#clicks[@]}" -le "${#steer_walls[@]}" ] || fail "${#clicks[@]} wheel clicks for ${#steer_walls[@]} steering keys"
for click in "${clicks[@]}"; do
  holds "a > b && a < c" "$click" "$start_time" "${bells[0]}" ||
    fail "a wheel click at $click s, outside the ride ($start_time s to the bell at ${bells[0]} s)"
done
# Steering began before the ride and went on after it: the clicks span the ride from its first second.
holds "a - b > 3.5 && a - b < 6.5" "${bells[0]}" "${clicks[0]}" ||
  fail "the first wheel click at ${clicks[0]} s is not about five seconds before the bell at ${bells[0]} s"
last_steer=$(recording_time "${steer_walls[-1]}")
holds "a > b + 0.5" "$last_steer" "${bells[0]}" ||
  fail "the steering keys ended at $last_steer s, before the ride's end at ${bells[0]} s"

# Music disabled: one coin, and silence before and after it.
set_setting 6 0
start_recording "$work/no-music.raw"
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
sleep 2
send_keys "$main" 5
sleep 1.5
end_program "$main"
mapfile -t coin_times < <(onsets "$work/no-music.raw" coin "${full[@]}")
[ "${#coin_times[@]}" = 1 ] || fail "music off: ${#coin_times[@]} coin sounds heard for one coin"
[ -z "$(onsets "$work/no-music.raw" music 0 10 --seconds 0.5)" ] || fail "music heard with the music disabled"
# The onsets are rounded to milliseconds: the silence is looked for up to 10 ms before the coin.
coin_start=$(awk -v t="${coin_times[0]}" 'BEGIN { print t - 0.01 }')
coin_end=$(awk -v t="${coin_times[0]}" 'BEGIN { print t + 0.45 }')
for range in "0 $coin_start" "$coin_end 1e9"; do
  # shellcheck disable=SC2086
  level=$(peak_level "$work/no-music.raw" $range)
  holds "a < 0.0001" "$level" || fail "music off: sound at level $level besides the coin (seconds $range)"
done

# Sound effects disabled: the coins and the music, no wheel click and no bell. The recording goes on
# until the music has played through once and begun again.
set_setting 5 0
set_setting 6 1
music_seconds=$(awk -v bytes="$(stat -c %s "$sounds/music.raw")" 'BEGIN { print bytes / (48000 * 8) }')
record_ride "$work/no-fx.raw" "$(awk -v s="$music_seconds" 'BEGIN { print s + 1.5 }')"
check_coins_and_music "$work/no-fx.raw" "effects off"
restarted=""
for time in "${music_restarts[@]}"; do
  holds "a - b > c - 0.1 && a - b < c + 0.5" "$time" "$music_start" "$music_seconds" && restarted=yes
done
[ -n "$restarted" ] || fail "the music did not start again after its end (it began at $music_start s, lasts" \
  "$music_seconds s, its opening heard again at ${music_restarts[*]} s)"
[ -z "$(onsets "$work/no-fx.raw" wheel 0 10)" ] || fail "wheel clicks heard with the sound effects disabled"
[ -z "$(onsets "$work/no-fx.raw" bell 0 10)" ] || fail "a bell heard with the sound effects disabled"
echo "sound: ok"
