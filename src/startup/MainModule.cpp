#include "startup/MainModule.h"

#include <iostream>

#include "config/Audits.h"
#include "config/ConfigFile.h"
#include "config/ControllerSettings.h"
#include "config/ExtraSettings.h"
#include "config/FrmCfg.h"
#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "config/OperatorSettings.h"
#include "platform/files/Files.h"
#include "platform/window/ErrorReport.h"
#include "platform/window/ScreenNumbers.h"
#include "platform/window/Window.h"
#include "startup/AuditsReport.h"
#include "startup/FrontendSetup.h"
#include "startup/GameName.h"
#include "startup/MachineCheck.h"
#include "startup/NewMachine.h"
#include "startup/frmLoading.h"

namespace MainModule {

Outcome StartUp(Program& program, const CommandLine& commandLine) {
    config::loadcfg(program.settings);
    program.extraSettings = config::IniFile::Load(config::ExtraSettingsReadPath(), std::cerr);
    ApplyForThisRun(commandLine, program.extraSettings);
    config::ReportProblems(program.extraSettings, std::cerr);
    program.controls = config::ReadSettings(program.extraSettings, config::kControlsKeys);
    program.cabinet = config::ReadSettings(program.extraSettings, config::kCabinetKeys);
    program.operatorSettings = config::ReadSettings(program.extraSettings, config::kOperatorKeys);
    const std::string command = CommandText(commandLine.machineArguments);
    if (command == "-cfg") return Outcome::SettingsDialog;
    program.display = config::ReadDisplaySettings(program.extraSettings);
    program.gameName = GameNameFromCommand(command);
    if (!files::EntryExists(machine_files::InMachineFolders(machine_files::kModelsFolder + program.gameName)))
        return Outcome::NoModelEntry;
    program.audits = config::Audits::Load(config::AuditsPath(), std::cerr);
    return Outcome::Loading;
}

int AnswerAboutMachine(const CommandLine& commandLine) {
    const std::string command = CommandText(commandLine.machineArguments);
    if (commandLine.Has("--new")) return NewMachine(command, std::cout, std::cerr);
    config::Settings settings;
    config::loadcfg(settings);
    const MachineReport report = CheckMachine(GameNameFromCommand(command), settings.maxTexSize);
    if (commandLine.Has("--json")) PrintReportJson(report, std::cout);
    else PrintReport(report, std::cout);
    return report.Plays() ? 0 : 1;
}

int AnswerAboutScreens() {
    window::PreparePlatform();
    try {
        const std::vector<window::Screen> screens = window::ListScreens();
        for (size_t i = 0; i < screens.size(); ++i) std::cout << window::DescribeScreen(static_cast<int>(i), screens[i]) << "\n";
        std::cout.flush();
        window::ShowScreenNumbers(screens, 3000);
    } catch (const platform::PlatformError& error) {
        platform::ReportAndExit(error);
    }
    return 0;
}

int Main(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto status = AnswerAtOnce(commandLine, std::cout, std::cerr)) return *status;
    if (commandLine.Has("--check") || commandLine.Has("--new")) return AnswerAboutMachine(commandLine);
    if (commandLine.Has("--audits")) {
        const std::string command = CommandText(commandLine.machineArguments);
        return PrintAudits(config::Audits::Load(config::AuditsPath(), std::cerr),
                           command.empty() ? "" : GameNameFromCommand(command), commandLine.Has("--json"),
                           std::time(nullptr), std::cout, std::cerr);
    }
    if (commandLine.Has("--screens")) return AnswerAboutScreens();
    window::PreparePlatform();
    if (commandLine.Has("--frontend")) return SetUpFrontend(commandLine.machineArguments, std::cout, std::cerr);
    try {
        // The program and the loading window live to the end of the process and are never destroyed: the
        // program may end from inside their handlers (or from a library that calls exit), with their
        // routines still on the stack.
        auto* program = new Program(window::WindowTimers());
        switch (StartUp(*program, commandLine)) {
            case Outcome::SettingsDialog: return config::RunSettingsDialog(program->settings, program->extraSettings);
            case Outcome::NoModelEntry:
                // No window and no box: a launcher tells from the status, a person from the one line.
                std::cerr << "lumdrv: " << machine_files::NoSuchMachineText(program->gameName) << "\n";
                return 1;
            case Outcome::Loading: break;
        }
        // The loading window opens the main window, whose load handler runs the game until the program ends.
        auto* loadingWindow = new frmLoading(window::WindowTimers(), program->mainWindow);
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
