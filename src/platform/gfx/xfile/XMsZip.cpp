#include "platform/gfx/xfile/XMsZip.h"

#include <zlib.h>

#include <algorithm>

#include "platform/gfx/xfile/XFile.h"
#include "platform/gfx/xfile/XFileError.h"

namespace gfx::xfile {

namespace {

constexpr size_t kHeaderBytes = 16;
constexpr size_t kWindowBytes = 32768;

uint32_t ReadLittleEndian(const uint8_t* bytes, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return value;
}

// One raw deflate stream for all blocks, reset before each block.
class Inflater {
public:
    Inflater() : ok_(inflateInit2(&stream_, -MAX_WBITS) == Z_OK) {}
    ~Inflater() {
        if (ok_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Inflates one block into out[outStart, outStart + outSize); true when it fills exactly that span.
    bool Block(const uint8_t* in, size_t inSize, std::vector<uint8_t>& out, size_t outStart, size_t outSize) {
        if (!ok_ || inflateReset(&stream_) != Z_OK) return false;
        const size_t window = std::min(outStart, kWindowBytes);
        if (window > 0 &&
            inflateSetDictionary(&stream_, out.data() + outStart - window, static_cast<uInt>(window)) != Z_OK)
            return false;
        stream_.next_in = const_cast<Bytef*>(in);
        stream_.avail_in = static_cast<uInt>(inSize);
        stream_.next_out = out.data() + outStart;
        stream_.avail_out = static_cast<uInt>(outSize);
        const int result = inflate(&stream_, Z_FINISH);
        return result == Z_STREAM_END && stream_.avail_out == 0;
    }

private:
    z_stream stream_{};
    bool ok_;
};

}  // namespace

std::vector<uint8_t> InflateMsZip(const uint8_t* data, size_t size, const std::string& fileName) {
    if (size < 4) ThrowBadXFile(fileName, "compressed data is missing");
    const uint32_t totalSize = ReadLittleEndian(data, 4);
    if (totalSize < kHeaderBytes) ThrowBadXFile(fileName, "bad uncompressed size");
    CheckXFileSize(totalSize, fileName);
    const size_t expected = totalSize - kHeaderBytes;

    std::vector<uint8_t> out;
    Inflater inflater;
    size_t pos = 4;
    while (pos < size) {
        if (size - pos < 4) ThrowBadXFile(fileName, "truncated compressed block");
        const size_t blockSize = ReadLittleEndian(data + pos, 2);
        const size_t packedSize = ReadLittleEndian(data + pos + 2, 2);
        pos += 4;
        if (packedSize < 2 || packedSize > size - pos) ThrowBadXFile(fileName, "truncated compressed block");
        if (data[pos] != 'C' || data[pos + 1] != 'K') ThrowBadXFile(fileName, "bad compressed block signature");
        if (blockSize > expected - out.size()) ThrowBadXFile(fileName, "compressed blocks exceed the stated size");
        const size_t start = out.size();
        out.resize(start + blockSize);
        if (!inflater.Block(data + pos + 2, packedSize - 2, out, start, blockSize))
            ThrowBadXFile(fileName, "bad compressed block");
        pos += packedSize;
    }
    if (out.size() != expected) ThrowBadXFile(fileName, "compressed data is shorter than stated");
    return out;
}

}  // namespace gfx::xfile
