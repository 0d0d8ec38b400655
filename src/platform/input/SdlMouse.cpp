#include "platform/input/SdlMouse.h"

namespace input {

std::unique_ptr<DirectInput8> CreateSdlDirectInput() { return nullptr; }

}  // namespace input
