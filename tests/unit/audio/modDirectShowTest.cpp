#include "audio/modDirectShow.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "../support/AudioTestFiles.h"

namespace fs = std::filesystem;
using namespace audiotest;
using namespace modDirectShow;

namespace {

double Position(MediaChannel& channel) {
    double seconds = -1;
    EXPECT_TRUE(channel.mediaPosition->get_CurrentPosition(seconds));
    return seconds;
}

double Duration(MediaChannel& channel) {
    double seconds = -1;
    EXPECT_TRUE(channel.mediaPosition->get_Duration(seconds));
    return seconds;
}

int32_t Volume(MediaChannel& channel) {
    int32_t volume = 1;
    EXPECT_TRUE(channel.mediaAudio->get_Volume(volume));
    return volume;
}

// A fresh set of the four channels, emptied again at the end.
class ChannelsTest : public ::testing::Test {
protected:
    void TearDown() override { EmptyAllChannels(); }
    void EmptyAllChannels() {
        for (MediaChannel* channel : {&musicChannel, &fxChannel, &wheelChannel, &bellChannel}) {
            EXPECT_TRUE(TerminateEngine(*channel));
        }
    }

    Channels channels;
    MediaChannel& musicChannel = channels.musicChannel;
    MediaChannel& fxChannel = channels.fxChannel;
    MediaChannel& wheelChannel = channels.wheelChannel;
    MediaChannel& bellChannel = channels.bellChannel;
};

// Channels on the real mixer, recorded; the sounds are 16-bit WAV square waves of known amplitude.
class MediaChannelTest : public ChannelsTest {
protected:
    void SetUp() override {
        media::SetGraphFactory(nullptr);
        WriteSquareWav(folder.Path() / "long.wav", 1.0, 0.5f);
        WriteSquareWav(folder.Path() / "quiet.wav", 0.2, 0.25f);
        WriteSquareWav(folder.Path() / "click.wav", 0.2, 0.5f);
    }
    std::string PathOf(const char* name) { return (folder.Path() / name).string(); }

    TempFolder folder;
    OutputRecording recording{folder.Path() / "output.raw"};
};

TEST_F(MediaChannelTest, LoadingStopsTheOldSoundAndWaitsAtTheStart) {
    ASSERT_TRUE(LoadMP3(fxChannel, PathOf("long.wav")));
    ASSERT_TRUE(PlayMP3(fxChannel));
    ASSERT_TRUE(WaitUntil([&] { return Position(fxChannel) > 0.1; }));

    ASSERT_TRUE(LoadMP3(fxChannel, PathOf("quiet.wav")));
    EXPECT_EQ(Position(fxChannel), 0.0);
    ASSERT_TRUE(recording.WaitForMixes(5));
    EXPECT_EQ(Position(fxChannel), 0.0) << "the new sound waits for PlayMP3";

    const std::vector<float> heard = recording.Finish();
    EXPECT_EQ(Bursts(heard), 1);
    EXPECT_GE(SoundingFrames(heard, 0), 4800u);
    EXPECT_LT(SoundingFrames(heard, 0), 48000u) << "the old sound was cut off";
    EXPECT_FALSE(AnySampleBetween(heard, 0.2f, 0.3f)) << "the new sound was not heard";
}

TEST_F(MediaChannelTest, LoadingLeavesFullVolumeCentredNormalRateAtTheStart) {
    ASSERT_TRUE(LoadMP3(musicChannel, PathOf("click.wav")));
    ASSERT_TRUE(SetPlayBackVolume(musicChannel, -40));
    ASSERT_TRUE(musicChannel.mediaAudio->put_Balance(3000));
    ASSERT_TRUE(musicChannel.mediaPosition->put_Rate(1.5));
    ASSERT_TRUE(LoadMP3(musicChannel, PathOf("click.wav")));
    int32_t balance = 1;
    double rate = 0;
    EXPECT_EQ(Volume(musicChannel), 0);
    EXPECT_TRUE(musicChannel.mediaAudio->get_Balance(balance));
    EXPECT_EQ(balance, 0);
    EXPECT_TRUE(musicChannel.mediaPosition->get_Rate(rate));
    EXPECT_EQ(rate, 1.0);
    EXPECT_EQ(Position(musicChannel), 0.0);
    EXPECT_NEAR(Duration(musicChannel), 0.2, 1e-9);
}

TEST_F(MediaChannelTest, MissingFileLeavesASilentChannelThatRaisesNothing) {
    ASSERT_TRUE(LoadMP3(fxChannel, PathOf("long.wav")));
    EXPECT_FALSE(LoadMP3(fxChannel, PathOf("missing.wav")));
    EXPECT_NE(fxChannel.mediaControl, nullptr) << "the new graph stays";
    EXPECT_EQ(fxChannel.mediaAudio, nullptr);
    EXPECT_EQ(fxChannel.mediaPosition, nullptr);
    EXPECT_NO_THROW(PlayMP3(fxChannel));
    EXPECT_FALSE(SetPlayBackVolume(fxChannel, -25));
    ASSERT_TRUE(recording.WaitForMixes(5));
    EXPECT_TRUE(TerminateEngine(fxChannel));
    EXPECT_EQ(fxChannel.mediaControl, nullptr);
    EXPECT_EQ(Bursts(recording.Finish()), 0);
}

TEST_F(MediaChannelTest, StopMP3AfterAFailedMusicLoadFails) {
    EXPECT_FALSE(LoadMP3(musicChannel, PathOf("missing.mp3")));
    EXPECT_FALSE(StopMP3(musicChannel));
}

TEST_F(MediaChannelTest, VolumeLevelIsFiftyHundredthsOfDecibelPerStep) {
    ASSERT_TRUE(LoadMP3(musicChannel, PathOf("click.wav")));
    const std::pair<int32_t, int32_t> accepted[] = {{0, 0}, {-25, -1250}, {-100, -5000}, {-200, -10000}};
    for (const auto& [level, volume] : accepted) {
        EXPECT_TRUE(SetPlayBackVolume(musicChannel, level)) << level;
        EXPECT_EQ(Volume(musicChannel), volume) << level;
    }
    ASSERT_TRUE(SetPlayBackVolume(musicChannel, -10));
    for (int32_t refused : {1, -201, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(SetPlayBackVolume(musicChannel, refused)) << refused;
        EXPECT_EQ(Volume(musicChannel), -500) << refused;
    }
}

TEST_F(MediaChannelTest, MusicAtLevelMinus25IsHeard12AndAHalfDecibelsDown) {
    ASSERT_TRUE(LoadMP3(musicChannel, PathOf("click.wav")));
    ASSERT_TRUE(SetPlayBackVolume(musicChannel, -25));
    ASSERT_TRUE(PlayMP3(musicChannel));
    ASSERT_TRUE(WaitUntil([&] { return Position(musicChannel) == Duration(musicChannel); }));
    const std::vector<float> heard = recording.Finish();
    const float expected = 0.5f * static_cast<float>(std::pow(10.0, -12.5 / 20));
    EXPECT_NEAR(Peak(heard, 0), expected, 1e-4);
    EXPECT_NEAR(Peak(heard, 1), expected, 1e-4);
    EXPECT_EQ(SoundingFrames(heard, 0), 9600u);
}

TEST_F(MediaChannelTest, PlayingTwiceDoesNotRestart) {
    ASSERT_TRUE(LoadMP3(wheelChannel, PathOf("click.wav")));
    ASSERT_TRUE(PlayMP3(wheelChannel));
    ASSERT_TRUE(WaitUntil([&] { return Position(wheelChannel) > 0.05; }));
    const double before = Position(wheelChannel);
    ASSERT_TRUE(PlayMP3(wheelChannel));
    EXPECT_GE(Position(wheelChannel), before);
    ASSERT_TRUE(WaitUntil([&] { return Position(wheelChannel) == Duration(wheelChannel); }));
    const std::vector<float> heard = recording.Finish();
    EXPECT_EQ(Bursts(heard), 1);
    EXPECT_EQ(SoundingFrames(heard, 0), 9600u) << "each frame heard once";
}

TEST_F(MediaChannelTest, AtTheEndSettingThePositionBackPlaysAgainWithoutPlayMP3) {
    ASSERT_TRUE(LoadMP3(bellChannel, PathOf("click.wav")));
    ASSERT_TRUE(PlayMP3(bellChannel));
    ASSERT_TRUE(WaitUntil([&] { return Position(bellChannel) == Duration(bellChannel); }));
    ASSERT_TRUE(recording.WaitForMixes(3));
    EXPECT_EQ(Position(bellChannel), Duration(bellChannel)) << "stays at the end";
    ASSERT_TRUE(bellChannel.mediaPosition->put_CurrentPosition(0));
    ASSERT_TRUE(WaitUntil([&] { return Position(bellChannel) == Duration(bellChannel); }));
    EXPECT_EQ(Bursts(recording.Finish()), 2);
}

TEST_F(MediaChannelTest, StopMP3StopsTheMusicAndRewinds) {
    ASSERT_TRUE(LoadMP3(musicChannel, PathOf("long.wav")));
    ASSERT_TRUE(PlayMP3(musicChannel));
    ASSERT_TRUE(WaitUntil([&] { return Position(musicChannel) > 0.05; }));
    ASSERT_TRUE(StopMP3(musicChannel));
    EXPECT_EQ(Position(musicChannel), 0.0);
    ASSERT_TRUE(recording.WaitForMixes(3));
    EXPECT_EQ(Position(musicChannel), 0.0);
    EXPECT_LT(SoundingFrames(recording.Finish(), 0), 48000u);
}

TEST_F(MediaChannelTest, TerminateEngineSilencesAndEmptiesTheChannel) {
    ASSERT_TRUE(LoadMP3(musicChannel, PathOf("long.wav")));
    ASSERT_TRUE(PlayMP3(musicChannel));
    ASSERT_TRUE(WaitUntil([&] { return Position(musicChannel) > 0.05; }));
    ASSERT_TRUE(TerminateEngine(musicChannel));
    EXPECT_EQ(musicChannel.mediaControl, nullptr);
    EXPECT_EQ(musicChannel.mediaAudio, nullptr);
    EXPECT_EQ(musicChannel.mediaPosition, nullptr);
    ASSERT_TRUE(recording.WaitForMixes(3));
    const std::vector<float> heard = recording.Finish();
    EXPECT_LT(SoundingFrames(heard, 0), 48000u);
    EXPECT_EQ(Bursts(heard), 1);
}

using EmptyMediaChannel = ChannelsTest;

TEST_F(EmptyMediaChannel, OnlyTerminateAndVolumeSucceed) {
    EmptyAllChannels();
    for (MediaChannel* channel : {&musicChannel, &fxChannel, &wheelChannel, &bellChannel}) {
        EXPECT_TRUE(TerminateEngine(*channel));
        EXPECT_TRUE(SetPlayBackVolume(*channel, -25));
        EXPECT_FALSE(PlayMP3(*channel));
        EXPECT_EQ(channel->mediaControl, nullptr);
    }
    EXPECT_FALSE(StopMP3(musicChannel));
}

// A graph whose steps can be made to fail, to follow the routines' early returns.
class FailingGraph : public media::FilterGraph, public media::BasicAudio, public media::MediaPosition {
public:
    bool failStop = false;
    bool failRun = false;
    bool failBalance = false;
    int stops = 0;
    double position = 0.5;

    bool RenderFile(const std::string&) override { return true; }
    bool Run() override { return !failRun; }
    bool Stop() override {
        ++stops;
        return !failStop;
    }
    BasicAudio* QueryBasicAudio() override { return this; }
    MediaPosition* QueryMediaPosition() override { return this; }
    bool put_Volume(int32_t) override { return true; }
    bool get_Volume(int32_t& volume) override { return volume = 0, true; }
    bool put_Balance(int32_t) override { return !failBalance; }
    bool get_Balance(int32_t& balance) override { return balance = 0, true; }
    bool get_Duration(double& seconds) override { return seconds = 1, true; }
    bool get_CurrentPosition(double& seconds) override { return seconds = position, true; }
    bool put_CurrentPosition(double seconds) override { return position = seconds, true; }
    bool put_Rate(double) override { return true; }
    bool get_Rate(double& rate) override { return rate = 1, true; }
};

class MediaChannelFailureTest : public ChannelsTest {
protected:
    void SetUp() override {
        media::SetGraphFactory([this] {
            made.push_back(std::make_shared<FailingGraph>());
            return made.back();
        });
    }
    void TearDown() override {
        for (auto& graph : made) graph->failStop = false;
        EmptyAllChannels();
        media::SetGraphFactory(nullptr);
    }
    std::vector<std::shared_ptr<FailingGraph>> made;
};

TEST_F(MediaChannelFailureTest, LoadingOverAGraphThatWillNotStopLoadsNothing) {
    ASSERT_TRUE(LoadMP3(fxChannel, "coin.wav"));
    made[0]->failStop = true;
    EXPECT_FALSE(LoadMP3(fxChannel, "coin.wav"));
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(fxChannel.mediaControl, made[0]);
    EXPECT_NE(fxChannel.mediaPosition, nullptr);
}

TEST_F(MediaChannelFailureTest, ABalanceRefusedEndsTheLoadWithTheAudioTaken) {
    media::SetGraphFactory([this] {
        made.push_back(std::make_shared<FailingGraph>());
        made.back()->failBalance = true;
        return made.back();
    });
    EXPECT_FALSE(LoadMP3(bellChannel, "bell.mp3"));
    EXPECT_NE(bellChannel.mediaAudio, nullptr);
    EXPECT_EQ(bellChannel.mediaPosition, nullptr);
}

TEST_F(MediaChannelFailureTest, AFailedMusicRunStopsAndRewindsTheMusic) {
    ASSERT_TRUE(LoadMP3(musicChannel, "music.mp3"));
    ASSERT_TRUE(LoadMP3(fxChannel, "coin.wav"));
    made[0]->failRun = true;
    made[1]->failRun = true;
    made[0]->position = 0.5;
    made[1]->position = 0.5;
    const int stopsBefore = made[1]->stops;

    EXPECT_FALSE(PlayMP3(musicChannel));
    EXPECT_EQ(made[0]->position, 0.0);
    EXPECT_FALSE(PlayMP3(fxChannel));
    EXPECT_EQ(made[1]->position, 0.5) << "only the music is stopped after a failed run";
    EXPECT_EQ(made[1]->stops, stopsBefore);
}

}  // namespace
