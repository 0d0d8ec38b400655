#pragma once
// The order in which the scripted stand-ins were stopped or released, for tests of the program's end.

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string>& ReleaseLog() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace testing_support
