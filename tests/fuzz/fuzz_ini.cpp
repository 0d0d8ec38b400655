// Reads arbitrary bytes as the extra settings file, takes every feature's settings from it, changes a key
// and writes the document out again.
#include <cstdint>
#include <sstream>
#include <string>

#include "config/ControllerSettings.h"
#include "config/DisplaySettings.h"
#include "config/ExtraSettings.h"
#include "config/IniFile.h"
#include "config/IniTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream warnings;
    config::IniFile file =
        config::IniFile::Parse(std::string(reinterpret_cast<const char*>(data), size), "lumdrv.ini");
    config::ReportProblems(file, warnings);
    config::ReadDisplaySettings(file);
    const config::ControlsSettings controls = config::ReadSettings(file, config::kControlsKeys);
    const config::CabinetSettings cabinet = config::ReadSettings(file, config::kCabinetKeys);
    config::WriteSettings(file, config::kControlsKeys, controls);
    config::WriteSettings(file, config::kCabinetKeys, cabinet);
    file.Set("display", "mode", "windowed");
    (void)file.Text();
    return 0;
}
