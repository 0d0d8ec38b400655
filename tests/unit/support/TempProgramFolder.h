#pragma once
// A fresh program folder in the temporary directory for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/files/Files.h"

class TempProgramFolder {
public:
    explicit TempProgramFolder(const std::string& tag) {
        path_ = std::filesystem::temp_directory_path() / ("lumdrv-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        files::SetProgramFolder(path_.string());
    }
    ~TempProgramFolder() { std::filesystem::remove_all(path_); }
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes a file below the folder (relative path with "/"), making its folders.
    void Write(const std::string& relative, const std::string& bytes) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};
