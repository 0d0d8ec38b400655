#include "config/KeyHints.h"

#include <algorithm>
#include <cctype>

#include "platform/window/VirtualKeys.h"

namespace config {
namespace {

std::string KeyName(int16_t key) {
    std::string name = window::VirtualKeyName(static_cast<uint16_t>(key));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

}  // namespace

std::string KeyHintText(const Settings& settings) {
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "   ") + part; };
    if (settings.keyCoinUp) add("COIN " + KeyName(settings.keyCoinUp));
    if (settings.keyStart1) add("START " + KeyName(settings.keyStart1));
    std::string steer;
    if (settings.keyP1Left) steer = KeyName(settings.keyP1Left);
    if (settings.keyP1Right) steer += (steer.empty() ? "" : " / ") + KeyName(settings.keyP1Right);
    add("STEER " + (steer.empty() ? std::string() : steer + " OR ") + "MOUSE");
    if (settings.keyViewChange) add("VIEW " + KeyName(settings.keyViewChange));
    return text;
}

}  // namespace config
