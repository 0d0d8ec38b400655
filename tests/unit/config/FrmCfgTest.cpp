#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "config/ConfigFile.h"
#include "config/DialogFakes.h"
#include "config/FrmCfg.h"
#include "config/Settings.h"
#include "support/TempProgramFolder.h"

namespace {

// A configuration file from its fourteen values, as savecfg writes them.
std::string CfgFile(const std::vector<std::string>& values) {
    std::string text;
    for (const auto& value : values) text += (value[0] == '-' ? "" : " ") + value + " \r\n";
    return text;
}

std::vector<std::string> CfgValues(const std::string& text) {
    std::vector<std::string> values;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = text.substr(start, end - start);
        const size_t first = line.find_first_not_of(' '), last = line.find_last_not_of(' ');
        values.push_back(first == std::string::npos ? "" : line.substr(first, last - first + 1));
    }
    return values;
}

// The "Define" rows, top to bottom.
enum DefineRow { kRowP1Left, kRowP1Right, kRowStart1, kRowCoin, kRowChangeViews, kRowExit };

const std::vector<std::string> kExample = {"800", "600", "1", "0", "1", "1", "0", ".5",
                                           "37",  "39",  "49", "53", "86", "27"};

std::vector<std::string> ExampleWith(std::initializer_list<std::pair<int, const char*>> lines) {
    auto values = kExample;
    for (auto [line, value] : lines) values[line - 1] = value;
    return values;
}

// The dialog on fake windows, opened in a program folder of its own after the configuration was read.
class FrmCfgTest : public ::testing::Test {
protected:
    void Open(const std::optional<std::vector<std::string>>& file) {
        if (file) folder.Write("lumdrv.cfg", CfgFile(*file));
        settings = {};
        config::loadcfg(settings);
        form = std::make_unique<config::FrmCfg>(
            settings,
            [this](dialogs::SettingsEvents events, const std::vector<std::string>& defineRows) {
                auto made = std::make_unique<FakeSettingsWindow>(std::move(events), defineRows);
                window = made.get();
                return made;
            },
            keyWindows, [this] { ++moreSettingsOpened; });
        form->Show();
    }
    std::string File() const { return folder.Read("lumdrv.cfg"); }
    FakeKeyCaptureWindow& KeyWindow() { return *keyWindows.made->back(); }

    TempProgramFolder folder{"frmcfg"};
    config::Settings settings;
    FakeKeyCaptureWindows keyWindows;
    FakeSettingsWindow* window = nullptr;
    int moreSettingsOpened = 0;
    std::unique_ptr<config::FrmCfg> form;
};

}  // namespace

TEST_F(FrmCfgTest, OpeningFillsTheControlsFromTheSettings) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> file;
        dialogs::SettingsControls shown;
    };
    const std::vector<Case> cases = {
        {"no file", std::nullopt, {"0x0", -1, false, false, false, 0, "0"}},
        {"example", kExample, {"800x600", 1, false, true, true, 0, "50"}},
        {"640x480 High", ExampleWith({{1, "640"}, {2, "480"}, {3, "2"}}), {"640x480", 2, false, true, true, 0, "50"}},
        {"320x240 Medium shows Low", ExampleWith({{1, "320"}, {2, "240"}, {3, "1"}}),
         {"320x240", 0, false, true, true, 0, "50"}},
        {"all boxes, Mouse Z", ExampleWith({{4, "1"}, {5, "0"}, {6, "0"}, {7, "2"}, {8, ".33"}}),
         {"800x600", 1, true, false, false, 2, "33"}},
        {"fractional resolution, large sensitivity", ExampleWith({{1, "1024.5"}, {2, "-768"}, {8, "2.5"}}),
         {"1024.5x-768", 1, false, true, true, 0, "250"}},
        {"index and axis outside the lists", ExampleWith({{1, "4000"}, {2, "3000"}, {3, "5"}, {7, "7"}}),
         {"4000x3000", -1, false, true, true, -1, "50"}},
        {"negative axis", ExampleWith({{7, "-1"}}), {"800x600", 1, false, true, true, -1, "50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.file);
        const auto& shown = window->controls;
        EXPECT_EQ(shown.resolutionText, c.shown.resolutionText);
        EXPECT_EQ(shown.textureQualityIndex, c.shown.textureQualityIndex);
        EXPECT_EQ(shown.antiAliasing, c.shown.antiAliasing);
        EXPECT_EQ(shown.soundFx, c.shown.soundFx);
        EXPECT_EQ(shown.music, c.shown.music);
        EXPECT_EQ(shown.wheelAxisIndex, c.shown.wheelAxisIndex);
        EXPECT_EQ(shown.mouseSensitivityText, c.shown.mouseSensitivityText);
        EXPECT_TRUE(window->shown);
    }
}

TEST_F(FrmCfgTest, SaveAndExitWritesTheControlsAndEnds) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> file;
        void (*edit)(dialogs::SettingsControls&);
        std::vector<std::string> written;
    };
    const std::vector<Case> cases = {
        {"untouched example", kExample, [](dialogs::SettingsControls&) {}, kExample},
        {"320x240 Medium writes Low", ExampleWith({{1, "320"}, {2, "240"}, {3, "1"}}),
         [](dialogs::SettingsControls&) {}, ExampleWith({{1, "320"}, {2, "240"}, {3, "0"}})},
        {"Mouse Z kept", ExampleWith({{7, "2"}}), [](dialogs::SettingsControls&) {}, ExampleWith({{7, "2"}})},
        {"index and axis outside the lists kept", ExampleWith({{1, "4000"}, {2, "3000"}, {3, "5"}, {7, "7"}}),
         [](dialogs::SettingsControls&) {}, ExampleWith({{1, "4000"}, {2, "3000"}, {3, "5"}, {7, "7"}})},
        {"no file", std::nullopt, [](dialogs::SettingsControls&) {},
         {"0", "0", "-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"1280X1024 typed", kExample, [](dialogs::SettingsControls& c) { c.resolutionText = "1280X1024"; },
         ExampleWith({{1, "1280"}, {2, "1024"}})},
        {"every control changed", kExample,
         [](dialogs::SettingsControls& c) {
             c = {" 1600 x 1200 ", 2, true, false, false, 1, "33"};
         },
         ExampleWith({{1, "1600"}, {2, "1200"}, {3, "2"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "1"}, {8, ".33"}})},
        {"a list chosen after showing nothing", ExampleWith({{3, "5"}, {7, "7"}}),
         [](dialogs::SettingsControls& c) {
             c.textureQualityIndex = 0;
             c.wheelAxisIndex = 1;
         },
         ExampleWith({{3, "0"}, {7, "1"}})},
        {"sensitivity outside 0 to 100", kExample, [](dialogs::SettingsControls& c) { c.mouseSensitivityText = "250x"; },
         ExampleWith({{8, "2.5"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.Path() / "lumdrv.cfg");
        Open(c.file);
        c.edit(window->controls);
        window->events.saveAndExit();
        EXPECT_EQ(CfgValues(File()), c.written);
        EXPECT_TRUE(window->messages.empty());
        EXPECT_TRUE(form->Finished());
    }
}

TEST_F(FrmCfgTest, ABadResolutionIsReportedAndNothingIsWritten) {
    for (const char* resolution : {"800", "800 by 600", "x600", "800x", "", "axb"}) {
        SCOPED_TRACE(resolution);
        Open(kExample);
        window->controls.resolutionText = resolution;
        window->events.saveAndExit();
        ASSERT_EQ(window->messages.size(), 1u);
        EXPECT_NE(window->messages[0].find("\"800x600\""), std::string::npos);
        EXPECT_EQ(File(), CfgFile(kExample));
        EXPECT_FALSE(form->Finished());
        EXPECT_TRUE(window->shown);
    }
    // Corrected, the same dialog saves.
    window->controls.resolutionText = "640x480";
    window->events.saveAndExit();
    EXPECT_EQ(CfgValues(File()), ExampleWith({{1, "640"}, {2, "480"}}));
    EXPECT_TRUE(form->Finished());
}

TEST_F(FrmCfgTest, ExitAndTheCloseBoxWriteNothing) {
    Open(kExample);
    window->controls.resolutionText = "1x1";
    window->events.close();
    EXPECT_FALSE(window->shown);
    EXPECT_FALSE(form->Finished());  // the program ends when its last window has closed

    Open(kExample);
    window->controls.resolutionText = "1x1";
    window->events.define(kRowCoin);
    KeyWindow().events.keyDown(65);
    KeyWindow().events.keyUp(65);
    window->events.exit();
    EXPECT_TRUE(form->Finished());
    EXPECT_EQ(File(), CfgFile(kExample));
}

TEST_F(FrmCfgTest, MoreSettingsOpensTheOtherDialogAndLeavesThisOneAsItIs) {
    Open(kExample);
    window->events.close();
    window->events.exit();
    EXPECT_EQ(moreSettingsOpened, 0);
    Open(kExample);
    window->events.moreSettings();
    EXPECT_EQ(moreSettingsOpened, 1);
    EXPECT_TRUE(window->shown);
    EXPECT_FALSE(form->Finished());
    EXPECT_EQ(File(), CfgFile(kExample));
}

TEST_F(FrmCfgTest, DefineButtonsShareOneKeyCaptureWindow) {
    Open(kExample);
    window->events.define(kRowCoin);
    EXPECT_EQ(form->keyToDefine, "coinup");
    ASSERT_EQ(keyWindows.made->size(), 1u);
    EXPECT_TRUE(KeyWindow().shown);
    EXPECT_EQ(KeyWindow().label, "");

    KeyWindow().events.keyDown(71);
    window->events.define(kRowStart1);  // the last one pressed wins
    EXPECT_EQ(form->keyToDefine, "start1");
    EXPECT_EQ(keyWindows.made->size(), 1u);
    KeyWindow().events.keyUp(71);
    EXPECT_EQ(settings.keyStart1, 71);
    EXPECT_EQ(settings.keyCoinUp, 53);
    EXPECT_FALSE(KeyWindow().shown);

    window->events.define(kRowExit);  // closed: a new capture with an empty label
    ASSERT_EQ(keyWindows.made->size(), 2u);
    EXPECT_EQ(form->keyToDefine, "exitkey");
    EXPECT_EQ(KeyWindow().label, "");
    KeyWindow().events.keyDown(81);
    KeyWindow().events.keyUp(81);

    window->events.saveAndExit();
    EXPECT_EQ(CfgValues(File()), ExampleWith({{11, "71"}, {14, "81"}}));
}

TEST_F(FrmCfgTest, EachRowDefinesItsBinding) {
    const std::vector<std::pair<int, const char*>> rows = {
        {kRowP1Left, "p1left"},  {kRowP1Right, "p1right"},       {kRowStart1, "start1"},
        {kRowCoin, "coinup"},     {kRowChangeViews, "viewchange"}, {kRowExit, "exitkey"}};
    Open(kExample);
    for (auto [row, binding] : rows) {
        window->events.define(row);
        EXPECT_EQ(form->keyToDefine, binding);
    }
}

TEST_F(FrmCfgTest, RowsAreCaptionedTopToBottom) {
    Open(kExample);
    EXPECT_EQ(window->defineRows, (std::vector<std::string>{"Turn Wheel Left (Digital)", "Turn Wheel Right (Digital)",
                                                            "Start:", "Coin:", "Change Views:", "Exit:"}));
}

TEST_F(FrmCfgTest, AFileThatCannotBeWrittenEndsWithTheErrorReport) {
    Open(kExample);
    // Neither the program folder nor the user's configuration folder can be made: a file stands in the way.
    folder.Write("blocker", "");
    const std::string blocked = (folder.Path() / "blocker").string();
    EXPECT_EXIT(
        {
            files::SetProgramFolder(blocked + "/program");
            setenv("XDG_CONFIG_HOME", (blocked + "/config").c_str(), 1);
            unsetenv("DISPLAY");  // the report's message box has no display to wait on
            window->events.saveAndExit();
        },
        ::testing::ExitedWithCode(1), "Run-time error '75'");
    EXPECT_EQ(File(), CfgFile(kExample));
}
