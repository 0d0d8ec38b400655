#pragma once
// The compressed .x forms ("tzip", "bzip"): a 32-bit size of the uncompressed file, then blocks of
// deflate data, each with its 16-bit uncompressed and compressed sizes and the signature "CK"; each
// block may refer back into the output of the blocks before it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx::xfile {

// The uncompressed body that follows the 16-byte file header. `data` starts right after that header.
std::vector<uint8_t> InflateMsZip(const uint8_t* data, size_t size, const std::string& fileName);

}  // namespace gfx::xfile
