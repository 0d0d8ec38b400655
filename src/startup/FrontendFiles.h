#pragma once
// What a front-end reads to list the machines and start them: where each of its files and pictures goes in
// its folder, and the text of its files. Every front-end starts a machine through a small launch file named
// after it, which the program is given as a launcher's path (see GameName.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MainModule {

enum class Frontend { EsDe, Pegasus, AttractMode };

// The front-end of a name given on the command line ("es-de", "pegasus", "attract-mode"); none for another.
std::optional<Frontend> FrontendNamed(std::string_view name);

// The folder a front-end keeps its settings in for this user: ~/ES-DE, ~/.config/pegasus-frontend (under
// $XDG_CONFIG_HOME when set), ~/.attract.
std::string DefaultFrontendFolder(Frontend frontend);

// A machine as the front-ends list it: its folder's name and the title shown.
struct ListedMachine {
    std::string name;
    std::string title;
};

// The pictures a front-end shows beside a game.
enum class Picture { Screenshot, Marquee, Title };
inline constexpr Picture kPictures[] = {Picture::Screenshot, Picture::Marquee, Picture::Title};

// The launch file of a machine, in the front-end's folder.
std::string LaunchFilePath(Frontend frontend, const std::string& folder, const std::string& name);
// What a launch file holds.
std::string LaunchFileText(const std::string& name);
// Where a machine's picture goes (a PNG file), in the front-end's folder.
std::string PicturePath(Frontend frontend, const std::string& folder, const std::string& name, Picture picture);

// A text file to write: its path and its whole text. `merged` files are the front-end's own, shared with
// other games: their text is the old text with this program's part put in (see MergeInto).
struct FrontendFile {
    std::string path;
    std::string text;
    bool merged = false;
};

// The text files that list the machines and start them with `program` (the executable's path) in fullscreen.
std::vector<FrontendFile> FrontendFiles(Frontend frontend, const std::string& folder, const std::string& program,
                                        const std::vector<ListedMachine>& machines);

// A shared file's text with this program's part put in: ES-DE's custom systems get the machines' system
// (in place of one of the same name, else added last), Pegasus's list of game folders the machines' folder
// (unless listed). Nothing when the old text is not such a file, which is then left as it is.
std::optional<std::string> MergeInto(const FrontendFile& file, const std::string& oldText);

// What in a path keeps a front-end from starting the program with it, as a sentence; empty when nothing.
std::string UnquotablePath(Frontend frontend, const std::string& path);

}  // namespace MainModule
