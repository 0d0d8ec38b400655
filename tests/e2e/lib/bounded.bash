# Runs of the program on hostile files that must reach their outcome within a time and a peak of resident
# memory, on a program built with the sanitizers or not (after common.bash, broken_packs.bash and
# sanitized.bash). The files are made by outside_files.py.
export SDL_AUDIODRIVER=dummy
fixture() { /usr/bin/python3 "$lib_dir/outside_files.py" "$@"; }

seconds_allowed=15             # from the start to the outcome, on a loaded machine
peak_limit_kib=$((400 * 1024)) # about twice what the machine needs; the old behaviour took gigabytes
error_text_limit=1000          # bytes of standard error: messages quote at most 80 bytes of outside text
sanitized=false
ldd "$dist/lumdrv" | grep -q libasan && sanitized=true
case_name=""
started=0

launch() {
  started=$SECONDS
  if $sanitized; then start_sanitized_program "$@"; else start_program "$@"; fi
}

peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status"; }

check_peak() {
  local peak
  peak=$(peak_kib)
  [ -n "$peak" ] || fail "$case_name: the program is gone; stderr: $(program_errors)"
  [ "$peak" -lt "$peak_limit_kib" ] || fail "$case_name: peak resident memory $((peak / 1024)) MiB"
  echo "$case_name: peak $((peak / 1024)) MiB after $((SECONDS - started)) s"
}

seconds_left() { echo $((started + seconds_allowed - SECONDS > 1 ? started + seconds_allowed - SECONDS : 1)); }

end_case() {
  if $sanitized; then no_sanitizer_report; rm -f "$work"/sanitizer.*; fi
  echo "$case_name: ok"
}

# Standard error within its bound of bytes.
short_errors() {
  [ "$(program_errors | wc -c)" -lt "$error_text_limit" ] ||
    fail "$case_name: $(program_errors | wc -c) bytes on standard error: $(program_errors | head -c 400)"
}
