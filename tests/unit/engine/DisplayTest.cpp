// The main window's display decisions, on a window that records what it is asked: where it is placed in
// which mode, when the pointer is hidden, which keys switch the mode and take screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/window/VirtualKeys.h"
#include "support/GameFixture.h"
#include "support/RecordingWindow.h"
#include "support/ScopedEnvironment.h"
#include "support/TempProgramFolder.h"

using namespace testing_support;
using window::ScreenMode;
namespace fs = std::filesystem;

namespace {

constexpr uint16_t kEnter = 0x0D, kF12 = 0x7B, kF11 = 0x7A;

}  // namespace

class DisplayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto recording = std::make_unique<RecordingWindow>();
        shown = recording.get();
        form->window = std::move(recording);
    }
    // Alt+Enter going down, held for `repeats` more auto-repeats, then coming up.
    void AltEnter(int repeats = 0) {
        for (int i = 0; i <= repeats; ++i) form->Form_KeyDown(kEnter, window::MOD_ALT);
        form->Form_KeyUp(kEnter, window::MOD_ALT);
    }
    std::vector<ScreenMode> Modes() const {
        std::vector<ScreenMode> modes;
        for (const window::Placement& placement : shown->placements) modes.push_back(placement.mode);
        return modes;
    }

    RecordingWindow* shown = nullptr;
};

TEST_F(DisplayTest, AltEnterSwitchesOncePerPressBetweenTheWindowAndTheChosenFullscreen) {
    struct Case {
        ScreenMode chosen;      // the display setting
        ScreenMode fullscreen;  // what Alt+Enter switches the window to
    };
    for (const Case& c : {Case{ScreenMode::Windowed, ScreenMode::Borderless},
                          Case{ScreenMode::Borderless, ScreenMode::Borderless},
                          Case{ScreenMode::Exclusive, ScreenMode::Exclusive}}) {
        SCOPED_TRACE(static_cast<int>(c.chosen));
        shown->placements.clear();
        program->display.mode = c.chosen;
        form->screenIndex = 1;
        form->PlaceWindow(c.chosen);
        AltEnter(/*repeats=*/5);  // held: the repeats switch nothing more
        AltEnter();
        AltEnter(/*repeats=*/1);
        const ScreenMode back = c.chosen == ScreenMode::Windowed ? c.fullscreen : ScreenMode::Windowed;
        const ScreenMode again = c.chosen == ScreenMode::Windowed ? ScreenMode::Windowed : c.fullscreen;
        EXPECT_EQ(Modes(), (std::vector<ScreenMode>{c.chosen, back, again, back}));
        for (const window::Placement& placement : shown->placements) {
            EXPECT_EQ(placement.screen, 1);
            EXPECT_EQ(placement.width, 800);  // the resolution of the settings
            EXPECT_EQ(placement.height, 600);
        }
    }
}

TEST_F(DisplayTest, OnlyAltAloneWithEnterSwitchesAndABindingOfEnterWins) {
    struct Case {
        const char* what;
        uint16_t key, mask;
        int16_t startKey;  // the start binding
    };
    for (const Case& c : {Case{"Enter alone", kEnter, 0, kStart},
                          Case{"Ctrl+Alt+Enter", kEnter, window::MOD_ALT | window::MOD_CTRL, kStart},
                          Case{"Shift+Alt+Enter", kEnter, window::MOD_ALT | window::MOD_SHIFT, kStart},
                          Case{"Alt+F11", kF11, window::MOD_ALT, kStart},
                          Case{"Alt+Enter with Enter bound to start", kEnter, window::MOD_ALT, kEnter}}) {
        SCOPED_TRACE(c.what);
        shown->placements.clear();
        program->settings.keyStart1 = c.startKey;
        form->Form_KeyDown(c.key, c.mask);
        form->Form_KeyUp(c.key, c.mask);
        EXPECT_TRUE(shown->placements.empty());
    }
    // Enter bound to the start key starts the game, Alt or not.
    Press(kCoin);
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    Press(kEnter);
    EXPECT_EQ(state->credits, 0);
}

TEST_F(DisplayTest, PointerIsShownOnlyOverTheWindowInAttractMode) {
    struct Case {
        ScreenMode mode;
        bool attract;
        bool hidden;
    };
    for (const Case& c : {Case{ScreenMode::Windowed, true, false}, Case{ScreenMode::Windowed, false, true},
                          Case{ScreenMode::Borderless, true, true}, Case{ScreenMode::Borderless, false, true},
                          Case{ScreenMode::Exclusive, true, true}, Case{ScreenMode::Exclusive, false, true}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", attract " << c.attract);
        state->attractMode = c.attract;
        form->PlaceWindow(c.mode);  // placing the window sets the pointer at once
        ASSERT_FALSE(shown->cursorHidden.empty());
        EXPECT_EQ(shown->cursorHidden.back(), c.hidden);
        form->UpdateCursor();  // as every frame does
        EXPECT_EQ(shown->cursorHidden.back(), c.hidden);
    }
}

TEST_F(DisplayTest, PointerHidesAsTheRideStartsAndShowsAgainBackInAttractMode) {
    form->PlaceWindow(ScreenMode::Windowed);
    PlayUntilRide();
    form->UpdateCursor();
    EXPECT_TRUE(shown->cursorHidden.back());
    RunUntil([&] { return state->attractMode; }, 40000);
    form->UpdateCursor();
    EXPECT_FALSE(shown->cursorHidden.back());
}

TEST_F(DisplayTest, ScreenshotKeyComingUpAsksForOnePictureOfTheNextFrame) {
    const auto due = [&](uint16_t key, uint16_t mask) {
        form->screenshotDue = false;
        form->Form_KeyUp(key, mask);
        return form->screenshotDue;
    };
    for (int repeat = 0; repeat < 4; ++repeat) form->Form_KeyDown(kF12, 0);  // held: going down asks for none
    EXPECT_FALSE(form->screenshotDue);
    EXPECT_TRUE(due(kF12, 0));
    EXPECT_FALSE(due(kF12, window::MOD_SHIFT));  // with a modifier it is another key
    EXPECT_FALSE(due(kF11, 0));
    program->display.screenshotKey = 0;  // none
    EXPECT_FALSE(due(kF12, 0));
    EXPECT_FALSE(due(0, 0));
    program->display.screenshotKey = kF12;
    program->settings.keyCoinUp = kF12;  // a binding of the key wins
    EXPECT_FALSE(due(kF12, 0));
    EXPECT_EQ(state->credits, 1);
}

TEST_F(DisplayTest, EachScreenshotIsAFileOfItsOwnAndNoneIsTakenBeforeAFrameIsShown) {
    TempProgramFolder pictures("screenshots");
    ScopedEnvironment environment("XDG_PICTURES_DIR", pictures.Path().c_str());
    const fs::path folder = pictures.Path() / "lumdrv";
    const auto count = [&] {
        return fs::exists(folder) ? std::distance(fs::directory_iterator(folder), fs::directory_iterator()) : 0;
    };
    form->TakeScreenshot();
    EXPECT_EQ(count(), 0);
    device->presented = {3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
    form->TakeScreenshot();
    EXPECT_EQ(count(), 1);
    form->TakeScreenshot();  // a second in the same second has a name of its own
    EXPECT_EQ(count(), 2);
}
