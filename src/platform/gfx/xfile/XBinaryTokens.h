#pragma once
// Tokens of the binary form of a .x file: 16-bit token codes, names and strings with a 32-bit length,
// and lists of 32-bit integers or of 32- or 64-bit floats with a 32-bit count.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/xfile/XToken.h"

namespace gfx::xfile {

class XBinaryTokens : public XTokenStream {
public:
    XBinaryTokens(const uint8_t* data, size_t size, int floatBytes, std::string fileName);
    XToken Next(std::vector<double>& numbers) override;

private:
    uint32_t ReadUint(size_t bytes);
    // Checks that count items of itemBytes each are still in the file, so a count never allocates more.
    void Require(uint64_t count, size_t itemBytes);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    int floatBytes_;
    std::string fileName_;
};

}  // namespace gfx::xfile
