#include <gtest/gtest.h>

#include <utility>

#include "platform/window/ErrorReport.h"

// The numbers are written out: they are what users and scripts see, whatever the constants are called.
TEST(ErrorReport, ShowsEachErrorsNumberAndItsDescription) {
    const std::pair<platform::PlatformError, const char*> cases[] = {
        {{platform::ERR_OUT_OF_MEMORY, "Out of memory"}, "Run-time error '7':\n\nOut of memory"},
        {{platform::ERR_FILE_NOT_FOUND, "File not found: a.x"}, "Run-time error '53':\n\nFile not found: a.x"},
        {{platform::ERR_PATH_FILE_ACCESS, "Path/File access error: b"}, "Run-time error '75':\n\nPath/File access error: b"},
        {{platform::ERR_BAD_FILE_FORMAT, "Bad file format: c.png"}, "Run-time error '321':\n\nBad file format: c.png"},
        {{platform::ERR_DEVICE, "refused"}, "Run-time error '-2005530516':\n\nrefused"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(platform::ErrorReportText(error), text);
}
