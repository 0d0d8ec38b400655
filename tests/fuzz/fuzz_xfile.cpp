// The .x reader on arbitrary bytes: it must either read a mesh or raise its bad-format error.

#include <cstddef>
#include <cstdint>

#include "platform/gfx/xfile/XFile.h"
#include "platform/errors/PlatformError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const gfx::xfile::XFileContents contents = gfx::xfile::ReadXFile(data, size, "fuzz.x");
        const size_t vertices = contents.mesh.vertices.size();
        for (uint32_t index : contents.mesh.indices)
            if (index >= vertices) __builtin_trap();
        for (uint32_t subset : contents.mesh.faceSubsets)
            if (subset >= contents.materials.materials.size()) __builtin_trap();
    } catch (const platform::PlatformError&) {
    }
    return 0;
}
