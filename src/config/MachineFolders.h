#pragma once
// Where a machine's files are looked for: the user's own machines folder (files::UserDataFolder), then the
// program folder. Both hold the same sub-folders (models\, graphics\, music\, "sound fx\"), so a machine the
// user adds, or one file of it, takes the place of the same file below the program folder.

#include <cstddef>
#include <string>
#include <vector>

namespace machine_files {

// The most files and folders a walk through one machine's folder looks at: far more than a machine has.
constexpr size_t kMaxMachineEntries = 10000;

// Which of the machine folders a path lies in.
enum class Place { UserFolder, ProgramFolder, Neither };

// A path below the machine folders, written as the system writes it ("\\models\\lumdrv\\sign\\sign.x"): in
// the user's folder when a file or folder of that name is there, else in the program folder (also when it
// is in neither).
std::string InMachineFolders(const std::string& relativePath);

// The names of the machines installed: the folders in the user's models folder, then those of the program
// folder's (the built-in machine among them) that the user's do not already name in some letter case;
// sorted, at most kMaxMachineEntries.
std::vector<std::string> InstalledMachines();

// Where a machine of that name was looked for and not found, as one line's text: "no machine \"x\" in
// USER/models or PROGRAM/models".
std::string NoSuchMachineText(const std::string& gameName);

// The machine folder the path lies in, with "." , ".." and symbolic links followed: a name leading out of
// both (a texture named "..\..\x", a link to elsewhere) lies in neither.
Place PlaceOf(const std::string& path);

}  // namespace machine_files
