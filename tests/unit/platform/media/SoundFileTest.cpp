#include "platform/media/SoundFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/media/SoundDecoder.h"
#include "support/AudioTestFiles.h"

namespace fs = std::filesystem;

namespace {

// A 16-bit PCM WAV header stating `rate`, `channels` and `frames`, followed by that many frames of
// silence; the data is left as a hole in the file, so that long files cost no disk.
void WriteWav(const fs::path& path, uint32_t rate, uint16_t channels, uint32_t frames) {
    const uint32_t blockAlign = 2u * channels, dataBytes = frames * blockAlign;
    std::string h = "RIFF....WAVEfmt ";
    auto put = [&h](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) h += char(value >> (8 * i));
    };
    put(16, 4), put(1, 2), put(channels, 2), put(rate, 4), put(rate * blockAlign, 4), put(blockAlign, 2), put(16, 2);
    h += "data", put(dataBytes, 4);
    const uint32_t riffSize = uint32_t(h.size() - 8 + dataBytes);
    for (int i = 0; i < 4; ++i) h[4 + i] = char(riffSize >> (8 * i));
    std::ofstream(path, std::ios::binary) << h;
    fs::resize_file(path, h.size() + dataBytes);
}

}  // namespace

TEST(SoundFile, OpensOnlyFilesWithinTheBounds) {
    audiotest::TempFolder folder;
    const fs::path& dir = folder.Path();
    struct Case {
        const char* name;
        uint32_t rate;
        uint16_t channels;
        uint32_t frames;
        bool opens;
    };
    const Case cases[] = {
        {"one-hertz.wav", 1, 1, 100, false},
        {"below.wav", 7999, 1, 100, false},
        {"lowest.wav", 8000, 1, 100, true},
        {"highest.wav", 192000, 2, 100, true},
        {"above.wav", 192001, 2, 100, false},
        {"eight.wav", 48000, 8, 100, true},
        {"nine.wav", 48000, 9, 100, false},
        {"hour.wav", 8000, 1, 8000 * 3600, true},
        {"longer.wav", 8000, 1, 8000 * 3600 + 1, false},
    };
    for (const Case& c : cases) {
        WriteWav(dir / c.name, c.rate, c.channels, c.frames);
        EXPECT_EQ(media::SoundFile::Open((dir / c.name).string()) != nullptr, c.opens) << c.name;
        fs::remove(dir / c.name);
    }
}

// A named pipe would block the opening (and a decoder) for ever; a folder is no sound either.
TEST(SoundFile, OnlyRegularFilesAreOpened) {
    audiotest::TempFolder folder;
    const fs::path pipe = folder.Path() / "bell.mp3", subfolder = folder.Path() / "wheel.wav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(subfolder);
    EXPECT_EQ(media::SoundFile::Open(pipe.string()), nullptr);
    EXPECT_EQ(media::SoundFile::Open(subfolder.string()), nullptr);
    EXPECT_FALSE(media::DecodeSoundFile(pipe.string(), 48000));
    audiotest::WriteSquareWav(folder.Path() / "coin.wav", 0.1, 0.5f);
    EXPECT_TRUE(media::DecodeSoundFile((folder.Path() / "coin.wav").string(), 48000));
}
