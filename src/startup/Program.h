#pragma once
// The program's state, in one object that Main builds: the settings, the extra settings and the machine's
// name, the graphics objects, the sound channels, the camera records, and the main window with the game state, scene and
// timers it owns. Each part is handed what it uses.

#include <string>

#include "audio/modDirectShow.h"
#include "config/Audits.h"
#include "config/ControllerSettings.h"
#include "config/DisplaySettings.h"
#include "config/IniFile.h"
#include "config/OperatorSettings.h"
#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "engine/View.h"
#include "engine/frmMain.h"
#include "platform/window/Timers.h"

namespace MainModule {

struct Program {
    // The main window's timers run on `timers`.
    explicit Program(window::TimerSet& timers)
        : mainWindow(timers, {settings, controls, cabinet, display, operatorSettings, gameName, audits, dx, channels, cameras}) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    config::Settings settings;
    // The extra settings (lumdrv.ini) with the command line's options for this run.
    config::IniFile extraSettings;
    // Its joystick and cabinet keys.
    config::ControlsSettings controls;
    config::CabinetSettings cabinet;
    // The display settings of the extra settings.
    config::DisplaySettings display;
    // How the owner runs the machine: pricing, the music's volume in attract mode, the service key.
    config::OperatorSettings operatorSettings;
    // The machine's name, lower case; selects the asset folders, the logo files and the music file.
    std::string gameName;
    // What each machine has taken and played.
    config::Audits audits;
    engine::DirectXObjects dx;
    modDirectShow::Channels channels;
    engine::CameraRecords cameras;
    frmMain mainWindow;
};

}  // namespace MainModule
