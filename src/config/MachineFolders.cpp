#include "config/MachineFolders.h"

#include "platform/files/Files.h"

namespace machine_files {

std::string InMachineFolders(const std::string& relativePath) {
    const std::string own = files::UserDataFolder() + relativePath;
    return files::EntryExists(own) ? own : files::InProgramFolder(relativePath);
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
