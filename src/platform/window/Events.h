#pragma once
// Events whose signal calls back inside the event pump: what DirectX events are to the mouse's notification.

#include <cstdint>
#include <functional>

namespace window {

// Makes an event whose signal calls back with its handle, inside the event pump. Handles are never 0.
int32_t MakeEvent(std::function<void(int32_t eventHandle)> callback);

// Signals an event: its callback runs inside the next event pump. Signals that come before it has run
// merge into one; a handle that names no event does nothing.
void SignalEvent(int32_t eventHandle);

}  // namespace window
