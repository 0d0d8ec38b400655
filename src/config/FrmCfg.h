#pragma once
// The settings dialog, opened by "-cfg" instead of the game.

namespace config {

// Shows the settings dialog filled from the settings, and runs the dialogs until the program ends;
// returns the process's exit status.
int RunSettingsDialog();

}  // namespace config
