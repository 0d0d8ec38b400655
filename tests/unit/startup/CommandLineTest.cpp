#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "config/DisplaySettings.h"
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

    // Options come before or after the machine; "-h" is the help, which wins over the version.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--version", "--help", "roms/x.zip"},
                                                                       {"-h"},
                                                                       {"roms/x.zip", "-h"},
                                                                       {"-cfg", "--help"},
                                                                       {"Speedway", "--version", "--help"}}) {
        Answer answer = AnswerFor(arguments);
        EXPECT_EQ(answer.status, 0) << arguments.back();
        EXPECT_EQ(answer.out, help.out) << arguments.back();
    }
    EXPECT_EQ(AnswerFor({"Speedway", "--version"}).out, version.out);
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
             {{"lumdrv", "--bad"}, "lumdrv: unknown option '--bad'\n"},
             // Options that do not go together.
             {{"--fullscreen", "--windowed"}, "lumdrv: options '--fullscreen' and '--windowed' cannot go together\n"},
             {{"--windowed", "x", "--fullscreen"}, "lumdrv: options '--windowed' and '--fullscreen' cannot go together\n"},
             {{"--json"}, "lumdrv: option '--json' needs --check or --audits\n"},
             {{"x", "--json", "--new"}, "lumdrv: option '--json' needs --check or --audits\n"},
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
             {{"-cfg", "--windowed"}, "-cfg"},
             {{"-cfg", "more"}, "-cfg more"},  // not the switch: a machine's name, as it always was
             {{"roms/Speedway.zip"}, "roms/speedway.zip"},
             {{"/home/me/My", "Roms/x.zip"}, "/home/me/my roms/x.zip"},
             {{"/home/me/My", "--fullscreen", "Roms/x.zip"}, "/home/me/my roms/x.zip"},
             {{"Speedway", "--screen=1"}, "speedway"},
             {{"-hx"}, "-hx"},
             {{"-"}, "-"},
         }) {
        auto command = MainModule::ReadCommandLine(c.arguments);
        EXPECT_EQ(MainModule::CommandText(command.machineArguments), c.commandText);
        std::ostringstream out, err;
        EXPECT_FALSE(MainModule::AnswerAtOnce(command, out, err)) << c.commandText;
        EXPECT_EQ(out.str() + err.str(), "");
    }
    auto command = MainModule::ReadCommandLine({"roms/x.zip", "-h"});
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

    auto file = config::IniFile::Parse("[display]\nmode = exclusive\nscreen = 0\n", "lumdrv.ini");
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
    // The same option twice is not a conflict; two options for one setting are.
    EXPECT_EQ(MainModule::ReadCommandLine({"--windowed", "x", "--windowed"}, options).error, "");
    const std::vector<MainModule::CommandOption> both = {
        {"--windowed", "", "a window", "display", "mode", "windowed"},
        {"--mode", "M", "the mode", "display", "mode"},
    };
    EXPECT_EQ(MainModule::ReadCommandLine({"--mode=exclusive", "--windowed"}, both).error,
              "options '--mode' and '--windowed' cannot go together");
}

TEST(CommandLine, AFurtherScreensOptionTurnsItsWindowOnForThisRun) {
    for (const std::string section : {"backglass", "marquee"}) {
        auto command = MainModule::ReadCommandLine({"--" + section + "-screen=HDMI", "lumdrv"});
        EXPECT_EQ(command.error, "") << section;
        auto file = config::IniFile::Parse("[" + section + "]\noutput = off\nscreen = 0\n", "lumdrv.ini");
        MainModule::ApplyForThisRun(command, file);
        const config::DisplaySettings display = config::ReadDisplaySettings(file);
        const config::PanelSettings& panel = section == "backglass" ? display.backglass : display.marquee;
        const config::PanelSettings& other = section == "backglass" ? display.marquee : display.backglass;
        EXPECT_EQ(panel.output, config::PanelOutput::Window) << section;
        EXPECT_EQ(panel.screen, "HDMI") << section;
        EXPECT_EQ(other.output, config::PanelOutput::Off) << section;
        EXPECT_EQ(file.Find(section, "output")->origin, "--" + section + "-screen=HDMI");
    }
}
