// The attract-mode picture the front-ends show: the game's first frame, drawn into a window never shown.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/window/Timers.h"
#include "startup/Program.h"
#include "support/FakeClock.h"

namespace {

// The mean brightness (0 to 255) of a rectangle of the picture.
double MeanOf(const gfx::Image& image, int left, int top, int right, int bottom) {
    uint64_t sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            for (int c = 0; c < 3; ++c) sum += image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + c];
    return static_cast<double>(sum) / (3.0 * (right - left) * (bottom - top));
}

// How many pixels of a rectangle are warm (far more red than blue): the prompts' letters, not the
// cabinet's teal base behind them.
int WarmPixels(const gfx::Image& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            if (pixel[0] > pixel[2] + 80) ++count;
        }
    return count;
}

}  // namespace

TEST(AttractPicture, ShowsTheMachineUnderItsLogoWithTheCoinPromptLit) {
    files::SetProgramFolder(LUMDRV_DIST_DIR);
    window::FakeClock clock;
    window::TimerSet timers{clock};
    MainModule::Program program{timers};
    program.settings.screenWidth = 640;
    program.settings.screenHeight = 480;
    program.gameName = "lumdrv";
    const gfx::Image picture = program.mainWindow.DrawAttractPicture();

    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 480);
    EXPECT_GT(MeanOf(picture, 0, 0, 640, 96), 40) << "the logo across the top";
    EXPECT_GT(MeanOf(picture, 240, 120, 400, 440), 40) << "the cabinet in the middle";
    EXPECT_GT(WarmPixels(picture, 214, 456, 426, 480), 200) << "the coin prompt at the bottom";
    EXPECT_LT(MeanOf(picture, 0, 200, 120, 440), 5) << "the dark room beside the cabinet";
    // The device and the window are gone again.
    EXPECT_EQ(program.dx.d3dDevice, nullptr);
    EXPECT_EQ(program.mainWindow.window, nullptr);
}
