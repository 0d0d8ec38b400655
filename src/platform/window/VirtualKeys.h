#pragma once
// Windows virtual-key codes for the keys of the usual US keyboard, from SDL and from FLTK key events,
// through one table, so that the game and the settings dialogs see the same code for the same key.

#include <cstdint>
#include <string>

namespace window {

enum ModifierMask : uint16_t { MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4 };

// The virtual-key code of an SDL key (SDL_Keycode); 0 for a key the table does not know.
uint16_t VirtualKeyFromSdl(int32_t sdlKeycode);
// The virtual-key code of an FLTK key (Fl::event_key()); 0 for a key the table does not know.
uint16_t VirtualKeyFromFltk(int fltkKey);
// The modifier mask (1 Shift, 2 Ctrl, 4 Alt) of an SDL modifier state (SDL_Keymod).
uint16_t ModifierMaskFromSdl(uint32_t sdlMod);

// The key's name as the system gives it ("Left", "5", "V", "Keypad 5"); "key N" for a code the table
// does not know.
std::string VirtualKeyName(uint16_t code);

// One row of the key table; for tests and for anything that lists the keys.
struct VirtualKeyEntry {
    uint16_t code;
    int32_t sdlKeycode;
    int fltkKey;
};
const VirtualKeyEntry* VirtualKeyTable(int& count);

}  // namespace window
