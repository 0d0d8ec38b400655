#include "platform/window/ErrorReport.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

std::string ErrorReportText(const PlatformError& error) {
    return "Run-time error '" + std::to_string(error.Number()) + "':\n\n" + error.Description();
}

void ReportAndExit(const PlatformError& error) {
    const std::string text = ErrorReportText(error);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lumen Drive", text.c_str(), nullptr);
    std::_Exit(1);
}

}  // namespace platform
