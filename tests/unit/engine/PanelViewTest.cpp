#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/PanelView.h"
#include "support/RecordingDevice.h"

namespace {

using Op = gfx::RecordedCall::Op;

size_t Count(const gfx::RecordingDevice& device, Op op) { return device.CallsOf(op).size(); }

struct Corner {
    float x, y, u, v;
};

}  // namespace

TEST(PanelView, DrawsOnlyWhenItsPictureChangesOrTheWindowLostIt) {
    gfx::RecordingDevice device;
    auto attract = device.CreateTexture({512, 512, {}}, 1, gfx::POOL_MANAGED);
    auto frame = device.CreateTexture({512, 512, {}}, 1, gfx::POOL_MANAGED);
    engine::PanelView view(device, 768, 1024, 90);
    struct Step {
        gfx::Texture* picture;
        bool invalidate;
        size_t presents, draws;
    };
    for (const Step& step : std::vector<Step>{
             {attract.get(), false, 1, 1},  // the first picture
             {attract.get(), false, 1, 1},  // every frame of attract mode after it: nothing
             {attract.get(), false, 1, 1},
             {frame.get(), false, 2, 2},  // a frame of the roulette
             {frame.get(), false, 2, 2},
             {frame.get(), true, 3, 3},  // the window was exposed
             {attract.get(), false, 4, 4},  // back in attract mode
             {nullptr, false, 5, 4},  // no picture: black, presented once
             {nullptr, false, 5, 4},
         }) {
        if (step.invalidate) view.Invalidate();
        view.Show(step.picture);
        EXPECT_EQ(Count(device, Op::Present), step.presents);
        EXPECT_EQ(Count(device, Op::Clear), step.presents);
        EXPECT_EQ(Count(device, Op::DrawPrimitiveUP), step.draws);
    }
    // Each draw shows the picture asked for, turned, on the whole of the turned screen.
    const auto textures = device.CallsOf(Op::SetTexture);
    ASSERT_EQ(textures.size(), 4u);
    EXPECT_EQ(textures[0]->texture, attract.get());
    EXPECT_EQ(textures[1]->texture, frame.get());
    const auto draws = device.CallsOf(Op::DrawPrimitiveUP);
    const engine::Quad expected = engine::PanelQuad(512, 512, 90, 768, 1024);
    ASSERT_EQ(draws[0]->vertices.size(), sizeof expected);
    EXPECT_EQ(std::memcmp(draws[0]->vertices.data(), expected.data(), sizeof expected), 0);
}

TEST(PanelView, APictureTurnsClockwiseAndFitsBetweenBlackBars) {
    // A picture twice as wide as high in a square target of 400: top left, top right, bottom left, bottom
    // right of the target, with the picture's coordinates each shows.
    struct Case {
        int rotation;
        std::array<Corner, 4> corners;
    };
    for (const Case& c : std::vector<Case>{
             {0, {{{0, 100, 0, 0}, {400, 100, 1, 0}, {0, 300, 0, 1}, {400, 300, 1, 1}}}},
             // A quarter turn clockwise: the picture's left edge goes to the top.
             {90, {{{100, 0, 0, 1}, {300, 0, 0, 0}, {100, 400, 1, 1}, {300, 400, 1, 0}}}},
             {180, {{{0, 100, 1, 1}, {400, 100, 0, 1}, {0, 300, 1, 0}, {400, 300, 0, 0}}}},
             {270, {{{100, 0, 1, 0}, {300, 0, 1, 1}, {100, 400, 0, 0}, {300, 400, 0, 1}}}},
         }) {
        const engine::Quad quad = engine::PanelQuad(200, 100, c.rotation, 400, 400);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(quad[i].x, c.corners[i].x) << c.rotation << " corner " << i;
            EXPECT_FLOAT_EQ(quad[i].y, c.corners[i].y) << c.rotation << " corner " << i;
            EXPECT_FLOAT_EQ(quad[i].tu1, c.corners[i].u) << c.rotation << " corner " << i;
            EXPECT_FLOAT_EQ(quad[i].tv1, c.corners[i].v) << c.rotation << " corner " << i;
            EXPECT_EQ(quad[i].diffuse, 0xFFFFFFFFu);
        }
    }
}
