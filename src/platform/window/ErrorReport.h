#pragma once
// The platform's standard error report: a failing platform call throws PlatformError; unhandled, it
// ends the program with a message box titled with the program's name, the same text on standard error,
// and exit status 1.

#include <stdexcept>
#include <string>

namespace platform {

// Error numbers of the failures the platform reports.
enum ErrorNumber : int {
    ERR_OUT_OF_MEMORY = 7,
    ERR_FILE_NOT_FOUND = 53,
    ERR_PATH_FILE_ACCESS = 75,
    ERR_BAD_FILE_FORMAT = 321,
    ERR_DEVICE = -2005530516,  // the graphics device refused a call
};

class PlatformError : public std::runtime_error {
public:
    PlatformError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }
    std::string Description() const { return what(); }

private:
    int number_;
};

// The report's text: "Run-time error 'N':" and the description on the next line.
std::string ErrorReportText(const PlatformError& error);

// Shows the report (message box and standard error) and ends the process with status 1.
[[noreturn]] void ReportAndExit(const PlatformError& error);

}  // namespace platform
