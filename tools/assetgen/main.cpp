// Generates the default machine's models, pictures and sounds into the program folder given; the benchmarks
// ask for heavier models and textures with --subdivide N (faces split in four N times) and --texture-side N.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "Generate.h"

int main(int argc, char** argv) {
    assetgen::Workload workload;
    int i = 2;
    for (; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--subdivide") workload.subdivisions = std::atoi(argv[i + 1]);
        else if (option == "--texture-side") workload.textureSide = std::atoi(argv[i + 1]);
        else break;
    }
    if (argc < 2 || i != argc || workload.subdivisions < 0 || workload.textureSide < 0) {
        std::fprintf(stderr, "usage: %s <program folder> [--subdivide N] [--texture-side N]\n", argv[0]);
        return 2;
    }
    try {
        assetgen::generateAll(argv[1], workload);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
