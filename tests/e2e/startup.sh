#!/usr/bin/env bash
# Start-up: an unknown machine ends at once with status 1 and no window; --help, --version and a wrong
# option answer at once; no machine name opens the loading window, then the main window, and the exit key
# ends the program with status 0.
source "$(dirname "$0")/lib/common.bash"

start_program nosuchmachine
wait_for_exit 10 || fail "an unknown machine did not end"
[ "$exit_status" = 1 ] || fail "an unknown machine ended with status $exit_status"
[ ! -s "$work/err" ] || fail "an unknown machine printed: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "an unknown machine printed: $(cat "$work/out")"

# --help and --version answer on standard output without a window (no display at all) or a machine;
# an unknown option is named with the usage on standard error, status 2.
env -u DISPLAY "$dist/lumdrv" --version >"$work/out" 2>"$work/err" || fail "--version ended with status $?"
grep -Eqx "Lumen Drive [0-9]+\.[0-9]+\.[0-9]+" "$work/out" || fail "--version printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--version printed on standard error: $(cat "$work/err")"
env -u DISPLAY "$dist/lumdrv" --help nosuchmachine >"$work/out" 2>"$work/err" || fail "--help ended with status $?"
grep -q "^Usage: lumdrv" "$work/out" || fail "--help printed: $(cat "$work/out")"
status=0; "$dist/lumdrv" --nosuch >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 2 ] || fail "an unknown option ended with status $status"
[ "$(head -n 1 "$work/err")" = "lumdrv: unknown option '--nosuch'" ] || fail "an unknown option printed: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "an unknown option printed on standard output: $(cat "$work/out")"

# A line of the extra settings file that is not a setting is named on standard error; the game plays on.
printf '[display]\nnot a setting\n' >"$dist/lumdrv.ini"
start_program
wait_for_window "^Loading\.\.\.\.$" 20 >/dev/null || fail "no loading window"
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
sleep 2
screenshot "$main" startup-main
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself; stderr: $(cat "$work/err")"
send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the program"
[ "$exit_status" = 0 ] || fail "the exit key ended the program with status $exit_status"
grep -qx "$dist/lumdrv.ini:2: not a \"\[section\]\" or \"key = value\" line; ignored" "$work/err" \
  || fail "the bad settings line was not named; stderr: $(cat "$work/err")"
echo "startup: ok"
