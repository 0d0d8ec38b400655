#include <gtest/gtest.h>

#include "../support/AudioTestFiles.h"
#include "audio/SetupSounds.h"
#include "audio/modDirectShow.h"
#include "config/Settings.h"
#include "platform/files/Files.h"

namespace fs = std::filesystem;
using namespace audiotest;
using namespace modDirectShow;

namespace {

// A program folder holding the two effects, its folders spelt in another letter case than the code's.
class SetupSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        media::SetGraphFactory(nullptr);
        savedFolder = files::ProgramFolder();
        files::SetProgramFolder(folder.Path().string());
        fs::create_directories(folder.Path() / "Sound FX");
    }
    void TearDown() override {
        for (MediaChannel* channel : {&musicChannel, &fxChannel, &wheelChannel, &bellChannel}) {
            TerminateEngine(*channel);
        }
        files::SetProgramFolder(savedFolder);
    }
    void WriteEffects(bool withBell) {
        WriteSquareWav(folder.Path() / "Sound FX" / "wheel.wav", 0.1, 0.5f);
        if (withBell) WriteToneMp3(folder.Path() / "Sound FX" / "bell.mp3", 0.3, 0.5f);
    }
    static double Position(MediaChannel& channel) {
        double seconds = -1;
        EXPECT_TRUE(channel.mediaPosition->get_CurrentPosition(seconds));
        return seconds;
    }
    void SetupSounds(bool soundFxEnabled) {
        config::Settings settings;
        settings.soundFxEnabled = soundFxEnabled;
        modDirectShow::SetupSounds(channels, settings);
    }

    TempFolder folder;
    OutputRecording recording{folder.Path() / "output.raw"};
    std::string savedFolder;
    Channels channels;
    MediaChannel& musicChannel = channels.musicChannel;
    MediaChannel& fxChannel = channels.fxChannel;
    MediaChannel& wheelChannel = channels.wheelChannel;
    MediaChannel& bellChannel = channels.bellChannel;
};

TEST_F(SetupSoundsTest, WithEffectsOffLoadsNothing) {
    WriteEffects(true);
    SetupSounds(false);
    EXPECT_EQ(wheelChannel.mediaControl, nullptr);
    EXPECT_EQ(bellChannel.mediaControl, nullptr);
    EXPECT_FALSE(PlayMP3(wheelChannel));
    EXPECT_FALSE(PlayMP3(bellChannel));
}

TEST_F(SetupSoundsTest, WithEffectsOnLoadsWheelAndBellStoppedAtTheStart) {
    WriteEffects(true);
    SetupSounds(true);
    ASSERT_NE(wheelChannel.mediaPosition, nullptr);
    ASSERT_NE(bellChannel.mediaPosition, nullptr);
    for (MediaChannel* channel : {&wheelChannel, &bellChannel}) {
        double duration = 0;
        int32_t volume = 1;
        EXPECT_TRUE(channel->mediaPosition->get_Duration(duration));
        EXPECT_GT(duration, 0.05);
        EXPECT_TRUE(channel->mediaAudio->get_Volume(volume));
        EXPECT_EQ(volume, 0);
    }
    ASSERT_TRUE(recording.WaitForMixes(5));
    EXPECT_EQ(Position(wheelChannel), 0.0);
    EXPECT_EQ(Position(bellChannel), 0.0);
    EXPECT_EQ(Bursts(recording.Finish()), 0) << "neither sound plays yet";
}

TEST_F(SetupSoundsTest, AMissingBellLeavesItsChannelSilent) {
    WriteEffects(false);
    SetupSounds(true);
    EXPECT_NE(wheelChannel.mediaPosition, nullptr);
    EXPECT_NE(bellChannel.mediaControl, nullptr);
    EXPECT_EQ(bellChannel.mediaPosition, nullptr);
    PlayMP3(bellChannel);
    ASSERT_TRUE(recording.WaitForMixes(5));
    EXPECT_EQ(Bursts(recording.Finish()), 0);
}

}  // namespace
