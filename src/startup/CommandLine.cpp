#include "startup/CommandLine.h"

#include <algorithm>

#include "config/Audits.h"
#include "config/ConfigFile.h"
#include "platform/files/Files.h"
#include "platform/text/OutsideText.h"

namespace MainModule {
namespace {

const std::vector<CommandOption> kOptions = {
    {"--help", "", "show this help and end (-h too)"},
    {"--version", "", "show the program's name and version and end"},
    {"--fullscreen", "", "fill the screen without a frame, in the desktop's mode", "display", "mode", "borderless"},
    {"--windowed", "", "play in a window", "display", "mode", "windowed"},
    {"--screen", "N", "play on screen N (a number from 0, a part of the screen's name, or its size and place as 1920x1080+1920+0)", "display", "screen"},
    {"--backglass-screen", "N", "show the backglass in a window of its own on screen N", "backglass", "screen", {}, {},
     "output", "window"},
    {"--marquee-screen", "N", "show the marquee (the sign's picture) in a window of its own on screen N", "marquee",
     "screen", {}, {}, "output", "window"},
    {"--screens", "", "list the screens (number, name, size and place) and show each one's number on it for three seconds"},
    {"--check", "", "check MACHINE's files as the game would load them, without playing; status 0 when it plays"},
    {"--json", "", "with --check or --audits: print as JSON", "", "", "", {"--check", "--audits"}},
    {"--new", "", "copy the built-in machine into your machines folder as MACHINE, ready to edit"},
    {"--audits", "", "show the coins, rides and times counted for MACHINE (without one: for every machine)"},
    {"--frontend", "", "NAME [FOLDER]: list every machine in the front-end NAME (see Front-ends below)"},
};

const CommandOption* FindOption(const std::vector<CommandOption>& options, std::string_view name) {
    auto option = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.name == name; });
    return option == options.end() ? nullptr : &*option;
}

std::string OptionWithArgument(const CommandOption& option) {
    return std::string(option.name) + (option.argument.empty() ? "" : "=" + std::string(option.argument));
}

bool IsOption(const std::string& argument) { return argument.rfind("--", 0) == 0 || argument == "-h"; }

// What is wrong with one option as written, or nothing.
std::string OptionError(const CommandOption* option, const std::string& name, bool hasValue) {
    if (!option) return "unknown option '" + text::Quoted(name) + "'";
    if (option->argument.empty() && hasValue) return "option '" + name + "' takes no value";
    if (!option->argument.empty() && !hasValue)
        return "option '" + name + "' needs a value: " + OptionWithArgument(*option);
    return "";
}

// What is wrong with the options given together, or nothing: two that set the same setting, one given
// without the option it needs.
std::string CombinationError(const CommandLine& command, const std::vector<CommandOption>& options) {
    for (size_t i = 0; i < command.settings.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const auto& a = command.settings[j];
            const auto& b = command.settings[i];
            const std::string nameA = a.option.substr(0, a.option.find('='));
            const std::string nameB = b.option.substr(0, b.option.find('='));
            if (a.section == b.section && a.key == b.key && nameA != nameB)
                return "options '" + nameA + "' and '" + nameB + "' cannot go together";
        }
    for (const std::string& name : command.given) {
        const CommandOption* option = FindOption(options, name);
        const auto given = [&](std::string_view other) { return command.Has(other); };
        if (option->needs.empty() || std::any_of(option->needs.begin(), option->needs.end(), given)) continue;
        std::string needed;
        for (const auto& other : option->needs) needed += (needed.empty() ? "" : " or ") + std::string(other);
        return "option '" + name + "' needs " + needed;
    }
    return "";
}

std::string UsageText() {
    return "Usage: lumdrv [OPTION]... [MACHINE]\n"
           "       lumdrv -cfg\n"
           "Try 'lumdrv --help' for more.\n";
}

std::string HelpText() {
    std::string text =
        "Usage: lumdrv [OPTION]... [MACHINE]\n"
        "       lumdrv -cfg\n"
        "       lumdrv --frontend es-de|pegasus|attract-mode [FOLDER]\n"
        "Plays a coin-operated electro-mechanical driving machine of the 1960s in 3D. MACHINE is a name,\n"
        "or a path such as roms/name.zip whose file name up to its first \".\" is the name; without one,\n"
        "the built-in machine \"lumdrv\" plays. \"-cfg\" opens the settings dialog instead.\n"
        "\nOptions (before or after the machine):\n";
    size_t width = 0;
    for (const auto& option : kOptions) width = std::max(width, OptionWithArgument(option).size());
    for (const auto& option : kOptions) {
        const std::string name = OptionWithArgument(option);
        text += "  " + name + std::string(width - name.size() + 2, ' ') + std::string(option.help) + "\n";
    }
    text +=
        "\nKeys (the defaults; the settings dialog changes them):\n"
        "  5              insert a coin\n"
        "  1              start the ride\n"
        "  Left, Right    steer (the mouse steers too)\n"
        "  V              change the view during a ride\n"
        "  Escape         quit\n"
        "  Alt+Enter      switch between the window and fullscreen (unless a binding uses Enter)\n"
        "  F12            save a screenshot (the more settings file changes the key)\n"
        "  F2             the service screen: the counts and the operator settings (the same)\n"
        "\nGamepads (without set-up; wheels and sticks are bound in the more settings file):\n"
        "  Back           insert a coin\n"
        "  Start          start the ride\n"
        "  left stick     steer (the d-pad too)\n"
        "  Y              change the view during a ride\n"
        "  Back + Start   held for two seconds: quit\n"
        "\nFiles:\n"
        "  settings       " + files::Resolve(config::ConfigPath()) + "\n"
        "  more settings  " + files::Resolve(config::ExtraSettingsPath()) + "\n"
        "  audits         " + config::AuditsPath() + "\n"
        "  machines       " + files::UserDataFolder() + "/models/NAME/, then\n"
        "                 " + files::ProgramFolder() + "/models/NAME/, each with graphics/, music/ and \"sound fx/\"\n"
        "\nFront-ends: --frontend writes the entry, the list of the machines that play (each started with\n"
        "--fullscreen through a small launch file) and their pictures (attract mode, logo, loading picture) into\n"
        "the front-end's folder; without FOLDER its usual one:\n"
        "  es-de          ~/ES-DE (custom_systems/es_systems.xml gains the system; ROMs/lumdrv, gamelists/lumdrv,\n"
        "                 downloaded_media/lumdrv)\n"
        "  pegasus        $XDG_CONFIG_HOME/pegasus-frontend, by default ~/.config/pegasus-frontend (game_dirs.txt\n"
        "                 gains the folder lumdrv with metadata.pegasus.txt)\n"
        "  attract-mode   ~/.attract (emulators/lumdrv.cfg, romlists/lumdrv.txt, the folder lumdrv)\n"
        "\nExit status: 0 when the player quits (or --check finds that the machine plays), 1 when the machine cannot\n"
        "run or a file for a front-end could not be written, 2 for a wrong option or options that do not go together.\n";
    return text;
}

std::string VersionText() { return "Lumen Drive " LUMDRV_VERSION "\n"; }

}  // namespace

const std::vector<CommandOption>& CommandOptions() { return kOptions; }

bool CommandLine::Has(std::string_view option) const {
    return std::find(given.begin(), given.end(), option) != given.end();
}

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const std::vector<CommandOption>& options) {
    CommandLine command;
    std::vector<std::string> machine;
    for (const std::string& argument : arguments) {
        if (!IsOption(argument)) {
            machine.push_back(argument);
            continue;
        }
        const size_t equals = argument.find('=');
        const std::string name = argument == "-h" ? "--help" : argument.substr(0, equals);
        const CommandOption* option = FindOption(options, name);
        command.error = OptionError(option, name, equals != std::string::npos);
        if (!command.error.empty()) return command;
        command.given.push_back(name);
        if (!option->key.empty()) {
            const std::string value = option->value.empty() ? argument.substr(equals + 1) : std::string(option->value);
            command.settings.push_back({std::string(option->section), std::string(option->key), value, text::Quoted(argument)});
            if (!option->alsoKey.empty())
                command.settings.push_back(
                    {std::string(option->section), std::string(option->alsoKey), std::string(option->alsoValue), text::Quoted(argument)});
        }
    }
    command.error = CombinationError(command, options);
    for (size_t i = 0; i < machine.size(); ++i) command.machineArguments += (i ? " " : "") + machine[i];
    return command;
}

void ApplyForThisRun(const CommandLine& command, config::IniFile& file) {
    for (const auto& setting : command.settings) file.SetForThisRun(setting.section, setting.key, setting.value, setting.option);
}

std::optional<int> AnswerAtOnce(const CommandLine& command, std::ostream& out, std::ostream& err) {
    if (!command.error.empty()) {
        err << "lumdrv: " << command.error << "\n" << UsageText();
        return 2;
    }
    if (command.Has("--help")) {
        out << HelpText();
        return 0;
    }
    if (command.Has("--version")) {
        out << VersionText();
        return 0;
    }
    return std::nullopt;
}

}  // namespace MainModule
