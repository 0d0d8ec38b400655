#!/usr/bin/env bash
# Start-up: an unknown machine ends at once with status 1 and no window; no machine name opens the
# loading window, then the main window, and the exit key ends the program with status 0.
source "$(dirname "$0")/lib/common.bash"

start_program nosuchmachine
wait_for_exit 10 || fail "an unknown machine did not end"
[ "$exit_status" = 1 ] || fail "an unknown machine ended with status $exit_status"
[ ! -s "$work/err" ] || fail "an unknown machine printed: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "an unknown machine printed: $(cat "$work/out")"

start_program
wait_for_window "^Loading\.\.\.\.$" 20 >/dev/null || fail "no loading window"
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
sleep 2
screenshot "$main" startup-main
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself; stderr: $(cat "$work/err")"
send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the program"
[ "$exit_status" = 0 ] || fail "the exit key ended the program with status $exit_status"
echo "startup: ok"
