#pragma once
// Turns OpenGL and SDL failures into the platform's error report.

#include <string>

namespace gfx::gl {

// Throws platform::PlatformError (the device's error number) with the description.
[[noreturn]] void ThrowDeviceError(const std::string& description);

// Throws when OpenGL has recorded an error since the last check; `what` names the operation.
void CheckGl(const char* what);

}  // namespace gfx::gl
