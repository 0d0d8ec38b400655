#pragma once
// The six key bindings, in the order the configuration file holds them (its lines 9 to 14) and the
// settings dialog lists them (its "Define" rows, top to bottom). The file reader and writer, both dialogs and the game's key handlers all
// read this one table.

#include <array>
#include <cstdint>

#include "config/Settings.h"

namespace config {

enum class KeyAction { P1Left, P1Right, Start1, CoinUp, ViewChange, Exit };

// Whether the game acts on the key going down (repeating while held) or coming up.
enum class KeyEdge { Down, Up };

struct KeyBinding {
    KeyAction action;
    const char* name;     // what the settings dialog tells the key-capture dialog to define
    const char* caption;  // the label of the binding's row in the settings dialog
    int16_t Settings::*setting;
    KeyEdge edge;
};

inline constexpr std::array<KeyBinding, 6> kKeyBindings = {{
    {KeyAction::P1Left, "p1left", "Turn Wheel Left (Digital)", &Settings::keyP1Left, KeyEdge::Down},
    {KeyAction::P1Right, "p1right", "Turn Wheel Right (Digital)", &Settings::keyP1Right, KeyEdge::Down},
    {KeyAction::Start1, "start1", "Start:", &Settings::keyStart1, KeyEdge::Up},
    {KeyAction::CoinUp, "coinup", "Coin:", &Settings::keyCoinUp, KeyEdge::Up},
    {KeyAction::ViewChange, "viewchange", "Change Views:", &Settings::keyViewChange, KeyEdge::Down},
    {KeyAction::Exit, "exitkey", "Exit:", &Settings::keyExit, KeyEdge::Up},
}};

// The first binding of that edge whose key is `keyCode`; none when no such binding holds it. A binding
// of 0 is no key at all.
inline const KeyBinding* BindingForKey(const Settings& settings, KeyEdge edge, uint16_t keyCode) {
    for (const KeyBinding& binding : kKeyBindings) {
        const int16_t key = settings.*binding.setting;
        if (binding.edge == edge && key != 0 && static_cast<uint16_t>(key) == keyCode) return &binding;
    }
    return nullptr;
}

}  // namespace config
