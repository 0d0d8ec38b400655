#include <gtest/gtest.h>

#include <vector>

#include "../support/GameFixture.h"
#include "../support/ReleaseLog.h"
#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "platform/files/Files.h"

using namespace testing_support;

class GameSoundsTest : public GameFixture {
protected:
    const std::string coinPath = files::ProgramFolder() + "\\sound fx\\coin.wav";
};

TEST_F(GameSoundsTest, EachCoinLoadsAndPlaysTheCoinSoundCuttingOffTheLastOne) {
    Press(kCoin);
    ASSERT_EQ(graphs.made.size(), 1u);
    EXPECT_EQ(graphs.made[0]->renderedPath, coinPath);
    EXPECT_EQ(graphs.made[0]->runs, 1);
    Press(kCoin);
    ASSERT_EQ(graphs.made.size(), 2u);
    EXPECT_EQ(graphs.made[0]->stops, 1);
    EXPECT_EQ(graphs.made[1]->runs, 1);
    EXPECT_EQ(program->channels.fxChannel.mediaControl, graphs.made[1]);
}

TEST_F(GameSoundsTest, CoinSoundsWhateverTheSettingsAndTheCount) {
    program->settings.soundFxEnabled = false;
    program->settings.musicEnabled = false;
    state->credits = 32767;
    Press(kCoin);
    ASSERT_EQ(graphs.made.size(), 1u);
    EXPECT_EQ(graphs.made[0]->runs, 1);
    // During a ride too.
    state->credits = 0;
    PlayUntilRide();
    const size_t before = graphs.made.size();
    Press(kCoin);
    ASSERT_EQ(graphs.made.size(), before + 1);
    EXPECT_EQ(graphs.made.back()->runs, 1);
}

TEST_F(GameSoundsTest, MissingCoinSoundLeavesTheGameGoing) {
    graphs.made.clear();
    media::SetGraphFactory([] {
        auto graph = std::make_shared<ScriptedGraph>();
        graph->renderSucceeds = false;
        return graph;
    });
    Press(kCoin);
    EXPECT_EQ(state->credits, 1);
    EXPECT_EQ(state->viewName, "icard");
}

TEST_F(GameSoundsTest, BellRingsOnceAtTheRidesEnd) {
    PlayUntilRide();
    RunFor(4990);
    EXPECT_TRUE(state->driving);
    EXPECT_EQ(bell->runs, 0);
    RunFor(10);
    EXPECT_FALSE(state->driving);
    EXPECT_EQ(bell->runs, 1);
    RunFor(1000);
    EXPECT_EQ(bell->runs, 1);
}

TEST_F(GameSoundsTest, WheelClickPlaysOnEverySteeringStep) {
    PlayUntilRide();
    wheel->duration = 0.2;
    wheel->position = 0.2;
    form->Form_KeyDown(kLeft, 0);
    form->Form_KeyDown(kRight, 0);
    EXPECT_EQ(wheel->runs, 2);
    EXPECT_EQ(wheel->positionsSet, std::vector<double>{0});
    program->settings.mouseMulti = 1;
    root->Move(input::DIMOFS_X, 1);
    root->Signal(form->mouseEvent);
    EXPECT_EQ(wheel->runs, 3);
}

TEST_F(GameSoundsTest, ExitReleasesChannelsThenGraphicsThenInputAndEnds) {
    auto fx = FillChannel(program->channels.fxChannel, "\\sound fx\\coin.wav");
    struct LoggedDevice : gfx::RecordingDevice {
        ~LoggedDevice() override { ReleaseLog().push_back("device"); }
    };
    struct LoggedDirect3D : gfx::RecordingDirect3D {
        ~LoggedDirect3D() override { ReleaseLog().push_back("Direct3D"); }
    };
    program->dx.d3dDevice = std::make_unique<LoggedDevice>();
    program->dx.d3dObject = std::make_unique<LoggedDirect3D>();
    form->endProgram = [this](int status) {
        ReleaseLog().push_back("end " + std::to_string(status));
        exitStatus = status;
    };
    ReleaseLog().clear();
    Press(kExit);
    EXPECT_EQ(ReleaseLog(), (std::vector<std::string>{"stop \\music\\lumdrv.mp3", "stop \\sound fx\\coin.wav",
                                                      "stop \\sound fx\\wheel.wav", "stop \\sound fx\\bell.mp3",
                                                      "device", "Direct3D", "DirectX root", "mouse device",
                                                      "DirectInput", "end 0"}));
    for (auto* channel : {&program->channels.musicChannel, &program->channels.fxChannel, &program->channels.wheelChannel,
                          &program->channels.bellChannel}) {
        EXPECT_EQ(channel->mediaControl, nullptr);
        EXPECT_EQ(channel->mediaPosition, nullptr);
    }
}
