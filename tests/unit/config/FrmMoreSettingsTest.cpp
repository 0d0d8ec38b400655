#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "DialogFakes.h"
#include "config/ControllerSettings.h"
#include "config/DisplaySettings.h"
#include "config/ExtraSettings.h"
#include "config/FrmMoreSettings.h"
#include "platform/window/Window.h"
#include "support/TempProgramFolder.h"
#include "support/VirtualJoystick.h"

namespace {

// A key as a saved file holds one it added: its comment line, then the key with its value.
template <typename Settings>
std::string Documented(const config::IniTable<Settings>& table, const std::string& key, const std::string& value) {
    for (const auto& entry : table)
        if (entry.key == key)
            return config::CommentLine(entry.comment, entry.expected, entry.defaultText) + "\n" + key +
                   (value.empty() ? " =\n" : " = " + value + "\n");
    ADD_FAILURE() << "no key " << key;
    return "";
}

// Every key of the table not in `except`, documented, with its default.
template <typename Settings>
std::string DocumentedDefaults(const config::IniTable<Settings>& table, const std::vector<std::string>& except = {}) {
    std::string text;
    for (const auto& entry : table)
        if (std::find(except.begin(), except.end(), entry.key) == except.end())
            text += Documented(table, entry.key, entry.defaultText);
    return text;
}

struct FakeFieldsWindow : dialogs::FieldsWindow {
    FakeFieldsWindow(std::vector<dialogs::FieldGroup> g, dialogs::FieldsEvents e)
        : groups(std::move(g)), events(std::move(e)) {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    dialogs::FieldValues Values() const override { return values; }
    void SetValues(const dialogs::FieldValues& v) override { values = v; }
    void SetNote(size_t group, const std::string& text) override { notes[group] = text; }
    void SetLevel(size_t group, size_t field, std::optional<dialogs::AxisLevel> level) override {
        levels[{group, field}] = level;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<dialogs::FieldGroup> groups;
    dialogs::FieldsEvents events;
    dialogs::FieldValues values;
    bool shown = false;
    std::vector<std::string> messages;
    std::map<size_t, std::string> notes;
    std::map<std::pair<size_t, size_t>, std::optional<dialogs::AxisLevel>> levels;  // by group and field
};

class FrmMoreSettingsTest : public ::testing::Test {
protected:
    void Open(const std::string& text) {
        folder.Write("lumdrv.ini", text);
        std::ostringstream ignored;
        file = config::IniFile::Load((folder.Path() / "lumdrv.ini").string(), ignored);
        form = std::make_unique<config::FrmMoreSettings>(
            file, (folder.Path() / "lumdrv.ini").string(), config::MoreSettingsGroups(),
            [this](const std::string&, std::vector<dialogs::FieldGroup> groups, dialogs::FieldsEvents events) {
                auto made = std::make_unique<FakeFieldsWindow>(std::move(groups), std::move(events));
                window = made.get();
                return made;
            },
            captureWindows);
        form->Show();
    }

    TempProgramFolder folder{"moresettings"};
    config::IniFile file;
    std::unique_ptr<config::FrmMoreSettings> form;
    FakeFieldsWindow* window = nullptr;
    FakeKeyCaptureWindows captureWindows;
};

}  // namespace

TEST_F(FrmMoreSettingsTest, TheDisplayGroupShowsTheFileOrTheDefaults) {
    Open("");
    ASSERT_EQ(window->groups.size(), 4u);
    const auto& display = window->groups[0];
    EXPECT_EQ(display.caption, "Display");
    ASSERT_EQ(display.fields.size(), 8u);
    EXPECT_EQ(display.fields[0].words, (std::vector<std::string>{"windowed", "borderless", "exclusive"}));
    EXPECT_EQ(display.fields[2].words.front(), "none");
    EXPECT_EQ(display.fields[2].words.back(), "F24");
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(window->values[0], (std::vector<std::string>{"windowed", "0", "F12", "yes", "640x480", "no", "no", "no"}));

    Open("[display]\nmode = EXCLUSIVE\nscreen = hdmi\nscreenshot_key = F2\npacing = 0\nwindow_size = 800 x 600\n"
         "remember_window = on\nkey_hints = yes\nshow_stats = yes\n");
    EXPECT_EQ(window->values[0],
              (std::vector<std::string>{"exclusive", "hdmi", "F2", "no", "800x600", "yes", "yes", "yes"}));
    // A value that does not fit shows its default.
    Open("[display]\nmode = sideways\n");
    EXPECT_EQ(window->values[0][0], "windowed");
}

TEST_F(FrmMoreSettingsTest, SaveWritesTheKeysKeepingTheRestOfTheFile) {
    Open("# cabinet\n[display]\nscreen = 1\nunknown = kept\n[controls]\nx = 1\n");
    window->values = {{"borderless", "DP-2", "F11", "no"}};
    window->events.save();
    EXPECT_FALSE(window->shown);
    EXPECT_TRUE(window->messages.empty());
    EXPECT_EQ(folder.Read("lumdrv.ini"), "# cabinet\n[display]\nscreen = DP-2\nunknown = kept\n" +
                                             Documented(config::kDisplayKeys, "mode", "borderless") +
                                             Documented(config::kDisplayKeys, "screenshot_key", "F11") +
                                             Documented(config::kDisplayKeys, "pacing", "no") +
                                             DocumentedDefaults(config::kDisplayKeys, {"mode", "screen", "screenshot_key", "pacing"}) +
                                             "[controls]\nx = 1\n");
    EXPECT_EQ(file.Find("display", "mode")->text, "borderless");  // the program's copy follows
}

// A new file shows every key under its comment, with its default; read again, it reports nothing and gives
// the defaults.
TEST_F(FrmMoreSettingsTest, ANewFileShowsEveryKeyWithItsDefault) {
    Open("");
    window->events.save();
    const std::string saved = folder.Read("lumdrv.ini");
    EXPECT_EQ(saved, "[display]\n" + DocumentedDefaults(config::kDisplayKeys) + "\n[controls]\n" +
                         DocumentedDefaults(config::kControlsKeys) + "\n[cabinet]\n" +
                         DocumentedDefaults(config::kCabinetKeys) + "\n[backglass]\n" +
                         DocumentedDefaults(config::kBackglassKeys) + "\n[marquee]\n" + DocumentedDefaults(config::kMarqueeKeys));
    EXPECT_NE(saved.find("# The key that saves a screenshot: F1 to F24 or none; default F12.\nscreenshot_key = F12\n"),
              std::string::npos);
    std::ostringstream warnings;
    const auto read = config::IniFile::Parse(saved, "lumdrv.ini");
    config::ReportProblems(read, warnings);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_EQ(config::ReadDisplaySettings(read).screenshotKey, 0x7B);
}

// The Screens group (the fourth): the backglass's fields, then the marquee's, each window's in its own section.
TEST_F(FrmMoreSettingsTest, TheScreensGroupShowsAndSavesBothWindowsInTheirSections) {
    constexpr size_t kScreens = 3;
    Open("[backglass]\noutput = window\nscreen = 1920x1080+1920+0\nrotation = 90\n[marquee]\nfullscreen = no\nwidth = 800\n");
    const auto& screens = window->groups[kScreens];
    EXPECT_EQ(screens.caption, "Screens");
    ASSERT_EQ(screens.fields.size(), 16u);
    EXPECT_EQ(screens.fields[0].caption, "Backglass shows:");
    EXPECT_EQ(screens.fields[8].caption, "Marquee shows:");
    EXPECT_EQ(screens.fields[2].words, (std::vector<std::string>{"0", "90", "180", "270"}));
    EXPECT_EQ(screens.fields[8].words, (std::vector<std::string>{"off", "window"}));
    EXPECT_EQ(window->values[kScreens],
              (std::vector<std::string>{"window", "1920x1080+1920+0", "90", "yes", "0", "0", "640", "480",  //
                                        "off", "0", "0", "no", "0", "0", "800", "480"}));

    window->values[kScreens] = {"off", "1", "270", "yes", "0", "0", "640", "480",  //
                                "window", "HDMI", "180", "no", "16", "32", "1024", "16384"};
    window->events.save();
    EXPECT_TRUE(window->messages.empty());
    const auto saved = config::ReadDisplaySettings(config::IniFile::Parse(folder.Read("lumdrv.ini"), "lumdrv.ini"));
    EXPECT_EQ(saved.backglass.output, config::PanelOutput::Off);
    EXPECT_EQ(saved.backglass.screen, "1");
    EXPECT_EQ(saved.backglass.rotation, 270);
    EXPECT_EQ(saved.marquee.output, config::PanelOutput::Window);
    EXPECT_EQ(saved.marquee.screen, "HDMI");
    EXPECT_EQ(saved.marquee.rotation, 180);
    EXPECT_FALSE(saved.marquee.fullscreen);
    EXPECT_EQ(saved.marquee.x, 16);
    EXPECT_EQ(saved.marquee.y, 32);
    EXPECT_EQ(saved.marquee.width, 1024);
    EXPECT_EQ(saved.marquee.height, 16384);

    // A marquee's value one past its limit names its field; nothing is written, the backglass's neither.
    const std::string before = folder.Read("lumdrv.ini");
    window->shown = true;
    window->values[kScreens][1] = "2";
    window->values[kScreens][15] = "16385";
    window->events.save();
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0], "\"Marquee height:\" must be a whole number from 1 to 16384.");
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(folder.Read("lumdrv.ini"), before);
}

TEST_F(FrmMoreSettingsTest, CancelAndFailuresLeaveTheFileAsItWas) {
    const std::string text = "[display]\nmode = exclusive\n";
    Open(text);
    window->values = {{"windowed", "0", "F12", "yes"}};
    window->events.cancel();
    EXPECT_FALSE(window->shown);
    EXPECT_EQ(folder.Read("lumdrv.ini"), text);

    // A list showing nothing is no value: the dialog says which field and stays.
    Open(text);
    window->values = {{"", "0", "F12", "yes"}};
    window->events.save();
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0], "\"Mode:\" must be windowed, borderless or exclusive.");
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(folder.Read("lumdrv.ini"), text);
    Open(text);
    window->values = {{"windowed", "0", "F12", "yes", "7681x480", "no", "no"}};
    window->events.save();
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0], "\"Window size (640x480):\" must be a width x height from 320x240 to 7680x4320.");
    EXPECT_EQ(folder.Read("lumdrv.ini"), text);

    // A file that cannot be written: the system's description naming it, and the dialog stays.
    Open(text);
    std::filesystem::remove(folder.Path() / "lumdrv.ini");
    std::filesystem::create_directory(folder.Path() / "lumdrv.ini");
    window->values = {{"borderless", "0", "F12", "yes"}};
    window->events.save();
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_NE(window->messages[0].find("lumdrv.ini"), std::string::npos) << window->messages[0];
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(file.Find("display", "mode")->text, "exclusive");
}

namespace {

using testing_support::VirtualJoystick;

// The Controllers group's fields, and the group itself (the second).
enum ControllersField {
    kSteer = 0, kSteerMode = 1, kDeadZone = 4, kSaturation = 5, kSteerReverse = 6, kSensitivity = 7,
    kCoin = 8, kStart = 9, kView = 10, kExit = 11
};
constexpr size_t kControllers = 1, kCabinet = 2;

class FrmMoreSettingsCaptureTest : public FrmMoreSettingsTest {
protected:
    void TearDown() override { form.reset(); }  // the dialog lets its devices go before they are unplugged
    // Presses a field's "Capture..." and returns the capture window it opened.
    FakeKeyCaptureWindow& Capture(size_t field) {
        window->events.capture(kControllers, field);
        return *captureWindows.made->back();
    }
    // Lets the devices' events run, as the dialog's timer does.
    static void Pump() { window::DoEvents(); }
    std::string Field(size_t field) const { return window->values[kControllers][field]; }
    std::optional<dialogs::AxisLevel> SteerLevel() const { return window->levels.at({kControllers, kSteer}); }
};

}  // namespace

TEST_F(FrmMoreSettingsCaptureTest, TheControllersAndCabinetGroupsShowTheFileOrTheDefaults) {
    Open("");
    const auto& controllers = window->groups[kControllers];
    EXPECT_EQ(controllers.caption, "Controllers");
    ASSERT_EQ(controllers.fields.size(), 12u);
    EXPECT_EQ(controllers.fields[kSteer].kind, dialogs::Field::Kind::AxisCapture);
    for (size_t button : {kCoin, kStart, kView, kExit})
        EXPECT_EQ(controllers.fields[button].kind, dialogs::Field::Kind::ButtonCapture);
    EXPECT_EQ(controllers.fields[kSteerMode].words, (std::vector<std::string>{"absolute", "rate"}));
    EXPECT_TRUE(controllers.note);
    EXPECT_EQ(window->values[kControllers],
              (std::vector<std::string>{"", "absolute", "270", "180", "auto", "1", "no", "1", "", "", "", ""}));
    EXPECT_EQ(window->groups[kCabinet].caption, "Cabinet");
    EXPECT_EQ(window->values[kCabinet], (std::vector<std::string>{"no", "no"}));

    const std::string guid(32, 'a');
    Open("[controls]\nsteer = " + guid + " axis 2\nsteer_mode = rate\nsteer_dead_zone = 0.2\nexit = " + guid +
         " button 7\n[cabinet]\nhold_to_exit = yes\n");
    EXPECT_EQ(Field(kSteer), guid + " axis 2");
    EXPECT_EQ(Field(kSteerMode), "rate");
    EXPECT_EQ(Field(4), "0.2");
    EXPECT_EQ(Field(kExit), guid + " button 7");
    EXPECT_EQ(window->values[kCabinet], (std::vector<std::string>{"no", "yes"}));
}

TEST_F(FrmMoreSettingsCaptureTest, TheWheelTurnedAndTheButtonsPressedAreSavedByGuidAndNumber) {
    VirtualJoystick gamepad(VirtualJoystick::Kind::Gamepad, "Pad");
    VirtualJoystick wheel(VirtualJoystick::Kind::Wheel, "Wheel");
    Open("[controls]\nsteer_reverse = yes\n");
    Pump();

    // The gamepad's stick drifts a little; the wheel is turned: the wheel's axis is chosen.
    FakeKeyCaptureWindow& turn = Capture(kSteer);
    EXPECT_TRUE(turn.shown);
    EXPECT_EQ(turn.label, "Turn the wheel...");
    gamepad.SetAxis(0, 0.3);
    Pump();
    EXPECT_TRUE(turn.shown);
    EXPECT_EQ(Field(kSteer), "");
    wheel.SetAxis(0, -0.8);
    Pump();
    EXPECT_FALSE(turn.shown);
    EXPECT_EQ(Field(kSteer), wheel.Guid() + " axis 0");

    // Buttons: a press is taken, axes are not.
    const std::vector<std::pair<size_t, int>> buttons = {{kCoin, 5}, {kStart, 1}, {kView, 2}, {kExit, 7}};
    for (const auto& [field, button] : buttons) {
        FakeKeyCaptureWindow& press = Capture(field);
        EXPECT_EQ(press.label, "Press a button...");
        wheel.SetAxis(0, 0.9);
        Pump();
        EXPECT_TRUE(press.shown);
        wheel.SetButton(button, true);
        Pump();
        wheel.SetButton(button, false);
        Pump();
        EXPECT_FALSE(press.shown);
        EXPECT_EQ(Field(field), wheel.Guid() + " button " + std::to_string(button));
    }

    window->values[kCabinet] = {"yes", "no"};
    window->events.save();
    EXPECT_TRUE(window->messages.empty());
    const auto& keys = config::kControlsKeys;
    EXPECT_EQ(folder.Read("lumdrv.ini"),
              "[controls]\nsteer_reverse = yes\n" + Documented(keys, "steer", wheel.Guid() + " axis 0") +
                  DocumentedDefaults(keys, {"steer", "steer_reverse", "coin", "start", "view", "exit"}) +
                  Documented(keys, "coin", wheel.Guid() + " button 5") + Documented(keys, "start", wheel.Guid() + " button 1") +
                  Documented(keys, "view", wheel.Guid() + " button 2") + Documented(keys, "exit", wheel.Guid() + " button 7") +
                  "\n[display]\n" + DocumentedDefaults(config::kDisplayKeys) + "\n[cabinet]\n" +
                  Documented(config::kCabinetKeys, "input_without_focus", "yes") +
                  Documented(config::kCabinetKeys, "hold_to_exit", "no") + "\n[backglass]\n" +
                  DocumentedDefaults(config::kBackglassKeys) + "\n[marquee]\n" + DocumentedDefaults(config::kMarqueeKeys));
}

TEST_F(FrmMoreSettingsCaptureTest, EscapeOrTheCloseBoxGiveUpAndLeaveTheField) {
    VirtualJoystick wheel(VirtualJoystick::Kind::Wheel);
    const std::string bound = std::string(32, 'b') + " button 3";
    Open("[controls]\ncoin = " + bound + "\n");
    Pump();
    for (bool escape : {true, false}) {
        FakeKeyCaptureWindow& press = Capture(kCoin);
        press.events.keyDown(9);  // other keys are no answer
        EXPECT_TRUE(press.shown);
        if (escape) press.events.keyDown(27);
        else press.events.close();
        EXPECT_FALSE(press.shown);
        wheel.SetButton(4, true);
        Pump();
        wheel.SetButton(4, false);
        Pump();
        EXPECT_EQ(Field(kCoin), bound);
    }
}

TEST_F(FrmMoreSettingsCaptureTest, WithNoDevicePluggedInTheCaptureSaysEscapeCancels) {
    const std::string none = "No controller is plugged in.\nEscape cancels.";
    Open("");
    FakeKeyCaptureWindow& turn = Capture(kSteer);
    EXPECT_EQ(turn.label, none);
    {
        // Plugged in while it waits: the usual request; unplugged again: back to the hint.
        VirtualJoystick wheel(VirtualJoystick::Kind::Wheel, "Wheel");
        Pump();
        EXPECT_EQ(turn.label, "Turn the wheel...");
        wheel.Unplug();
        Pump();
        EXPECT_EQ(turn.label, none);
    }
    EXPECT_TRUE(turn.shown);
    turn.events.keyDown(27);
    EXPECT_FALSE(turn.shown);
    FakeKeyCaptureWindow& press = Capture(kCoin);
    EXPECT_EQ(press.label, none);
}

TEST_F(FrmMoreSettingsCaptureTest, TheDevicesSeenAreNotedAsTheyComeAndGo) {
    Open("");
    EXPECT_EQ(window->notes[kControllers], "Devices: none");
    EXPECT_EQ(window->notes.count(0), 0u);
    VirtualJoystick wheel(VirtualJoystick::Kind::Wheel, "Red wheel");
    Pump();
    EXPECT_EQ(window->notes[kControllers], "Devices: Red wheel");
    {
        VirtualJoystick pad(VirtualJoystick::Kind::Gamepad, "Blue pad");
        Pump();
        EXPECT_EQ(window->notes[kControllers], "Devices: Red wheel, Blue pad");
        // A device that leaves during a capture is no answer to it.
        Capture(kSteer);
        pad.SetAxis(0, 0.4);
        Pump();
        pad.Unplug();
        Pump();
        EXPECT_EQ(window->notes[kControllers], "Devices: Red wheel");
    }
    wheel.SetAxis(0, 0.6);
    Pump();
    EXPECT_EQ(Field(kSteer), wheel.Guid() + " axis 0");
}

TEST_F(FrmMoreSettingsCaptureTest, TheBoundAxisBarFollowsTheAxisShapedAsTheFieldsStand) {
    VirtualJoystick wheel(VirtualJoystick::Kind::Wheel, "Wheel");
    VirtualJoystick pad(VirtualJoystick::Kind::Gamepad, "Pad");
    Open("[controls]\nsteer = " + wheel.Guid() + " axis 0\n");
    Pump();
    ASSERT_TRUE(SteerLevel());
    EXPECT_NEAR(SteerLevel()->position, 0, 1e-3);
    wheel.SetAxis(0, 0.6);
    pad.SetAxis(0, -0.9);  // another device's axis moves nothing
    Pump();
    ASSERT_TRUE(SteerLevel());
    EXPECT_NEAR(SteerLevel()->position, 0.6, 1e-3);
    EXPECT_NEAR(SteerLevel()->shaped, 0.6, 1e-3);

    // The fields as edited, before they are saved: the mode's own dead zone, the one typed, saturation,
    // reversal, sensitivity; a field that does not fit shows the position unshaped.
    struct Case {
        size_t field;
        std::string value;
        double shaped;
    };
    const std::vector<Case> cases = {
        {kSteerMode, "rate", (0.6 - 0.15) / 0.85}, {kDeadZone, "0.5", 0.2},   {kSaturation, "0.5", 1},
        {kSteerReverse, "yes", -0.6},              {kSensitivity, "2", 1.2},  {kDeadZone, "lots", 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto values = window->values;
        window->values[kControllers][c.field] = c.value;
        window->events.edited();
        ASSERT_TRUE(SteerLevel());
        EXPECT_NEAR(SteerLevel()->position, 0.6, 1e-3);
        EXPECT_NEAR(SteerLevel()->shaped, c.shaped, 1e-3);
        window->values = values;
    }

    // No bar while the device is away, the axis is not one it has, or nothing is bound.
    for (const std::string& bound : {std::string(32, 'c') + " axis 0", wheel.Guid() + " axis 9", std::string()}) {
        window->values[kControllers][kSteer] = bound;
        window->events.edited();
        EXPECT_FALSE(SteerLevel()) << bound;
    }
    // An axis captured has its bar at once; it goes with the device.
    Capture(kSteer);
    pad.SetAxis(0, 0.2);
    Pump();
    EXPECT_EQ(Field(kSteer), pad.Guid() + " axis 0");
    ASSERT_TRUE(SteerLevel());
    EXPECT_NEAR(SteerLevel()->position, 0.2, 1e-3);
    pad.Unplug();
    Pump();
    EXPECT_FALSE(SteerLevel());
}
