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

// Letters, digits, keypad digits and function keys each form a run of consecutive codes.
TEST(VirtualKeys, EveryKeyOfEachRunHasItsCode) {
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(window::VirtualKeyFromSdl(SDLK_a + i), 65 + i) << "letter " << char('A' + i);
        EXPECT_EQ(window::VirtualKeyFromFltk('a' + i), 65 + i) << "letter " << char('A' + i);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(window::VirtualKeyFromSdl(SDLK_0 + i), 48 + i) << "digit " << i;
        EXPECT_EQ(window::VirtualKeyFromFltk('0' + i), 48 + i) << "digit " << i;
        // SDL numbers the keypad 1 to 9 and then 0.
        const int32_t keypad = i == 0 ? SDLK_KP_0 : SDLK_KP_1 + (i - 1);
        EXPECT_EQ(window::VirtualKeyFromSdl(keypad), 96 + i) << "keypad " << i;
        EXPECT_EQ(window::VirtualKeyFromFltk(FL_KP + '0' + i), 96 + i) << "keypad " << i;
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(window::VirtualKeyFromSdl(SDLK_F1 + i), 112 + i) << "F" << i + 1;
        EXPECT_EQ(window::VirtualKeyFromFltk(FL_F + 1 + i), 112 + i) << "F" << i + 1;
    }
}

TEST(VirtualKeys, ModifierMaskSumsShiftCtrlAlt) {
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_NONE), 0);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_LSHIFT), 1);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_RCTRL), 2);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_LALT), 4);
    EXPECT_EQ(window::ModifierMaskFromSdl(KMOD_LSHIFT | KMOD_LCTRL | KMOD_RALT | KMOD_NUM), 7);
}
