#!/usr/bin/env bash
# The machine as its owner runs it: the audits counted through a ride and kept in the state folder, printed
# by --audits; the service screen lists and resets them; SIGTERM and SIGINT end a running game with
# status 0, as the exit key does.
source "$(dirname "$0")/lib/common.bash"
export XDG_STATE_HOME="$work/state"
audits="$XDG_STATE_HOME/lumdrv/audits.ini"

status=0; "$dist/lumdrv" --audits >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "--audits before any game ended with status $status"
[ "$(cat "$work/err")" = "lumdrv: nothing counted yet" ] || fail "--audits before any game printed: $(cat "$work/err")"

# A coin and a whole ride, then SIGTERM while the result shows.
start_program
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
sleep 1
send_keys "$main" 5
sleep 3
send_keys "$main" 1
sleep 9
kill -TERM "$program_pid"
wait_for_exit 10 || fail "SIGTERM did not end the game"
[ "$exit_status" = 0 ] || fail "SIGTERM ended the game with status $exit_status"
[ -f "$audits" ] || fail "no audits at $audits"
"$dist/lumdrv" --audits lumdrv >"$work/audits" 2>"$work/err" || fail "--audits ended with status $?"
cat "$work/audits"
grep -Eq '^  coins +1$' "$work/audits" || fail "the coin was not counted"
grep -Eq '^  rides +1$' "$work/audits" || fail "the ride was not counted"
grep -Eq '^  rides finished +1$' "$work/audits" || fail "the finished ride was not counted"
grep -Eq '^  ride time +0:00:(0[5-9]|1[0-9])$' "$work/audits" || fail "the ride's time was not counted"

# The service screen over the game: the counts listed; start held two seconds resets them; the service
# key returns to the game. Then SIGINT in attract mode ends the game as well.
start_program
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window the second time"
sleep 2
screenshot "$main" operator-game
send_keys "$main" F2
sleep 1
screenshot "$main" operator-service
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool keydown --window "$main" 1
sleep 2.6
xdotool keyup --window "$main" 1
sleep 1
screenshot "$main" operator-service-reset
send_keys "$main" F2
sleep 1
screenshot "$main" operator-back
[ "$(pixels_differing "$shots/operator-game.png" "$shots/operator-service.png")" -gt 20000 ] \
  || fail "the service screen did not show"
[ "$(pixels_differing "$shots/operator-service.png" "$shots/operator-service-reset.png")" -gt 50 ] \
  || fail "the service screen did not change with the reset"
[ "$(pixels_differing "$shots/operator-service.png" "$shots/operator-back.png")" -gt 20000 ] \
  || fail "the service screen did not close"
kill -INT "$program_pid"
wait_for_exit 10 || fail "SIGINT did not end the game"
[ "$exit_status" = 0 ] || fail "SIGINT ended the game with status $exit_status"
"$dist/lumdrv" --audits --json >"$work/audits.json" 2>"$work/err" || fail "--audits --json ended with status $?"
python3 - "$work/audits.json" <<'PY' || fail "--audits --json printed: $(cat "$work/audits.json")"
import json, sys
machines = json.load(open(sys.argv[1]))
assert [m["machine"] for m in machines] == ["lumdrv"], machines
m = machines[0]
assert (m["coins"], m["rides"], m["rides_finished"], m["ride_seconds"]) == (0, 0, 0, 0), m
assert 0 < m["attract_seconds"] < 5 and m["seconds_since_reset"] < 10, m
PY
echo "operator: ok"
