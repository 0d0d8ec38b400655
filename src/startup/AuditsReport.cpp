#include "startup/AuditsReport.h"

#include <cstdio>
#include <map>

#include "startup/JsonText.h"

namespace MainModule {
namespace {

// A moment in UTC: "2026-12-13T12:00:00Z".
std::string Moment(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

uint64_t SinceReset(const config::MachineAudits& machine, std::time_t now) {
    return now > machine.lastReset ? static_cast<uint64_t>(now - machine.lastReset) : 0;
}

void PrintText(const std::string& name, const config::MachineAudits& machine, std::time_t now, std::ostream& out) {
    out << name << "\n"
        << "  coins           " << machine.coins << "\n"
        << "  rides           " << machine.rides << "\n"
        << "  rides finished  " << machine.ridesFinished << "\n"
        << "  ride time       " << config::DurationText(machine.rideMs / 1000) << "\n"
        << "  attract time    " << config::DurationText(machine.attractMs / 1000) << "\n"
        << "  since reset     " << config::DurationText(SinceReset(machine, now)) << " (" << Moment(machine.lastReset) << ")\n";
}

void PrintJson(const std::string& name, const config::MachineAudits& machine, std::time_t now, std::ostream& out) {
    out << "{\"machine\": " << JsonText(name) << ", \"coins\": " << machine.coins << ", \"rides\": " << machine.rides
        << ", \"rides_finished\": " << machine.ridesFinished << ", \"ride_seconds\": " << machine.rideMs / 1000
        << ", \"attract_seconds\": " << machine.attractMs / 1000 << ", \"last_reset\": " << JsonText(Moment(machine.lastReset))
        << ", \"seconds_since_reset\": " << SinceReset(machine, now) << "}";
}

}  // namespace

int PrintAudits(const config::Audits& audits, const std::string& machine, bool json, std::time_t now,
                std::ostream& out, std::ostream& err) {
    std::map<std::string, config::MachineAudits> shown;
    for (const auto& [name, counts] : audits.Machines())
        if (machine.empty() || name == machine) shown.emplace(name, counts);
    if (shown.empty()) {
        err << "lumdrv: nothing counted yet" << (machine.empty() ? "" : " for " + machine) << "\n";
        return 1;
    }
    if (json) out << "[";
    bool first = true;
    for (const auto& [name, counts] : shown) {
        if (json) {
            out << (first ? "\n  " : ",\n  ");
            PrintJson(name, counts, now, out);
        } else {
            if (!first) out << "\n";
            PrintText(name, counts, now, out);
        }
        first = false;
    }
    if (json) out << "\n]\n";
    return 0;
}

}  // namespace MainModule
