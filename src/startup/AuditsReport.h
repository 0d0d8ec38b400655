#pragma once
// "--audits": the audits of every machine counted, or of one, as text or JSON.

#include <ctime>
#include <ostream>
#include <string>

#include "config/Audits.h"

namespace MainModule {

// Prints the audits of `machine` (every machine when empty) on `out` as of `now`; the exit status: 0, or 1
// with a line on `err` when there are none to print.
int PrintAudits(const config::Audits& audits, const std::string& machine, bool json, std::time_t now,
                std::ostream& out, std::ostream& err);

}  // namespace MainModule
