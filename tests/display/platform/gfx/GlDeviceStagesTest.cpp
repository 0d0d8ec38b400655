// Texture stages against the fixed-function formulas: a table of stage settings, each drawn as one
// screen quad (solid textures, one vertex colour) and compared with the colour and alpha the formulas
// give. Each setting runs on the program made for it, and settings met again reuse their program.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GlTestDevice.h"

namespace gfx::testing {
namespace {

struct Colour4 {
    float r, g, b, a;
};

Colour4 FromArgb(Color argb) {
    return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
            ((argb >> 24) & 0xFF) / 255.0f};
}

struct Stage {
    uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
};

struct StageCase {
    const char* name;
    std::vector<Stage> stages;       // from stage 0; the stages after them are disabled
    std::vector<bool> textured;      // which stages have a texture
    bool specular = false;
};

constexpr Color kDiffuse = 0xC0604020;
constexpr Color kSpecular = 0x00203040;
// The solid textures of stages 0, 1 and 2, as 0xAARRGGBB.
constexpr Color kTexels[3] = {0x80C86432, 0xFF102040, 0x40649664};

// The formulas: each argument reads the vertex colour, the texture (white without one), the specular
// colour or the running result; an unknown operation keeps the result; a disabled colour operation
// ends the chain; the specular colour is added at the end when enabled.
Colour4 Expected(const StageCase& c) {
    const Colour4 diffuse = FromArgb(kDiffuse), specular = FromArgb(kSpecular);
    Colour4 current = diffuse;
    for (size_t s = 0; s < c.stages.size(); ++s) {
        const Stage& stage = c.stages[s];
        if (stage.colorOp == TOP_DISABLE) break;
        const Colour4 texel = s < c.textured.size() && c.textured[s] ? FromArgb(kTexels[s]) : Colour4{1, 1, 1, 1};
        auto argument = [&](uint32_t arg) {
            switch (arg & 15) {
                case TA_DIFFUSE: return diffuse;
                case TA_TEXTURE: return texel;
                case TA_SPECULAR: return specular;
                default: return current;
            }
        };
        auto combine = [&](uint32_t op, uint32_t arg1, uint32_t arg2, float Colour4::*channel) {
            const float a = argument(arg1).*channel, b = argument(arg2).*channel;
            switch (op) {
                case TOP_SELECTARG1: return a;
                case TOP_SELECTARG2: return b;
                case TOP_MODULATE: return a * b;
                case TOP_ADD: return std::min(a + b, 1.0f);
                default: return current.*channel;
            }
        };
        Colour4 next;
        next.r = combine(stage.colorOp, stage.colorArg1, stage.colorArg2, &Colour4::r);
        next.g = combine(stage.colorOp, stage.colorArg1, stage.colorArg2, &Colour4::g);
        next.b = combine(stage.colorOp, stage.colorArg1, stage.colorArg2, &Colour4::b);
        next.a = combine(stage.alphaOp, stage.alphaArg1, stage.alphaArg2, &Colour4::a);
        current = next;
    }
    if (c.specular) {
        current.r = std::min(current.r + specular.r, 1.0f);
        current.g = std::min(current.g + specular.g, 1.0f);
        current.b = std::min(current.b + specular.b, 1.0f);
    }
    return current;
}

struct Vertex3 {
    ScreenVertex v;
    float tu3, tv3;
};

const std::vector<StageCase>& Cases() {
    constexpr uint32_t D = TA_DIFFUSE, C = TA_CURRENT, T = TA_TEXTURE, S = TA_SPECULAR, TFACTOR = 3;
    static const std::vector<StageCase> cases = {
        {"texture times colour, texture alpha (the start-up state)", {{TOP_MODULATE, T, C, TOP_SELECTARG1, T, C}}, {true}},
        {"the models' preset: alpha texture times vertex", {{TOP_MODULATE, T, D, TOP_MODULATE, T, D}}, {true}},
        {"the same without a texture: white", {{TOP_MODULATE, T, D, TOP_MODULATE, T, D}}, {false}},
        {"vertex colour selected, alpha from the second argument", {{TOP_SELECTARG1, D, T, TOP_SELECTARG2, D, T}}, {true}},
        {"texture added to the colour", {{TOP_ADD, T, D, TOP_ADD, T, D}}, {true}},
        {"specular colour as an argument, alpha disabled", {{TOP_SELECTARG1, S, D, TOP_DISABLE, T, D}}, {true}},
        {"unknown operation and argument keep the current value", {{5, T, D, TOP_SELECTARG1, TFACTOR, T}}, {true}},
        {"specular added at the end", {{TOP_MODULATE, T, D, TOP_MODULATE, T, D}}, {true}, true},
        {"two stages: the second adds its texture",
         {{TOP_MODULATE, T, D, TOP_MODULATE, T, D}, {TOP_MODULATE, T, C, TOP_ADD, T, C}},
         {true, true}},
        {"the mask preset: stage 1 keeps the colour and masks the alpha",
         {{TOP_MODULATE, T, D, TOP_MODULATE, T, D}, {TOP_SELECTARG1, C, T, TOP_MODULATE, C, T}},
         {true, true}},
        {"three stages chained",
         {{TOP_SELECTARG1, T, D, TOP_SELECTARG2, T, D}, {TOP_MODULATE, T, C, TOP_MODULATE, T, C}, {TOP_ADD, T, C, TOP_ADD, D, C}},
         {true, true, true}},
        {"a disabled second stage ends the chain before the third",
         {{TOP_MODULATE, T, D, TOP_MODULATE, T, D}, {TOP_DISABLE, T, C, TOP_ADD, T, C}, {TOP_ADD, T, C, TOP_ADD, T, C}},
         {true, true, true}},
        {"a second stage without a texture", {{TOP_SELECTARG1, D, T, TOP_SELECTARG1, D, T}, {TOP_MODULATE, T, C, TOP_MODULATE, T, C}},
         {true, false}},
        {"the first stage disabled: the vertex colour alone", {{TOP_DISABLE, T, D, TOP_MODULATE, T, D}}, {true}, true},
    };
    return cases;
}

void Apply(Device& d, const StageCase& c, Texture* const textures[3]) {
    for (uint32_t s = 0; s < 3; ++s) {
        const Stage stage = s < c.stages.size() ? c.stages[s] : Stage{TOP_DISABLE, TA_TEXTURE, TA_CURRENT, TOP_DISABLE, TA_TEXTURE, TA_CURRENT};
        d.SetTextureStageState(s, TSS_COLOROP, stage.colorOp);
        d.SetTextureStageState(s, TSS_COLORARG1, stage.colorArg1);
        d.SetTextureStageState(s, TSS_COLORARG2, stage.colorArg2);
        d.SetTextureStageState(s, TSS_ALPHAOP, stage.alphaOp);
        d.SetTextureStageState(s, TSS_ALPHAARG1, stage.alphaArg1);
        d.SetTextureStageState(s, TSS_ALPHAARG2, stage.alphaArg2);
        d.SetTexture(s, s < c.textured.size() && c.textured[s] ? textures[s] : nullptr);
    }
    d.SetRenderState(RS_SPECULARENABLE, c.specular);
}

TEST(GlStages, EachStageSettingFollowsTheFormulas) {
    GlTestDevice gl(64, 64);
    Device& d = gl.device();
    std::shared_ptr<Texture> owned[3];
    Texture* textures[3];
    for (int s = 0; s < 3; ++s) {
        const Colour4 t = FromArgb(kTexels[s]);
        owned[s] = d.CreateTexture(SolidImage(4, 4, static_cast<uint8_t>(ToByte(t.r)), static_cast<uint8_t>(ToByte(t.g)),
                                              static_cast<uint8_t>(ToByte(t.b)), static_cast<uint8_t>(ToByte(t.a))),
                                   0, POOL_MANAGED);
        textures[s] = owned[s].get();
    }
    d.SetRenderState(RS_LIGHTING, 0);
    d.SetRenderState(RS_ALPHABLENDENABLE, 0);  // the result's alpha lands in the back buffer as it is
    d.SetVertexShader(FVF_SCREEN_TEX3);
    const auto quad = ScreenQuad(0, 0, 64, 64, 0, kDiffuse, kSpecular);
    Vertex3 vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {quad[i], quad[i].tu, quad[i].tv};

    // Twice through the table: the second pass draws with the programs the first one made.
    size_t programsAfterFirstPass = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const StageCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + (pass ? " (again)" : ""));
            d.Clear(CLEAR_TARGET, 0xFF000000, 1, 0);
            Apply(d, c, textures);
            d.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, vertices, sizeof(Vertex3));
            const Colour4 e = Expected(c);
            const Rgba p = gl.PixelAt(32, 32);
            EXPECT_NEAR(p.r, ToByte(e.r), 2);
            EXPECT_NEAR(p.g, ToByte(e.g), 2);
            EXPECT_NEAR(p.b, ToByte(e.b), 2);
            EXPECT_NEAR(p.a, ToByte(e.a), 2);
        }
        if (pass == 0) programsAfterFirstPass = gl.device().ProgramCount();
    }
    EXPECT_EQ(gl.device().ProgramCount(), programsAfterFirstPass);
    EXPECT_GE(programsAfterFirstPass, 10u);
}

TEST(GlStages, TheTableTellsTheSettingsApart) {
    // Guards the table itself: neighbouring cases give different results, so a stage read wrongly shows.
    const auto& cases = Cases();
    for (size_t i = 1; i < cases.size(); ++i) {
        const Colour4 a = Expected(cases[i - 1]), b = Expected(cases[i]);
        const float difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        EXPECT_GT(difference, 0.02f) << cases[i - 1].name << " / " << cases[i].name;
    }
}

}  // namespace
}  // namespace gfx::testing
