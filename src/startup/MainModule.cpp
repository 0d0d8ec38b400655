#include "startup/MainModule.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "config/ConfigFile.h"
#include "config/FrmCfg.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/window/ErrorReport.h"
#include "platform/window/Window.h"
#include "startup/CommandLine.h"
#include "startup/GameName.h"
#include "startup/frmLoading.h"

namespace MainModule {
namespace {

CommandLine commandLine;

enum class Outcome { SettingsDialog, NoModelEntry, Loading };
Outcome outcome = Outcome::Loading;

}  // namespace

std::string gameName;
config::IniFile extraSettings;

void StartUp() {
    config::loadcfg();
    extraSettings = config::IniFile::Load(config::ExtraSettingsReadPath(), std::cerr);
    ApplyForThisRun(commandLine, extraSettings);
    const std::string command = CommandText(commandLine.machineArguments);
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
    commandLine = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto status = AnswerAtOnce(commandLine, std::cout, std::cerr)) return *status;
    window::PreparePlatform();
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
