#include "platform/media/Mixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>

#include "../../support/AudioTestFiles.h"

namespace {

// The mix computed directly, with no device running beside it.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { mixer.Close(); }
    void TearDown() override {
        for (media::Voice& voice : voices) mixer.Detach(voice);
    }
    media::Voice& AddVoice(std::vector<float> samples, int sampleRate = 48000) {
        media::Voice& voice = voices.emplace_back();
        voice.frames = samples.size() / 2;
        voice.samples = std::move(samples);
        voice.sampleRate = sampleRate;
        voice.running = true;
        EXPECT_TRUE(mixer.Attach(voice));
        return voice;
    }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
        mixer.Mix(out.data(), frames);
        return out;
    }

    media::Mixer& mixer = media::Mixer::Instance();
    std::deque<media::Voice> voices;
};

TEST_F(MixerTest, SumsRunningVoicesWithTheirGainsAndClips) {
    media::Voice& first = AddVoice({0.75f, 0.5f, 0.75f, 0.5f});
    AddVoice({0.75f, -0.25f, 0.75f, -0.25f});
    media::Voice& stopped = AddVoice({0.5f, 0.5f, 0.5f, 0.5f});
    stopped.running = false;
    first.rightGain = 0.5f;
    EXPECT_EQ(Mix(3), (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(first.head, 2.0) << "held at the end";
    EXPECT_EQ(stopped.head, 0.0);
}

TEST_F(MixerTest, ReadsBetweenFramesAtHalfRateAndAtALowerSampleRate) {
    media::Voice& slow = AddVoice({0.0f, 0.0f, 0.5f, -0.5f, 1.0f, -1.0f});
    slow.rate = 0.5;
    EXPECT_EQ(Mix(4), (std::vector<float>{0.0f, 0.0f, 0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f}));
    EXPECT_EQ(slow.head, 2.0);
    slow.running = false;
    media::Voice& low = AddVoice({0.0f, 0.0f, 0.5f, 0.5f}, 24000);
    EXPECT_EQ(Mix(2), (std::vector<float>{0.0f, 0.0f, 0.25f, 0.25f}));
    EXPECT_EQ(low.head, 1.0);
}

TEST_F(MixerTest, DetachedVoiceIsNoLongerMixed) {
    media::Voice& voice = AddVoice({0.5f, 0.5f, 0.5f, 0.5f});
    mixer.Detach(voice);
    EXPECT_EQ(Mix(2), std::vector<float>(4, 0.0f));
    EXPECT_EQ(voice.head, 0.0);
}

TEST(MixerDevice, WithoutAUsableDriverPlaysOnSilently) {
    media::Mixer& mixer = media::Mixer::Instance();
    mixer.Close();
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    const std::string savedDriver = saved ? saved : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(mixer.Open(), 48000);

    media::Voice voice;
    voice.samples.assign(2 * 4800, 0.5f);
    voice.frames = 4800;
    voice.sampleRate = 48000;
    voice.running = true;
    ASSERT_TRUE(mixer.Attach(voice));
    const auto reachedTheEnd = [&] {
        auto guard = mixer.Lock();
        return voice.head == 4800.0;
    };
    EXPECT_TRUE(audiotest::WaitUntil(reachedTheEnd)) << "the dummy driver mixes";
    mixer.Detach(voice);
    mixer.Close();
    if (saved) {
        ::setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
