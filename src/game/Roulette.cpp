#include <cmath>

#include "audio/modDirectShow.h"
#include "engine/frmMain.h"

void frmMain::updateScoreBoard() {
    // Rounded to nearest with halves to even, so frames 0 and 20 come half as often as the others.
    const double r = random.Next();
    game.backglassFrame = static_cast<int16_t>(std::nearbyint(r * 20));
    // Once the bell has rung, every new frame rings it again from its start.
    if (auto* position = channels.bellChannel.mediaPosition) position->put_CurrentPosition(0);
}

void frmMain::UpdateSign() {
    if (game.signAngle > 0) {
        if (framesPerSecond != 0)
            game.signAngle = static_cast<float>(game.signAngle - 25.0 / (5.0 * framesPerSecond));
        else
            game.signAngle = game.signAngle - 1;
    } else {
        game.signAngle = 360;
    }
}
