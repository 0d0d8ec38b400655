#include "config/Audits.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "config/IniFile.h"
#include "config/IniTable.h"
#include "platform/files/Files.h"

namespace config {
namespace {

// The keys of a machine's section and the counts they hold.
const std::vector<std::pair<const char*, uint64_t MachineAudits::*>> kCountKeys = {
    {"coins", &MachineAudits::coins},         {"rides", &MachineAudits::rides},
    {"rides_finished", &MachineAudits::ridesFinished}, {"ride_ms", &MachineAudits::rideMs},
    {"attract_ms", &MachineAudits::attractMs},
};
constexpr const char* kLastResetKey = "last_reset";

// A count as the file gives it: a whole number from 0.
std::optional<int64_t> ParseCount(const IniFile& file, const std::string& section, const char* key,
                                  std::string& problem) {
    auto value = file.Find(section, key);
    if (!value) return 0;
    auto number = ParseWhole(value->text, 0, INT64_MAX);
    if (!number) problem = value->origin + ": [" + section + "] " + key + " is not a count";
    return number;
}

}  // namespace

std::string DurationText(uint64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    return text;
}

std::string AuditsPath() { return files::UserStateFolder() + "/audits.ini"; }

Audits Audits::Load(const std::string& path, std::ostream& warnings) {
    Audits audits;
    audits.path_ = path;
    std::ostringstream lineProblems;
    const IniFile file = IniFile::Load(path, lineProblems);
    std::string problem = lineProblems.str().substr(0, lineProblems.str().find_first_of(";\n"));
    // The first line that is not a setting.
    for (const IniFile::Line& line : file.Lines()) {
        if (!problem.empty()) break;
        if (line.kind == IniFile::Kind::Bad || line.kind == IniFile::Kind::TooLong)
            problem = file.Name() + ":" + std::to_string(line.number) + ": not a \"[section]\" or \"key = value\" line";
    }
    for (const std::string& name : problem.empty() ? file.Sections() : std::vector<std::string>{}) {
        MachineAudits& machine = audits.machines_[name];
        for (const auto& [key, member] : kCountKeys)
            if (auto count = ParseCount(file, name, key, problem)) machine.*member = static_cast<uint64_t>(*count);
        if (auto lastReset = ParseCount(file, name, kLastResetKey, problem)) machine.lastReset = *lastReset;
        if (!problem.empty()) break;
    }
    if (problem.empty()) return audits;
    const std::string kept = files::Resolve(path) + ".broken";
    std::rename(files::Resolve(path).c_str(), kept.c_str());
    warnings << problem << "; the audits start afresh (the old file kept as " << kept << ")\n";
    audits.machines_.clear();
    return audits;
}

MachineAudits& Audits::Machine(const std::string& name) {
    auto [entry, added] = machines_.try_emplace(name);
    if (added) entry->second.lastReset = now(nullptr);
    return entry->second;
}

void Audits::Reset(const std::string& name) {
    machines_.erase(name);
    Machine(name);
}

std::string Audits::Text() const {
    IniFile file;
    for (const auto& [name, machine] : machines_) {
        for (const auto& [key, member] : kCountKeys) file.Set(name, key, std::to_string(machine.*member));
        file.Set(name, kLastResetKey, std::to_string(machine.lastReset));
    }
    return "# What each machine has taken and played since its counts were last reset.\n" + file.Text();
}

std::optional<std::string> Audits::Save() const {
    if (path_.empty()) return std::nullopt;
    files::MakeFolders(path_.substr(0, path_.find_last_of('/')));
    return files::WriteFileSafely(path_, Text());
}

}  // namespace config
