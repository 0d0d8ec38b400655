#include "scene/Overlays.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../support/ImageFixtures.h"
#include "platform/files/Files.h"
#include "support/RecordingDevice.h"
#include "platform/errors/PlatformError.h"

namespace fs = std::filesystem;

namespace {

class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lumdrv-overlays-" + std::to_string(::getpid()));
        files::SetProgramFolder(root.string());
        for (const char* name : {"lumdrv_logo1.png", "lumdrv_logo2.png", "coin.png", "PressStart.png"})
            fixtures::WriteImage(root / "graphics" / name, 3, 3);
    }
    void TearDown() override { fs::remove_all(root); }
    // The overlays built through a load pipeline of their own, all put in place.
    void Build(engine::Overlays& overlays, double w, double h, const std::string& gameName, unsigned workers = 2) {
        scene::LoadPipeline pipeline(recording, workers);
        scene::BuildOverlays(pipeline, overlays, w, h, gameName);
        pipeline.Finish();
    }
    fs::path root;
    gfx::RecordingDevice recording;
    gfx::RecordingDevice* device = &recording;
};

// Left, right, top, bottom of a rectangle, checking its corner order and texture coordinates on the way.
std::vector<float> Bounds(const engine::Quad& q) {
    const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q[i].tu1, uv[i][0]);
        EXPECT_EQ(q[i].tv1, uv[i][1]);
        EXPECT_EQ(q[i].tu2, uv[i][0]);
        EXPECT_EQ(q[i].tv2, uv[i][1]);
        EXPECT_EQ(q[i].z, 0.0f);
        EXPECT_EQ(q[i].rhw, 1.0f);
        EXPECT_EQ(q[i].diffuse, 0x00FFFFFFu);
        EXPECT_EQ(q[i].specular, 0u);
    }
    EXPECT_EQ(q[0].x, q[2].x);
    EXPECT_EQ(q[1].x, q[3].x);
    EXPECT_EQ(q[0].y, q[1].y);
    EXPECT_EQ(q[2].y, q[3].y);
    return {q[0].x, q[1].x, q[0].y, q[2].y};
}

}  // namespace

TEST_F(OverlaysTest, RectanglesAndRequestedSizesFollowTheScreenSize) {
    struct Case {
        float w, h;
        std::vector<float> logo1, logo2, prompt;
        std::vector<uint32_t> sizes;  // width and height of logo 1, logo 2, coin, start
    };
    const Case cases[] = {
        {800, 600, {0, 400, 0, 120}, {399.5f, 800, 0, 120}, {266.66666f, 533.33331f, 570, 600},
         {400, 120, 400, 120, 267, 30, 267, 60}},
        {1024, 768, {0, 512, 0, 153.6f}, {511.5f, 1024, 0, 153.6f}, {341.33334f, 682.66669f, 729.6f, 768},
         {512, 154, 512, 154, 341, 38, 341, 77}},
        {640, 480, {0, 320, 0, 96}, {319.5f, 640, 0, 96}, {213.33333f, 426.66666f, 456, 480},
         {320, 96, 320, 96, 213, 24, 213, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        device->calls.clear();
        engine::Overlays o;
        Build(o, c.w, c.h, "lumdrv");
        EXPECT_EQ(Bounds(o.logo1Quad), c.logo1);
        EXPECT_EQ(Bounds(o.logo2Quad), c.logo2);
        EXPECT_EQ(Bounds(o.coinQuad), c.prompt);
        EXPECT_EQ(Bounds(o.pressStartQuad), c.prompt);
        std::vector<uint32_t> sizes;
        for (const auto* call : device->CallsOf(gfx::RecordedCall::Op::CreateTexture)) {
            sizes.push_back(call->args[0]);
            sizes.push_back(call->args[1]);
            EXPECT_EQ(call->args[3], gfx::POOL_DEFAULT);
        }
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(o.pressStartTexture->Height(), int(c.sizes[7]));
    }
}

TEST_F(OverlaysTest, AGameWithoutItsOwnLogoShowsTheDefaultOne) {
    fixtures::WriteImage(root / "graphics" / "rally_logo1.png", 5, 5);
    engine::Overlays o;
    Build(o, 0, 0, "rally");  // size 0: each texture at its file's own size
    EXPECT_EQ(o.logo1Texture->Width(), 5);
    EXPECT_EQ(o.logo2Texture->Width(), 3);
}

TEST_F(OverlaysTest, AFailingLoadLeavesTheLaterOverlaysEmpty) {
    fs::remove(root / "graphics" / "coin.png");
    engine::Overlays o;
    EXPECT_THROW(Build(o, 800, 600, "lumdrv"), platform::PlatformError);
    EXPECT_TRUE(o.logo2Texture);
    EXPECT_EQ(o.coinQuad[3].y, 600.0f);
    EXPECT_FALSE(o.coinTexture);
    EXPECT_EQ(o.pressStartQuad[3].y, 0.0f);
}

// Without worker threads (where none can be started) this thread decodes each image in its turn: the
// same device calls in the same order, and the same first failure.
TEST_F(OverlaysTest, WithoutWorkerThreadsTheSameTexturesArePutInPlace) {
    fixtures::WriteImage(root / "graphics" / "coin.png", 7, 5);
    engine::Overlays threaded, alone;
    Build(threaded, 800, 600, "lumdrv", 2);
    const std::vector<std::string> threadedCalls = recording.Descriptions();
    recording.calls.clear();
    Build(alone, 800, 600, "lumdrv", 0);
    EXPECT_EQ(recording.Descriptions(), threadedCalls);
    ASSERT_TRUE(alone.coinTexture);
    EXPECT_EQ(alone.coinTexture->Width(), threaded.coinTexture->Width());

    fs::remove(root / "graphics" / "coin.png");
    engine::Overlays failed;
    EXPECT_THROW(Build(failed, 800, 600, "lumdrv", 0), platform::PlatformError);
    EXPECT_TRUE(failed.logo2Texture);
    EXPECT_FALSE(failed.coinTexture);
}
