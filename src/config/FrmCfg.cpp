#include "config/FrmCfg.h"

namespace config {

int RunSettingsDialog() { return 0; }

}  // namespace config
