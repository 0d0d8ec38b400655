#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "platform/media/SoundDecoder.h"
#include "platform/media/SoundGraph.h"
#include "../../support/AudioTestFiles.h"

namespace fs = std::filesystem;
using namespace audiotest;

namespace {

class SoundGraphTest : public ::testing::Test {
protected:
    std::unique_ptr<media::SoundGraph> Load(const fs::path& file) {
        auto graph = std::make_unique<media::SoundGraph>();
        EXPECT_TRUE(graph->RenderFile(file.string())) << file;
        return graph;
    }
    static double Position(media::FilterGraph& graph) {
        double seconds = -1;
        EXPECT_TRUE(graph.QueryMediaPosition()->get_CurrentPosition(seconds));
        return seconds;
    }
    static double Duration(media::FilterGraph& graph) {
        double seconds = -1;
        EXPECT_TRUE(graph.QueryMediaPosition()->get_Duration(seconds));
        return seconds;
    }
    static bool WaitForEnd(media::FilterGraph& graph) {
        return WaitUntil([&] { return Position(graph) == Duration(graph); });
    }

    TempFolder folder;
    OutputRecording recording{folder.Path() / "output.raw"};
};

struct FileCase {
    const char* name;
    bool mp3;
    int sampleRate;
    int channels;
    double tolerance;  // seconds; MPEG frames add a little
};

TEST_F(SoundGraphTest, DecodesWavAndMp3AtTheirDurationWaitingAtTheStart) {
    const FileCase cases[] = {
        {"mono.wav", false, 48000, 1, 1e-4},
        {"stereo-44k.wav", false, 44100, 2, 1e-3},
        {"tone.mp3", true, 48000, 1, 0.03},
        {"tone-44k.mp3", true, 44100, 1, 0.03},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder.Path() / c.name;
        if (c.mp3) {
            WriteToneMp3(file, 0.25, 0.5f, c.sampleRate);
        } else {
            WriteSquareWav(file, 0.25, 0.5f, c.sampleRate, c.channels);
        }
        auto graph = Load(file);
        EXPECT_NEAR(Duration(*graph), 0.25, c.tolerance);
        EXPECT_EQ(Position(*graph), 0.0);
        double rate = 0;
        EXPECT_TRUE(graph->QueryMediaPosition()->get_Rate(rate));
        EXPECT_EQ(rate, 1.0);
    }
    EXPECT_EQ(Bursts(recording.Finish()), 0) << "nothing plays before Run";
}

TEST_F(SoundGraphTest, Mp3PlaysAtItsLevel) {
    WriteToneMp3(folder.Path() / "tone.mp3", 0.2, 0.5f);
    auto graph = Load(folder.Path() / "tone.mp3");
    graph->Run();
    ASSERT_TRUE(WaitForEnd(*graph));
    const std::vector<float> heard = recording.Finish();
    EXPECT_EQ(Bursts(heard), 1);
    EXPECT_NEAR(Peak(heard, 0), 0.5f, 0.05f);
    EXPECT_NEAR(Peak(heard, 1), 0.5f, 0.05f);
}

TEST_F(SoundGraphTest, StaysAtTheEndUntilThePositionIsSetBack) {
    WriteSquareWav(folder.Path() / "click.wav", 0.1, 0.5f);
    auto graph = Load(folder.Path() / "click.wav");
    graph->Run();
    ASSERT_TRUE(WaitForEnd(*graph));
    ASSERT_TRUE(recording.WaitForMixes(3));
    EXPECT_EQ(Position(*graph), Duration(*graph));

    ASSERT_TRUE(graph->QueryMediaPosition()->put_CurrentPosition(0));
    EXPECT_LT(Position(*graph), Duration(*graph));
    ASSERT_TRUE(WaitForEnd(*graph));
    const std::vector<float> heard = recording.Finish();
    EXPECT_EQ(Bursts(heard), 2);
    EXPECT_EQ(SoundingFrames(heard, 0), 2u * 4800u);
}

TEST_F(SoundGraphTest, RateTwoHalvesTheTimeHeard) {
    WriteSquareWav(folder.Path() / "click.wav", 0.2, 0.5f);
    auto graph = Load(folder.Path() / "click.wav");
    ASSERT_TRUE(graph->QueryMediaPosition()->put_Rate(2.0));
    graph->Run();
    ASSERT_TRUE(WaitForEnd(*graph));
    EXPECT_NEAR(Position(*graph), 0.2, 1e-9);
    const std::vector<float> heard = recording.Finish();
    EXPECT_EQ(SoundingFrames(heard, 0), 4800u);
    EXPECT_EQ(Bursts(heard), 1);
}

TEST_F(SoundGraphTest, RefusesRatesAndPositionsItCannotPlay) {
    WriteSquareWav(folder.Path() / "click.wav", 0.1, 0.5f);
    auto graph = Load(folder.Path() / "click.wav");
    media::MediaPosition& position = *graph->QueryMediaPosition();
    EXPECT_FALSE(position.put_Rate(0));
    EXPECT_FALSE(position.put_Rate(-1));
    EXPECT_FALSE(position.put_Rate(NAN));
    EXPECT_FALSE(position.put_CurrentPosition(-0.5));
    double rate = 0;
    position.get_Rate(rate);
    EXPECT_EQ(rate, 1.0);
    EXPECT_TRUE(position.put_CurrentPosition(5.0));
    EXPECT_EQ(Position(*graph), Duration(*graph)) << "a position past the end is the end";
}

TEST_F(SoundGraphTest, StopKeepsThePosition) {
    WriteSquareWav(folder.Path() / "long.wav", 0.4, 0.5f);
    auto graph = Load(folder.Path() / "long.wav");
    graph->Run();
    ASSERT_TRUE(WaitUntil([&] { return Position(*graph) > 0.05; }));
    ASSERT_TRUE(graph->Stop());
    const double stoppedAt = Position(*graph);
    ASSERT_TRUE(recording.WaitForMixes(3));
    EXPECT_EQ(Position(*graph), stoppedAt);
    graph->Run();
    ASSERT_TRUE(WaitForEnd(*graph));
    const std::vector<float> heard = recording.Finish();
    EXPECT_EQ(Bursts(heard), 2);
    EXPECT_EQ(SoundingFrames(heard, 0), 19200u) << "every frame once, none twice";
}

struct LevelCase {
    int32_t volume;
    int32_t balance;
    float left;
    float right;
};

TEST_F(SoundGraphTest, VolumeAndBalanceAttenuateInHundredthsOfDecibel) {
    WriteSquareWav(folder.Path() / "click.wav", 0.05, 0.5f);
    const LevelCase cases[] = {
        {0, 0, 0.5f, 0.5f},
        {-2000, 0, 0.05f, 0.05f},                // 20 dB down
        {0, 10000, 0.0f, 0.5f},                  // left silenced
        {0, -10000, 0.5f, 0.0f},                 // right silenced
        {-600, 2000, 0.5f * 0.0501187f, 0.5f * 0.5011872f},  // left 26 dB down, right 6 dB
        {-10000, 0, 0.0f, 0.0f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << ", balance " << c.balance);
        OutputRecording caseRecording(folder.Path() / "case.raw");
        auto graph = Load(folder.Path() / "click.wav");
        ASSERT_TRUE(graph->QueryBasicAudio()->put_Volume(c.volume));
        ASSERT_TRUE(graph->QueryBasicAudio()->put_Balance(c.balance));
        graph->Run();
        ASSERT_TRUE(WaitForEnd(*graph));
        const std::vector<float> heard = caseRecording.Finish();
        EXPECT_NEAR(Peak(heard, 0), c.left, 1e-4);
        EXPECT_NEAR(Peak(heard, 1), c.right, 1e-4);
    }
}

TEST_F(SoundGraphTest, RefusesVolumesAndBalancesOutOfRange) {
    WriteSquareWav(folder.Path() / "click.wav", 0.05, 0.5f);
    auto graph = Load(folder.Path() / "click.wav");
    media::BasicAudio& audio = *graph->QueryBasicAudio();
    ASSERT_TRUE(audio.put_Volume(-300));
    ASSERT_TRUE(audio.put_Balance(400));
    for (int32_t bad : {1, -10001, 20000}) {
        EXPECT_FALSE(audio.put_Volume(bad)) << bad;
    }
    for (int32_t bad : {10001, -10001}) {
        EXPECT_FALSE(audio.put_Balance(bad)) << bad;
    }
    int32_t volume = 0;
    int32_t balance = 0;
    audio.get_Volume(volume);
    audio.get_Balance(balance);
    EXPECT_EQ(volume, -300);
    EXPECT_EQ(balance, 400);
}

TEST_F(SoundGraphTest, FindsTheFileWhateverTheLetterCaseAndSeparators) {
    fs::create_directories(folder.Path() / "Sound FX");
    WriteSquareWav(folder.Path() / "Sound FX" / "Wheel.WAV", 0.05, 0.5f);
    media::SoundGraph graph;
    EXPECT_TRUE(graph.RenderFile(folder.Path().string() + "\\sound fx\\wheel.wav"));
    EXPECT_NE(graph.QueryMediaPosition(), nullptr);
}

TEST_F(SoundGraphTest, FileThatCannotBeRenderedLeavesAnEmptyGraphThatPlaysNothing) {
    std::ofstream(folder.Path() / "garbage.mp3", std::ios::binary) << std::string(3000, '\x5a');
    std::ofstream(folder.Path() / "empty.wav", std::ios::binary);
    for (const char* name : {"missing.wav", "garbage.mp3", "empty.wav"}) {
        SCOPED_TRACE(name);
        media::SoundGraph graph;
        EXPECT_FALSE(graph.RenderFile((folder.Path() / name).string()));
        graph.Run();
        EXPECT_TRUE(recording.WaitForMixes(2));
        // Played or not, it has no volume to set and no position to read or set.
        EXPECT_EQ(graph.QueryBasicAudio(), nullptr);
        EXPECT_EQ(graph.QueryMediaPosition(), nullptr);
        graph.Stop();
    }
    EXPECT_EQ(Bursts(recording.Finish()), 0);
}

TEST_F(SoundGraphTest, GraphsReleasedWhilePlayingLeaveTheMix) {
    WriteSquareWav(folder.Path() / "long.wav", 1.0, 0.5f);
    for (int i = 0; i < 20; ++i) {
        auto graph = Load(folder.Path() / "long.wav");
        graph->Run();
        if (i % 4 == 0) {
            ASSERT_TRUE(recording.WaitForMixes(1));
        }
    }
    ASSERT_TRUE(recording.WaitForMixes(5));
    const std::vector<float> heard = recording.Finish();
    const size_t tail = 2 * 4 * 512;  // the last four buffers
    ASSERT_GT(heard.size(), tail);
    EXPECT_EQ(Peak(std::vector<float>(heard.end() - tail, heard.end()), 0), 0.0f);
    EXPECT_GT(Peak(heard, 0), 0.4f) << "they played while they were held";
}

// Long sounds are decoded while they play. Here "long" is anything above 0.3 s, with a ring of 0.2 s and
// 0.1 s held at the start, so that the ring turns over several times in a short test.
constexpr double kStreamedAbove = 0.3;
const media::StreamSizes kSmallStream{0.1, 0.2};

// Where `part` lies in `whole` at or after `from`, sample for sample; whole.size() when nowhere.
size_t Find(const std::vector<float>& whole, const std::vector<float>& part, size_t from) {
    for (size_t at = from; at + part.size() <= whole.size(); at += 2)
        if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<ptrdiff_t>(at))) return at;
    return whole.size();
}

TEST_F(SoundGraphTest, AStreamedSoundPlaysExactlyItsWholeDecodingAndLoopsFromTheStart) {
    const fs::path file = folder.Path() / "music.mp3";
    WriteToneMp3(file, 0.8, 0.5f, 44100);
    const std::optional<media::DecodedSound> whole = media::DecodeSoundFile(file.string(), media::Mixer::Instance().Open());
    ASSERT_TRUE(whole);
    media::SoundGraph graph(kStreamedAbove, kSmallStream);
    ASSERT_TRUE(graph.RenderFile(file.string()));
    EXPECT_EQ(Duration(graph), static_cast<double>(whole->samples.size() / 2) / whole->sampleRate)
        << "the decoded length is the whole decoding's";

    graph.Run();
    ASSERT_TRUE(WaitForEnd(graph));
    ASSERT_TRUE(graph.QueryMediaPosition()->put_CurrentPosition(0));  // as the music's replay timer does
    ASSERT_TRUE(WaitForEnd(graph));
    const std::vector<float> heard = recording.Finish();
    // Each pass is the whole decoding without a sample missing, added or changed: the ring never ran dry
    // and the start sounded at once.
    const size_t first = Find(heard, whole->samples, 0);
    ASSERT_LT(first, heard.size()) << "the first pass is not the whole decoding";
    EXPECT_LT(Find(heard, whole->samples, first + whole->samples.size()), heard.size())
        << "the pass after the return to the start is not the whole decoding";
}

TEST_F(SoundGraphTest, AStreamedSoundSetToAPlaceFurtherOnPlaysFromThereToItsEnd) {
    WriteSquareWav(folder.Path() / "long.wav", 0.8, 0.5f);
    media::SoundGraph graph(kStreamedAbove, kSmallStream);
    ASSERT_TRUE(graph.RenderFile((folder.Path() / "long.wav").string()));
    EXPECT_EQ(Duration(graph), 0.8);
    ASSERT_TRUE(graph.QueryMediaPosition()->put_CurrentPosition(0.5));
    EXPECT_EQ(Position(graph), 0.5);
    graph.Run();
    ASSERT_TRUE(WaitForEnd(graph));
    const std::vector<float> heard = recording.Finish();
    EXPECT_EQ(Bursts(heard), 1);
    EXPECT_EQ(SoundingFrames(heard, 0), 14400u) << "the last 0.3 s, every frame once";
}

}  // namespace
