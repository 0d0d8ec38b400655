#pragma once
// The compiled fixed-function shader program and the locations of its uniforms.

#include <epoxy/gl.h>

#include "platform/gfx/gl/FixedFunctionShaders.h"

namespace gfx::gl {

class FixedFunctionProgram {
public:
    // Compiles and links; throws platform::PlatformError with the compiler's log when it cannot.
    FixedFunctionProgram();
    ~FixedFunctionProgram();
    FixedFunctionProgram(const FixedFunctionProgram&) = delete;
    FixedFunctionProgram& operator=(const FixedFunctionProgram&) = delete;

    GLuint Id() const { return program_; }

    struct LightLocations {
        GLint type, diffuse, specular, ambient, position, direction, range, falloff, attenuation, cosHalfTheta,
            cosHalfPhi;
    };
    struct StageLocations {
        GLint hasTexture, colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
    };

    GLint worldViewProjection, worldView, normalMatrix, pretransformed, targetSize, lighting, specularEnable, ambient;
    GLint materialDiffuse, materialAmbient, materialSpecular, materialEmissive, materialPower;
    GLint lightCount;
    LightLocations lights[kMaxActiveLights];
    StageLocations stages[kTextureStages];

private:
    GLint Location(const char* name) const;
    GLuint program_ = 0;
};

}  // namespace gfx::gl
