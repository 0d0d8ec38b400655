#pragma once
// Sets environment variables for one test (nullptr: unset) and puts the old values back.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::pair<std::string, const char*>> values) {
        for (auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value) setenv(name.c_str(), value, 1);
            else unsetenv(name.c_str());
        }
    }
    ScopedEnvironment(const std::string& name, const char* value)
        : ScopedEnvironment(std::vector<std::pair<std::string, const char*>>{{name, value}}) {}
    ~ScopedEnvironment() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testing_support
