#include "startup/frmLoading.h"

#include <utility>

#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"

using namespace machine_files;

frmLoading::frmLoading(window::TimerSet& timers, frmMain& mainWindow)
    : mainWindow_(mainWindow), timFormLoad(timers, "timFormLoad", 300, false, [this] { timFormLoad_Timer(); }) {}

void frmLoading::Show() {
    window::WindowOptions options;
    options.caption = "Loading....";
    options.clientWidth96 = 312;
    options.clientHeight96 = 206;
    options.iconPath = InMachineFolders(kGraphicsFolder + kIcon);
    options.splash = true;
    window_ = window::CreateSdlWindow(options);
    // Closing the loading window before the game has opened ends the program; afterwards it only goes away.
    window::KeyHandlers keys;
    keys.close = [this] {
        if (!mainWindow_.window) mainWindow_.endProgram(0);
    };
    window_->SetKeyHandlers(std::move(keys));
    window_->Show();
    window_->Focus();
    Form_Resize();
    timFormLoad.SetEnabled(true);
}

// The splash picture covers the whole window.
void frmLoading::Form_Resize() { window_->ShowPicture(InMachineFolders(kGraphicsFolder + kSplash)); }

// Shows the main window; its first showing runs the game and returns only when the program ends.
void frmLoading::timFormLoad_Timer() { mainWindow_.Show(); }
