#include "config/MachineFolders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files/Files.h"

namespace machine_files {

std::string InMachineFolders(const std::string& relativePath) {
    const std::string own = files::UserDataFolder() + relativePath;
    return files::EntryExists(own) ? own : files::InProgramFolder(relativePath);
}

std::vector<std::string> InstalledMachines() {
    namespace fs = std::filesystem;
    const auto lower = [](std::string name) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name;
    };
    std::vector<std::string> names, lowerNames;
    for (const std::string& base : {files::UserDataFolder(), files::ProgramFolder()}) {
        std::error_code error;
        for (fs::directory_iterator entry(files::Resolve(base + "/models"), error), end;
             !error && entry != end && names.size() < kMaxMachineEntries; entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            std::error_code kind;
            if (!entry->is_directory(kind) ||
                std::find(lowerNames.begin(), lowerNames.end(), lower(name)) != lowerNames.end())
                continue;
            names.push_back(name);
            lowerNames.push_back(lower(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string NoSuchMachineText(const std::string& gameName) {
    return "no machine \"" + gameName + "\" in " + files::UserDataFolder() + "/models or " + files::ProgramFolder() +
           "/models";
}

Place PlaceOf(const std::string& path) {
    if (files::IsInsideFolder(path, files::UserDataFolder())) return Place::UserFolder;
    if (files::IsInsideFolder(path, files::ProgramFolder())) return Place::ProgramFolder;
    return Place::Neither;
}

}  // namespace machine_files
