#include "config/Settings.h"

namespace config {

Settings settings;

}  // namespace config
