#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "config/ControllerSettings.h"
#include "config/DisplaySettings.h"
#include "config/ExtraSettings.h"
#include "config/OperatorSettings.h"

namespace {

std::string Report(const std::string& text) {
    std::ostringstream warnings;
    config::ReportProblems(config::IniFile::Parse(text, "lumdrv.ini"), warnings);
    return warnings.str();
}

const std::string kSections = "the sections are [display], [backglass], [marquee], [controls], [cabinet] and [operator]";

}  // namespace

TEST(ExtraSettings, WhatCannotBeUsedIsReportedInASentenceWithWhatIsKnownNearby) {
    struct Case {
        const char* text;
        std::string report;
    };
    for (const Case& c : std::vector<Case>{
             {"[Display]\nMODE = exclusive\n[cabinet]\nhold_to_exit = yes\n", ""},
             {"# mine\n\n; also mine\n", ""},
             // Unknown keys: the name meant when it is close, else the keys there are.
             {"[display]\nmdoe = borderless\n",
              "lumdrv.ini:2: [display] has no key \"mdoe\" (did you mean mode?); it is ignored.\n"},
             {"[display]\nmdo = borderless\n",  // two edits from a name of four letters: too far
              "lumdrv.ini:2: [display] has no key \"mdo\" (its keys are mode, screen, screenshot_key, pacing, window_size, remember_window, "
              "window_position, key_hints and show_stats); it is "
              "ignored.\n"},
             {"[display]\npcnig = no\n",  // two edits from a longer name: close enough
              "lumdrv.ini:2: [display] has no key \"pcnig\" (did you mean pacing?); it is ignored.\n"},
             {"[display]\npcnigx = no\n",  // three: too far
              "lumdrv.ini:2: [display] has no key \"pcnigx\" (its keys are mode, screen, screenshot_key, pacing, window_size, remember_window, "
              "window_position, key_hints and show_stats); it "
              "is ignored.\n"},
             {"[controls]\nSteer_Rnage = 90\n",
              "lumdrv.ini:2: [controls] has no key \"Steer_Rnage\" (did you mean steer_range?); it is ignored.\n"},
             // Unknown sections, whose keys go unreported.
             {"[cabnet]\nhold_to_exit = yes\n",
              "lumdrv.ini:1: there is no section [cabnet] (did you mean [cabinet]?); its keys are ignored.\n"},
             {"[sound]\nvolume = 3\n", "lumdrv.ini:1: there is no section [sound] (" + kSections + "); its keys are ignored.\n"},
             {"top = level\n[display]\n", "lumdrv.ini:1: \"top\" is outside a section (" + kSections + "); it is ignored.\n"},
             {"[display]\nfullscreen\n",
              "lumdrv.ini:2: \"fullscreen\" is neither a \"[section]\" nor a \"key = value\" line; it is ignored.\n"},
             // Bad values: what a good one is, and what is used instead.
             {"[display]\nmode = full\n",
              "lumdrv.ini:2: [display] mode = \"full\" is not windowed, borderless or exclusive; the default, windowed, is "
              "used.\n"},
             {"[display]\nscreenshot_key = F25\n",
              "lumdrv.ini:2: [display] screenshot_key = \"F25\" is not F1 to F24 or none; the default, F12, is used.\n"},
             {"[controls]\nsteer = wheel\n",
              "lumdrv.ini:2: [controls] steer = \"wheel\" is not a device GUID, \"axis\" and its number; the key is "
              "ignored.\n"},
             {"[cabinet]\nhold_to_exit = maybe\n",
              "lumdrv.ini:2: [cabinet] hold_to_exit = \"maybe\" is not yes or no; the default, no, is used.\n"},
             // Only the value that counts: a key's last line.
             {"[display]\nmode = full\nmode = borderless\n", ""},
         }) {
        EXPECT_EQ(Report(c.text), c.report) << c.text;
    }
}

TEST(ExtraSettings, ReportsComeInLineOrderAfterTheValuesForThisRun) {
    auto file = config::IniFile::Parse(
        "[display]\nscreen = 0\npacing = sometimes\n[cabnet]\nx = 1\n[display]\nmdoe = 1\nnot a line\nmode = full\n"
        "[controls]\nsteer_range = 20\n",
        "lumdrv.ini");
    file.SetForThisRun("display", "screenshot_key", "F30", "--key=F30");
    file.SetForThisRun("display", "screen", "2", "--screen=2");
    std::ostringstream warnings;
    config::ReportProblems(file, warnings);
    EXPECT_EQ(warnings.str(),
              "--key=F30: [display] screenshot_key = \"F30\" is not F1 to F24 or none; the default, F12, is used.\n"
              "lumdrv.ini:3: [display] pacing = \"sometimes\" is not yes or no; the default, yes, is used.\n"
              "lumdrv.ini:4: there is no section [cabnet] (did you mean [cabinet]?); its keys are ignored.\n"
              "lumdrv.ini:7: [display] has no key \"mdoe\" (did you mean mode?); it is ignored.\n"
              "lumdrv.ini:8: \"not a line\" is neither a \"[section]\" nor a \"key = value\" line; it is ignored.\n"
              "lumdrv.ini:9: [display] mode = \"full\" is not windowed, borderless or exclusive; the default, windowed, "
              "is used.\n"
              "lumdrv.ini:11: [controls] steer_range = \"20\" is not a number from 30 to 1080; the default, 270, is "
              "used.\n");
}

// Each key once, its default a good value, and a comment for the file the dialog writes.
TEST(ExtraSettings, EveryKeyOfEveryFeatureIsKnownOnceWithWhatItIsAbout) {
    const auto noComment = [](const auto& table) {
        return std::find_if(table.begin(), table.end(), [](const auto& entry) { return entry.comment.empty(); });
    };
    EXPECT_EQ(noComment(config::kDisplayKeys), config::kDisplayKeys.end());
    EXPECT_EQ(noComment(config::kControlsKeys), config::kControlsKeys.end());
    EXPECT_EQ(noComment(config::kCabinetKeys), config::kCabinetKeys.end());
    EXPECT_EQ(noComment(config::kOperatorKeys), config::kOperatorKeys.end());
    EXPECT_EQ(noComment(config::kBackglassKeys), config::kBackglassKeys.end());
    EXPECT_EQ(noComment(config::kMarqueeKeys), config::kMarqueeKeys.end());
    const auto& keys = config::ExtraSettingsKeys();
    for (const char* section : {"display", "backglass", "marquee", "controls", "cabinet", "operator"})
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const auto& k) { return k.section == section; })) << section;
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(keys[i].fits(keys[i].defaultText)) << keys[i].key;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(keys[i].section == keys[j].section && keys[i].key == keys[j].key) << keys[i].key;
    }
}
