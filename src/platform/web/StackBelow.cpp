// The page shows one window at a time on its one canvas: there are no others to stay below.

#include "platform/window/StackBelow.h"

namespace window {

void KeepBelowOthers(SDL_Window*) {}

}  // namespace window
