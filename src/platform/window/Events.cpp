#include "platform/window/Events.h"

#include <map>

#include "platform/window/Window.h"

namespace window {
namespace {

struct Event {
    std::function<void(int32_t)> callback;
    bool signalled = false;  // signals that come before the callback has run merge into one
    bool running = false;    // a callback that pumps events does not run again inside itself
};

std::map<int32_t, Event>& Events() {
    static std::map<int32_t, Event> events;
    return events;
}

void RunEvent(int32_t eventHandle) {
    auto& event = Events()[eventHandle];
    if (event.running) {  // signalled again from the pump inside its own callback: run after it, later
        PostCallback([eventHandle] { RunEvent(eventHandle); });
        return;
    }
    event.signalled = false;
    event.running = true;
    struct Done {
        Event& event;
        ~Done() { event.running = false; }
    } done{event};
    if (event.callback) event.callback(eventHandle);
}

}  // namespace

int32_t MakeEvent(std::function<void(int32_t)> callback) {
    const int32_t handle = static_cast<int32_t>(Events().size()) + 1;
    Events()[handle].callback = std::move(callback);
    return handle;
}

void SignalEvent(int32_t eventHandle) {
    auto it = Events().find(eventHandle);
    if (it == Events().end() || it->second.signalled) return;
    it->second.signalled = true;
    PostCallback([eventHandle] { RunEvent(eventHandle); });
}

}  // namespace window
