#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "config/ExtraSettings.h"
#include "config/OperatorSettings.h"

namespace {

config::OperatorSettings Read(const std::string& text, std::string* warnings = nullptr) {
    std::ostringstream out;
    auto file = config::IniFile::Parse(text, "lumdrv.ini");
    config::ReportProblems(file, out);
    if (warnings) *warnings = out.str();
    return config::ReadSettings(file, config::kOperatorKeys);
}

}  // namespace

TEST(OperatorSettings, WithoutKeysARideCostsOneCoinAndTheMusicIsNeverQuieter) {
    std::string warnings;
    const auto s = Read("[cabinet]\nfree_play = yes\n", &warnings);
    EXPECT_EQ(warnings, "lumdrv.ini:2: [cabinet] has no key \"free_play\" (its keys are input_without_focus and "
                        "hold_to_exit); it is ignored.\n");
    EXPECT_FALSE(s.freePlay);
    EXPECT_EQ(s.coinsPerRide, 1);
    EXPECT_EQ(s.attractVolume, 100);
    EXPECT_TRUE(s.quietHours.Empty());
    EXPECT_EQ(s.serviceKey, 0x71);  // F2
}

TEST(OperatorSettings, EachValueAtItsLimitsAndOnePast) {
    struct Case {
        const char* line;
        bool good;
    };
    for (const Case& c : std::vector<Case>{
             {"coins_per_ride = 1", true}, {"coins_per_ride = 9", true},
             {"coins_per_ride = 0", false}, {"coins_per_ride = 10", false},
             {"attract_volume = 0", true}, {"attract_volume = 100", true},
             {"attract_volume = -1", false}, {"attract_volume = 101", false},
             {"quiet_hours = 00:00-23:59", true}, {"quiet_hours = 23:59-00:00", true},
             {"quiet_hours = 24:00-08:00", false}, {"quiet_hours = 22:00-08:60", false},
             {"quiet_hours = 22:00-22:00", false}, {"quiet_hours = 22:00", false},
             {"quiet_hours = 22-08", false}, {"quiet_hours = 22:00-8:00 pm", false},
             {"service_key = F1", true}, {"service_key = none", true}, {"service_key = F25", false},
             {"free_play = maybe", false},
         }) {
        std::string warnings;
        Read(std::string("[operator]\n") + c.line + "\n", &warnings);
        if (c.good) {
            EXPECT_EQ(warnings, "") << c.line;
        } else {
            EXPECT_EQ(warnings.rfind("lumdrv.ini:2: [operator] ", 0), 0u) << c.line << ": " << warnings;
            EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
        }
    }
}

TEST(OperatorSettings, EveryKeyIsReadAndABadOneKeepsItsDefault) {
    const auto s = Read("[Operator]\nfree_play = yes\ncoins_per_ride = 3\nattract_volume = 40\n"
                        "quiet_hours = 22:30-07:05\nservice_key = F9\n");
    EXPECT_TRUE(s.freePlay);
    EXPECT_EQ(s.coinsPerRide, 3);
    EXPECT_EQ(s.attractVolume, 40);
    EXPECT_EQ(s.quietHours, (config::QuietHours{22 * 60 + 30, 7 * 60 + 5}));
    EXPECT_EQ(s.serviceKey, 0x78);
    EXPECT_EQ(Read("[operator]\ncoins_per_ride = 10\n").coinsPerRide, 1);
    EXPECT_TRUE(Read("[operator]\nquiet_hours = 25:00-01:00\n").quietHours.Empty());
}

TEST(OperatorSettings, WrittenBackAsRead) {
    auto file = config::IniFile::Parse("[operator]\n# party\nfree_play = yes\n", "lumdrv.ini");
    auto settings = config::ReadSettings(file, config::kOperatorKeys);
    settings.quietHours = {23 * 60, 6 * 60 + 30};
    settings.coinsPerRide = 2;
    config::WriteSettings(file, config::kOperatorKeys, settings, {"free_play", "coins_per_ride", "quiet_hours"});
    EXPECT_EQ(file.Text(), "[operator]\n# party\nfree_play = yes\n# The coins a ride costs: a whole number from 1 to 9; "
                           "default 1.\ncoins_per_ride = 2\n# The hours in which attract mode plays no music: empty or "
                           "a span such as 22:00-08:00; default empty.\nquiet_hours = 23:00-06:30\n");
}

TEST(OperatorSettings, QuietHoursAtTheirEdges) {
    struct Case {
        config::QuietHours hours;
        int minute;
        bool quiet;
    };
    const config::QuietHours night{22 * 60, 8 * 60}, afternoon{13 * 60, 15 * 60};
    for (const Case& c : std::vector<Case>{
             {night, 22 * 60 - 1, false}, {night, 22 * 60, true}, {night, 23 * 60 + 59, true}, {night, 0, true},
             {night, 8 * 60 - 1, true}, {night, 8 * 60, false}, {night, 12 * 60, false},
             {afternoon, 13 * 60 - 1, false}, {afternoon, 13 * 60, true}, {afternoon, 15 * 60 - 1, true},
             {afternoon, 15 * 60, false}, {afternoon, 0, false},
             {config::QuietHours{}, 0, false}, {config::QuietHours{}, 12 * 60, false},
         })
        EXPECT_EQ(c.hours.Contains(c.minute), c.quiet) << config::QuietHoursText(c.hours) << " at minute " << c.minute;
}
