#pragma once
// DirectInput on SDL: the system mouse in relative mode, buffered.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/input/DirectInput.h"

namespace input {

std::unique_ptr<DirectInput8> CreateSdlDirectInput();

// One buffered item before it gets its time stamp and sequence number.
struct MouseItem {
    uint32_t offset;
    int32_t value;
    bool operator==(const MouseItem&) const = default;
};

// The items an SDL event (an SDL_Event*) gives the mouse: X and Y movement, the wheel in notches of 120,
// buttons 0 to 7 as 0x80 pressed and 0 released. None for any other event.
std::vector<MouseItem> MouseItemsFromSdlEvent(const void* sdlEvent);

}  // namespace input
