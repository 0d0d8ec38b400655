#pragma once
// The error a failing platform call raises: an error number and a description (naming the file, for
// file errors). Raising one shows nothing; whoever does not handle it lets the error report end the
// program (platform/window/ErrorReport.h).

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

}  // namespace platform
