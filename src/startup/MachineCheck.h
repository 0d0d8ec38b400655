#pragma once
// "--check": what the game would make of a machine's files, found and read by the game's own rules and
// loaders, without opening a window.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace MainModule {

struct CheckedFile {
    std::string role;   // "cabinet mesh", "cabinet texture", "backglass frame 07", "music", ...
    std::string path;   // on disk; empty when found nowhere
    std::string place;  // "user folder", "program folder", "built-in machine" or "missing"
    std::string about;  // what it is: triangles and materials, picture size, sound length
};

struct MachineProblem {
    std::string path;
    std::optional<int> errorNumber;  // the error the game reports; none for what the game passes over
    std::string text;
    bool stopsTheGame = false;
    int line = 0, column = 0;  // where in a text file reading stopped (a .x syntax error); 0 when not known
};

struct MachineReport {
    std::string machine;
    std::vector<CheckedFile> files;
    std::vector<MachineProblem> problems;
    bool Plays() const;
};

// Checks the machine `gameName` with textures limited to `maxTexSize` (the texture quality setting). Paths
// are written with "/"; a missing file is named where the game looks for it first. A machine the models
// folders have no entry for is one problem that stops the game, as the game ends at once.
MachineReport CheckMachine(const std::string& gameName, double maxTexSize);

// One line per file, then one per problem, then the verdict.
void PrintReport(const MachineReport& report, std::ostream& out);
void PrintReportJson(const MachineReport& report, std::ostream& out);

}  // namespace MainModule
