#include "platform/window/EventPump.h"

#include <signal.h>

#include <csignal>
#include <deque>
#include <map>
#include <vector>

#include "platform/window/Window.h"

namespace window {
namespace {

struct PumpState {
    std::map<uint32_t, SdlEventTarget*> targets;
    std::vector<RawEventListener> listeners;
    std::deque<std::function<void()>> callbacks;
    std::function<void()> onQuitSignal;
};

volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void NoteQuitSignal(int) { quitSignalled = 1; }

PumpState& State() {
    static PumpState state;
    return state;
}

uint32_t WindowIdOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return event.key.windowID;
        case SDL_WINDOWEVENT: return event.window.windowID;
        default: return 0;
    }
}

void DispatchSdlEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;  // neither a window nor a joystick yet
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        for (auto& listener : State().listeners) listener(&event);
        auto it = State().targets.find(WindowIdOf(event));
        if (it != State().targets.end()) it->second->HandleEvent(event);
    }
}

void RunPostedCallbacks() {
    // Only those queued before this pump started; new ones wait for the next pump.
    auto pending = std::move(State().callbacks);
    State().callbacks.clear();
    for (auto& callback : pending) callback();
}

}  // namespace

void RegisterTarget(uint32_t windowId, SdlEventTarget* target) { State().targets[windowId] = target; }
void UnregisterTarget(uint32_t windowId) { State().targets.erase(windowId); }

TimerSet& WindowTimers() {
    static SystemClock clock;
    static TimerSet timers(clock);
    return timers;
}

void QuitOnSignals(std::function<void()> onQuit) {
    State().onQuitSignal = std::move(onQuit);
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void DoEvents() {
    if (quitSignalled && State().onQuitSignal) {
        quitSignalled = 0;
        State().onQuitSignal();
    }
    DispatchSdlEvents();
    RunPostedCallbacks();
    WindowTimers().RunDue();
}

void WaitForEvents(uint32_t maxWaitMs) {
    if (!State().callbacks.empty()) return;
    uint32_t wait = maxWaitMs;
    if (auto next = WindowTimers().MillisecondsToNextTick()) wait = std::min(wait, *next);
    if (wait == 0) return;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    else SDL_Delay(wait);
}

void PostCallback(std::function<void()> callback) { State().callbacks.push_back(std::move(callback)); }

void AddRawEventListener(RawEventListener listener) { State().listeners.push_back(std::move(listener)); }

}  // namespace window
