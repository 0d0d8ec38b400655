#pragma once
// The user's settings, filled once at start-up from the configuration file.

#include <cstdint>

namespace config {

struct Settings {
    float screenWidth = 0;
    float screenHeight = 0;
    double maxTexSize = 0;
    bool antiAliasing = false;
    bool soundFxEnabled = false;
    bool musicEnabled = false;
    int16_t wheelAxis = 0;  // 0 mouse X, 1 mouse Y, 2 mouse Z
    double mouseMulti = 0;
    int16_t keyP1Left = 0;
    int16_t keyP1Right = 0;
    int16_t keyStart1 = 0;
    int16_t keyCoinUp = 0;
    int16_t keyViewChange = 0;
    int16_t keyExit = 0;
};

}  // namespace config
