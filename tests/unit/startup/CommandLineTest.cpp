#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "startup/CommandLine.h"
#include "startup/GameName.h"
#include "support/TempProgramFolder.h"

namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

Answer AnswerFor(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    auto status = MainModule::AnswerAtOnce(MainModule::ReadCommandLine(arguments), out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(CommandLine, HelpAndVersionGoToStandardOutputWithStatusZero) {
    TempProgramFolder folder("help");
    Answer help = AnswerFor({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: lumdrv [OPTION]... [MACHINE]\n", 0), 0u) << help.out;
    for (const auto& option : MainModule::CommandOptions())
        EXPECT_NE(help.out.find("  " + std::string(option.name)), std::string::npos) << option.name;
    // Where the settings are, and the keys.
    EXPECT_NE(help.out.find(folder.Path().string() + "/lumdrv.cfg\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find(folder.Path().string() + "/lumdrv.ini\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Escape         quit"), std::string::npos);

    Answer version = AnswerFor({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("Lumen Drive [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
    EXPECT_EQ(version.err, "");

    // Options come before the machine; the help wins over the version.
    EXPECT_EQ(AnswerFor({"--version", "--help", "roms/x.zip"}).out, help.out);
}

TEST(CommandLine, AWrongOptionIsNamedWithTheUsageAndStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* firstLine;
    };
    for (const Case& c : std::vector<Case>{
             {{"--fullscren"}, "lumdrv: unknown option '--fullscren'\n"},
             {{"--HELP"}, "lumdrv: unknown option '--HELP'\n"},
             {{"--"}, "lumdrv: unknown option '--'\n"},
             {{"--nosuch=3", "lumdrv"}, "lumdrv: unknown option '--nosuch'\n"},
             {{"--help=yes"}, "lumdrv: option '--help' takes no value\n"},
             {{"--version", "--bad"}, "lumdrv: unknown option '--bad'\n"},
         }) {
        Answer answer = AnswerFor(c.arguments);
        EXPECT_EQ(answer.status, 2) << c.firstLine;
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, std::string(c.firstLine) +
                                  "Usage: lumdrv [OPTION]... [MACHINE]\n"
                                  "       lumdrv -cfg\n"
                                  "Try 'lumdrv --help' for more.\n");
    }
}

TEST(CommandLine, MachineArgumentsAreReadAsBefore) {
    struct Case {
        std::vector<std::string> arguments;
        const char* commandText;
    };
    for (const Case& c : std::vector<Case>{
             {{}, ""},
             {{"-cfg"}, "-cfg"},
             {{"-CFG"}, "-cfg"},
             {{"-cfg", "--help"}, "-cfg --help"},  // after the machine, nothing is an option
             {{"roms/Speedway.zip"}, "roms/speedway.zip"},
             {{"/home/me/My", "Roms/x.zip"}, "/home/me/my roms/x.zip"},
             {{"-h"}, "-h"},
             {{"Speedway", "--version"}, "speedway --version"},
         }) {
        auto command = MainModule::ReadCommandLine(c.arguments);
        EXPECT_EQ(MainModule::CommandText(command.machineArguments), c.commandText);
        std::ostringstream out, err;
        EXPECT_FALSE(MainModule::AnswerAtOnce(command, out, err)) << c.commandText;
        EXPECT_EQ(out.str() + err.str(), "");
    }
    auto command = MainModule::ReadCommandLine({"--help", "roms/x.zip"});
    EXPECT_TRUE(command.Has("--help"));
    EXPECT_FALSE(command.Has("--version"));
    EXPECT_EQ(command.machineArguments, "roms/x.zip");
}

TEST(CommandLine, OptionsForSettingsSetThemForThisRun) {
    // Options of the kinds the features add: a switch with a fixed value and an option with its own value.
    const std::vector<MainModule::CommandOption> options = {
        {"--windowed", "", "a window", "display", "mode", "windowed"},
        {"--screen", "N", "the screen", "display", "screen"},
        {"--check", "", "check the machine"},
    };
    auto command = MainModule::ReadCommandLine({"--check", "--screen=2", "--windowed", "--screen=1", "roms/x.zip"}, options);
    EXPECT_EQ(command.error, "");
    EXPECT_TRUE(command.Has("--check"));
    EXPECT_TRUE(command.Has("--screen"));
    EXPECT_EQ(command.machineArguments, "roms/x.zip");

    std::ostringstream ignored;
    auto file = config::IniFile::Parse("[display]\nmode = exclusive\nscreen = 0\n", "lumdrv.ini", ignored);
    const std::string written = file.Text();
    MainModule::ApplyForThisRun(command, file);
    EXPECT_EQ(file.Find("display", "mode")->text, "windowed");
    EXPECT_EQ(file.Find("display", "mode")->origin, "--windowed");
    EXPECT_EQ(file.Find("display", "screen")->text, "1");  // the last one given
    EXPECT_EQ(file.Find("display", "screen")->origin, "--screen=1");
    EXPECT_EQ(file.Text(), written);

    EXPECT_EQ(MainModule::ReadCommandLine({"--screen"}, options).error, "option '--screen' needs a value: --screen=N");
    EXPECT_EQ(MainModule::ReadCommandLine({"--windowed=no"}, options).error, "option '--windowed' takes no value");
    EXPECT_EQ(MainModule::ReadCommandLine({"--screen=", "x"}, options).error, "");  // an empty value is the file's to judge
}
