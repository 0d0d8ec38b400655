#pragma once
// The GLSL of the fixed-function emulation: per-vertex lighting in view space and three texture stages.

namespace gfx::gl {

constexpr int kMaxActiveLights = 8;
constexpr int kTextureStages = 3;

// Vertex attribute locations.
enum Attribute : unsigned {
    ATTRIB_POSITION = 0,
    ATTRIB_NORMAL = 1,
    ATTRIB_DIFFUSE = 2,
    ATTRIB_SPECULAR = 3,
    ATTRIB_TEXCOORD0 = 4,  // sets 1 and 2 follow
};

extern const char* const kFixedFunctionVertexShader;
extern const char* const kFixedFunctionFragmentShader;

}  // namespace gfx::gl
