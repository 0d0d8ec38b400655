# Steps of the broken-machine window tests: a fresh program folder per case, a checksum listing to show
# that a run wrote nothing, the platform's error report box, and standard error without library noise.
# Source after common.bash.

pristine="$work/pristine"
cp -r "$dist" "$pristine"

# Replaces the program folder with a fresh copy of the built one.
fresh_dist() { rm -rf "$dist"; cp -r "$pristine" "$dist"; }

# A checksum of every file in the program folder, one line per file, in name order.
folder_listing() { (cd "$dist" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

# Standard error without the lines that libraries print on their own (SDL's disk audio driver, ALSA).
program_errors() {
  grep -v -E "^CRITICAL: (You are using the SDL disk i/o audio driver!| Writing to file \[)|^ALSA lib |^Note: (Illegal Audio-MPEG-Header|Trying to resync|Hit end of \(available\) data during resync)|^error: XDG_RUNTIME_DIR is invalid or not set in the environment\.$" \
    "$work/err" || true
}

# The error report box: a window named "Lumen Drive" of dialog type other than the main window $1.
# Waits up to $2 seconds; prints its id.
wait_for_message_box() {
  local main="$1" seconds="$2" id
  for _ in $(seq $((seconds * 10))); do
    for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Lumen Drive".*/\1/p'); do
      [ "$((id))" = "$main" ] && continue
      xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
        xwininfo -id "$id" | grep -q "IsViewable" && { echo "$((id))"; return 0; }
    done
    kill -0 "$program_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Ends the program and whatever it started (the error box runs in a child process) by their ids.
kill_program() {
  local child
  for child in $(ps -o pid= --ppid "$program_pid" 2>/dev/null); do kill -9 "$child" 2>/dev/null || true; done
  kill -9 "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# Return in the error report box $1 ends the program with status 1.
close_error_box() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --window "$1" Return
  wait_for_exit 10 || fail "$case_name: closing the error box did not end the program"
  [ "$exit_status" = 1 ] || fail "$case_name: status $exit_status"
}

# Escape in the main window $1 ends the program with status 0.
escape_ends_program() {
  send_keys "$1" Escape
  wait_for_exit 10 || fail "$case_name: Escape did not end the program"
  [ "$exit_status" = 0 ] || fail "$case_name: Escape gave status $exit_status"
}

# A program that ends at once may close its window before a search finds it: the log of the root
# window's children (xev) keeps every window created and mapped.
window_log_pid=""
start_window_log() {
  xev -root -event substructure >"$work/windows.log" 2>/dev/null &
  window_log_pid=$!
  sleep 0.3
}
stop_window_log() { kill "$window_log_pid" 2>/dev/null || true; wait "$window_log_pid" 2>/dev/null || true; window_log_pid=""; }
# Whether the log shows a 640 x 480 window (the main window's size) that was mapped.
main_window_was_shown() {
  local id
  for id in $(sed -n 's/.* window \(0x[0-9a-f]*\), ([0-9-]*,[0-9-]*), width 640, height 480$/\1/p' "$work/windows.log"); do
    grep -A1 "^MapNotify" "$work/windows.log" | grep -q "window $id," && return 0
  done
  return 1
}
trap 'stop_window_log; kill_program 2>/dev/null; rm -rf "$work"' EXIT

# $1 bytes of garbage, the same on every run.
garbage_bytes() {
  /usr/bin/python3 -c "import random, sys; random.seed(7); sys.stdout.buffer.write(random.randbytes(int(sys.argv[1])))" "$1"
}

# Fails with message $1, adding whether the program still runs or how it ended, and what it printed.
fail_with_state() {
  if wait_for_exit 1; then fail "$1, ended with status $exit_status; stderr: $(program_errors)"; fi
  fail "$1, still running; stderr: $(program_errors)"
}

# The number of samples that are not zero in the 32-bit float recording $1.
loud_samples() {
  /usr/bin/python3 -c "import sys, numpy; print(numpy.count_nonzero(numpy.fromfile(sys.argv[1], dtype=numpy.float32)))" "$1"
}
