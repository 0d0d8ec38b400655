#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "config/Settings.h"
#include "config/frmDefine.h"
#include "config/DialogFakes.h"

namespace {

using config::Settings;

// One thing the user does to the key-capture window.
struct Action {
    enum Kind { DOWN, UP, CLOSE_BOX } kind;
    uint16_t key = 0;
};
Action Down(uint16_t key) { return {Action::DOWN, key}; }
Action Up(uint16_t key) { return {Action::UP, key}; }
const Action kCloseBox{Action::CLOSE_BOX};

// Virtual-key codes.
constexpr uint16_t VK_TAB = 9, VK_SHIFT = 16, VK_ESCAPE = 27, VK_LEFT = 37, VK_A = 65, VK_B = 66;

constexpr std::array<int16_t Settings::*, 6> kBindings = {&Settings::keyP1Left,  &Settings::keyP1Right,
                                                         &Settings::keyStart1,  &Settings::keyCoinUp,
                                                         &Settings::keyViewChange, &Settings::keyExit};
constexpr int16_t kBefore = 1000;  // every binding's value before the capture

class frmDefineTest : public ::testing::Test {
protected:
    std::vector<int16_t> Bindings() const {
        std::vector<int16_t> values;
        for (auto binding : kBindings) values.push_back(settings.*binding);
        return values;
    }
    void SetUp() override { Open(); }
    // A fresh capture, shown, with every binding at kBefore.
    void Open() {
        settings = {};
        for (auto binding : kBindings) settings.*binding = kBefore;
        windows = {};
        form = std::make_unique<config::frmDefine>(settings, keyToDefine, windows);
        form->Show();
    }
    void Do(const Action& action) {
        switch (action.kind) {
            case Action::DOWN: window().events.keyDown(action.key); break;
            case Action::UP: window().events.keyUp(action.key); break;
            case Action::CLOSE_BOX: window().events.close(); break;
        }
    }
    FakeKeyCaptureWindow& window() { return *windows.made->front(); }

    Settings settings;
    std::string keyToDefine;  // the settings dialog's
    FakeKeyCaptureWindows windows;
    std::unique_ptr<config::frmDefine> form;
};

}  // namespace

TEST_F(frmDefineTest, OpensShownWithAnEmptyLabel) {
    EXPECT_TRUE(window().shown);
    EXPECT_TRUE(form->IsOpen());
    EXPECT_EQ(window().label, "");
}

TEST_F(frmDefineTest, KeyDownShowsTheCodeOfTheLastKeyPressed) {
    Do(Down(VK_A));
    EXPECT_EQ(window().label, "65");
    Do(Down(VK_SHIFT));
    EXPECT_EQ(window().label, "16");
    EXPECT_TRUE(form->IsOpen());
    EXPECT_EQ(Bindings(), std::vector<int16_t>(6, kBefore));  // nothing is stored before a key comes up
}

TEST_F(frmDefineTest, CaptureStoresIntoTheNamedBindingAndCloses) {
    struct Case {
        const char* binding;
        std::vector<Action> actions;
        int changedBinding;  // index into kBindings, -1 for none
        int16_t stored;
    };
    const std::vector<Case> cases = {
        {"p1left", {Down(VK_LEFT), Up(VK_LEFT)}, 0, 37},
        {"p1left", {Down(VK_A), Down(VK_B), Up(VK_A)}, 0, 66},  // the last key pressed, not the one released
        {"p1left", {kCloseBox}, -1, 0},                          // closed before any key
        {"start1", {Down(VK_SHIFT), Up(VK_SHIFT)}, 2, 16},
        {"exitkey", {Down(VK_ESCAPE), Up(VK_ESCAPE)}, 5, 27},
        {"viewchange", {Down(VK_TAB), Up(VK_TAB)}, 4, 9},
        {"coinup", {Down(VK_A), Down(VK_A), Down(VK_A), Up(VK_A)}, 3, 65},  // auto-repeat
        {"p1right", {Down(VK_B), kCloseBox}, 1, 66},                        // the close box commits too
        {"P1Left", {Down(VK_LEFT), Up(VK_LEFT)}, -1, 0},                   // names are compared with their case
        {"", {Down(VK_LEFT), Up(VK_LEFT)}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding + std::string(" after ") + std::to_string(c.actions.size()) + " actions");
        Open();
        keyToDefine = c.binding;
        for (const Action& action : c.actions) Do(action);
        std::vector<int16_t> expected(6, kBefore);
        if (c.changedBinding >= 0) expected[c.changedBinding] = c.stored;
        EXPECT_EQ(Bindings(), expected);
        EXPECT_FALSE(form->IsOpen());
        EXPECT_FALSE(window().shown);
        EXPECT_EQ(window().hideCount, 1);  // the close requested while closing is ignored
    }
}

TEST_F(frmDefineTest, EventsAfterClosingChangeNothing) {
    keyToDefine = "p1left";
    Do(Down(VK_LEFT));
    Do(Up(VK_LEFT));
    Do(Down(VK_A));
    Do(Up(VK_A));
    Do(kCloseBox);
    EXPECT_EQ(settings.keyP1Left, 37);
    EXPECT_EQ(window().label, "37");
    EXPECT_EQ(window().hideCount, 1);
}

TEST_F(frmDefineTest, ABindingNamedWhileOpenTakesTheCapture) {
    keyToDefine = "p1left";
    Do(Down(VK_A));
    keyToDefine = "coinup";
    Do(Up(VK_A));
    EXPECT_EQ(settings.keyP1Left, kBefore);
    EXPECT_EQ(settings.keyCoinUp, 65);
}
