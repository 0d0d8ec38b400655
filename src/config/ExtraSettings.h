#pragma once
// The extra settings file lumdrv.ini as a whole: the keys of every feature's table, and the report of
// what in a file the program cannot use, one sentence a line on standard error, in the file's line order.

#include <ostream>
#include <vector>

#include "config/IniFile.h"
#include "config/IniTable.h"

namespace config {

// Every key the program knows, section by section in the order the dialog writes them.
const std::vector<IniKeyView>& ExtraSettingsKeys();

// Reports what of `file` is not used, as it is: lines that are no settings, sections and keys that are not
// among `keys` (with the name meant when one is close), values that do not fit their key (the value that
// counts: a value for this run, or a key's last line). The values for this run come first, then the file's
// lines in order.
void ReportProblems(const IniFile& file, std::ostream& warnings,
                    const std::vector<IniKeyView>& keys = ExtraSettingsKeys());

}  // namespace config
