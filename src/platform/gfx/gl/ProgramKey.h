#pragma once
// What selects one specialised shader program: the parts of the fixed-function state that change the
// shader's code (vertex kind, lighting, the active lights' types, the texture stages' operations and
// arguments). Two states with equal keys draw with the same program; the rest of the state (matrices,
// colours, light positions) goes to the program as uniforms.

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/gfx/gl/FixedFunctionShaders.h"

namespace gfx::gl {

struct StageKey {
    bool sampled = false;  // the stage has a texture and an argument reads it
    uint8_t colorOp = 0, colorArg1 = 0, colorArg2 = 0, alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
    auto operator<=>(const StageKey&) const = default;
};

struct ProgramKey {
    bool pretransformed = false;
    bool lighting = false;
    bool specular = false;
    uint8_t lightCount = 0;
    std::array<uint8_t, kMaxActiveLights> lightTypes{};  // 1 point, 2 spot, 3 directional; 0 past lightCount
    std::array<StageKey, kTextureStages> stages{};
    bool operator==(const ProgramKey&) const = default;
    // Member by member, for the map of programs; written out, as not every standard library compares
    // arrays with <=>.
    bool operator<(const ProgramKey& other) const {
        return std::tie(pretransformed, lighting, specular, lightCount, lightTypes, stages) <
               std::tie(other.pretransformed, other.lighting, other.specular, other.lightCount, other.lightTypes,
                        other.stages);
    }
};

// A stage's operations as the device holds them, before they are reduced to what changes the picture.
struct StageSettings {
    uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
    bool hasTexture;
};

// The operation and argument codes the shaders know; every other operation keeps the current value
// (OP_KEEP) and every other argument reads the current value.
enum ShaderOp : uint8_t { OP_KEEP = 0, OP_DISABLE = 1, OP_SELECTARG1 = 2, OP_SELECTARG2 = 3, OP_MODULATE = 4, OP_ADD = 7 };
enum ShaderArg : uint8_t { ARG_DIFFUSE = 0, ARG_CURRENT = 1, ARG_TEXTURE = 2, ARG_SPECULAR = 4 };

// The stages reduced to the key's form: the first stage whose colour operation is DISABLE ends the chain
// (it and the later stages read as disabled), arguments an operation does not read are dropped, and a
// texture is sampled only where an argument reads it.
std::array<StageKey, kTextureStages> StageKeys(const std::array<StageSettings, kTextureStages>& stages);

// Whether the stages give every pixel alpha 1 exactly: `diffuseOne` tells whether the vertices' diffuse
// alpha is 1, `textureOpaque` whether each stage's texture has alpha 255 throughout (a stage that samples
// no texture reads white). The specular colour's alpha counts as unknown.
bool AlphaIsOne(const std::array<StageKey, kTextureStages>& stages, bool diffuseOne,
                const std::array<bool, kTextureStages>& textureOpaque);

// The preprocessor lines that specialise the shaders' common source for this key.
std::string ShaderDefines(const ProgramKey& key);

}  // namespace gfx::gl
