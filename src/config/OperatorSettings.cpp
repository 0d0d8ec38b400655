#include "config/OperatorSettings.h"

#include <cstdio>

#include "config/DisplaySettings.h"

namespace config {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

// "HH:MM" with hours 0 to 23, as minutes after midnight.
std::optional<int> ParseTimeOfDay(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || text.size() - colon != 3) return std::nullopt;
    auto hours = ParseWhole(text.substr(0, colon), 0, 23);
    auto minutes = ParseWhole(text.substr(colon + 1), 0, 59);
    if (!hours || !minutes) return std::nullopt;
    return static_cast<int>(*hours * 60 + *minutes);
}

std::string TimeOfDayText(int minute) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60 % 24, minute % 60);
    return text;
}

}  // namespace

bool QuietHours::Contains(int minuteOfDay) const {
    if (Empty()) return false;
    if (startMinute < endMinute) return minuteOfDay >= startMinute && minuteOfDay < endMinute;
    return minuteOfDay >= startMinute || minuteOfDay < endMinute;  // across midnight
}

std::optional<QuietHours> ParseQuietHours(const std::string& text) {
    if (text.empty()) return QuietHours{};
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    auto start = ParseTimeOfDay(text.substr(0, dash));
    auto end = ParseTimeOfDay(text.substr(dash + 1));
    // A span that ends where it starts would be either nothing or the whole day: neither is meant.
    if (!start || !end || *start == *end || *start >= kMinutesPerDay) return std::nullopt;
    return QuietHours{*start, *end};
}

std::string QuietHoursText(const QuietHours& hours) {
    return hours.Empty() ? std::string() : TimeOfDayText(hours.startMinute) + "-" + TimeOfDayText(hours.endMinute);
}

const IniTable<OperatorSettings> kOperatorKeys = {
    YesNo("operator", "free_play", &OperatorSettings::freePlay, false).About("Rides start without a coin"),
    Whole("operator", "coins_per_ride", &OperatorSettings::coinsPerRide, 1, 1, 9).About("The coins a ride costs"),
    Whole("operator", "attract_volume", &OperatorSettings::attractVolume, 100, 0, 100)
        .About("The music's volume in attract mode, in percent"),
    Key("operator", "quiet_hours", &OperatorSettings::quietHours, QuietHours{}, "empty or a span such as 22:00-08:00",
        ParseQuietHours, QuietHoursText)
        .About("The hours in which attract mode plays no music"),
    Choice("operator", "service_key", &OperatorSettings::serviceKey, static_cast<uint16_t>(kVirtualKeyF1 + 1),
           FunctionKeyWords(), "F1 to F24 or none")
        .About("The key that shows the audits"),
};

}  // namespace config
