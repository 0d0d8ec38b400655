// Time and output size of the .x reader on the shared corpus of real files (or the folder given).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gfx/xfile/XFile.h"
#include "platform/errors/PlatformError.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(__FILE__).parent_path() / "../../shared/xfiles";
    if (!fs::is_directory(folder)) {
        std::fprintf(stderr, "no folder %s\n", folder.c_str());
        return 1;
    }
    constexpr int kRounds = 20;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        size_t vertices = 0, triangles = 0;
        bool failed = false;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < kRounds; ++round) {
            try {
                const auto contents = gfx::xfile::ReadXFile(bytes.data(), bytes.size(), entry.path().filename());
                vertices = contents.mesh.vertices.size();
                triangles = contents.mesh.faceSubsets.size();
            } catch (const platform::PlatformError&) {
                failed = true;
            }
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRounds;
        std::printf("%-34s %8zu bytes %8.2f ms  %s %zu vertices, %zu triangles\n", entry.path().filename().c_str(),
                    bytes.size(), ms, failed ? "error;" : "", vertices, triangles);
    }
    return 0;
}
