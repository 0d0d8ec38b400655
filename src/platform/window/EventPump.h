#pragma once
// The event pump's dispatch of SDL events to the windows they belong to.

#include <SDL.h>

#include <cstdint>

namespace window {

class SdlEventTarget {
public:
    virtual ~SdlEventTarget() = default;
    virtual void HandleEvent(const SDL_Event& event) = 0;
};

void RegisterTarget(uint32_t windowId, SdlEventTarget* target);
void UnregisterTarget(uint32_t windowId);

}  // namespace window
