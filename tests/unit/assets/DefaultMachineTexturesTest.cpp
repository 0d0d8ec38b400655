// The default machine's textures as scene loading hands them to the device: for every file, the pixels the
// image library's own decoding and conversion give, point-sampled to the requested size. Neither the PNG
// decoder nor the decoding threads change a byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetFolder.h"
#include "config/ConfigFile.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/gfx/D3DX.h"
#include "startup/Program.h"
#include "support/RecordingDevice.h"

namespace fs = std::filesystem;

namespace {

struct FixedClock : window::Clock {
    uint32_t Now() override { return 0; }
};

class PixelKeepingDevice : public gfx::RecordingDevice {
public:
    std::vector<gfx::Image> images;
    std::shared_ptr<gfx::Texture> CreateTexture(const gfx::Image& image, int32_t mipLevels, gfx::Pool pool) override {
        images.push_back(image);
        return RecordingDevice::CreateTexture(image, mipLevels, pool);
    }
};

// Each pixel from the source pixel under its centre.
std::string PointSampled(const assettest::Picture& picture, int width, int height) {
    std::string out;
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((2LL * y + 1) * picture.height / (2LL * height));
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((2LL * x + 1) * picture.width / (2LL * width));
            out.append(picture.rgba, (static_cast<size_t>(sy) * picture.width + sx) * 4, 4);
        }
    }
    return out;
}

// The image files in the order scene loading takes them: each part's material textures (the backglass
// image twice, for frame 0 and for its material), the twenty frames, the four overlays.
std::vector<fs::path> FilesInLoadingOrder() {
    const fs::path models = assettest::programFolder() / "models" / "lumdrv";
    std::vector<fs::path> order;
    for (auto [folder, mesh] : {std::pair{"Wheel", "Wheel.x"}, {"sign", "sign.x"}, {"cabinet", "lumdrv.x"}}) {
        const gfx::MaterialBuffer materials = gfx::ReadMeshFile((models / folder / mesh).string()).materials;
        for (const std::string& name : materials.textureNames) {
            if (name.empty()) continue;
            if (name == "lmdrx-upper.png") order.push_back(models / folder / name);
            order.push_back(models / folder / name);
        }
    }
    for (int k = 1; k <= 20; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "lmdrx-upper%02d.png", k);
        order.push_back(models / "cabinet" / name);
    }
    for (const char* name : {"lumdrv_logo1.png", "lumdrv_logo2.png", "coin.png", "PressStart.png"})
        order.push_back(assettest::programFolder() / "graphics" / name);
    return order;
}

}  // namespace

TEST(DefaultMachineTextures, AreTheImageLibrarysPixelsAtTheRequestedSize) {
    files::SetProgramFolder(assettest::programFolder().string());
    FixedClock clock;
    window::TimerSet timers{clock};
    MainModule::Program program{timers};
    config::loadcfg(program.settings);
    program.gameName = "lumdrv";
    auto device = std::make_unique<PixelKeepingDevice>();
    const auto& images = device->images;
    program.dx.d3dDevice = std::move(device);
    ASSERT_TRUE(program.mainWindow.InitGeometry());
    const std::vector<fs::path> files = FilesInLoadingOrder();
    ASSERT_EQ(images.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].string());
        const assettest::Picture picture = assettest::decodePicture(files[i]);
        ASSERT_GT(picture.width, 0);
        const gfx::Image& image = images[i];
        const std::string expected = PointSampled(picture, image.width, image.height);
        EXPECT_TRUE(std::string(image.rgba.begin(), image.rgba.end()) == expected);
    }
}
