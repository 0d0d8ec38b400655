#pragma once
// DirectInput on SDL: the system mouse in relative mode, buffered.

#include <memory>

#include "platform/input/DirectInput.h"

namespace input {

std::unique_ptr<DirectInput8> CreateSdlDirectInput();

}  // namespace input
