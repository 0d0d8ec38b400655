#pragma once
// The machine's game state, held by the main window; the game's routines change it and the frame shows it.

#include <cstdint>
#include <string>

namespace engine {

struct GameState {
    bool attractMode = false;
    int16_t credits = 0;
    int16_t coinsTowardCredit = 0;  // coins inserted since the last credit, when a ride costs more than one
    std::string viewName;
    bool driving = false;
    int16_t rideSeconds = 0;
    int16_t backglassFrame = 0;
    float wheelAngle = 0;
    float cabinetAngle = 0;
    float signAngle = 0;
    bool blinkOn = false;
};

}  // namespace engine
