# Recording the program's audio and finding the machine's sounds in it. Source after common.bash.
#
# SDL's disk audio driver writes what the mixer plays to a file, in the format the mixer opens the device
# with (32-bit float, stereo, 48 kHz), at about the pace of a real device. The source files are decoded
# by sox into the same format; sound_match.py finds them in the recording by correlation.

# Debian's numpy is installed for the system interpreter, which another python3 on the PATH may hide.
sound_python=/usr/bin/python3
sound_lib="$(dirname "${BASH_SOURCE[0]}")"
sounds="$work/sounds"
match_threshold=0.6  # normalised correlation; an unmixed copy gives 1, unrelated sound below 0.35

# Decodes the program folder's coin, wheel click, bell and music into $sounds/<name>.raw.
decode_sounds() {
  mkdir -p "$sounds"
  local name file
  for name in coin wheel bell music; do
    case "$name" in
      coin) file="$dist/sound fx/coin.wav" ;;
      wheel) file="$dist/sound fx/wheel.wav" ;;
      bell) file="$dist/sound fx/bell.mp3" ;;
      music) file="$dist/music/lumdrv.mp3" ;;
    esac
    sox "$file" -t raw -e floating-point -b 32 -c 2 -r 48000 "$sounds/$name.raw" ||
      fail "cannot decode $file"
  done
}

# Sets line $1 of the configuration file to the number $2 (the file's lines end in CR LF).
set_setting() { sed -i "$1s/.*/ $2 \r/" "$dist/lumdrv.cfg"; }

# Starts the program with its audio going to the file $1.
start_recording() {
  rm -f "$1"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$1" start_program
}

# Waits up to a minute until recording $1 holds $2 seconds of sound.
wait_for_recording() {
  local bytes
  bytes=$(awk -v seconds="$2" 'BEGIN { printf "%d", seconds * 48000 * 8 }')
  for _ in $(seq 600); do
    [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$bytes" ] && return 0
    sleep 0.1
  done
  fail "the recording did not reach $2 seconds"
}

# Sends Escape and checks that the program ends with status 0.
end_program() {
  send_keys "$1" Escape
  wait_for_exit 10 || fail "the exit key did not end the program"
  [ "$exit_status" = 0 ] || fail "the program ended with status $exit_status; stderr: $(cat "$work/err")"
}

# Seconds since the epoch, for marking when a key was sent.
now() { date +%s.%N; }

# Onsets (seconds into recording $1) of sound $2, one per line, where it is heard at a gain between $3
# and $4 (1 = full volume); further arguments go to sound_match.py (--seconds).
onsets() {
  local recording="$1" name="$2" low="$3" high="$4"
  shift 4
  "$sound_python" "$sound_lib/sound_match.py" find "$recording" "$sounds/$name.raw" \
    --threshold "$match_threshold" "$@" | awk -v low="$low" -v high="$high" '$3 >= low && $3 <= high { print $1 }'
}

# The largest absolute sample of recording $1 between $2 and $3 seconds.
peak_level() { "$sound_python" "$sound_lib/sound_match.py" peak "$@"; }

# True when the awk condition $1 holds for the numbers a, b, c given next: holds "a < b + 0.5" 3 4.
holds() {
  awk -v a="${2:-0}" -v b="${3:-0}" -v c="${4:-0}" "BEGIN { exit !($1) }"
}

# Maps a wall-clock time to a time in the recording, by the two anchors given as wall and recording
# times of two sounds: wall_to_recording TIME WALL1 REC1 WALL2 REC2.
wall_to_recording() {
  awk -v t="$1" -v w1="$2" -v r1="$3" -v w2="$4" -v r2="$5" \
    'BEGIN { printf "%.3f\n", r1 + (t - w1) * (r2 - r1) / (w2 - w1) }'
}
