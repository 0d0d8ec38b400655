#pragma once
// One compiled fixed-function shader program, specialised for a program key, the locations of its
// uniforms and which state it was last sent.

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/gfx/gl/FixedFunctionShaders.h"
#include "platform/gfx/gl/ProgramKey.h"

namespace gfx::gl {

class FixedFunctionProgram {
public:
    // Compiles and links the common source for `key`, after `versionLines` (the dialect's #version and
    // precision lines), for a back buffer of the given size, and leaves it in use; throws
    // platform::PlatformError with the compiler's log when it cannot.
    FixedFunctionProgram(const ProgramKey& key, const char* versionLines, int targetWidth, int targetHeight);
    ~FixedFunctionProgram();
    FixedFunctionProgram(const FixedFunctionProgram&) = delete;
    FixedFunctionProgram& operator=(const FixedFunctionProgram&) = delete;

    GLuint Id() const { return program_; }

    struct LightLocations {
        GLint diffuse, specular, ambient, position, direction, range, falloff, attenuation, cosHalfTheta,
            cosHalfPhi;
    };

    GLint worldViewProjection, worldView, normalMatrix, ambient;
    GLint materialDiffuse, materialAmbient, materialSpecular, materialEmissive, materialPower;
    LightLocations lights[kMaxActiveLights];

    // The device's change counts of its uniform groups at the time they were last sent to this program
    // (0: never sent).
    struct Sent {
        uint64_t transforms = 0, material = 0, lights = 0, ambient = 0;
    } sent;

private:
    GLint Location(const char* name) const;
    GLuint program_ = 0;
};

}  // namespace gfx::gl
