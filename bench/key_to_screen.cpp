// Key-to-screen latency seen from outside: starts a program, presses keys in its window through the X test
// extension and times each press to the first change of the pixels that the key changes, polled every
// millisecond. The pixels are found first: those that change by themselves over a quiet moment are left
// out, and of the rest those that one press changes are watched. Before the presses a set-up of keys, each
// followed by a wait, brings the program where the key shows (a coin and a start for the ride). A session
// ends when a press shows nothing within half a second or after the presses given per session; the program
// is then ended and started again until all presses are timed.
// Usage: key_to_screen <window name> <presses> <presses per session> <keys> <set-up> <program> [arguments...]
//   keys: key names pressed in turn ("Left,Right"); set-up: key:wait-ms pairs ("5:4500,1:500"), or "-".

#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "x_window.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;
constexpr auto kPoll = std::chrono::milliseconds(1);
constexpr double kPressTimeoutMs = 500;
constexpr double kQuietMs = 400;
constexpr int kLearnAttempts = 40;
constexpr int kLearningPresses = 3;
constexpr size_t kFewestPixels = 500;  // a turn of the wheel changes thousands
constexpr int kLargestSide = 200;  // of the watched rectangle, around the middle of the key's pixels

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The rectangle's pixels, 24 bits each; empty when the window cannot be read.
std::vector<unsigned long> Grab(Display* display, Window window, const Rect& r) {
    XImage* image = XGetImage(display, window, r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<unsigned long> pixels(static_cast<size_t>(r.width) * r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) pixels[static_cast<size_t>(y) * r.width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
    XDestroyImage(image);
    return pixels;
}

Rect WholeWindow(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return {0, 0, attributes.width, attributes.height};
}

void Press(Display* display, KeyCode key, bool down) {
    XTestFakeKeyEvent(display, key, down ? True : False, CurrentTime);
    XFlush(display);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

KeyCode CodeOf(Display* display, const std::string& name) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
        std::fprintf(stderr, "no key named %s\n", name.c_str());
        std::exit(2);
    }
    return code;
}

// What one session watches: the rectangle and, inside it, the key's pixels.
struct Watch {
    Rect rect;
    std::vector<size_t> pixels;
};

// Over a quiet moment, which pixels change by themselves; then a few presses, and which of the others each
// of them changed (a picture that changes at random now and then is unlikely to change with every press).
// Empty when the presses changed too few of them (the program not yet where the key shows).
Watch Learn(Display* display, Window window, const std::vector<KeyCode>& keys) {
    const Rect whole = WholeWindow(display, window);
    const std::vector<unsigned long> first = Grab(display, window, whole);
    std::vector<bool> live(first.size(), false);
    for (auto start = Clock::now(); Ms(Clock::now() - start).count() < kQuietMs;) {
        const auto now = Grab(display, window, whole);
        if (now.size() != first.size()) return {};
        for (size_t i = 0; i < now.size(); ++i) live[i] = live[i] || now[i] != first[i];
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::vector<bool> everyPress(first.size(), true);
    for (int press = 0; press < kLearningPresses; ++press) {
        const auto before = Grab(display, window, whole);
        Press(display, keys[press % keys.size()], true);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Press(display, keys[press % keys.size()], false);
        const auto after = Grab(display, window, whole);
        if (before.size() != first.size() || after.size() != first.size()) return {};
        for (size_t i = 0; i < after.size(); ++i) everyPress[i] = everyPress[i] && before[i] != after[i];
    }
    std::vector<size_t> changed;
    double sumX = 0, sumY = 0;
    for (size_t i = 0; i < first.size(); ++i)
        if (!live[i] && everyPress[i]) {
            changed.push_back(i);
            sumX += static_cast<double>(i % whole.width);
            sumY += static_cast<double>(i / whole.width);
        }
    if (changed.size() < kFewestPixels) return {};
    const int side = std::min({kLargestSide, whole.width, whole.height});
    Watch watch;
    watch.rect = {std::clamp(static_cast<int>(sumX / changed.size()) - side / 2, 0, whole.width - side),
                  std::clamp(static_cast<int>(sumY / changed.size()) - side / 2, 0, whole.height - side), side, side};
    for (size_t i : changed) {
        const int x = static_cast<int>(i % whole.width) - watch.rect.x;
        const int y = static_cast<int>(i / whole.width) - watch.rect.y;
        if (x >= 0 && y >= 0 && x < side && y < side) watch.pixels.push_back(static_cast<size_t>(y) * side + x);
    }
    // Pixels that change by themselves only now and then (slower than the quiet moment) are left out too;
    // where they are many, the picture was still moving by itself (a camera gliding) and it is learnt again.
    const size_t found = watch.pixels.size();
    const auto settled = Grab(display, window, watch.rect);
    for (auto start = Clock::now(); Ms(Clock::now() - start).count() < 2 * kQuietMs;) {
        const auto now = Grab(display, window, watch.rect);
        if (now.size() != settled.size()) return {};
        std::erase_if(watch.pixels, [&](size_t i) { return now[i] != settled[i]; });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (watch.pixels.size() < kFewestPixels || watch.pixels.size() < found / 2) return {};
    return watch;
}

// Milliseconds from the press to the first change of the watched pixels, or a negative number.
double TimePress(Display* display, Window window, const Watch& watch, KeyCode key) {
    const auto before = Grab(display, window, watch.rect);
    if (before.empty()) return -1;
    const auto pressed = Clock::now();
    Press(display, key, true);
    double result = -1;
    for (auto next = pressed + kPoll; Ms(Clock::now() - pressed).count() < kPressTimeoutMs; next += kPoll) {
        std::this_thread::sleep_until(next);
        const auto now = Grab(display, window, watch.rect);
        if (now.size() != before.size()) break;
        if (std::any_of(watch.pixels.begin(), watch.pixels.end(), [&](size_t i) { return now[i] != before[i]; })) {
            result = Ms(Clock::now() - pressed).count();
            break;
        }
    }
    Press(display, key, false);
    return result;
}

Window WaitForWindow(Display* display, const std::string& name, pid_t child) {
    for (auto start = Clock::now(); std::chrono::duration<double>(Clock::now() - start).count() < 30;) {
        if (waitpid(child, nullptr, WNOHANG) == child) return 0;
        if (const Window window = FindWindow(display, name)) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// One session: starts the program, sets it up and times up to `wanted` presses into `times`.
void Session(Display* display, const std::string& name, char** command, const std::vector<KeyCode>& keys,
             const std::vector<std::pair<KeyCode, int>>& setUp, size_t wanted, std::mt19937& random,
             std::vector<double>& times) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    const Window window = WaitForWindow(display, name, child);
    if (window != 0) {
        std::this_thread::sleep_for(std::chrono::seconds(2));  // loading done
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
        for (const auto& [key, waitMs] : setUp) {
            Press(display, key, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            Press(display, key, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        }
        Watch watch;
        for (int attempt = 0; attempt < kLearnAttempts && watch.pixels.empty(); ++attempt)
            watch = Learn(display, window, keys);
        std::uniform_int_distribution<int> gapMs(20, 60);  // spreads the presses over the frame's phase
        for (size_t press = 1; !watch.pixels.empty() && wanted > 0; ++press) {
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
            const double ms = TimePress(display, window, watch, keys[press % keys.size()]);
            if (ms < 0) break;
            times.push_back(ms);
            --wanted;
        }
        if (watch.pixels.empty()) std::fprintf(stderr, "%s: no key changed its window\n", command[0]);
        else std::fprintf(stderr, "%zu pixels watched; ", watch.pixels.size());
    } else {
        std::fprintf(stderr, "%s: no window named \"%s\"\n", command[0], name.c_str());
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

double Percentile(const std::vector<double>& sorted, double share) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7 || std::atoi(argv[2]) <= 0 || std::atoi(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: key_to_screen <window name> <presses> <presses per session> <keys> "
                             "<set-up> <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "no X display with the test extension\n");
        return 1;
    }
    XSetErrorHandler(&IgnoreXErrors);
    const std::string name = argv[1];
    const size_t presses = static_cast<size_t>(std::atoi(argv[2]));
    const size_t perSession = static_cast<size_t>(std::atoi(argv[3]));
    std::vector<KeyCode> keys;
    for (const auto& key : Split(argv[4], ',')) keys.push_back(CodeOf(display, key));
    std::vector<std::pair<KeyCode, int>> setUp;
    for (const auto& step : Split(argv[5] == std::string("-") ? "" : argv[5], ',')) {
        const auto colon = step.find(':');
        setUp.emplace_back(CodeOf(display, step.substr(0, colon)),
                           colon == std::string::npos ? 0 : std::atoi(step.c_str() + colon + 1));
    }
    if (keys.empty()) return 2;
    std::mt19937 random(30);
    std::vector<double> times;
    for (int session = 0; times.size() < presses && session < 10; ++session) {
        const size_t before = times.size();
        Session(display, name, argv + 6, keys, setUp, std::min(perSession, presses - times.size()), random, times);
        std::fprintf(stderr, "session %d: %zu presses timed\n", session + 1, times.size() - before);
    }
    XCloseDisplay(display);
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    std::printf("key to screen of \"%s\", %zu presses: min %.1f ms  median %.1f ms  p95 %.1f ms  max %.1f ms\n",
                name.c_str(), times.size(), times.front(), Percentile(times, 0.5), Percentile(times, 0.95),
                times.back());
    return 0;
}
