#include "platform/window/VirtualKeys.h"

#include <FL/Enumerations.H>
#include <SDL.h>

#include <iterator>

namespace window {
namespace {

const VirtualKeyEntry kTable[] = {
    // Editing and whitespace keys.
    {8, SDLK_BACKSPACE, FL_BackSpace},
    {9, SDLK_TAB, FL_Tab},
    {13, SDLK_RETURN, FL_Enter},
    {13, SDLK_KP_ENTER, FL_KP_Enter},
    {16, SDLK_LSHIFT, FL_Shift_L},
    {16, SDLK_RSHIFT, FL_Shift_R},
    {17, SDLK_LCTRL, FL_Control_L},
    {17, SDLK_RCTRL, FL_Control_R},
    {18, SDLK_LALT, FL_Alt_L},
    {18, SDLK_RALT, FL_Alt_R},
    {19, SDLK_PAUSE, FL_Pause},
    {20, SDLK_CAPSLOCK, FL_Caps_Lock},
    {27, SDLK_ESCAPE, FL_Escape},
    {32, SDLK_SPACE, ' '},
    {33, SDLK_PAGEUP, FL_Page_Up},
    {34, SDLK_PAGEDOWN, FL_Page_Down},
    {35, SDLK_END, FL_End},
    {36, SDLK_HOME, FL_Home},
    {37, SDLK_LEFT, FL_Left},
    {38, SDLK_UP, FL_Up},
    {39, SDLK_RIGHT, FL_Right},
    {40, SDLK_DOWN, FL_Down},
    {44, SDLK_PRINTSCREEN, FL_Print},
    {45, SDLK_INSERT, FL_Insert},
    {46, SDLK_DELETE, FL_Delete},
    // Digits and letters.
    {48, SDLK_0, '0'}, {49, SDLK_1, '1'}, {50, SDLK_2, '2'}, {51, SDLK_3, '3'}, {52, SDLK_4, '4'},
    {53, SDLK_5, '5'}, {54, SDLK_6, '6'}, {55, SDLK_7, '7'}, {56, SDLK_8, '8'}, {57, SDLK_9, '9'},
    {65, SDLK_a, 'a'}, {66, SDLK_b, 'b'}, {67, SDLK_c, 'c'}, {68, SDLK_d, 'd'}, {69, SDLK_e, 'e'},
    {70, SDLK_f, 'f'}, {71, SDLK_g, 'g'}, {72, SDLK_h, 'h'}, {73, SDLK_i, 'i'}, {74, SDLK_j, 'j'},
    {75, SDLK_k, 'k'}, {76, SDLK_l, 'l'}, {77, SDLK_m, 'm'}, {78, SDLK_n, 'n'}, {79, SDLK_o, 'o'},
    {80, SDLK_p, 'p'}, {81, SDLK_q, 'q'}, {82, SDLK_r, 'r'}, {83, SDLK_s, 's'}, {84, SDLK_t, 't'},
    {85, SDLK_u, 'u'}, {86, SDLK_v, 'v'}, {87, SDLK_w, 'w'}, {88, SDLK_x, 'x'}, {89, SDLK_y, 'y'},
    {90, SDLK_z, 'z'},
    {91, SDLK_LGUI, FL_Meta_L},
    {92, SDLK_RGUI, FL_Meta_R},
    {93, SDLK_APPLICATION, FL_Menu},
    // Keypad.
    {96, SDLK_KP_0, FL_KP + '0'}, {97, SDLK_KP_1, FL_KP + '1'}, {98, SDLK_KP_2, FL_KP + '2'},
    {99, SDLK_KP_3, FL_KP + '3'}, {100, SDLK_KP_4, FL_KP + '4'}, {101, SDLK_KP_5, FL_KP + '5'},
    {102, SDLK_KP_6, FL_KP + '6'}, {103, SDLK_KP_7, FL_KP + '7'}, {104, SDLK_KP_8, FL_KP + '8'},
    {105, SDLK_KP_9, FL_KP + '9'},
    {106, SDLK_KP_MULTIPLY, FL_KP + '*'},
    {107, SDLK_KP_PLUS, FL_KP + '+'},
    {109, SDLK_KP_MINUS, FL_KP + '-'},
    {110, SDLK_KP_PERIOD, FL_KP + '.'},
    {111, SDLK_KP_DIVIDE, FL_KP + '/'},
    // Function keys.
    {112, SDLK_F1, FL_F + 1}, {113, SDLK_F2, FL_F + 2}, {114, SDLK_F3, FL_F + 3}, {115, SDLK_F4, FL_F + 4},
    {116, SDLK_F5, FL_F + 5}, {117, SDLK_F6, FL_F + 6}, {118, SDLK_F7, FL_F + 7}, {119, SDLK_F8, FL_F + 8},
    {120, SDLK_F9, FL_F + 9}, {121, SDLK_F10, FL_F + 10}, {122, SDLK_F11, FL_F + 11}, {123, SDLK_F12, FL_F + 12},
    {144, SDLK_NUMLOCKCLEAR, FL_Num_Lock},
    {145, SDLK_SCROLLLOCK, FL_Scroll_Lock},
    // Punctuation of the US layout.
    {186, SDLK_SEMICOLON, ';'},
    {187, SDLK_EQUALS, '='},
    {188, SDLK_COMMA, ','},
    {189, SDLK_MINUS, '-'},
    {190, SDLK_PERIOD, '.'},
    {191, SDLK_SLASH, '/'},
    {192, SDLK_BACKQUOTE, '`'},
    {219, SDLK_LEFTBRACKET, '['},
    {220, SDLK_BACKSLASH, '\\'},
    {221, SDLK_RIGHTBRACKET, ']'},
    {222, SDLK_QUOTE, '\''},
};

}  // namespace

uint16_t VirtualKeyFromSdl(int32_t sdlKeycode) {
    for (const auto& entry : kTable)
        if (entry.sdlKeycode == sdlKeycode) return entry.code;
    return 0;
}

uint16_t VirtualKeyFromFltk(int fltkKey) {
    // FLTK reports letters in lower case, but an upper-case letter may come from a shifted key.
    if (fltkKey >= 'A' && fltkKey <= 'Z') fltkKey += 'a' - 'A';
    for (const auto& entry : kTable)
        if (entry.fltkKey == fltkKey) return entry.code;
    return 0;
}

uint16_t ModifierMaskFromSdl(uint32_t sdlMod) {
    uint16_t mask = 0;
    if (sdlMod & KMOD_SHIFT) mask |= MOD_SHIFT;
    if (sdlMod & KMOD_CTRL) mask |= MOD_CTRL;
    if (sdlMod & KMOD_ALT) mask |= MOD_ALT;
    return mask;
}

const VirtualKeyEntry* VirtualKeyTable(int& count) {
    count = static_cast<int>(std::size(kTable));
    return kTable;
}

std::string VirtualKeyName(uint16_t code) {
    for (const auto& entry : kTable)
        if (entry.code == code) return SDL_GetKeyName(entry.sdlKeycode);
    return "key " + std::to_string(code);
}

}  // namespace window
