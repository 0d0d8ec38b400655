# Running a program built with the sanitizers (after common.bash): every report goes to files
# $work/sanitizer.<pid>, and the leak check runs when the program ends, although it ends through _Exit.
lib_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Freed memory waits this long in quarantine (to catch uses after free) before it is reused; the default
# 256 MiB would make the resident size swing by hundreds of MiB with the renderer's per-frame buffers.
quarantine_mib=16

# Starts $dist/lumdrv in the background like start_program, with the sanitizers' reports sent to files.
start_sanitized_program() {
  local runtime
  runtime=$(ldd "$dist/lumdrv" | awk '/libasan\.so/ { print $3 }')
  [ -n "$runtime" ] || fail "$dist/lumdrv is not built with AddressSanitizer"
  cc -shared -fPIC -O2 -o "$work/leak_check_at_exit.so" "$lib_dir/leak_check_at_exit.c" ||
    fail "cannot build the leak check"
  # The sanitizer runtime must come first among the preloaded libraries.
  LD_PRELOAD="$runtime:$work/leak_check_at_exit.so" \
    ASAN_OPTIONS="log_path=$work/sanitizer:detect_leaks=1:quarantine_size_mb=$quarantine_mib" \
    UBSAN_OPTIONS="log_path=$work/sanitizer:print_stacktrace=1" \
    LSAN_OPTIONS="suppressions=$lib_dir/lsan.supp:print_suppressions=0" \
    "$dist/lumdrv" "$@" >"$work/out" 2>"$work/err" &
  program_pid=$!
}

# Fails, showing the report, when a sanitizer has reported anything.
no_sanitizer_report() {
  local report
  for report in "$work"/sanitizer.*; do
    [ -s "$report" ] && fail "sanitizer report:"$'\n'"$(head -n 80 "$report")"
  done
  if grep -q -E "runtime error:|ERROR: [A-Za-z]*Sanitizer" "$work/err"; then
    fail "sanitizer report:"$'\n'"$(head -n 80 "$work/err")"
  fi
  return 0
}

# Fails when the program has ended, showing a sanitizer's report first if there is one; $1 names the moment.
still_running() {
  kill -0 "$program_pid" 2>/dev/null && return 0
  no_sanitizer_report
  fail "$1: the program ended; stderr: $(tail -n 40 "$work/err")"
}
