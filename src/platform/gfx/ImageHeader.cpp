#include "platform/gfx/ImageHeader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/errors/PlatformError.h"

namespace gfx {

namespace {

// Bounds-checked reading of the file's bytes; reading past the end gives nothing.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Has(size_t pos, size_t count) const { return pos <= size_ && count <= size_ - pos; }
    std::optional<uint32_t> BigEndian(size_t pos, size_t count) const {
        if (!Has(pos, count)) return std::nullopt;
        uint32_t value = 0;
        for (size_t i = 0; i < count; ++i) value = value << 8 | data_[pos + i];
        return value;
    }
    std::optional<uint32_t> LittleEndian(size_t pos, size_t count) const {
        if (!Has(pos, count)) return std::nullopt;
        uint32_t value = 0;
        for (size_t i = count; i-- > 0;) value = value << 8 | data_[pos + i];
        return value;
    }
    std::optional<uint8_t> At(size_t pos) const {
        if (pos >= size_) return std::nullopt;
        return data_[pos];
    }
    bool StartsWith(const char* text) const {
        const size_t n = std::strlen(text);
        return Has(0, n) && std::memcmp(data_, text, n) == 0;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

std::optional<ImageHeader> Sized(ImageFormat format, std::optional<uint32_t> width, std::optional<uint32_t> height) {
    if (!width || !height) return std::nullopt;
    return ImageHeader{format, *width, *height};
}

// The first chunk must be the header chunk, with the width and height big-endian.
std::optional<ImageHeader> ReadPng(const Bytes& b) {
    constexpr uint32_t kHeaderChunkType = 0x49484452;  // "IHDR"
    if (!b.StartsWith("\x89PNG\r\n\x1a\n") || b.BigEndian(8, 4) != 13u || b.BigEndian(12, 4) != kHeaderChunkType)
        return std::nullopt;
    return Sized(ImageFormat::Png, b.BigEndian(16, 4), b.BigEndian(20, 4));
}

bool IsStartOfFrame(uint8_t code) { return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC; }

// Walks the markers as the decoder does (bytes between segments are passed over) to the first
// start-of-frame segment; nothing when the scan data or the end of the image comes first.
std::optional<ImageHeader> ReadJpeg(const Bytes& b) {
    if (b.BigEndian(0, 2) != 0xFFD8u) return std::nullopt;
    size_t pos = 2;
    for (;;) {
        while (b.At(pos) && *b.At(pos) != 0xFF) ++pos;
        while (b.At(pos + 1) == uint8_t{0xFF}) ++pos;
        const std::optional<uint8_t> code = b.At(pos + 1);
        if (!code || *code == 0xD9 || *code == 0xDA) return std::nullopt;
        if (*code == 0x00 || *code == 0x01 || (*code >= 0xD0 && *code <= 0xD8)) {
            pos += 2;
            continue;
        }
        if (IsStartOfFrame(*code)) return Sized(ImageFormat::Jpeg, b.BigEndian(pos + 7, 2), b.BigEndian(pos + 5, 2));
        const std::optional<uint32_t> length = b.BigEndian(pos + 2, 2);
        if (!length) return std::nullopt;
        pos += 2 + *length;
    }
}

// The logical screen, then the blocks up to the first picture's descriptor. Bytes that start no block are
// passed over.
std::optional<ImageHeader> ReadGif(const Bytes& b) {
    if (!b.StartsWith("GIF87a") && !b.StartsWith("GIF89a")) return std::nullopt;
    const std::optional<uint32_t> screenWidth = b.LittleEndian(6, 2), screenHeight = b.LittleEndian(8, 2);
    const std::optional<uint8_t> flags = b.At(10);
    if (!screenWidth || !screenHeight || !flags) return std::nullopt;
    size_t pos = 13 + ((*flags & 0x80) ? 3u << ((*flags & 7) + 1) : 0);
    for (;;) {
        const std::optional<uint8_t> introducer = b.At(pos);
        if (!introducer || *introducer == ';') return std::nullopt;
        if (*introducer == ',') {
            const std::optional<uint32_t> width = b.LittleEndian(pos + 5, 2), height = b.LittleEndian(pos + 7, 2);
            if (!width || !height) return std::nullopt;
            return ImageHeader{ImageFormat::Gif, std::max(*width, *screenWidth), std::max(*height, *screenHeight)};
        }
        if (*introducer != '!') {
            ++pos;
            continue;
        }
        pos += 2;  // the introducer and the extension's label, then its sub-blocks up to an empty one
        for (std::optional<uint8_t> length = b.At(pos); length && *length != 0; length = b.At(pos)) pos += 1 + *length;
        ++pos;
    }
}

// The old 12-byte header holds 16-bit sizes; the later ones signed 32-bit sizes, a negative height
// meaning rows from the top down.
std::optional<ImageHeader> ReadBmp(const Bytes& b) {
    if (!b.StartsWith("BM")) return std::nullopt;
    const std::optional<uint32_t> headerSize = b.LittleEndian(14, 4);
    if (headerSize == 12u) return Sized(ImageFormat::Bmp, b.LittleEndian(18, 2), b.LittleEndian(20, 2));
    if (!headerSize || *headerSize < 40) return std::nullopt;
    const std::optional<uint32_t> width = b.LittleEndian(18, 4), height = b.LittleEndian(22, 4);
    if (!width || !height || static_cast<int32_t>(*width) < 0) return std::nullopt;
    const int64_t rows = static_cast<int32_t>(*height);
    return ImageHeader{ImageFormat::Bmp, *width, static_cast<uint32_t>(rows < 0 ? -rows : rows)};
}

// The decimal number at `pos` after blanks and "#" comments, at most UINT32_MAX. As in the decoder, the
// byte that ends the number is taken with it (so a "#" right after a number starts no comment).
std::optional<uint32_t> PnmNumber(const Bytes& b, size_t& pos) {
    for (std::optional<uint8_t> c = b.At(pos); c && (std::isspace(*c) || *c == '#'); c = b.At(pos)) {
        if (*c != '#') {
            ++pos;
            continue;
        }
        for (c = b.At(pos); c && *c != '\n' && *c != '\r'; c = b.At(pos)) ++pos;
    }
    std::optional<uint8_t> digit = b.At(pos);
    if (!digit || !std::isdigit(*digit)) return std::nullopt;
    uint64_t value = 0;
    for (; digit && std::isdigit(*digit); digit = b.At(++pos))
        value = std::min<uint64_t>(value * 10 + (*digit - '0'), UINT32_MAX);
    ++pos;
    return static_cast<uint32_t>(value);
}

// "P1" to "P6", then the width and the height.
std::optional<ImageHeader> ReadPnm(const Bytes& b) {
    const std::optional<uint8_t> kind = b.At(1);
    if (b.At(0) != uint8_t{'P'} || !kind || *kind < '1' || *kind > '6') return std::nullopt;
    size_t pos = 2;
    const std::optional<uint32_t> width = PnmNumber(b, pos);
    if (!width) return std::nullopt;
    return Sized(ImageFormat::Pnm, width, PnmNumber(b, pos));
}

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason) {
    throw platform::PlatformError(platform::ERR_BAD_FILE_FORMAT, "Bad file format: " + fileName + " (" + reason + ")");
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(const uint8_t* data, size_t size) {
    const Bytes bytes(data, size);
    for (auto reader : {ReadPng, ReadJpeg, ReadGif, ReadBmp, ReadPnm})
        if (auto header = reader(bytes)) return header;
    return std::nullopt;
}

ImageHeader CheckedImageHeader(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    const std::optional<ImageHeader> header = ReadImageHeader(bytes.data(), bytes.size());
    if (!header || header->width == 0 || header->height == 0) Refuse(fileName, "not an image that can be read");
    if (header->width > kMaxImageEdge || header->height > kMaxImageEdge ||
        uint64_t{header->width} * header->height > kMaxImagePixels)
        Refuse(fileName, "a picture of " + std::to_string(header->width) + " by " + std::to_string(header->height) +
                             " pixels, larger than can be loaded");
    return *header;
}

}  // namespace gfx
