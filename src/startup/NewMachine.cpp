#include "startup/NewMachine.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "platform/files/Files.h"
#include "platform/text/OutsideText.h"
#include "scene/MachineLayout.h"
#include "startup/GameName.h"

namespace MainModule {
namespace {

namespace fs = std::filesystem;
using namespace machine_files;

struct Copy {
    std::string from, to, contents;
};

// The files made so far, taken away again unless the whole copy succeeds.
class MadeFiles {
public:
    ~MadeFiles() {
        if (kept_) return;
        for (auto file = files_.rbegin(); file != files_.rend(); ++file) std::remove(file->c_str());
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) std::remove(folder->c_str());
    }
    std::vector<std::string>& Folders() { return folders_; }
    void Add(const std::string& file) { files_.push_back(file); }
    void Keep() { kept_ = true; }

private:
    std::vector<std::string> files_, folders_;
    bool kept_ = false;
};

// Every file the built-in machine has, renamed after the new one where it bears the machine's name; empty
// when the built-in machine's folder cannot be walked whole.
std::vector<Copy> CopiesFor(const std::string& name, const std::string& target) {
    const auto renamed = [&](std::string fileName) {
        if (fileName.rfind(kDefaultGame, 0) == 0) fileName = name + fileName.substr(kDefaultGame.size());
        return fileName;
    };
    std::vector<Copy> copies;
    const std::string models = files::Resolve(InMachineFolders(kModelsFolder + kDefaultGame));
    const files::FileList found = files::ListFiles(models, kMaxMachineEntries);
    if (!found.complete) return {};
    for (const std::string& path : found.paths) {
        const fs::path relative = fs::path(path).lexically_relative(models);
        copies.push_back({path, target + "/" + (relative.parent_path() / renamed(relative.filename().string())).string(), ""});
    }
    const std::string user = files::UserDataFolder();
    for (int half = 1; half <= 2; ++half)
        copies.push_back({scene::GraphicsFile(LogoHalf(kDefaultGame, half)), user + "/graphics/" + LogoHalf(name, half), ""});
    copies.push_back({InMachineFolders(kMusicFolder + Music(kDefaultGame)), user + "/music/" + Music(name), ""});
    return copies;
}

}  // namespace

int NewMachine(const std::string& name, std::ostream& out, std::ostream& err) {
    if (!IsPlainMachineName(name) || name == kDefaultGame) {
        err << "lumdrv: --new needs a machine name of letters, digits, \"-\" and \"_\", not beginning with \"-\", at most "
            << kMaxMachineNameBytes << " bytes, other than " << kDefaultGame << "; \"" << text::Quoted(name)
            << "\" is not one\n";
        return 1;
    }
    const std::string user = files::UserDataFolder();
    const std::string target = user + "/models/" + name;
    std::vector<Copy> copies = CopiesFor(name, target);
    if (copies.empty()) {
        err << "lumdrv: the built-in machine's files cannot be listed; nothing written\n";
        return 1;
    }
    // Every name checked, every file read, before anything is written.
    if (files::NameTaken(target)) {
        err << "lumdrv: " << target << " is already there; nothing written\n";
        return 1;
    }
    for (Copy& copy : copies) {
        if (files::NameTaken(copy.to)) {
            err << "lumdrv: " << copy.to << " is already there; nothing written\n";
            return 1;
        }
        auto bytes = files::ReadAll(copy.from);
        if (!bytes) {
            err << "lumdrv: cannot read " << copy.from << "; nothing written\n";
            return 1;
        }
        copy.contents.assign(bytes->begin(), bytes->end());
    }
    MadeFiles made;
    for (const Copy& copy : copies) {
        const std::string folder = fs::path(copy.to).parent_path().string();
        if (!files::MakeFolders(folder, &made.Folders())) {
            err << "lumdrv: cannot make the folder " << folder << "; nothing written\n";
            return 1;
        }
        if (const std::error_code error = files::WriteNewFile(copy.to, copy.contents)) {
            err << "lumdrv: cannot write " << copy.to << ": " << error.message() << "; nothing written\n";
            return 1;
        }
        made.Add(files::Resolve(copy.to));
    }
    made.Keep();
    out << "New machine " << name << " in " << target << " (with its logo halves in " << user
        << "/graphics and its music in " << user << "/music).\nCheck it with: lumdrv --check " << name
        << "\nPlay it with: lumdrv " << name << "\n";
    return 0;
}

}  // namespace MainModule
