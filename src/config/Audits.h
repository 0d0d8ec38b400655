#pragma once
// The audits: what each machine has taken and played since the owner last reset its counts, kept in the
// user's state folder (audits.ini, one section a machine) between runs.

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace config {

struct MachineAudits {
    uint64_t coins = 0;
    uint64_t rides = 0;          // games started
    uint64_t ridesFinished = 0;  // rides that ran their five seconds
    uint64_t rideMs = 0;         // time in games, from the start to the return to attract mode
    uint64_t attractMs = 0;      // time in attract mode, the card included
    int64_t lastReset = 0;       // when the counts began, in seconds since 1970 (UTC)
    bool operator==(const MachineAudits&) const = default;
};

// A span of time as hours, minutes and seconds: "27:03:09".
std::string DurationText(uint64_t seconds);

// $XDG_STATE_HOME/lumdrv/audits.ini.
std::string AuditsPath();

class Audits {
public:
    // Audits that are never saved (tests, and a program without a state folder).
    Audits() = default;
    // The audits kept at `path`; none when the file is not there. A file that is not whole audits is
    // reported with one line on `warnings`, kept beside as "audits.ini.broken", and counting starts afresh.
    static Audits Load(const std::string& path, std::ostream& warnings);

    // The machine's counts; a machine not counted yet starts now.
    MachineAudits& Machine(const std::string& name);
    // Sets the machine's counts to nothing from now.
    void Reset(const std::string& name);
    const std::map<std::string, MachineAudits>& Machines() const { return machines_; }

    // The file's text.
    std::string Text() const;
    // Writes the file whole through a temporary file renamed over the old one; the failure, or nothing
    // (also when there is no file to write).
    std::optional<std::string> Save() const;

    // The clock the counts start by; tests put a stand-in here.
    std::time_t (*now)(std::time_t*) = std::time;

private:
    std::string path_;
    std::map<std::string, MachineAudits> machines_;
};

}  // namespace config
