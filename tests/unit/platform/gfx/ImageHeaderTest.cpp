#include "platform/gfx/ImageHeader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../../support/ImageFixtures.h"
#include "platform/gfx/ImageFile.h"
#include "platform/errors/PlatformError.h"

namespace fs = std::filesystem;
using gfx::ImageFormat;

namespace {

using Bytes = std::vector<uint8_t>;

void PutBigEndian(Bytes& b, size_t pos, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) b[pos + i] = uint8_t(value >> (8 * (count - 1 - i)));
}
void PutLittleEndian(Bytes& b, size_t pos, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) b[pos + i] = uint8_t(value >> (8 * i));
}

Bytes PngHeader(uint32_t width, uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    b.resize(33);
    PutBigEndian(b, 16, width, 4);
    PutBigEndian(b, 20, height, 4);
    b[24] = 8, b[25] = 6;
    return b;
}

// Start of image, an application segment, a few stray bytes, a start-of-frame segment.
Bytes JpegHeader(uint16_t width, uint16_t height, uint8_t frameCode = 0xC0) {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0, 6, 'J', 'F', 'I', 'F', 0x12, 0x34, 0xFF, 0xFF, frameCode, 0, 11, 8};
    b.resize(b.size() + 4);
    PutBigEndian(b, 18, height, 2);
    PutBigEndian(b, 20, width, 2);
    return b;
}

// Start of image, a table segment (Huffman 0xC4, arithmetic conditioning 0xCC...) of 3 bytes, then the
// start-of-frame segment: tables may come before the frame header.
Bytes JpegTablesFirst(uint8_t tableCode, uint16_t width, uint16_t height) {
    Bytes b = {0xFF, 0xD8, 0xFF, tableCode, 0, 5, 0, 0, 0, 0xFF, 0xC0, 0, 11, 8};
    b.resize(b.size() + 4);
    PutBigEndian(b, 14, height, 2);
    PutBigEndian(b, 16, width, 2);
    return b;
}

// A logical screen with a global colour table of 2 entries, a graphic control extension, a picture with
// its code size: a well-formed start of a GIF.
Bytes GifHeader(uint16_t screenWidth, uint16_t screenHeight, uint16_t width, uint16_t height) {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
               '!', 0xF9, 4, 0, 0, 0, 0, 0, ',', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    PutLittleEndian(b, 6, screenWidth, 2);
    PutLittleEndian(b, 8, screenHeight, 2);
    PutLittleEndian(b, 32, width, 2);
    PutLittleEndian(b, 34, height, 2);
    return b;
}

Bytes BmpHeader(int32_t width, int32_t height, uint32_t headerSize = 40) {
    Bytes b = {'B', 'M'};
    b.resize(54);
    PutLittleEndian(b, 14, headerSize, 4);
    if (headerSize == 12) {
        PutLittleEndian(b, 18, uint32_t(width), 2);
        PutLittleEndian(b, 20, uint32_t(height), 2);
    } else {
        PutLittleEndian(b, 18, uint32_t(width), 4);
        PutLittleEndian(b, 22, uint32_t(height), 4);
    }
    return b;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Cut(const Bytes& bytes, size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); }

Bytes ReadBack(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ImageHeader, ReadsTheFullSizeOfEachFormat) {
    struct Case {
        const char* what;
        Bytes bytes;
        ImageFormat format;
        uint32_t width, height;
    };
    const Case cases[] = {
        {"png", PngHeader(70000, 3), ImageFormat::Png, 70000, 3},
        {"png, 32-bit size", PngHeader(0x80000001u, 1), ImageFormat::Png, 0x80000001u, 1},
        {"jpeg behind a segment and stray bytes", JpegHeader(20000, 300), ImageFormat::Jpeg, 20000, 300},
        {"progressive jpeg", JpegHeader(64, 48, 0xC2), ImageFormat::Jpeg, 64, 48},
        {"jpeg, Huffman tables before the frame", JpegTablesFirst(0xC4, 64, 48), ImageFormat::Jpeg, 64, 48},
        {"jpeg, arithmetic tables before the frame", JpegTablesFirst(0xCC, 64, 48), ImageFormat::Jpeg, 64, 48},
        {"jpeg, an extension segment before the frame", JpegTablesFirst(0xC8, 64, 48), ImageFormat::Jpeg, 64, 48},
        {"gif: the picture larger than the screen", GifHeader(1, 1, 40000, 2), ImageFormat::Gif, 40000, 2},
        {"gif: the screen larger than the picture", GifHeader(300, 200, 1, 1), ImageFormat::Gif, 300, 200},
        {"bmp", BmpHeader(100000, 7), ImageFormat::Bmp, 100000, 7},
        {"top-down bmp", BmpHeader(5, -70000), ImageFormat::Bmp, 5, 70000},
        {"old bmp header", BmpHeader(640, 480, 12), ImageFormat::Bmp, 640, 480},
        {"pnm with a comment", Text("P6\n# made by hand\n 300\t200\n255\n"), ImageFormat::Pnm, 300, 200},
        {"pnm, size beyond 32 bits", Text("P1 99999999999 2 "), ImageFormat::Pnm, UINT32_MAX, 2},
        {"pnm, a number ended by #", Text("P1 5#7 3\n"), ImageFormat::Pnm, 5, 7},
    };
    for (const Case& c : cases) {
        const auto header = gfx::ReadImageHeader(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(header) << c.what;
        EXPECT_EQ(header->format, c.format) << c.what;
        EXPECT_EQ(header->width, c.width) << c.what;
        EXPECT_EQ(header->height, c.height) << c.what;
    }
}

TEST(ImageHeader, NothingForOtherFormatsAndHeadersCutShort) {
    Bytes jpegWithoutFrame = JpegHeader(10, 10);
    jpegWithoutFrame[14] = 0xDA;  // the scan starts before any frame
    Bytes gifWithoutPicture = GifHeader(10, 10, 10, 10);
    gifWithoutPicture[27] = ';';
    const Bytes cases[] = {
        {},
        {'Q', 'O', 'I', 'F', 0, 0, 0, 4, 0, 0, 0, 4, 4, 0},
        Cut(PngHeader(10, 10), 20),
        Cut(JpegHeader(10, 10), 19),
        jpegWithoutFrame,
        gifWithoutPicture,
        Cut(GifHeader(10, 10, 10, 10), 30),
        Text("P6 4"),
        Text("P6 4 x"),
        Text("P8 4 4 255 "),
        BmpHeader(-4, 4),
        BmpHeader(4, 4, 20),
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FALSE(gfx::ReadImageHeader(cases[i].data(), cases[i].size())) << "case " << i;
}

TEST(ImageHeader, PicturesBeyondTheLimitsAreRefusedNamingTheFile) {
    EXPECT_EQ(gfx::CheckedImageHeader(PngHeader(16384, 1024), "a.png").width, 16384u);
    EXPECT_EQ(gfx::CheckedImageHeader(PngHeader(4096, 4096), "a.png").height, 4096u);
    const Bytes refused[] = {PngHeader(16385, 1), PngHeader(1, 16385), PngHeader(16384, 1025), PngHeader(4097, 4096),
                             PngHeader(0, 5), JpegHeader(20000, 20000),
                             GifHeader(1, 1, 65535, 65535), BmpHeader(3, -16385), Bytes{'x'}};
    for (const Bytes& bytes : refused) {
        try {
            gfx::CheckedImageHeader(bytes, "/machines/a.png");
            ADD_FAILURE() << "not refused: " << bytes.size() << " bytes";
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.Number(), platform::ERR_BAD_FILE_FORMAT);
            EXPECT_NE(error.Description().find("/machines/a.png"), std::string::npos) << error.Description();
        }
    }
}

// Real files whose headers are changed to claim huge pictures are refused before the decoder runs.
TEST(ImageHeader, DecodingRefusesAHugeClaimAtOnce) {
    const fs::path dir = fs::temp_directory_path() / ("lumdrv-header-" + std::to_string(::getpid()));
    fixtures::WriteImage(dir / "a.png", 4, 2);
    fixtures::WriteImage(dir / "a.jpg", 4, 2, fixtures::ImageType::Jpeg);
    Bytes png = ReadBack(dir / "a.png"), jpeg = ReadBack(dir / "a.jpg");
    fs::remove_all(dir);
    EXPECT_EQ(gfx::DecodeImage(png, "a.png").width, 4);
    EXPECT_EQ(gfx::DecodeImage(jpeg, "a.jpg").height, 2);

    PutBigEndian(png, 16, 40000, 4);
    PutBigEndian(png, 20, 40000, 4);
    for (size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) PutBigEndian(jpeg, i + 5, 0xFFFF, 2), PutBigEndian(jpeg, i + 7, 0xFFFF, 2);
    EXPECT_THROW(gfx::DecodeImage(png, "big.png"), platform::PlatformError);
    EXPECT_THROW(gfx::DecodeImage(jpeg, "big.jpg"), platform::PlatformError);
}
