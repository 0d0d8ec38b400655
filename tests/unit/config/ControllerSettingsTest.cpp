#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "config/ControllerSettings.h"
#include "config/ExtraSettings.h"
#include "config/IniFile.h"

namespace {

const std::string kWheel = "030000006d04000029c2000011010000";
const std::string kAbsentPad = "050000005e040000e002000030110000";

// The file of `text`, reported on `warnings`.
config::IniFile Parse(const std::string& text, std::ostream& warnings) {
    auto file = config::IniFile::Parse(text, "lumdrv.ini");
    config::ReportProblems(file, warnings);
    return file;
}

// True when every line of `before` is in `after`, in the same order.
bool KeepsEveryLine(const std::string& before, const std::string& after) {
    std::istringstream lines(before);
    size_t from = 0;
    for (std::string line; std::getline(lines, line);) {
        from = after.find(line + "\n", from);
        if (from == std::string::npos) return false;
        from += line.size() + 1;
    }
    return true;
}

}  // namespace

TEST(ControllerSettingsTest, NothingSetIsTodaysBehaviour) {
    std::ostringstream warnings;
    const auto controls = config::ReadSettings(Parse("", warnings), config::kControlsKeys);
    const auto cabinet = config::ReadSettings(Parse("", warnings), config::kCabinetKeys);
    EXPECT_FALSE(controls.steer.Bound());
    EXPECT_FALSE(controls.coin.Bound() || controls.start.Bound() || controls.view.Bound() || controls.exit.Bound());
    EXPECT_EQ(controls.steerMode, config::SteerMode::Absolute);
    EXPECT_EQ(controls.steerRange, 270);
    EXPECT_FALSE(cabinet.inputWithoutFocus);
    EXPECT_FALSE(cabinet.holdToExit);
    EXPECT_EQ(warnings.str(), "");
    // Each mode's own dead zone: none for a wheel, some for a stick.
    EXPECT_EQ(controls.SteerShape().deadZone, 0);
    auto stick = controls;
    stick.steerMode = config::SteerMode::Rate;
    EXPECT_EQ(stick.SteerShape().deadZone, config::kStickDeadZone);
}

TEST(ControllerSettingsTest, BindingsRoundTripByGuidKeepingAbsentDevicesAndOtherLines) {
    const std::string text = "# my cabinet\n[controls]\nsteer = " + kWheel + " axis 0\nsteer_mode = rate\n"
                             "steer_dead_zone = 0.05\nsteer_reverse = yes\ncoin = " + kAbsentPad + " button 6\n"
                             "mystery = kept\n[cabinet]\nhold_to_exit = yes\n";
    std::ostringstream warnings;
    config::IniFile file = Parse(text, warnings);
    auto controls = config::ReadSettings(file, config::kControlsKeys);
    const auto cabinet = config::ReadSettings(file, config::kCabinetKeys);
    EXPECT_EQ(warnings.str().rfind("lumdrv.ini:8: [controls] has no key \"mystery\""), 0u) << warnings.str();
    warnings.str("");
    EXPECT_EQ(controls.steer, (config::DeviceBinding{kWheel, 0}));
    EXPECT_EQ(controls.coin, (config::DeviceBinding{kAbsentPad, 6}));
    EXPECT_EQ(controls.steerMode, config::SteerMode::Rate);
    EXPECT_EQ(controls.steerDeadZone, 0.05);
    EXPECT_TRUE(controls.steerReverse);
    EXPECT_TRUE(cabinet.holdToExit);

    // Written back unchanged, the file keeps every line and gains the keys it lacked, once; a new binding
    // is written in its line.
    config::WriteSettings(file, config::kControlsKeys, controls);
    config::WriteSettings(file, config::kCabinetKeys, cabinet);
    EXPECT_TRUE(KeepsEveryLine(text, file.Text())) << file.Text();
    EXPECT_NE(file.Text().find("# The button that starts the ride: a device GUID, \"button\" and its number; default "
                               "empty.\nstart =\n"),
              std::string::npos)
        << file.Text();
    const std::string written = file.Text();
    config::WriteSettings(file, config::kControlsKeys, controls);
    EXPECT_EQ(file.Text(), written);
    controls.start = {kWheel, 1};
    controls.steerDeadZone.reset();
    config::WriteSettings(file, config::kControlsKeys, controls);
    const auto again = config::ReadSettings(Parse(file.Text(), warnings), config::kControlsKeys);
    const std::string said = warnings.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;  // the mystery key
    EXPECT_EQ(again.start, (config::DeviceBinding{kWheel, 1}));
    EXPECT_EQ(again.coin, controls.coin);
    EXPECT_FALSE(again.steerDeadZone.has_value());
}

TEST(ControllerSettingsTest, BadBindingsAndValuesTakeTheDefaultWithOneLineEach) {
    for (const char* line : {"steer = " "030000006d04000029c2000011010000 button 0", "steer = nonsense axis 0",
                             "steer = 030000006d04000029c2000011010000 axis", "steer = 030000006d04000029c2000011010000 axis 999",
                             "steer = 030000006d04000029c2000011010000 axis 0 more", "steer_mode = sideways",
                             "steer_dead_zone = 0.95", "steer_saturation = 0"}) {
        SCOPED_TRACE(line);
        std::ostringstream warnings;
        const auto controls =
            config::ReadSettings(Parse(std::string("[controls]\n") + line + "\n", warnings), config::kControlsKeys);
        EXPECT_FALSE(controls.steer.Bound());
        EXPECT_EQ(controls.steerMode, config::SteerMode::Absolute);
        EXPECT_EQ(controls.SteerShape().deadZone, 0);
        EXPECT_EQ(controls.steerSaturation, 1);
        const std::string said = warnings.str();
        EXPECT_NE(said.find("lumdrv.ini:2"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST(ControllerSettingsTest, EachNumberIsTakenFromItsLowestToItsHighestValueAndNotAHundredthBeyond) {
    using Controls = config::ControlsSettings;
    struct Case {
        const char* key;
        double lowest, highest;
        double (*value)(const Controls&);
        double byDefault;
    };
    const Case cases[] = {
        {"steer_range", 30, 1080, [](const Controls& c) { return c.steerRange; }, 270},
        {"steer_speed", 10, 2000, [](const Controls& c) { return c.steerSpeed; }, 180},
        {"steer_dead_zone", 0, 0.9, [](const Controls& c) { return c.steerDeadZone.value_or(-1); }, -1},
        {"steer_saturation", 0.1, 1, [](const Controls& c) { return c.steerSaturation; }, 1},
        {"steer_sensitivity", 0.1, 10, [](const Controls& c) { return c.steerSensitivity; }, 1},
    };
    for (const Case& c : cases) {
        for (const auto& [text, taken] : std::vector<std::pair<double, bool>>{
                 {c.lowest, true}, {c.highest, true}, {c.lowest - 0.01, false}, {c.highest + 0.01, false}}) {
            std::ostringstream value, warnings;
            value << text;
            SCOPED_TRACE(std::string(c.key) + " = " + value.str());
            const auto controls = config::ReadSettings(
                Parse("[controls]\n" + std::string(c.key) + " = " + value.str() + "\n", warnings), config::kControlsKeys);
            EXPECT_DOUBLE_EQ(c.value(controls), taken ? text : c.byDefault);
            EXPECT_EQ(warnings.str().empty(), taken) << warnings.str();
        }
    }
}
