#pragma once
// The file system as the game sees it: the program folder, and Windows-style paths below it
// ("\models\lumdrv\Wheel\Wheel.x") resolved without regard to letter case, "\" and "/" alike.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace files {

// The folder that holds the executable, without a trailing separator.
std::string ProgramFolder();
// Points the program folder elsewhere (tests, and a program folder found by other means).
void SetProgramFolder(const std::string& folder);
// A path below the program folder, written as the system writes it: InProgramFolder("\\graphics\\coin.png").
std::string InProgramFolder(const std::string& relativePath);

// The path on disk for a path written with "\" or "/": each component that exists under another letter
// case is found by that name; components that do not exist are kept as written. A trailing separator stays.
std::string Resolve(const std::string& path);

// True for a regular file (not a folder), after resolving.
bool FileExists(const std::string& path);
// True for a folder, after resolving.
bool FolderExists(const std::string& path);
// True when a file or folder of that name exists, after resolving.
bool EntryExists(const std::string& path);
// True when the path, after resolving and with "." , ".." and symbolic links followed, lies inside the folder.
bool IsInsideFolder(const std::string& path, const std::string& folder);

// The text lines of a file: a line ends at CR LF, a lone CR or LF; the terminator is not part of it.
// Nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

// Up to maxBytes from the start of the file; nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadFirstBytes(const std::string& path, size_t maxBytes);

// The size in bytes of a regular file, after resolving; nothing when there is none.
std::optional<uint64_t> FileSize(const std::string& path);

// The whole file; nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);

// True when this user may create and replace files in the folder.
bool FolderWritable(const std::string& path);

// The user's own folder for the program's settings: $XDG_CONFIG_HOME/lumdrv, by default ~/.config/lumdrv.
std::string UserConfigFolder();

// The user's own folder for machines: $XDG_DATA_HOME/lumdrv, by default ~/.local/share/lumdrv.
std::string UserDataFolder();

// The user's own folder for what the program keeps between runs: $XDG_STATE_HOME/lumdrv, by default
// ~/.local/state/lumdrv.
std::string UserStateFolder();

// Where screenshots go: the lumdrv folder in the user's pictures folder ($XDG_PICTURES_DIR, from the
// environment or from the user's user-dirs.dirs) when there is one, else "screenshots" in UserDataFolder.
std::string ScreenshotFolder();

// Makes the folder and the folders above it; false when it cannot.
bool MakeFolders(const std::string& path);

// Writes the file through a temporary file in the same folder, renamed over the old one, so a failure
// never leaves a truncated file. Returns the system's description of the failure, or nothing on success.
std::optional<std::string> WriteFileSafely(const std::string& path, const std::string& contents);

}  // namespace files
