#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/errors/PlatformError.h"
#include "scene/modImageInfo.h"
#include "support/Unprivileged.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Png(uint32_t width, uint32_t height, uint8_t colourType) {
    Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) b.push_back(uint8_t(v >> shift));
    b.push_back(8);
    b.push_back(colourType);
    b.resize(40, 0);
    return b;
}

Bytes Gif(uint16_t width, uint16_t height) {
    return {'G', 'I', 'F', '8', '9', 'a', uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8), 0};
}

Bytes Bmp(int32_t width, int32_t height) {
    Bytes b(54, 0);
    b[0] = 'B', b[1] = 'M', b[14] = 40;
    for (int i = 0; i < 4; ++i) b[18 + i] = uint8_t(uint32_t(width) >> (8 * i)), b[22 + i] = uint8_t(uint32_t(height) >> (8 * i));
    return b;
}

void AppendSegment(Bytes& b, uint8_t code, const Bytes& content) {
    const size_t length = content.size() + 2;
    b.insert(b.end(), {0xFF, code, uint8_t(length >> 8), uint8_t(length)});
    b.insert(b.end(), content.begin(), content.end());
}

void AppendFrame(Bytes& b, uint8_t code, uint16_t width, uint16_t height) {
    AppendSegment(b, code, {8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width), 3});
}

Bytes Jpeg(uint8_t frameCode, uint16_t width, uint16_t height) {
    Bytes b = {0xFF, 0xD8};
    AppendSegment(b, 0xE0, Bytes(14, 'J'));
    // A table segment whose content looks like a frame header must be skipped whole.
    AppendSegment(b, 0xC4, {0xFF, 0xC0, 0, 17, 8, 0, 1, 0, 1});
    AppendFrame(b, frameCode, width, height);
    return b;
}

class ImageInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lumdrv-imageinfo-" + std::to_string(::getpid()));
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string Write(const std::string& name, const Bytes& bytes) {
        std::ofstream(root / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return (root / name).string();
    }
    fs::path root;
};

}  // namespace

TEST_F(ImageInfoTest, ReadsEachFormatByItsContentWhateverItsName) {
    Bytes pngBeforeJpeg = Png(300, 200, 5);
    const Bytes jpeg = Jpeg(0xC0, 33, 44);
    pngBeforeJpeg.insert(pngBeforeJpeg.end(), jpeg.begin(), jpeg.end());
    const std::pair<Bytes, std::string> cases[] = {
        {Png(300, 200, 6), "300|200"},
        {Png(1, 2, 0), "1|2"},
        {Png(70000, 3, 2), "4464|3"},  // only the lower 16 bits of the width
        {Png(300, 200, 5), ""},        // no such colour type: not taken as PNG, and no JPEG follows
        {pngBeforeJpeg, "33|44"},      // ... or the JPEG walk finds what follows
        {Gif(640, 480), "640|480"},
        {Bmp(256, 128), "256|128"},
        {Bmp(256, -256), "256|65280"},  // top-down: the lower 16 bits of the negative height
        {Jpeg(0xC0, 1024, 768), "1024|768"},
        {Jpeg(0xC2, 800, 600), "800|600"},  // progressive
        {Jpeg(0xCF, 7, 9), "7|9"},
        {Bytes{'h', 'e', 'l', 'l', 'o'}, ""},
        {Bytes{}, ""},
        {Bytes{0x89, 'P'}, ""},
    };
    int n = 0;
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(expected + " case " + std::to_string(n));
        EXPECT_EQ(modImageInfo::ReadImageInfo(Write("image" + std::to_string(n++) + ".txt", bytes)), expected);
    }
}

TEST_F(ImageInfoTest, MarkersC4C8AndCcAreSegmentsNotFrames) {
    for (uint8_t code : {0xC4, 0xC8, 0xCC}) {
        Bytes b = {0xFF, 0xD8};
        AppendFrame(b, code, 5, 6);
        AppendFrame(b, 0xC1, 50, 60);
        EXPECT_EQ(modImageInfo::ReadImageInfo(Write("segments.jpg", b)), "50|60") << int(code);
    }
}

TEST_F(ImageInfoTest, AFrameBeyondTheFirst65525BytesIsNotFound) {
    for (auto [thumbnailBytes, expected] : {std::pair<size_t, std::string>{65000, "640|480"}, {65520, ""}}) {
        Bytes b = {0xFF, 0xD8};
        AppendSegment(b, 0xE1, Bytes(thumbnailBytes, 0));
        AppendFrame(b, 0xC0, 640, 480);
        b.resize(70000, 0);
        EXPECT_EQ(modImageInfo::ReadImageInfo(Write("big.jpg", b)), expected) << thumbnailBytes;
    }
    // A start marker found only past the limit, and one right at its end.
    Bytes late(70000, 0);
    late[65524] = 0xFF, late[65525] = 0xD8, late[65526] = 0xFF;
    EXPECT_EQ(modImageInfo::ReadImageInfo(Write("late.jpg", late)), "");
    Bytes tail(65536, 0xFF);
    EXPECT_EQ(modImageInfo::ReadImageInfo(Write("tail.jpg", tail)), "");
}

TEST_F(ImageInfoTest, TwoCallsInARowNeverMixTheirResults) {
    const std::string png = Write("a.png", Png(300, 200, 6));
    const std::string text = Write("b.png", Bytes{'x', 'y', 'z'});
    const std::string bmp = Write("c.png", Bmp(16, 8));
    EXPECT_EQ(modImageInfo::ReadImageInfo(png), "300|200");
    EXPECT_EQ(modImageInfo::ReadImageInfo(text), "");
    EXPECT_EQ(modImageInfo::ReadImageInfo(bmp), "16|8");
    EXPECT_EQ(modImageInfo::ReadImageInfo((root / "missing.png").string()), "");
    EXPECT_EQ(modImageInfo::ReadImageInfo(root.string()), "");  // a folder is not a file
}

TEST_F(ImageInfoTest, AFileThatCannotBeReadRaisesAnError) {
    const std::string path = Write("locked.png", Png(1, 1, 6));
    fs::permissions(path, fs::perms::none);
    EXPECT_EXIT(
        {
            BecomeUnprivileged();
            try {
                modImageInfo::ReadImageInfo(path);
            } catch (const platform::PlatformError& error) {
                std::fprintf(stderr, "error %d: %s\n", error.Number(), error.Description().c_str());
                std::fflush(stderr);
                std::_Exit(0);  // the child ends at once, running none of the exit handlers it shares with the test
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "error 75: .*locked.png");
}
