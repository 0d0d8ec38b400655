#include <gtest/gtest.h>

#include <FL/Enumerations.H>
#include <SDL.h>

#include <map>

#include "platform/window/VirtualKeys.h"

// Every key of the table gives the same code through SDL and through FLTK.
TEST(VirtualKeys, SdlAndFltkAgreeOnEveryKey) {
    int count = 0;
    const auto* table = window::VirtualKeyTable(count);
    ASSERT_GT(count, 90);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(window::VirtualKeyFromSdl(table[i].sdlKeycode), table[i].code) << "SDL key " << table[i].sdlKeycode;
        EXPECT_EQ(window::VirtualKeyFromFltk(table[i].fltkKey), table[i].code) << "FLTK key " << table[i].fltkKey;
    }
}

TEST(VirtualKeys, GivesTheWindowsCodesOfTheUsualKeys) {
    const std::map<int32_t, uint16_t> sdl = {
        {SDLK_a, 65},      {SDLK_z, 90},      {SDLK_0, 48},      {SDLK_9, 57},     {SDLK_F1, 112}, {SDLK_F12, 123},
        {SDLK_LEFT, 37},   {SDLK_UP, 38},     {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},  {SDLK_ESCAPE, 27},
        {SDLK_RETURN, 13}, {SDLK_SPACE, 32},  {SDLK_TAB, 9},     {SDLK_BACKSPACE, 8},
        {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},  {SDLK_RALT, 18},  {SDLK_KP_0, 96},
        {SDLK_KP_9, 105},  {SDLK_KP_1, 97},   {SDLK_DELETE, 46},
    };
    for (auto [key, code] : sdl) EXPECT_EQ(window::VirtualKeyFromSdl(key), code) << key;
    EXPECT_EQ(window::VirtualKeyFromFltk('V'), 86);
    EXPECT_EQ(window::VirtualKeyFromFltk(FL_Escape), 27);
    EXPECT_EQ(window::VirtualKeyFromSdl(SDLK_MODE), 0);
}

TEST(VirtualKeys, ModifierMaskSumsShiftCtrlAlt) {
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_NONE), 0);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_LSHIFT), 1);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_RCTRL), 2);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_LALT), 4);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_LSHIFT | KMOD_LCTRL | KMOD_RALT | KMOD_NUM), 7);
}
