// Reads arbitrary bytes as the configuration file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "config/ConfigFile.h"
#include "config/Settings.h"
#include "platform/files/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("lumdrv-fuzz-config-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        files::SetProgramFolder(path.string());
        return path.string();
    }();
    std::ofstream(folder + "/lumdrv.cfg", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    config::Settings settings;
    config::loadcfg(settings);
    return 0;
}
