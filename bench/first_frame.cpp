// Start-up time seen from outside: starts a program, finds its top-level window by name on the X display and
// polls a few rows of it until they change from what the window showed when it was mapped (a window with no
// background of its own shows what lay beneath it until its first frame is presented). Reports the time from
// the start of the program to that first frame over several runs; the program is ended after each run.
// Usage: first_frame <window name> <runs> <program> [arguments...]

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "x_window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTimeoutSeconds = 30;
constexpr int kRowsSampled = 9;
constexpr double kChangedShare = 0.02;  // of the sampled pixels

// A few rows spread over the window, as 32-bit pixels; empty when the window cannot be read.
std::vector<unsigned long> SampleRows(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return {};
    std::vector<unsigned long> pixels;
    for (int r = 0; r < kRowsSampled; ++r) {
        const int y = attributes.height * (2 * r + 1) / (2 * kRowsSampled);
        XImage* row = XGetImage(display, window, 0, y, static_cast<unsigned>(attributes.width), 1, AllPlanes, ZPixmap);
        if (row == nullptr) return {};
        for (int x = 0; x < attributes.width; ++x) pixels.push_back(XGetPixel(row, x, 0) & 0xFFFFFF);
        XDestroyImage(row);
    }
    return pixels;
}

double Changed(const std::vector<unsigned long>& before, const std::vector<unsigned long>& now) {
    if (before.size() != now.size() || now.empty()) return 1;
    size_t differing = 0;
    for (size_t i = 0; i < now.size(); ++i) differing += before[i] != now[i];
    return static_cast<double>(differing) / now.size();
}

// One run: milliseconds from the start to the first frame, or a negative number when none was seen; and
// from the start to the window's mapping.
double OneRun(Display* display, const std::string& name, char** command, double& mappedMs) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    double result = -1;
    Window window = 0;
    std::vector<unsigned long> mapped;
    while (std::chrono::duration<double>(Clock::now() - start).count() < kTimeoutSeconds) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before its first frame\n", command[0]);
            return -1;
        }
        if (window == 0) {
            window = FindWindow(display, name);
            if (window != 0) {
                mapped = SampleRows(display, window);
                mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        } else if (Changed(mapped, SampleRows(display, window)) > kChangedShare) {
            result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: first_frame <window name> <runs> <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(&IgnoreXErrors);
    const std::string name = argv[1];
    const int runs = std::atoi(argv[2]);
    std::vector<double> times, mappedTimes;
    for (int run = 0; run < runs; ++run) {
        double mappedMs = 0;
        const double ms = OneRun(display, name, argv + 3, mappedMs);
        if (ms < 0) {
            std::fprintf(stderr, "run %d: no first frame within %.0f s\n", run, kTimeoutSeconds);
            continue;
        }
        times.push_back(ms);
        mappedTimes.push_back(mappedMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the display settle
    }
    XCloseDisplay(display);
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    std::sort(mappedTimes.begin(), mappedTimes.end());
    std::printf("first frame of \"%s\" after start, %zu runs: min %.1f ms  median %.1f ms  max %.1f ms\n",
                name.c_str(), times.size(), times.front(), times[times.size() / 2], times.back());
    std::printf("window mapped after start: median %.1f ms\n", mappedTimes[mappedTimes.size() / 2]);
    return 0;
}
