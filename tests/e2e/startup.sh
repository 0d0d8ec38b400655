#!/usr/bin/env bash
# Start-up: an unknown machine ends at once with status 1, no window and one line saying so; --help,
# --version, a wrong option and the check answer at once, options before or after the machine; no machine
# name opens the loading window, then the main window, and the exit key ends the program with status 0.
source "$(dirname "$0")/lib/common.bash"

export XDG_DATA_HOME="$work/data"
# An unknown machine ends at once with status 1, without a window, and one line says where it was looked for.
start_program nosuchmachine
wait_for_exit 10 || fail "an unknown machine did not end"
[ "$exit_status" = 1 ] || fail "an unknown machine ended with status $exit_status"
[ "$(cat "$work/err")" = "lumdrv: no machine \"nosuchmachine\" in $XDG_DATA_HOME/lumdrv/models or $dist/models" ] ||
  fail "an unknown machine printed: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "an unknown machine printed: $(cat "$work/out")"

# Command lines that end at once, without a window (no display at all): arguments | status | the stream
# that speaks (the other stays empty) | a pattern its first line matches.
cases=(
  "--version|0|out|^Lumen Drive [0-9]+\.[0-9]+\.[0-9]+$"
  "--help nosuchmachine|0|out|^Usage: lumdrv \[OPTION\]\.\.\. \[MACHINE\]$"
  "-h|0|out|^Usage: lumdrv"
  "nosuchmachine --version|0|out|^Lumen Drive "
  "--nosuch|2|err|^lumdrv: unknown option '--nosuch'$"
  "nosuchmachine --nosuch|2|err|^lumdrv: unknown option '--nosuch'$"
  "--fullscreen --windowed|2|err|^lumdrv: options '--fullscreen' and '--windowed' cannot go together$"
  "--json nosuchmachine|2|err|^lumdrv: option '--json' needs --check or --audits$"
  "nosuchmachine --fullscreen|1|err|^lumdrv: no machine \"nosuchmachine\" in "
  "--check nosuchmachine|1|out|^machine nosuchmachine$"
  "nosuchmachine --check --json|1|out|^\{\"machine\": \"nosuchmachine\", \"plays\": false,$"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r arguments expected stream pattern <<<"$entry"
  status=0
  # shellcheck disable=SC2086 # the arguments are words
  env -u DISPLAY "$dist/lumdrv" $arguments >"$work/out" 2>"$work/err" || status=$?
  quiet=$([ "$stream" = out ] && echo err || echo out)
  [ "$status" = "$expected" ] || fail "lumdrv $arguments: status $status; $(cat "$work/out" "$work/err")"
  head -n 1 "$work/$stream" | grep -Eq "$pattern" || fail "lumdrv $arguments printed: $(cat "$work/$stream")"
  [ ! -s "$work/$quiet" ] || fail "lumdrv $arguments printed on std$quiet: $(cat "$work/$quiet")"
done
# The check of an unknown machine ends in one problem that stops it.
env -u DISPLAY "$dist/lumdrv" --check nosuchmachine >"$work/out" 2>&1 || true
[ "$(tail -n 1 "$work/out")" = "1 problem; the machine does not play" ] || fail "--check of an unknown machine: $(cat "$work/out")"

# What of the extra settings file cannot be used is named on standard error, in line order; the game plays on.
printf '[display]\nmdoe = borderless\nnot a setting\n' >"$dist/lumdrv.ini"
start_program
wait_for_window "^Loading\.\.\.\.$" 20 >/dev/null || fail "no loading window"
main=$(wait_for_window "^Lumen Drive$" 30) || fail "no main window; stderr: $(cat "$work/err")"
sleep 2
screenshot "$main" startup-main
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself; stderr: $(cat "$work/err")"
send_keys "$main" Escape
wait_for_exit 10 || fail "the exit key did not end the program"
[ "$exit_status" = 0 ] || fail "the exit key ended the program with status $exit_status"
expected="$dist/lumdrv.ini:2: [display] has no key \"mdoe\" (did you mean mode?); it is ignored.
$dist/lumdrv.ini:3: \"not a setting\" is neither a \"[section]\" nor a \"key = value\" line; it is ignored."
[ "$(grep "^$dist/lumdrv.ini:" "$work/err")" = "$expected" ] || fail "the settings file's lines were not named; stderr: $(cat "$work/err")"
echo "startup: ok"
