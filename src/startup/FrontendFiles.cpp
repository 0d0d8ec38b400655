#include "startup/FrontendFiles.h"

#include <cstdlib>

#include "config/MachineFiles.h"

namespace MainModule {
namespace {

using machine_files::kDefaultGame;

// The launch files' extension, which the front-ends list by.
const std::string kLaunchExtension = "lumdrv";
const std::string kSystemTitle = "Lumen Drive";

std::string Home() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// Pegasus's folder of this program's games: the metadata file, the launch files and the pictures.
std::string PegasusGameFolder(const std::string& folder) { return folder + "/" + kDefaultGame; }

// The folder of this program's launch files and pictures inside the front-end's folder.
std::string MachinesFolder(Frontend frontend, const std::string& folder) {
    switch (frontend) {
        case Frontend::EsDe: return folder + "/ROMs/" + kDefaultGame;
        case Frontend::Pegasus: return PegasusGameFolder(folder);
        case Frontend::AttractMode: return folder + "/" + kDefaultGame + "/roms";
    }
    return folder;
}

// Pegasus's names of the pictures, in the order of Picture.
const char* const kPegasusAssets[] = {"screenshot", "marquee", "titlescreen"};

std::string LaunchFileName(const std::string& name) { return name + "." + kLaunchExtension; }

std::string XmlText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// The path as one word of a POSIX shell: in double quotes, with the characters they leave special escaped.
std::string ShellWord(const std::string& path) {
    std::string word = "\"";
    for (char c : path) {
        if (c == '"' || c == '\\' || c == '$' || c == '`') word += '\\';
        word += c;
    }
    return word + "\"";
}

// ES-DE: the system's entry in its custom systems, and its game list.
std::string EsDeSystem(const std::string& folder, const std::string& program) {
    return "  <system>\n"
           "    <name>" + kDefaultGame + "</name>\n"
           "    <fullname>" + kSystemTitle + "</fullname>\n"
           "    <path>" + XmlText(MachinesFolder(Frontend::EsDe, folder)) + "</path>\n"
           "    <extension>." + kLaunchExtension + "</extension>\n"
           "    <command label=\"" + kSystemTitle + "\">" + XmlText(ShellWord(program)) + " --fullscreen %ROM%</command>\n"
           "    <platform>arcade</platform>\n"
           "    <theme>arcade</theme>\n"
           "  </system>\n";
}

const std::string kSystemListStart = "<?xml version=\"1.0\"?>\n<systemList>\n";
const std::string kSystemListEnd = "</systemList>";

std::string EsDeGameList(const std::vector<ListedMachine>& machines) {
    std::string text = "<?xml version=\"1.0\"?>\n<gameList>\n";
    for (const auto& machine : machines)
        text += "  <game>\n"
                "    <path>./" + XmlText(LaunchFileName(machine.name)) + "</path>\n"
                "    <name>" + XmlText(machine.title) + "</name>\n"
                "    <players>1</players>\n"
                "  </game>\n";
    return text + "</gameList>\n";
}

// Pegasus: the metadata file beside the launch files, with the pictures as its assets.
std::string PegasusMetadata(const std::string& program, const std::vector<ListedMachine>& machines) {
    std::string text = "# The machines of " + kSystemTitle + ", written by lumdrv --frontend pegasus.\n"
                       "collection: " + kSystemTitle + "\n"
                       "shortname: " + kDefaultGame + "\n"
                       "extension: " + kLaunchExtension + "\n"
                       "launch: \"" + program + "\" --fullscreen \"{file.path}\"\n";
    for (const auto& machine : machines) {
        text += "\ngame: " + machine.title + "\nfile: " + LaunchFileName(machine.name) + "\nplayers: 1\n";
        for (Picture picture : kPictures) {
            const std::string asset = kPegasusAssets[static_cast<int>(picture)];
            text += "assets." + asset + ": media/" + machine.name + "/" + asset + ".png\n";
        }
    }
    return text;
}

// Attract-Mode: the emulator entry, and the romlist of its games.
std::string AttractModeEmulator(const std::string& folder, const std::string& program) {
    const std::string machines = folder + "/" + kDefaultGame;
    return "# Starts the machines of " + kSystemTitle + "; written by lumdrv --frontend attract-mode.\n"
           "executable           " + program + "\n"
           "args                 --fullscreen \"[romfilename]\"\n"
           "rompath              " + MachinesFolder(Frontend::AttractMode, folder) + "\n"
           "romext               ." + kLaunchExtension + "\n"
           "system               " + kSystemTitle + "\n"
           "artwork    marquee         " + machines + "/marquee\n"
           "artwork    snap            " + machines + "/snap\n"
           "artwork    title           " + machines + "/title\n";
}

std::string AttractModeRomlist(const std::vector<ListedMachine>& machines) {
    std::string text =
        "#Name;Title;Emulator;CloneOf;Year;Manufacturer;Category;Players;Rotation;Control;Status;DisplayCount;"
        "DisplayType;AltRomname;AltTitle;Extra;Buttons\n";
    for (const auto& machine : machines)
        text += machine.name + ";" + machine.title + ";" + kDefaultGame + ";;;;Driving;1;0;;;;;;;;\n";
    return text;
}

// ES-DE's custom systems with this program's system in place of one of the same name, or added last.
std::optional<std::string> MergeSystem(const std::string& oldText, const std::string& system) {
    const size_t end = oldText.rfind(kSystemListEnd);
    if (end == std::string::npos || oldText.find("<systemList") == std::string::npos) return std::nullopt;
    const std::string ourName = "<name>" + kDefaultGame + "</name>";
    for (size_t start = oldText.find("<system>"); start != std::string::npos && start < end;
         start = oldText.find("<system>", start + 1)) {
        const size_t close = oldText.find("</system>", start);
        if (close == std::string::npos) return std::nullopt;
        const std::string entry = oldText.substr(start, close - start);
        if (entry.find(ourName) == std::string::npos) continue;
        // The whole lines of the old entry make way for the new one.
        const size_t lineStart = oldText.rfind('\n', start) + 1;
        const size_t lineEnd = oldText.find('\n', close);
        return oldText.substr(0, lineStart) + system +
               (lineEnd == std::string::npos ? "" : oldText.substr(lineEnd + 1));
    }
    return oldText.substr(0, end) + system + oldText.substr(end);
}

std::string MergeGameFolder(std::string oldText, const std::string& gameFolder) {
    size_t start = 0;
    while (start < oldText.size()) {
        size_t end = oldText.find('\n', start);
        if (end == std::string::npos) end = oldText.size();
        std::string line = oldText.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == gameFolder) return oldText;
        start = end + 1;
    }
    if (!oldText.empty() && oldText.back() != '\n') oldText += '\n';
    return oldText + gameFolder + "\n";
}

}  // namespace

std::optional<Frontend> FrontendNamed(std::string_view name) {
    if (name == "es-de") return Frontend::EsDe;
    if (name == "pegasus") return Frontend::Pegasus;
    if (name == "attract-mode") return Frontend::AttractMode;
    return std::nullopt;
}

std::string DefaultFrontendFolder(Frontend frontend) {
    switch (frontend) {
        case Frontend::EsDe: return Home() + "/ES-DE";
        case Frontend::Pegasus: {
            const char* config = std::getenv("XDG_CONFIG_HOME");
            return (config && *config == '/' ? std::string(config) : Home() + "/.config") + "/pegasus-frontend";
        }
        case Frontend::AttractMode: return Home() + "/.attract";
    }
    return Home();
}

std::string LaunchFilePath(Frontend frontend, const std::string& folder, const std::string& name) {
    return MachinesFolder(frontend, folder) + "/" + LaunchFileName(name);
}

std::string LaunchFileText(const std::string& name) {
    return "The machine \"" + name + "\" of " + kSystemTitle + ": lumdrv plays it when given this file.\n";
}

std::string PicturePath(Frontend frontend, const std::string& folder, const std::string& name, Picture picture) {
    const int kind = static_cast<int>(picture);
    switch (frontend) {
        case Frontend::EsDe: {
            static const char* const kFolders[] = {"screenshots", "marquees", "titlescreens"};
            return folder + "/downloaded_media/" + kDefaultGame + "/" + kFolders[kind] + "/" + name + ".png";
        }
        case Frontend::Pegasus:
            return PegasusGameFolder(folder) + "/media/" + name + "/" + kPegasusAssets[kind] + ".png";
        case Frontend::AttractMode: {
            static const char* const kFolders[] = {"snap", "marquee", "title"};
            return folder + "/" + kDefaultGame + "/" + kFolders[kind] + "/" + name + ".png";
        }
    }
    return "";
}

std::vector<FrontendFile> FrontendFiles(Frontend frontend, const std::string& folder, const std::string& program,
                                        const std::vector<ListedMachine>& machines) {
    switch (frontend) {
        case Frontend::EsDe:
            return {{folder + "/custom_systems/es_systems.xml", EsDeSystem(folder, program), true},
                    {folder + "/gamelists/" + kDefaultGame + "/gamelist.xml", EsDeGameList(machines)}};
        case Frontend::Pegasus:
            return {{PegasusGameFolder(folder) + "/metadata.pegasus.txt", PegasusMetadata(program, machines)},
                    {folder + "/game_dirs.txt", PegasusGameFolder(folder), true}};
        case Frontend::AttractMode:
            return {{folder + "/emulators/" + kDefaultGame + ".cfg", AttractModeEmulator(folder, program)},
                    {folder + "/romlists/" + kDefaultGame + ".txt", AttractModeRomlist(machines)}};
    }
    return {};
}

std::optional<std::string> MergeInto(const FrontendFile& file, const std::string& oldText) {
    if (file.path.ends_with("/game_dirs.txt")) return MergeGameFolder(oldText, file.text);
    if (oldText.empty()) return kSystemListStart + file.text + kSystemListEnd + "\n";
    return MergeSystem(oldText, file.text);
}

std::string UnquotablePath(Frontend frontend, const std::string& path) {
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F) return "it holds a control character";
    switch (frontend) {
        case Frontend::EsDe:
            if (path.find_first_of("~%") != std::string::npos) return "ES-DE reads \"~\" and \"%\" in a command itself";
            break;
        case Frontend::Pegasus:
            if (path.find('"') != std::string::npos) return "Pegasus cannot quote a \" in a command";
            break;
        case Frontend::AttractMode:
            if (path.find_first_of("\";") != std::string::npos)
                return "Attract-Mode cannot quote a \" in a command, nor list a name with \";\"";
            break;
    }
    return "";
}

}  // namespace MainModule
