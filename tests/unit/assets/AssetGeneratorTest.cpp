// The generator writes the same bytes on every run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "AssetFolder.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> readTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), root).string()] = bytes.str();
    }
    return files;
}

int runGenerator(const fs::path& into) {
    const std::string command = std::string("'") + LUMDRV_ASSETGEN + "' '" + into.string() + "'";
    return std::system(command.c_str());
}

}  // namespace

TEST(AssetGenerator, TwoRunsWriteIdenticalFiles) {
    const fs::path base = fs::temp_directory_path() / ("lumdrv-assetgen-" + std::to_string(::getpid()));
    fs::remove_all(base);
    ASSERT_EQ(runGenerator(base / "first"), 0);
    ASSERT_EQ(runGenerator(base / "second"), 0);
    const auto first = readTree(base / "first"), second = readTree(base / "second");
    fs::remove_all(base);

    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name << " missing from the second run";
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
    // The build's own program folder holds the same set of files.
    for (const auto& [name, bytes] : first) {
        EXPECT_TRUE(fs::is_regular_file(assettest::programFolder() / name)) << name;
    }
}

TEST(AssetGenerator, FailsCleanlyWhenItCannotWrite) { EXPECT_NE(runGenerator("/proc/lumdrv-not-writable"), 0); }
