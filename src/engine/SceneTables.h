#pragma once
// What scene loading fills and the renderer draws: per model part a mesh with its materials and textures
// (entry i belonging to subset i) and the files of the textures, the backglass frames, and the four
// screen overlays.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"

namespace engine {

struct ModelPart {
    std::shared_ptr<gfx::Mesh> mesh;
    std::vector<gfx::Material> materials;
    std::vector<std::shared_ptr<gfx::Texture>> textures;  // null: no texture
    std::vector<std::string> texturePaths;  // the files they come from; empty: none found
    int32_t materialCount = 0;
};

// A pre-transformed vertex of 40 bytes.
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t diffuse;
    uint32_t specular;
    float tu1, tv1;
    float tu2, tv2;
};
static_assert(sizeof(ScreenVertex) == 40);

// Both texture coordinate pairs are the same.
inline ScreenVertex MakeScreenVertex(float x, float y, float z, float rhw, uint32_t diffuse, uint32_t specular,
                                     float tu, float tv) {
    return ScreenVertex{x, y, z, rhw, diffuse, specular, tu, tv, tu, tv};
}

// Top-left, top-right, bottom-left, bottom-right: a two-triangle strip.
using Quad = std::array<ScreenVertex, 4>;

struct SceneTables {
    ModelPart cabinet;  // cabinetMesh, cabinetMaterials, cabinetTextures, cabinetMaterialCount
    ModelPart sign;
    ModelPart wheel;
    int16_t backglassMaterialIndex = 0;
    std::array<std::shared_ptr<gfx::Texture>, 21> backglassFrames;
    std::array<std::string, 21> backglassFramePaths;  // the files of the frames
};

// A line of text over the picture for a while: from shownAt (on the game's clock) for lastsMs.
struct TimedNotice {
    Quad quad{};
    std::shared_ptr<gfx::Texture> texture;
    uint32_t shownAt = 0, lastsMs = 0;
    bool ShowingAt(uint32_t now) const { return texture && now - shownAt < lastsMs; }
};

struct Overlays {
    Quad logo1Quad{}, logo2Quad{}, coinQuad{}, pressStartQuad{};
    std::shared_ptr<gfx::Texture> logo1Texture, logo2Texture, coinTexture, pressStartTexture;
    // The keys' line of attract mode (none unless key_hints is on) and the notice over everything.
    Quad keyHintQuad{};
    std::shared_ptr<gfx::Texture> keyHintTexture;
    // The frame figures' line at the top (none unless show_stats is on).
    Quad statsQuad{};
    std::shared_ptr<gfx::Texture> statsTexture;
    TimedNotice notice;
};

}  // namespace engine
