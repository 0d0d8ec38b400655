#pragma once
// The configuration file "lumdrv.cfg" beside the program: fourteen numeric text lines.

#include <cstdint>
#include <string>

#include "config/Settings.h"

namespace config {

// Where the settings are saved: program folder + "\lumdrv.cfg" when the user may write there and the
// program is not installed; otherwise lumdrv.cfg in the user's configuration folder, root's too.
std::string ConfigPath();
// Where the settings are read from: the saved file, or the installed default while the user has none.
std::string ConfigReadPath();
// The extra settings file "lumdrv.ini" (see IniFile.h), saved and read in the same folders as lumdrv.cfg.
std::string ExtraSettingsPath();
std::string ExtraSettingsReadPath();

// Fills the settings from the file; never fails outward: a line that cannot be read or converted is skipped.
void loadcfg(Settings& settings);

// What the settings dialog holds when it saves.
struct DialogValues {
    std::string resolutionText;        // cmbRes, such as "800x600"
    int32_t textureQualityIndex = -1;  // cmbMaxTexSize: 0 Low, 1 Medium, 2 High, -1 none
    bool antiAliasing = false;         // chkalpha
    bool soundFx = false;              // chksoundfx
    bool music = false;                // chkMusic
    int32_t wheelAxisIndex = 0;        // cmbWheelAxis
    std::string mouseSensitivityText;  // txtMouseMulti, 0 to 100
};

enum class SaveResult { Saved, BadResolution };

// Writes the fourteen lines from the dialog's values and the key bindings of `settings`, through a temporary
// file; the resolution goes into `settings` too.
// BadResolution, with nothing written, when the resolution text does not split into two numbers at "x".
// Throws platform::PlatformError (naming the file) when the file cannot be written; the old file stays whole.
SaveResult savecfg(Settings& settings, const DialogValues& values);

// A number as the file holds it: a blank before a value of zero or more, a minus before a negative one,
// at most `significantDigits` significant digits, no trailing zeros, no zero before the point (".5"),
// the exponent form ("1E+20") when the digits do not suffice. No trailing blank.
std::string NumberText(double value, int significantDigits);

// The number at the start of a text ("33abc" gives 33): blanks skipped, "." the decimal separator,
// 0 when the text does not start with a number.
double LeadingNumber(const std::string& text);

}  // namespace config
