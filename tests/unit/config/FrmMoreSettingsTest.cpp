#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "config/FrmMoreSettings.h"
#include "support/TempProgramFolder.h"

namespace {

struct FakeFieldsWindow : dialogs::FieldsWindow {
    FakeFieldsWindow(std::vector<dialogs::FieldGroup> g, dialogs::FieldsEvents e)
        : groups(std::move(g)), events(std::move(e)) {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    dialogs::FieldValues Values() const override { return values; }
    void SetValues(const dialogs::FieldValues& v) override { values = v; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<dialogs::FieldGroup> groups;
    dialogs::FieldsEvents events;
    dialogs::FieldValues values;
    bool shown = false;
    std::vector<std::string> messages;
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
            });
        form->Show();
    }

    TempProgramFolder folder{"moresettings"};
    config::IniFile file;
    std::unique_ptr<config::FrmMoreSettings> form;
    FakeFieldsWindow* window = nullptr;
};

}  // namespace

TEST_F(FrmMoreSettingsTest, TheDisplayGroupShowsTheFileOrTheDefaults) {
    Open("");
    ASSERT_EQ(window->groups.size(), 1u);
    const auto& display = window->groups[0];
    EXPECT_EQ(display.caption, "Display");
    ASSERT_EQ(display.fields.size(), 4u);
    EXPECT_EQ(display.fields[0].words, (std::vector<std::string>{"windowed", "borderless", "exclusive"}));
    EXPECT_EQ(display.fields[2].words.front(), "none");
    EXPECT_EQ(display.fields[2].words.back(), "F24");
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(window->values, (dialogs::FieldValues{{"windowed", "0", "F12", "yes"}}));

    Open("[display]\nmode = EXCLUSIVE\nscreen = hdmi\nscreenshot_key = F2\npacing = 0\n");
    EXPECT_EQ(window->values, (dialogs::FieldValues{{"exclusive", "hdmi", "F2", "no"}}));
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
    EXPECT_EQ(folder.Read("lumdrv.ini"),
              "# cabinet\n[display]\nscreen = DP-2\nunknown = kept\nmode = borderless\nscreenshot_key = F11\n"
              "pacing = no\n[controls]\nx = 1\n");
    EXPECT_EQ(file.Find("display", "mode")->text, "borderless");  // the program's copy follows
}

TEST_F(FrmMoreSettingsTest, DefaultsAreNotAddedToTheFile) {
    Open("[display]\n");
    window->events.save();
    EXPECT_EQ(folder.Read("lumdrv.ini"), "[display]\n");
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
    EXPECT_EQ(window->messages[0], "\"Mode:\" must be windowed or borderless or exclusive.");
    EXPECT_TRUE(window->shown);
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
