#pragma once
// Writes every file of the default machine into a program folder.

#include <string>

namespace assetgen {

// A heavier machine for measuring how costs grow: the models' faces split in four `subdivisions` times
// (the same surfaces), their textures resampled to `textureSide` on their longer side (0: as painted).
struct Workload {
    int subdivisions = 0;
    int textureSide = 0;
};

void generateAll(const std::string& programFolder, const Workload& workload = {});

}  // namespace assetgen
