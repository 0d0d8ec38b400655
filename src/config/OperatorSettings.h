#pragma once
// How the owner runs the machine ([operator] in lumdrv.ini): pricing, the music's volume in attract mode,
// the hours when attract mode keeps quiet, and the key of the service screen. Without them a ride costs
// one coin and the music plays as loud in attract mode as in the ride, at every hour.

#include <cstdint>
#include <optional>
#include <string>

#include "config/IniTable.h"

namespace config {

// A span of local time, "22:00-08:00": from its start (included) to its end (not included); a span whose
// end comes before its start goes on past midnight. Empty: no time at all.
struct QuietHours {
    int startMinute = 0;  // minutes after midnight
    int endMinute = 0;
    bool Empty() const { return startMinute == endMinute; }
    bool Contains(int minuteOfDay) const;
    bool operator==(const QuietHours&) const = default;
};

// "HH:MM-HH:MM" (hours 0 to 23), or "" for none; nothing when the text is neither.
std::optional<QuietHours> ParseQuietHours(const std::string& text);
std::string QuietHoursText(const QuietHours& hours);

struct OperatorSettings {
    bool freePlay = false;  // the start key in attract mode does what a coin does
    int coinsPerRide = 1;
    int attractVolume = 100;  // percent of the music's volume, in attract mode
    QuietHours quietHours;    // attract mode is silent then
    uint16_t serviceKey = 0x71;  // F2, as a virtual-key code; 0 for none
};

extern const IniTable<OperatorSettings> kOperatorKeys;

}  // namespace config
