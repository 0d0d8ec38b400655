#include "startup/frmLoading.h"

#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"

using namespace machine_files;

frmLoading::frmLoading(window::TimerSet& timers, frmMain& mainWindow)
    : mainWindow_(mainWindow), timFormLoad(timers, "timFormLoad", 300, false, [this] { timFormLoad_Timer(); }) {}

void frmLoading::Show() {
    window_ = window::CreateSdlWindow({"Loading....", 312, 206, /*centred=*/true, /*opengl=*/false,
                                        InMachineFolders(kGraphicsFolder + kIcon), /*resizable=*/false,
                                        /*splash=*/true});
    // Closing the loading window before the game has opened ends the program; afterwards it only goes away.
    window_->SetKeyHandlers({nullptr, nullptr, [this] {
                                 if (!mainWindow_.window) mainWindow_.endProgram(0);
                             }});
    window_->Show();
    window_->Focus();
    Form_Resize();
    timFormLoad.SetEnabled(true);
}

// The splash picture covers the whole window.
void frmLoading::Form_Resize() { window_->ShowPicture(InMachineFolders(kGraphicsFolder + kSplash)); }

// Shows the main window; its first showing runs the game and returns only when the program ends.
void frmLoading::timFormLoad_Timer() { mainWindow_.Show(); }
