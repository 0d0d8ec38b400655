#pragma once
// The default machine in small, for tests that load or check a machine: meshes of one triangle per
// material and pictures of a few pixels, each texture a size of its own so that it tells which file it
// came from.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ImageFixtures.h"

namespace fixtures {

// A mesh of one triangle per material; each material has diffuse (0.1 i, 0.5, 0.9, 1) and the texture name
// given (none for an empty name).
inline std::string MeshText(const std::vector<std::string>& textures) {
    std::string text = "xof 0303txt 0032\nMesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; " + std::to_string(textures.size()) + ";";
    for (size_t i = 0; i < textures.size(); ++i) text += std::string(i ? "," : "") + " 3;0,1,2";
    text += ";; MeshMaterialList { " + std::to_string(textures.size()) + "; " + std::to_string(textures.size()) + ";";
    for (size_t i = 0; i < textures.size(); ++i) text += std::string(i ? "," : "") + std::to_string(i);
    text += ";;";
    for (size_t i = 0; i < textures.size(); ++i) {
        text += " Material { " + std::to_string(0.1 * double(i)) + ";0.5;0.9;1;; 8; 0.2;0.2;0.2;; 0;0;0;;";
        if (!textures[i].empty()) text += " TextureFilename { \"" + textures[i] + "\"; }";
        text += " }";
    }
    return text + " } }";
}

inline void WriteMesh(const std::filesystem::path& path, const std::vector<std::string>& textures) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << MeshText(textures);
}

// Backglass frames 01 to 20 in `folder`.
inline void WriteFrames(const std::filesystem::path& folder, int width, int height) {
    for (int k = 1; k <= 20; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "lmdrx-upper%02d.png", k);
        WriteImage(folder / name, width, height);
    }
}

// The machine's models and pictures below the program folder `root` (no sounds).
inline void WriteSmallMachine(const std::filesystem::path& root) {
    WriteMesh(root / "models/lumdrv/cabinet/lumdrv.x", {"lmdrx-upper.png", "body.png", ""});
    WriteImage(root / "models/lumdrv/cabinet/lmdrx-upper.png", 40, 30);
    WriteImage(root / "models/lumdrv/cabinet/body.png", 16, 16);
    WriteFrames(root / "models/lumdrv/cabinet", 32, 24);
    WriteMesh(root / "models/lumdrv/sign/sign.x", {"sign.png"});
    WriteImage(root / "models/lumdrv/sign/sign.png", 9, 9);
    WriteMesh(root / "models/lumdrv/Wheel/Wheel.x", {"wheel.png", "hub.png"});
    WriteImage(root / "models/lumdrv/Wheel/wheel.png", 7, 7);
    WriteImage(root / "models/lumdrv/Wheel/hub.png", 6, 6);
    for (const char* name : {"lumdrv_logo1.png", "lumdrv_logo2.png", "coin.png", "PressStart.png"})
        WriteImage(root / "graphics" / name, 4, 2);
}

}  // namespace fixtures
