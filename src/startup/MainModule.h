#pragma once
// Start-up: reads the configuration, then opens the settings dialog or the chosen machine.

#include "startup/CommandLine.h"
#include "startup/Program.h"

namespace MainModule {

// The process's entry: reads the command line, runs StartUp and the window system; returns the exit status.
int Main(int argc, char** argv);

// "--check" and "--new": answers about the machine on the command line, with the exit status.
int AnswerAboutMachine(const CommandLine& commandLine);

// "--screens": lists the screens on standard output and shows each one's number on it; the exit status.
int AnswerAboutScreens();

// What the start-up routine decided.
enum class Outcome { SettingsDialog, NoModelEntry, Loading };

// The start-up routine: fills the program's settings and extra settings (with the command line's options
// for this run) and, unless the command line asks for the settings dialog, its machine name.
Outcome StartUp(Program& program, const CommandLine& commandLine);

}  // namespace MainModule
