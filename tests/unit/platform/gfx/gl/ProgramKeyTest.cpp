// The state keys of the OpenGL device's programs: which stage settings share a program, and when the
// stages give every pixel alpha 1 (then source-alpha blending changes nothing and is left off).
#include <gtest/gtest.h>

#include "platform/gfx/D3DTypes.h"
#include "platform/gfx/gl/ProgramKey.h"

namespace gfx::gl {
namespace {

constexpr StageSettings kDisabled{TOP_DISABLE, TA_TEXTURE, TA_CURRENT, TOP_DISABLE, TA_TEXTURE, TA_CURRENT, false};

std::array<StageKey, kTextureStages> Keys(StageSettings first, StageSettings second = kDisabled) {
    return StageKeys({first, second, kDisabled});
}

TEST(ProgramKey, SettingsThatDrawAlikeShareAKey) {
    // Arguments an operation does not read, stages after a disabled one, and texture modifiers do not matter.
    EXPECT_EQ(Keys({TOP_SELECTARG1, TA_DIFFUSE, TA_TEXTURE, TOP_SELECTARG1, TA_DIFFUSE, TA_TEXTURE, true}),
              Keys({TOP_SELECTARG1, TA_DIFFUSE, TA_SPECULAR, TOP_SELECTARG1, TA_DIFFUSE, TA_CURRENT, true}));
    EXPECT_EQ(Keys({TOP_DISABLE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true},
                   {TOP_ADD, TA_TEXTURE, TA_CURRENT, TOP_ADD, TA_TEXTURE, TA_CURRENT, true}),
              Keys({TOP_DISABLE, TA_DIFFUSE, TA_DIFFUSE, TOP_DISABLE, TA_DIFFUSE, TA_DIFFUSE, false}));
    // A texture no argument reads is not sampled.
    EXPECT_FALSE(Keys({TOP_SELECTARG1, TA_DIFFUSE, TA_TEXTURE, TOP_SELECTARG1, TA_DIFFUSE, TA_TEXTURE, true})[0].sampled);
    EXPECT_TRUE(Keys({TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_DIFFUSE, TA_TEXTURE, true})[0].sampled);
    // What differs on screen differs in the key.
    EXPECT_NE(Keys({TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true}),
              Keys({TOP_ADD, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true}));
    EXPECT_NE(Keys({TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true}),
              Keys({TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, false}));
}

TEST(ProgramKey, AlphaIsOneOnlyWhenEveryArgumentReadGivesOne) {
    struct Case {
        const char* name;
        StageSettings first, second;
        bool diffuseOne, textureOpaque, expected;
    };
    const Case cases[] = {
        {"the models: opaque texture times opaque material",
         {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true}, kDisabled, true, true, true},
        {"a texture with see-through texels", {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true},
         kDisabled, true, false, false},
        {"a material less than opaque", {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true},
         kDisabled, false, true, false},
        {"no texture reads white", {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, false},
         kDisabled, false, false, true},
        {"the specular alpha is not known", {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_SPECULAR, TA_DIFFUSE, true},
         kDisabled, true, true, false},
        {"adding to a one gives one", {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_ADD, TA_TEXTURE, TA_DIFFUSE, true},
         kDisabled, false, true, true},
        {"a disabled alpha operation keeps the vertex alpha",
         {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_DISABLE, TA_TEXTURE, TA_DIFFUSE, true}, kDisabled, false, true, false},
        {"a second stage masks with its texture",
         {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, true},
         {TOP_SELECTARG1, TA_CURRENT, TA_TEXTURE, TOP_MODULATE, TA_CURRENT, TA_TEXTURE, true}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlphaIsOne(Keys(c.first, c.second), c.diffuseOne, {c.textureOpaque, c.textureOpaque, c.textureOpaque}),
                  c.expected);
    }
}

}  // namespace
}  // namespace gfx::gl
