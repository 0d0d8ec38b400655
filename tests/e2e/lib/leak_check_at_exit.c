/* Preloaded into a sanitized program that ends through _Exit, which skips the exit handlers and with
 * them the leak check: runs the leak check first, then ends the process with the status asked for. */
#include <sanitizer/lsan_interface.h>
#include <sys/syscall.h>
#include <unistd.h>

__attribute__((noreturn)) void _Exit(int status) {
    __lsan_do_leak_check();
    for (;;) syscall(SYS_exit_group, status);
}
