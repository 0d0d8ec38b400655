#include "platform/gfx/gl/GlCheck.h"

#include <epoxy/gl.h>

#include <cstdio>

#include "platform/errors/PlatformError.h"

namespace gfx::gl {

void ThrowDeviceError(const std::string& description) {
    throw platform::PlatformError(platform::ERR_DEVICE, description);
}

void CheckGl(const char* what) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    while (glGetError() != GL_NO_ERROR) {
    }
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", error);
    ThrowDeviceError(std::string("The graphics device refused ") + what + " (OpenGL error " + code + ")");
}

}  // namespace gfx::gl
