#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "platform/gfx/Matrix.h"

using namespace testing_support;
using gfx::RecordedCall;

namespace {

constexpr float kPi = 3.1415927f;
float Radians(float degrees) { return degrees * (kPi / 180.0f); }

gfx::Matrix Product(std::initializer_list<gfx::Matrix> factors) {
    gfx::Matrix result = gfx::MatrixIdentity();
    for (const auto& factor : factors) result = gfx::MatrixMultiply(result, factor);
    return result;
}

void ExpectSameMatrix(const gfx::Matrix& actual, const gfx::Matrix& expected) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-5) << r << "," << c;
}

void ExpectPoint(const gfx::Vector3& actual, const gfx::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// The calls that draw the models: world transforms, materials, stage-0 textures, lighting and subsets.
bool DrawsModels(const RecordedCall& call) {
    switch (call.op) {
        case RecordedCall::Op::SetTransform: return call.args[0] == gfx::TS_WORLD;
        case RecordedCall::Op::SetMaterial:
        case RecordedCall::Op::DrawSubset: return true;
        case RecordedCall::Op::SetTexture: return call.args[0] == 0;
        case RecordedCall::Op::SetRenderState: return call.args[0] == gfx::RS_LIGHTING;
        default: return false;
    }
}

}  // namespace

class RenderTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        form->scene.sign = MakePart(2);
        form->scene.cabinet = MakePart(3);
        form->scene.wheel = MakePart(2);
        form->scene.backglassMaterialIndex = 1;
        for (auto& frame : form->scene.backglassFrames) frame = MakeTexture();
        auto& o = form->overlays;
        o.logo1Texture = MakeTexture();
        o.logo2Texture = MakeTexture();
        o.coinTexture = MakeTexture();
        o.pressStartTexture = MakeTexture();
        float corner = 0;
        for (auto* quad : {&o.logo1Quad, &o.logo2Quad, &o.coinQuad, &o.pressStartQuad})
            for (auto& vertex : *quad) vertex = engine::MakeScreenVertex(corner++, 2, 0, 1, 0xFFFFFFFF, 0, 0, 1);
        device->calls.clear();
    }

    std::shared_ptr<gfx::Texture> MakeTexture() {
        return device->CreateTexture(gfx::Image{1, 1, {0, 0, 0, 0}}, -1, gfx::POOL_MANAGED);
    }

    // A model part with one triangle per subset; its last subset has no texture.
    engine::ModelPart MakePart(int subsets) {
        gfx::MeshData data;
        engine::ModelPart part;
        for (int i = 0; i < subsets; ++i) {
            for (int v = 0; v < 3; ++v) {
                data.vertices.push_back({});
                data.indices.push_back(static_cast<uint32_t>(data.indices.size()));
            }
            data.faceSubsets.push_back(static_cast<uint32_t>(i));
            gfx::Material material;
            material.Diffuse.r = static_cast<float>(i);
            part.materials.push_back(material);
            part.textures.push_back(i + 1 < subsets ? MakeTexture() : nullptr);
        }
        part.mesh = device->CreateMesh(data);
        part.materialCount = subsets;
        return part;
    }

    std::string Tex(const std::shared_ptr<gfx::Texture>& texture) {
        return "SetTexture(0," + std::to_string(device->NumberOf(texture.get())) + ")";
    }
    std::string Subset(const engine::ModelPart& part, int i) {
        return "DrawSubset(" + std::to_string(device->NumberOf(part.mesh.get())) + "," + std::to_string(i) + ")";
    }

    // The model-drawing calls of the last frame, up to the last subset drawn.
    std::vector<const RecordedCall*> ModelCalls() {
        std::vector<const RecordedCall*> calls;
        size_t end = 0;
        for (size_t i = 0; i < device->calls.size(); ++i)
            if (device->calls[i].op == RecordedCall::Op::DrawSubset) end = i + 1;
        for (size_t i = 0; i < end; ++i)
            if (DrawsModels(device->calls[i])) calls.push_back(&device->calls[i]);
        return calls;
    }

    // The texture of each overlay drawn, in order.
    std::vector<const gfx::Texture*> OverlaysDrawn() {
        std::vector<const gfx::Texture*> drawn;
        const gfx::Texture* stage0 = nullptr;
        for (const auto& call : device->calls) {
            if (call.op == RecordedCall::Op::SetTexture && call.args[0] == 0) stage0 = call.texture;
            if (call.op == RecordedCall::Op::DrawPrimitiveUP) drawn.push_back(stage0);
        }
        return drawn;
    }
};

TEST_F(RenderTest, DrawsSignCabinetAndWheelInOrderBetweenClearAndPresent) {
    state->attractMode = false;
    form->Render();
    const auto& calls = device->calls;
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].Describe(), "Clear(3,0,0)");
    EXPECT_EQ(calls[0].z, 1.0f);
    EXPECT_EQ(calls[1].Describe(), "BeginScene()");
    EXPECT_EQ(calls[calls.size() - 2].Describe(), "EndScene()");
    EXPECT_EQ(calls.back().Describe(), "Present()");

    const auto& s = form->scene;
    std::vector<std::string> expected = {"SetTransform(256)", "SetMaterial()", Tex(s.sign.textures[0]),
                                         Subset(s.sign, 0), "SetMaterial()", "SetTexture(0,0)", Subset(s.sign, 1)};
    const auto perSubset = [&](const engine::ModelPart& part, int i, const std::string& texture) {
        for (const auto& call : {"SetMaterial()", texture.c_str(), "SetRenderState(137,1)", "SetTransform(256)"})
            expected.push_back(call);
        expected.push_back(Subset(part, i));
    };
    perSubset(s.cabinet, 0, Tex(s.cabinet.textures[0]));
    perSubset(s.cabinet, 1, Tex(s.backglassFrames[0]));
    perSubset(s.cabinet, 2, "SetTexture(0,0)");
    perSubset(s.wheel, 0, Tex(s.wheel.textures[0]));
    perSubset(s.wheel, 1, "SetTexture(0,0)");
    std::vector<std::string> actual;
    for (const auto* call : ModelCalls()) actual.push_back(call->Describe());
    EXPECT_EQ(actual, expected);

    // Each subset gets its own material.
    const auto materials = device->CallsOf(RecordedCall::Op::SetMaterial);
    const float expectedRed[] = {0, 1, 0, 1, 2, 0, 1};
    ASSERT_EQ(materials.size(), 7u);
    for (size_t i = 0; i < materials.size(); ++i) EXPECT_EQ(materials[i]->material.Diffuse.r, expectedRed[i]);
}

TEST_F(RenderTest, WorldTransformsFollowTheAnglesAndShareTheCabinetsTurn) {
    state->attractMode = false;
    state->signAngle = 30;
    state->wheelAngle = 45;
    form->framesPerSecond = 50;
    form->Render();
    std::vector<const RecordedCall*> worlds;
    for (const auto* call : ModelCalls())
        if (call->op == RecordedCall::Op::SetTransform) worlds.push_back(call);
    ASSERT_EQ(worlds.size(), 1u + 3 + 2);

    const gfx::Matrix cabinet = Product({gfx::MatrixRotationY(Radians(180)), gfx::MatrixScaling(0.1f, 0.1f, 0.1f)});
    // The sign shows the angle from before this frame's turn.
    ExpectSameMatrix(worlds[0]->matrix, Product({gfx::MatrixRotationAxis({0, 0, 1}, Radians(30)),
                                                 gfx::MatrixTranslation(2, -7, 0), cabinet}));
    EXPECT_FLOAT_EQ(state->signAngle, 29.9f);
    for (int i = 1; i <= 3; ++i) ExpectSameMatrix(worlds[i]->matrix, cabinet);
    const gfx::Matrix wheel = Product({gfx::MatrixRotationAxis({0, 1, 0}, Radians(45)),
                                       gfx::MatrixTranslation(-2.05f, 16, -47), gfx::MatrixRotationX(Radians(-30)),
                                       cabinet});
    for (int i = 4; i <= 5; ++i) ExpectSameMatrix(worlds[i]->matrix, wheel);

    // Where the models' origins land: the cabinet turned half round, then scaled by 0.1.
    ExpectPoint(gfx::TransformCoord({0, 0, 0}, worlds[0]->matrix), {-0.2f, -0.7f, 0});
    ExpectPoint(gfx::TransformCoord({0, 0, 0}, worlds[4]->matrix), {0.205f, -0.96436f, 4.87032f});
}

TEST_F(RenderTest, BackglassShowsTheRouletteFrameOnlyDuringAGame) {
    struct Case {
        bool attractMode;
        int16_t materialIndex;
        int16_t frame;
        int subset;           // the subset that shows a backglass frame, -1 for none
    };
    for (const Case& c : {Case{false, 1, 7, 1}, Case{false, 1, 0, 1}, Case{false, 0, 20, 0}, Case{true, 1, 7, -1},
                          Case{false, 5, 3, -1}}) {
        SCOPED_TRACE(testing::Message() << "attract " << c.attractMode << " index " << c.materialIndex << " frame "
                                        << c.frame);
        state->attractMode = c.attractMode;
        form->scene.backglassMaterialIndex = c.materialIndex;
        state->backglassFrame = c.frame;
        device->calls.clear();
        form->Render();
        std::vector<const gfx::Texture*> cabinetTextures;
        const gfx::Texture* texture = nullptr;
        for (const auto* call : ModelCalls()) {
            if (call->op == RecordedCall::Op::SetTexture) texture = call->texture;
            if (call->op == RecordedCall::Op::DrawSubset && call->mesh == form->scene.cabinet.mesh.get())
                cabinetTextures.push_back(texture);
        }
        ASSERT_EQ(cabinetTextures.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const gfx::Texture* expected =
                i == c.subset ? form->scene.backglassFrames[c.frame].get() : form->scene.cabinet.textures[i].get();
            EXPECT_EQ(cabinetTextures[i], expected) << "subset " << i;
        }
    }
}

TEST_F(RenderTest, ModelWithoutMaterialsOrMeshDrawsNothing) {
    form->scene.sign.materialCount = 0;
    form->scene.wheel.mesh.reset();
    form->scene.cabinet.materialCount = 5;  // more than the tables hold
    form->Render();
    std::vector<std::string> subsets;
    for (const auto* call : device->CallsOf(RecordedCall::Op::DrawSubset)) subsets.push_back(call->Describe());
    const auto& cabinet = form->scene.cabinet;
    EXPECT_EQ(subsets, (std::vector<std::string>{Subset(cabinet, 0), Subset(cabinet, 1), Subset(cabinet, 2)}));
}

TEST_F(RenderTest, CabinetSpinsInAttractModeAndHoldsForTheCardAndTheGame) {
    struct Case {
        bool attractMode;
        const char* view;
        bool panMoving;
        float angle;
        int16_t fps;
        float after;
    };
    const auto turned = [](float angle, int fps) { return static_cast<float>(angle + fps / 360.0); };
    for (const Case& c : {
             Case{true, "", false, 100, 60, turned(100, 60)},
             Case{true, "attractmode", true, 100, 30, turned(100, 30)},
             Case{true, "attractmode", false, 100, 0, 100},  // the first second
             Case{true, "icard", true, 100, 60, turned(100, 60)},
             Case{true, "icard", false, 100, 60, 180},
             Case{false, "p1down", true, 100, 60, 180},
             Case{false, "p1top", false, 20, 60, 180},
             Case{true, "", false, 359.95f, 60, 0},
             Case{true, "", false, 360, 0, 360},
         }) {
        SCOPED_TRACE(testing::Message() << "attract " << c.attractMode << " view '" << c.view << "' moving "
                                        << c.panMoving << " angle " << c.angle << " fps " << c.fps);
        state->attractMode = c.attractMode;
        state->viewName = c.view;
        form->timpan.SetEnabled(c.panMoving);
        state->cabinetAngle = c.angle;
        form->framesPerSecond = c.fps;
        form->Render();
        EXPECT_EQ(state->cabinetAngle, c.after);
    }
}

TEST_F(RenderTest, CardStopsTheCabinetOnceThePanHasArrived) {
    form->framesPerSecond = 60;
    state->cabinetAngle = 10;
    Press(kCoin);  // sets the cabinet to 180 and pans to the card
    form->Render();
    EXPECT_GT(state->cabinetAngle, 180);
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    form->Render();
    EXPECT_EQ(state->cabinetAngle, 180);
}

TEST_F(RenderTest, OverlaysFollowModeViewCreditsAndBlink) {
    const auto& o = form->overlays;
    struct Case {
        bool attractMode;
        const char* view;
        bool panMoving;
        int16_t credits;
        bool blinkOn;
        std::vector<const gfx::Texture*> drawn;
    };
    const gfx::Texture* logo1 = o.logo1Texture.get();
    const gfx::Texture* logo2 = o.logo2Texture.get();
    const gfx::Texture* coin = o.coinTexture.get();
    const gfx::Texture* start = o.pressStartTexture.get();
    for (const Case& c : std::vector<Case>{
             {true, "", false, 0, true, {logo1, logo2, coin}},
             {true, "", false, 0, false, {logo1, logo2}},
             {true, "attractmode", false, 1, true, {logo1, logo2, start}},
             {true, "attractmode", false, 32767, false, {logo1, logo2}},
             {true, "", false, -1, true, {logo1, logo2}},
             {true, "icard", true, 1, true, {logo1, logo2, start}},
             {true, "icard", false, 1, true, {start}},
             {true, "icard", false, 0, true, {coin}},
             {false, "p1down", false, 0, true, {}},
             {false, "p1top", true, 3, true, {}},
         }) {
        SCOPED_TRACE(testing::Message() << "attract " << c.attractMode << " view '" << c.view << "' moving "
                                        << c.panMoving << " credits " << c.credits << " blink " << c.blinkOn);
        state->attractMode = c.attractMode;
        state->viewName = c.view;
        form->timpan.SetEnabled(c.panMoving);
        state->credits = c.credits;
        state->blinkOn = c.blinkOn;
        device->calls.clear();
        form->Render();
        EXPECT_EQ(OverlaysDrawn(), c.drawn);
    }
}

TEST_F(RenderTest, OverlayIsATwoTriangleStripOfItsFourVertices) {
    state->blinkOn = true;
    form->RenderHud();
    const auto draws = device->CallsOf(RecordedCall::Op::DrawPrimitiveUP);
    ASSERT_EQ(draws.size(), 3u);
    const auto& o = form->overlays;
    const engine::Quad* quads[] = {&o.logo1Quad, &o.logo2Quad, &o.coinQuad};
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i]->args, (std::vector<uint32_t>{gfx::PT_TRIANGLESTRIP, 2, 40}));
        ASSERT_EQ(draws[i]->vertices.size(), sizeof(engine::Quad));
        EXPECT_EQ(std::memcmp(draws[i]->vertices.data(), quads[i]->data(), sizeof(engine::Quad)), 0);
    }
}

TEST_F(RenderTest, ANoticeShowsOverEverythingForTwoSeconds) {
    const uint32_t shown = Now();
    form->ShowNotice("Screenshot saved as /tmp/lumdrv-1.png");
    const gfx::Texture* first = form->overlays.notice.texture.get();
    ASSERT_NE(first, nullptr) << "the text could not be drawn";
    EXPECT_GT(first->Width(), first->Height());
    for (uint32_t at : {0u, 1999u}) {
        clock.Set(shown + at);
        device->calls.clear();
        form->Render();
        ASSERT_FALSE(OverlaysDrawn().empty());
        EXPECT_EQ(OverlaysDrawn().back(), first) << at << " ms after it was shown";
    }
    clock.Set(shown + 2000);
    device->calls.clear();
    form->Render();
    for (const auto* drawn : OverlaysDrawn()) EXPECT_NE(drawn, first);
    EXPECT_EQ(form->overlays.notice.texture, nullptr);  // let go once it has gone

    // A newer notice replaces the one shown and lasts its own two seconds.
    clock.Set(shown + 3000);
    form->ShowNotice("one");
    clock.Set(shown + 4000);
    form->ShowNotice("two");
    const gfx::Texture* second = form->overlays.notice.texture.get();
    clock.Set(shown + 5999);
    device->calls.clear();
    form->Render();
    EXPECT_EQ(OverlaysDrawn().back(), second);
    clock.Set(shown + 6000);
    device->calls.clear();
    form->Render();
    EXPECT_NE(OverlaysDrawn().back(), second);
}

TEST_F(RenderTest, TheScreenshotIsReadFromTheFrameBeforeTheNoticeIsDrawn) {
    form->ShowNotice("Screenshot saved as /tmp/lumdrv-1.png");
    const gfx::Texture* notice = form->overlays.notice.texture.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(form->DisplayKeyUp(0x7B, 0));  // F12
    device->calls.clear();
    form->Render();
    std::vector<std::string> order;
    const gfx::Texture* stage0 = nullptr;
    for (const auto& call : device->calls) {
        if (call.op == RecordedCall::Op::SetTexture && call.args[0] == 0) stage0 = call.texture;
        if (call.op == RecordedCall::Op::ReadPresentedWindow) order.push_back("read");
        if (call.op == RecordedCall::Op::DrawPrimitiveUP && stage0 == notice) order.push_back("notice");
        if (call.op == RecordedCall::Op::Present) order.push_back("present");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"read", "notice", "present"}));
    // Once: the next frame takes none.
    device->calls.clear();
    form->Render();
    EXPECT_TRUE(device->CallsOf(RecordedCall::Op::ReadPresentedWindow).empty());
}

TEST_F(RenderTest, TheKeyHintLineShowsInAttractModeOnlyWhenAskedFor) {
    form->BuildKeyHint();
    EXPECT_EQ(form->overlays.keyHintTexture, nullptr);  // key_hints is off by default
    program->display.keyHints = true;
    form->BuildKeyHint();
    const gfx::Texture* hint = form->overlays.keyHintTexture.get();
    ASSERT_NE(hint, nullptr);
    device->calls.clear();
    form->Render();
    EXPECT_EQ(OverlaysDrawn().back(), hint);
    state->attractMode = false;
    device->calls.clear();
    form->Render();
    for (const auto* drawn : OverlaysDrawn()) EXPECT_NE(drawn, hint);
}

TEST_F(RenderTest, TheStatsLineShowsInAttractModeAndInTheRideOnlyWhenAskedFor) {
    form->CountFrame();
    EXPECT_EQ(form->overlays.statsTexture, nullptr);  // show_stats is off by default
    program->display.showStats = true;
    form->BuildStats();
    const gfx::Texture* stats = form->overlays.statsTexture.get();
    ASSERT_NE(stats, nullptr);
    for (bool attract : {true, false}) {
        state->attractMode = attract;
        device->calls.clear();
        form->Render();
        const auto drawn = OverlaysDrawn();
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), stats), drawn.end()) << attract;
    }
}

