#include "config/SettingsGroup.h"

#include <algorithm>
#include <cstddef>

namespace config {

SettingsGroup JoinedGroup(std::string caption, const std::vector<SettingsGroup>& parts) {
    SettingsGroup joined;
    joined.layout.caption = std::move(caption);
    for (const auto& part : parts)
        joined.layout.fields.insert(joined.layout.fields.end(), part.layout.fields.begin(), part.layout.fields.end());
    joined.read = [parts](const IniFile& file) {
        std::vector<std::string> values;
        for (const auto& part : parts) {
            const auto more = part.read(file);
            values.insert(values.end(), more.begin(), more.end());
        }
        return values;
    };
    joined.write = [parts](IniFile& file, const std::vector<std::string>& values) -> std::optional<std::string> {
        size_t first = 0;
        for (const auto& part : parts) {
            const size_t count = part.layout.fields.size();
            const size_t end = std::min(values.size(), first + count);
            const std::vector<std::string> own(values.begin() + static_cast<std::ptrdiff_t>(std::min(first, end)),
                                               values.begin() + static_cast<std::ptrdiff_t>(end));
            if (auto message = part.write(file, own)) return message;
            first += count;
        }
        return std::nullopt;
    };
    return joined;
}

}  // namespace config
