#pragma once
// A fresh program for tests of the graphics routines: no window, a fake clock, the settings of a
// 800 x 600 configuration and the built-in machine's program folder.

#include <gtest/gtest.h>

#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/window/Timers.h"
#include "startup/Program.h"
#include "support/FakeClock.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        program_.settings.screenWidth = 800;
        program_.settings.screenHeight = 600;
        program_.settings.antiAliasing = false;
        program_.gameName = "lumdrv";
        files::SetProgramFolder(LUMDRV_DIST_DIR);
    }

    window::FakeClock clock_{5000};
    window::TimerSet timers_{clock_};
    MainModule::Program program_{timers_};
    frmMain& form_ = program_.mainWindow;
    engine::DirectXObjects& dx_ = program_.dx;
};

}  // namespace enginetest
