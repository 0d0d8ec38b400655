// The generated models read back through the program's own .x reader with what scene loading expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gfx/D3DX.h"
#include "support/RecordingDevice.h"

namespace {

struct ModelCase {
    const char* path;
    uint32_t materials;
    int backglassIndex;  // -1: none
};

}  // namespace

TEST(GeneratedModels, LoadThroughTheReaderWithEverySubsetDrawn) {
    for (auto c : {ModelCase{"/models/lumdrv/cabinet/lumdrv.x", 11, 6}, ModelCase{"/models/lumdrv/sign/sign.x", 2, -1},
                   ModelCase{"/models/lumdrv/Wheel/Wheel.x", 3, -1}}) {
        gfx::RecordingDevice device;
        gfx::D3DX d3dx;
        auto loaded = d3dx.LoadMeshFromX(std::string(LUMDRV_DIST_DIR) + c.path, gfx::MESH_MANAGED, device);
        ASSERT_TRUE(loaded.mesh) << c.path;
        EXPECT_EQ(loaded.materialCount, c.materials) << c.path;
        EXPECT_EQ(loaded.mesh->SubsetCount(), c.materials) << c.path;
        const auto& data = static_cast<gfx::RecordingMesh&>(*loaded.mesh).Data();
        for (uint32_t subset = 0; subset < c.materials; ++subset)
            EXPECT_NE(std::count(data.faceSubsets.begin(), data.faceSubsets.end(), subset), 0) << c.path << " " << subset;
        for (uint32_t i = 0; i < c.materials; ++i) {
            const bool backglass = gfx::BufferGetTextureName(loaded.materials, i) == "lmdrx-upper.png";
            EXPECT_EQ(backglass, static_cast<int>(i) == c.backglassIndex) << c.path << " material " << i;
        }
    }
}
