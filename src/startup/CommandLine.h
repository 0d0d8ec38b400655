#pragma once
// The command line: options, each "--name" or "--name=value" ("-h" stands for "--help"), before or after the
// machine's name or a launcher's path, which is read as it always was ("-cfg" opens the settings dialog;
// see GameName.h).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "config/IniFile.h"

namespace MainModule {

// One option the program knows. An option with an argument is written "--name=argument". An option that
// stands for a lumdrv.ini key sets it for this run only: to `value`, or to its own argument when `value`
// is empty.
struct CommandOption {
    std::string_view name;      // "--version"
    std::string_view argument;  // the argument's name in the help ("N"); empty when the option takes none
    std::string_view help;
    std::string_view section = {};
    std::string_view key = {};
    std::string_view value = {};
    std::vector<std::string_view> needs = {};  // other options this one is given only with (any one of them)
    // A second key of the same section the option sets, to its own value (empty: none).
    std::string_view alsoKey = {};
    std::string_view alsoValue = {};
};

// The options, in the order the help lists them.
const std::vector<CommandOption>& CommandOptions();

struct CommandLine {
    struct Setting {
        std::string section, key, value, option;
    };
    std::vector<std::string> given;  // the names of the options given
    std::vector<Setting> settings;   // the lumdrv.ini values they give for this run
    std::string machineArguments;    // the arguments that are not options, joined by blanks
    std::string error;               // what is wrong with the first option that is wrong, or with two together
    bool Has(std::string_view option) const;
};

// Reads the options (of `options`: the program's own, unless a test gives others) and the machine's arguments.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments,
                            const std::vector<CommandOption>& options = CommandOptions());

// Puts the options' settings into the extra settings, for this run only.
void ApplyForThisRun(const CommandLine& command, config::IniFile& file);

// Answers the command lines that end at once, with the exit status: the help or the version on `out`
// (status 0); a wrong option, or two that do not go together, named on `err` with the usage (status 2).
// Nothing for every other command line.
std::optional<int> AnswerAtOnce(const CommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace MainModule
