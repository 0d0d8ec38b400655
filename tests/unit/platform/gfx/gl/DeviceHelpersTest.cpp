// The OpenGL device's helpers that need no context: vertex layouts, mip chains, subset order, pacing.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/gfx/D3DTypes.h"
#include "platform/gfx/gl/MipChain.h"
#include "platform/gfx/gl/PresentPacer.h"
#include "platform/gfx/gl/SubsetOrder.h"
#include "platform/gfx/gl/VertexLayout.h"
#include "platform/errors/PlatformError.h"

namespace gfx::gl {
namespace {

TEST(VertexLayout, ScreenAndMeshFormats) {
    const VertexLayout screen = LayoutOf(FVF_SCREEN_TEX1);
    EXPECT_TRUE(screen.pretransformed);
    EXPECT_EQ(screen.position, 0);
    EXPECT_EQ(screen.normal, VertexLayout::kNone);
    EXPECT_EQ(screen.diffuse, 16);
    EXPECT_EQ(screen.specular, 20);
    EXPECT_EQ(screen.texCoords[0], 24);
    EXPECT_EQ(screen.texCoords[1], VertexLayout::kNone);
    EXPECT_EQ(screen.size, 32);

    const VertexLayout three = LayoutOf(FVF_SCREEN_TEX3);
    EXPECT_EQ(three.texCoords[1], 32);
    EXPECT_EQ(three.texCoords[2], 40);
    EXPECT_EQ(three.size, 48);

    const VertexLayout mesh = LayoutOf(FVF_MESH);
    EXPECT_FALSE(mesh.pretransformed);
    EXPECT_EQ(mesh.normal, 12);
    EXPECT_EQ(mesh.diffuse, VertexLayout::kNone);
    EXPECT_EQ(mesh.texCoords[0], 24);
    EXPECT_EQ(mesh.size, 32);

    EXPECT_EQ(LayoutOf(FVF_DIFFUSE).position, VertexLayout::kNone);
}

Image Numbered(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {uint8_t(i), uint8_t(i >> 8), 0, 255});
    return image;
}

// Every level handed out, in the order given; the level numbers count up from 0.
std::vector<Image> BuildMipChain(const Image& image, int32_t requested) {
    std::vector<Image> levels;
    ForEachMipLevel(image, requested, [&levels](int level, const Image& pixels) {
        EXPECT_EQ(level, static_cast<int>(levels.size()));
        levels.push_back(pixels);
    });
    return levels;
}

TEST(MipChain, HalvesDownToOneTexelWithPointSampling) {
    EXPECT_EQ(FullMipCount(1, 1), 1);
    EXPECT_EQ(FullMipCount(400, 120), 9);
    EXPECT_EQ(FullMipCount(256, 1), 9);

    const std::vector<Image> levels = BuildMipChain(Numbered(4, 2), -1);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].width, 2);
    EXPECT_EQ(levels[1].height, 1);
    // Level 1 texel x takes level 0 texel 2x of row 0: numbers 0 and 2.
    EXPECT_EQ(levels[1].rgba[0], 0);
    EXPECT_EQ(levels[1].rgba[4], 2);
    EXPECT_EQ(levels[2].width, 1);
    EXPECT_EQ(levels[2].rgba[0], 0);

    // An odd size: 5 -> 2 takes texels 0 and 2.
    const std::vector<Image> odd = BuildMipChain(Numbered(5, 1), 0);
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[1].rgba[4], 2);

    EXPECT_EQ(BuildMipChain(Numbered(8, 8), 2).size(), 2u);
    EXPECT_EQ(BuildMipChain(Numbered(8, 8), 50).size(), 4u);
}

TEST(SubsetOrder, GroupsTrianglesBySubsetKeepingFileOrder) {
    MeshData data;
    data.vertices.resize(4);
    data.indices = {0, 1, 2, 1, 2, 3, 2, 3, 0, 3, 0, 1};
    data.faceSubsets = {2, 0, 2, 0};
    const SubsetOrder order = OrderBySubset(data);
    EXPECT_EQ(order.indices, (std::vector<uint32_t>{1, 2, 3, 3, 0, 1, 0, 1, 2, 2, 3, 0}));
    ASSERT_EQ(order.subsets.size(), 3u);
    EXPECT_EQ(order.subsets[0].first, 0u);
    EXPECT_EQ(order.subsets[0].count, 6u);
    EXPECT_EQ(order.subsets[1].count, 0u);
    EXPECT_EQ(order.subsets[2].first, 6u);
    EXPECT_EQ(order.subsets[2].count, 6u);
}

TEST(SubsetOrder, RejectsInconsistentMeshes) {
    MeshData bad;
    bad.vertices.resize(3);
    bad.indices = {0, 1, 3};  // index out of range
    bad.faceSubsets = {0};
    EXPECT_THROW(OrderBySubset(bad), platform::PlatformError);
    bad.indices = {0, 1, 2};
    bad.faceSubsets = {};  // one subset per triangle missing
    EXPECT_THROW(OrderBySubset(bad), platform::PlatformError);
    bad.faceSubsets = {0xFFFFFFFFu};  // absurd subset number
    EXPECT_THROW(OrderBySubset(bad), platform::PlatformError);
    bad.indices = {0, 1};
    EXPECT_THROW(OrderBySubset(bad), platform::PlatformError);
}

TEST(PresentPacer, WaitsOutTheRestOfEachRefreshPeriod) {
    using namespace std::chrono;
    PresentPacer pacer(50);  // 20 ms
    const auto t0 = PresentPacer::Clock::time_point{} + seconds(100);
    EXPECT_EQ(pacer.DelayAfterPresent(t0), PresentPacer::Clock::duration::zero());
    // A frame done in 5 ms waits 15 ms more; the next period counts from the paced time.
    EXPECT_EQ(pacer.DelayAfterPresent(t0 + milliseconds(5)), milliseconds(15));
    EXPECT_EQ(pacer.DelayAfterPresent(t0 + milliseconds(21)), milliseconds(19));
    // A present that vertical sync already held to the period (within a millisecond) does not wait.
    EXPECT_EQ(pacer.DelayAfterPresent(t0 + milliseconds(59) + microseconds(500)), PresentPacer::Clock::duration::zero());
    // A slow frame does not wait either, and the count starts again from it.
    EXPECT_EQ(pacer.DelayAfterPresent(t0 + milliseconds(200)), PresentPacer::Clock::duration::zero());
    EXPECT_EQ(pacer.DelayAfterPresent(t0 + milliseconds(202)), milliseconds(18));
}

TEST(PresentPacer, UnknownRefreshRateMeansSixtyHertz) {
    EXPECT_EQ(PresentPacer(0).Period(), PresentPacer(60).Period());
    EXPECT_NEAR(std::chrono::duration<double>(PresentPacer(0).Period()).count(), 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace gfx::gl
