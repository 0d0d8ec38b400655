#include "platform/media/SoundFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// A FLAC file of `frames` frames of a tone at `rate` whose header states only `statedFrames`.
void WriteFlacStatingLess(const fs::path& path, int rate, sf_count_t frames, uint64_t statedFrames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> tone(static_cast<size_t>(frames));
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = i % 48 < 24 ? 0.5f : -0.5f;
    sf_writef_float(file, tone.data(), frames);
    sf_close(file);
    // The stream information block follows "fLaC" and its 4-byte header; its 36-bit count of frames
    // starts in the low half of byte 13.
    std::fstream flac(path, std::ios::in | std::ios::out | std::ios::binary);
    char count[5];
    flac.seekg(8 + 13);
    flac.read(count, 1);
    count[0] = char((count[0] & 0xF0) | (statedFrames >> 32));
    for (int i = 1; i < 5; ++i) count[i] = char(statedFrames >> (8 * (4 - i)));
    flac.seekp(8 + 13);
    flac.write(count, 5);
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

TEST(SoundFile, ALengthTheFileIsFarTooSmallForIsCountedFromTheSound) {
    std::ifstream in(fs::path(LUMDRV_DIST_DIR) / "music" / "lumdrv.mp3", std::ios::binary);
    const std::string honest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(honest.empty());
    // The Info header's count of MPEG frames, raised to 137,000 frames: 59 minutes in a file of a few
    // hundred kilobytes.
    std::string claiming = honest;
    const size_t info = claiming.find("Info");
    ASSERT_NE(info, std::string::npos);
    ASSERT_TRUE(claiming[info + 7] & 1);  // the header holds a frame count
    for (int i = 0; i < 4; ++i) claiming[info + 8 + i] = char(137000u >> (8 * (3 - i)));
    audiotest::TempFolder folder;
    std::ofstream(folder.Path() / "honest.mp3", std::ios::binary) << honest;
    std::ofstream(folder.Path() / "claiming.mp3", std::ios::binary) << claiming;

    const auto honestFile = media::SoundFile::Open((folder.Path() / "honest.mp3").string());
    const auto claimingFile = media::SoundFile::Open((folder.Path() / "claiming.mp3").string());
    ASSERT_TRUE(honestFile && claimingFile);
    const sf_count_t frames = honestFile->Info().frames;
    EXPECT_LT(frames, 60 * honestFile->Info().samplerate);  // the generated music is well under a minute
    // Within one MPEG frame: the decoder trims the encoder's padding only when the header is believed.
    EXPECT_NEAR(double(claimingFile->Info().frames), double(frames), 1152);
    // Counting left the file at its start: the first frames decode as the honest file's do.
    std::vector<float> a(4096 * 2), b(4096 * 2);
    EXPECT_EQ(sf_readf_float(honestFile->Handle(), a.data(), 4096), 4096);
    EXPECT_EQ(sf_readf_float(claimingFile->Handle(), b.data(), 4096), 4096);
    EXPECT_EQ(a, b);
}

// A file holding more than it states is heard for what it states, whole or a piece at a time: what it
// states is what the bounds were checked on.
TEST(SoundFile, ASoundIsDecodedNoLongerThanItsFileStates) {
    audiotest::TempFolder folder;
    const fs::path path = folder.Path() / "bell.flac";
    WriteFlacStatingLess(path, 8000, 16000, 8000);
    const auto file = media::SoundFile::Open(path.string());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Info().frames, 8000);
    const auto whole = media::DecodeSoundFile(path.string(), 48000);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->samples.size(), 2u * 48000);
    const auto reader = media::SoundReader::Open(path.string(), 48000);
    ASSERT_NE(reader, nullptr);
    std::vector<float> pieces;
    for (int piece = 0; piece < 20; ++piece) ASSERT_TRUE(reader->Read(5000, pieces));
    EXPECT_EQ(pieces.size(), 2u * 48000);
}
