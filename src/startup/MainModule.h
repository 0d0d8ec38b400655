#pragma once
// Start-up: reads the configuration, then opens the settings dialog or the chosen machine.

#include <string>

#include "config/IniFile.h"

namespace MainModule {

// The machine's name, lower case; selects the asset folders, the logo files and the music file.
extern std::string gameName;

// The extra settings (lumdrv.ini) with the command line's options for this run; read by StartUp.
extern config::IniFile extraSettings;

// The process's entry: keeps the command line, runs StartUp and the window system; returns the exit status.
int Main(int argc, char** argv);

// The start-up routine.
void StartUp();

}  // namespace MainModule
