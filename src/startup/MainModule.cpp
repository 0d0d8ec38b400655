#include "startup/MainModule.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "config/ConfigFile.h"
#include "config/FrmCfg.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/window/ErrorReport.h"
#include "platform/window/Window.h"
#include "startup/GameName.h"
#include "startup/frmLoading.h"

namespace MainModule {
namespace {

std::string commandLine;

enum class Outcome { SettingsDialog, NoModelEntry, Loading };
Outcome outcome = Outcome::Loading;

}  // namespace

std::string gameName;

void StartUp() {
    config::loadcfg();
    const std::string command = CommandText(commandLine);
    if (command == "-cfg") {
        outcome = Outcome::SettingsDialog;
        return;
    }
    gameName = GameNameFromCommand(command);
    if (!files::EntryExists(files::ProgramFolder() + "\\models\\" + gameName)) {
        outcome = Outcome::NoModelEntry;
        return;
    }
    outcome = Outcome::Loading;
}

int Main(int argc, char** argv) {
    window::PreparePlatform();
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    try {
        StartUp();
        switch (outcome) {
            case Outcome::SettingsDialog: return config::RunSettingsDialog();
            case Outcome::NoModelEntry: return 1;  // silent: a launcher can tell from the status
            case Outcome::Loading: break;
        }
        // The loading window opens the main window, whose load handler runs the game until the program ends.
        // Both live to the end of the process and are never destroyed: the program may end from inside
        // their handlers (or from a library that calls exit), with their routines still on the stack.
        auto* mainWindow = new frmMain(window::WindowTimers());
        auto* loadingWindow = new frmLoading(window::WindowTimers(), *mainWindow);
        loadingWindow->Show();
        for (;;) {
            window::WaitForEvents(100);
            window::DoEvents();
        }
    } catch (const platform::PlatformError& error) {
        platform::ReportAndExit(error);
    }
}

}  // namespace MainModule
