#pragma once
// The platform's standard error report: an unhandled PlatformError ends the program with a message box
// titled with the program's name, the same text on standard error, and exit status 1.

#include <string>

#include "platform/errors/PlatformError.h"

namespace platform {

// The report's text: "Run-time error 'N':" and the description on the next line.
std::string ErrorReportText(const PlatformError& error);

// Shows the report (message box and standard error) and ends the process with status 1.
[[noreturn]] void ReportAndExit(const PlatformError& error);

}  // namespace platform
