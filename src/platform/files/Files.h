#pragma once
// The file system as the game sees it: the program folder, and Windows-style paths below it
// ("\models\lumdrv\Wheel\Wheel.x") resolved without regard to letter case, "\" and "/" alike.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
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

// The most bytes of a text file the program reads: its settings files and the controller database.
constexpr size_t kMaxTextFileBytes = 1024 * 1024;

// A text file as read: its bytes, or why there are none (empty when the file is simply not there).
struct TextFile {
    std::optional<std::string> text;
    std::string problem;
};

// The one way the program reads a text file: a regular file only (a pipe or a device is never waited on),
// read once, at most maxBytes; a larger file is not read at all.
TextFile ReadTextFile(const std::string& path, size_t maxBytes = kMaxTextFileBytes);

// The text lines of a file read by ReadTextFile: a line ends at CR LF, a lone CR or LF; the terminator is
// not part of it. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path, size_t maxBytes = kMaxTextFileBytes);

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

// Makes the folder and the folders above it; false when it cannot. The folders made are added to `made`
// (when given), outermost first.
bool MakeFolders(const std::string& path, std::vector<std::string>* made = nullptr);

// True when anything has the name: a file, a folder, a symbolic link (even one that leads nowhere).
bool NameTaken(const std::string& path);

// Writes the file through a temporary file in the same folder, renamed over the old one, so a failure
// never leaves a truncated file. Only a regular file is replaced: a symbolic link or anything else at the
// path is left as it is and the write fails. Returns the system's description of the failure (naming the
// file), or nothing on success.
std::optional<std::string> WriteFileSafely(const std::string& path, const std::string& contents);

// Writes a file that is not there yet, through a temporary file in the same folder, so that the file
// appears whole or not at all. Whatever is at the path already (a file, a folder, a symbolic link, even
// one that leads nowhere) is left as it is and gives std::errc::file_exists.
std::error_code WriteNewFile(const std::string& path, const std::string& contents);

// The regular files below the folder, at any depth, as paths that begin with `folder`. Links to folders are
// not followed and folders that cannot be read are passed over; the walk stops after maxEntries entries
// (files and folders), with `complete` false.
struct FileList {
    std::vector<std::string> paths;
    bool complete = true;
};
FileList ListFiles(const std::string& folder, size_t maxEntries);

}  // namespace files
