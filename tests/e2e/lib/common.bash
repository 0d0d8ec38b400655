# Shared steps of the window tests: a private copy of the program folder, the program started in it,
# waiting for its windows, screenshots.
set -euo pipefail

dist_source="$1"
work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$dist_source" "$work/dist"
dist="$work/dist"
shots="${LUMDRV_SCREENSHOTS:-$work/shots}"
mkdir -p "$shots"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program in the background with the given arguments; its output goes to $work/out and $work/err.
start_program() {
  "$dist/lumdrv" "$@" >"$work/out" 2>"$work/err" &
  program_pid=$!
}

# Waits up to $2 seconds (default 20) for a visible window whose name matches $1; prints its id.
wait_for_window() {
  local name="$1" seconds="${2:-20}" id=""
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  return 1
}

# Waits up to $1 seconds for the program to end and sets exit_status; fails when it does not end.
exit_status=""
wait_for_exit() {
  local seconds="$1"
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      exit_status=0
      wait "$program_pid" || exit_status=$?
      program_pid=""
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Sends keys (xdotool names) to the window.
send_keys() {
  local id="$1"; shift
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key --window "$id" --delay 60 "$@"
}

# Saves a screenshot of the window as $shots/$2.png.
screenshot() { import -window "$1" "$shots/$2.png"; }

# Saves the rectangle WxH+X+Y of image $1 as image $2.
crop() { convert "$1" -crop "$3" +repage "$2"; }

# The number of pixels that differ (by more than a small fuzz) between two images of one size.
pixels_differing() { { compare -metric AE -fuzz 4% "$1" "$2" null: 2>&1 || true; } | sed 's/[^0-9.e+].*//'; }

# Waits up to $3 seconds until the rectangle $2 of window $1 stops changing (a camera glide has arrived):
# two screenshots 0.3 s apart that differ in fewer than $4 pixels (default 150).
wait_until_still() {
  local id="$1" rect="$2" seconds="$3" limit="${4:-150}" previous="$work/still-a.png" current="$work/still-b.png"
  import -window "$id" "$work/still.png" && crop "$work/still.png" "$previous" "$rect"
  for _ in $(seq $((seconds * 10 / 3))); do
    sleep 0.3
    import -window "$id" "$work/still.png" && crop "$work/still.png" "$current" "$rect"
    [ "$(pixels_differing "$previous" "$current")" -lt "$limit" ] && return 0
    cp "$current" "$previous"
  done
  return 1
}
