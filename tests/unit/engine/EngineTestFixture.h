#pragma once
// A main window for tests of the graphics routines: no window, a fake clock, the settings of a
// 800 x 600 configuration, the built-in machine's program folder, and the process-wide DirectX objects
// cleared afterwards.

#include <gtest/gtest.h>

#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "engine/frmMain.h"
#include "game/Cameras.h"
#include "platform/files/Files.h"
#include "platform/window/TickCounter.h"
#include "platform/window/Timers.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        config::settings.screenWidth = 800;
        config::settings.screenHeight = 600;
        config::settings.antiAliasing = false;
        files::SetProgramFolder(LUMDRV_DIST_DIR);
    }
    ~EngineTest() override {
        engine::d3dDevice.reset();
        engine::d3dObject.reset();
        engine::d3dxHelper.reset();
        engine::dxRoot.reset();
        config::settings = savedSettings_;
        game::currentCamera = savedCamera_;
    }

private:
    config::Settings savedSettings_ = config::settings;
    game::Camera savedCamera_ = game::currentCamera;

protected:
    window::FakeClock clock_{5000};
    window::TimerSet timers_{clock_};
    frmMain form_{timers_};
};

}  // namespace enginetest
