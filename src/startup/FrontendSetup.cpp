#include "startup/FrontendSetup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "config/ConfigFile.h"
#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "config/Settings.h"
#include "platform/errors/PlatformError.h"
#include "platform/files/Files.h"
#include "platform/text/OutsideText.h"
#include "startup/FrontendFiles.h"
#include "startup/FrontendPictures.h"
#include "startup/GameName.h"
#include "startup/MachineCheck.h"

namespace MainModule {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The machines the front-end can list, each checked as --check does; the others named on `err`.
std::vector<ListedMachine> MachinesToList(Frontend frontend, const std::string& folder, std::ostream& err) {
    config::Settings settings;
    config::loadcfg(settings);
    std::vector<ListedMachine> listed;
    for (const std::string& name : machine_files::InstalledMachines()) {
        const std::string launchFile = LaunchFilePath(frontend, folder, name);
        std::string why = UnquotablePath(frontend, launchFile);
        if (why.empty() && GameNameFromCommand(CommandText(launchFile)) != Lower(name))
            why = "the game would read another name from its launch file";
        if (why.empty() && !CheckMachine(Lower(name), settings.maxTexSize).Plays())
            why = "it does not play (lumdrv --check " + text::Quoted(name) + " tells why)";
        if (!why.empty()) {
            err << "lumdrv: the machine \"" << text::Quoted(name) << "\" is left out: " << why << "\n";
            continue;
        }
        listed.push_back({name, name == machine_files::kDefaultGame ? "Lumen Drive" : name});
    }
    return listed;
}

class Writer {
public:
    Writer(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    void Write(const std::string& path, const std::string& contents) {
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (!files::MakeFolders(folder)) return Fail(path, "the folder " + folder + " cannot be made");
        if (auto error = files::WriteFileSafely(path, contents)) return Fail(path, *error);
        out_ << "  " << path << " (" << contents.size() << " bytes)\n";
    }
    void Fail(const std::string& path, const std::string& why) {
        err_ << "lumdrv: " << path << " is not written: " << why << "\n";
        failed_ = true;
    }
    bool Failed() const { return failed_; }

private:
    std::ostream& out_;
    std::ostream& err_;
    bool failed_ = false;
};

// A file the front-end shares with other games: read, this program's part put in, written back.
void WriteMerged(Writer& writer, const FrontendFile& file) {
    const files::TextFile old = files::ReadTextFile(file.path);
    if (!old.problem.empty()) return writer.Fail(file.path, old.problem + "; it is left as it is");
    const auto merged = MergeInto(file, old.text.value_or(""));
    if (!merged) return writer.Fail(file.path, "it is not a file this program can add to; it is left as it is");
    writer.Write(file.path, *merged);
}

}  // namespace

int SetUpFrontend(const std::string& arguments, std::ostream& out, std::ostream& err) {
    const size_t blank = arguments.find(' ');
    const std::string name = arguments.substr(0, blank);
    const auto frontend = FrontendNamed(name);
    if (!frontend) {
        err << "lumdrv: --frontend needs es-de, pegasus or attract-mode, then a folder if not its usual one\n";
        return 2;
    }
    const std::string folder = blank == std::string::npos ? DefaultFrontendFolder(*frontend) : arguments.substr(blank + 1);
    const std::string program = files::ProgramFolder() + "/lumdrv";
    if (const std::string why = UnquotablePath(*frontend, program); !why.empty()) {
        err << "lumdrv: the front-end cannot start " << text::Quoted(program) << ": " << why << "\n";
        return 1;
    }
    if (!files::MakeFolders(folder) || !files::FolderWritable(folder)) {
        err << "lumdrv: nothing written: the folder " << text::Quoted(folder) << " cannot be written to\n";
        return 1;
    }
    const std::vector<ListedMachine> machines = MachinesToList(*frontend, folder, err);
    out << "Writing " << machines.size() << (machines.size() == 1 ? " machine" : " machines") << " for " << name
        << " in " << folder << ":\n";
    Writer writer(out, err);
    for (const FrontendFile& file : FrontendFiles(*frontend, folder, program, machines)) {
        if (file.merged) WriteMerged(writer, file);
        else writer.Write(file.path, file.text);
    }
    for (const ListedMachine& machine : machines) {
        writer.Write(LaunchFilePath(*frontend, folder, machine.name), LaunchFileText(machine.name));
        for (Picture picture : kPictures) {
            const std::string path = PicturePath(*frontend, folder, machine.name, picture);
            try {
                writer.Write(path, PictureOf(Lower(machine.name), picture));
            } catch (const platform::PlatformError& error) {
                writer.Fail(path, error.Description());
            }
        }
    }
    return writer.Failed() ? 1 : 0;
}

}  // namespace MainModule
