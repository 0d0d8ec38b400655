#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/GameName.h"

TEST(GameName, CommandTextIsLowerCasedAndTrimmed) {
    EXPECT_EQ(MainModule::CommandText("  -CFG "), "-cfg");
    EXPECT_EQ(MainModule::CommandText("-cfg extra"), "-cfg extra");
    EXPECT_EQ(MainModule::CommandText(""), "");
}

TEST(GameName, TakesTheLastPathPieceUpToItsFirstFullStop) {
    struct Case {
        const char* arguments;
        const char* name;
    };
    for (auto c : std::vector<Case>{{"C:\\Roms\\FooBar.ZIP", "foobar"},
                                    {"foo.bar.zip", "foo"},
                                    {"foo", "foo"},
                                    {"c:\\roms\\", "lumdrv"},
                                    {"\"c:\\x\\foo.zip\"", "foo"},
                                    {"", "lumdrv"},
                                    {"   ", "lumdrv"},
                                    {"-cfg more", "-cfg more"},
                                    {"/home/me/roms/Speedway.zip", "speedway"},
                                    {"roms/Mixed\\Path.x", "path"},
                                    {"/home/me/roms/", "lumdrv"},
                                    {".hidden", "lumdrv"},
                                    {"C:\\My Games\\ My Machine .zip", "my machine"}}) {
        EXPECT_EQ(MainModule::GameNameFromCommand(MainModule::CommandText(c.arguments)), c.name) << c.arguments;
    }
}

TEST(GameName, ANewMachineTakesOnlyAPlainNameOfAtMostSixtyFourBytes) {
    struct Case {
        std::string name;
        bool plain;
    };
    for (const Case& c : std::vector<Case>{{std::string(64, 'a'), true},
                                           {std::string(65, 'a'), false},
                                           {"speedway-2_b", true},
                                           {"Speedway9", true},
                                           {"0day", true},
                                           {"_x", true},
                                           {"", false},
                                           {"-cfg", false},
                                           {"-", false},
                                           {".hidden", false},
                                           {"my.machine", false},
                                           {"a b", false},
                                           {"a/b", false},
                                           {"a\\b", false},
                                           {"..", false},
                                           {"line\nbreak", false},
                                           {"tab\there", false},
                                           {"bell\x07", false},
                                           {"caf\xc3\xa9", false}}) {
        EXPECT_EQ(MainModule::IsPlainMachineName(c.name), c.plain) << c.name;
    }
}
