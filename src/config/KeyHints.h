#pragma once
// The line attract mode can show to tell a player which keys to press, as the keys are bound now.

#include <string>

#include "config/Settings.h"

namespace config {

// "COIN 5   START 1   STEER LEFT / RIGHT OR MOUSE   VIEW V" with the bound keys' names; an action
// without a key is left out.
std::string KeyHintText(const Settings& settings);

}  // namespace config
