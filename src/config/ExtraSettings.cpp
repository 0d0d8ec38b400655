#include "config/ExtraSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "config/ControllerSettings.h"
#include "config/DisplaySettings.h"
#include "config/OperatorSettings.h"
#include "platform/text/OutsideText.h"

namespace config {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The edits (insertions, deletions, changes, swaps of neighbours) that make one name the other, letter case aside.
size_t EditDistance(const std::string& from, const std::string& to) {
    const std::string a = Lower(from), b = Lower(to);
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The known name closest to `name`, when it is close enough to be a slip of the keyboard.
std::optional<std::string> Meant(const std::string& name, const std::vector<std::string>& known) {
    std::optional<std::string> best;
    size_t bestDistance = 0;
    for (const std::string& candidate : known) {
        const size_t distance = EditDistance(name, candidate);
        if (distance <= (candidate.size() >= 5 ? 2u : 1u) && (!best || distance < bestDistance))
            best = candidate, bestDistance = distance;
    }
    return best;
}

std::vector<std::string> SectionsOf(const std::vector<IniKeyView>& keys) {
    std::vector<std::string> sections;
    for (const auto& key : keys)
        if (std::find(sections.begin(), sections.end(), key.section) == sections.end()) sections.push_back(key.section);
    return sections;
}

std::vector<std::string> KeysIn(const std::vector<IniKeyView>& keys, const std::string& section) {
    std::vector<std::string> names;
    for (const auto& key : keys)
        if (IniNamesMatch(key.section, section)) names.push_back(key.key);
    return names;
}

std::vector<std::string> Bracketed(std::vector<std::string> sections) {
    for (auto& section : sections) section = "[" + section + "]";
    return sections;
}

const IniKeyView* FindKey(const std::vector<IniKeyView>& keys, const std::string& section, const std::string& key) {
    auto found = std::find_if(keys.begin(), keys.end(), [&](const IniKeyView& k) {
        return IniNamesMatch(k.section, section) && IniNamesMatch(k.key, key);
    });
    return found == keys.end() ? nullptr : &*found;
}

std::string BadValueText(const IniValue& value, const IniKeyView& key) {
    return value.origin + ": [" + key.section + "] " + key.key + " = \"" + text::Quoted(value.text) + "\" is not " + key.expected +
           (key.defaultText.empty() ? "; the key is ignored." : "; the default, " + key.defaultText + ", is used.");
}

// What is near a name that is not known: the name meant, or else the names there are.
std::string Nearby(const std::string& name, const std::vector<std::string>& known, const std::string& these) {
    if (auto meant = Meant(name, known)) return "did you mean " + *meant + "?";
    return these + " " + ListText(known, "and");
}

}  // namespace

const std::vector<IniKeyView>& ExtraSettingsKeys() {
    static const std::vector<IniKeyView> keys = [] {
        std::vector<IniKeyView> all = KeysOf(kDisplayKeys);
        for (auto more : {KeysOf(kBackglassKeys), KeysOf(kMarqueeKeys), KeysOf(kControlsKeys), KeysOf(kCabinetKeys),
                           KeysOf(kOperatorKeys)})
            all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return keys;
}

void ReportProblems(const IniFile& file, std::ostream& warnings, const std::vector<IniKeyView>& keys) {
    for (const auto& run : file.RunValues()) {
        const IniKeyView* key = FindKey(keys, run.section, run.key);
        const auto value = file.Find(run.section, run.key);
        if (key && value && value->origin == run.origin && !key->fits(value->text)) warnings << BadValueText(*value, *key) << "\n";
    }
    const std::vector<std::string> sections = SectionsOf(keys);
    const std::string where = file.Name() + ":";
    // A file of nothing but lines that are not settings is reported in a few lines, not one for each.
    constexpr int kMaxReportedLines = 10;
    int unreadLines = 0;
    for (const IniFile::Line& line : file.Lines()) {
        const std::string at = where + std::to_string(line.number) + ": ";
        const std::string& section = file.SectionOf(line);
        const std::string name = text::Quoted(std::string(IniFile::Part(line, line.key)));
        const bool knownSection = std::any_of(sections.begin(), sections.end(),
                                              [&](const std::string& s) { return IniNamesMatch(s, section); });
        if (line.kind == IniFile::Kind::Bad || line.kind == IniFile::Kind::TooLong) {
            if (++unreadLines > kMaxReportedLines) continue;
            if (line.kind == IniFile::Kind::Bad)
                warnings << at << "\"" << text::Quoted(line.text) << "\" is neither a \"[section]\" nor a \"key = value\" line; it is ignored.\n";
            else
                warnings << at << "the line is longer than " << kMaxIniLineBytes << " bytes; it is ignored.\n";
        } else if (line.kind == IniFile::Kind::Section && !knownSection) {
            warnings << at << "there is no section [" << text::Quoted(section) << "] ("
                     << Nearby("[" + section + "]", Bracketed(sections), "the sections are")
                     << "); its keys are ignored.\n";
        } else if (line.kind == IniFile::Kind::Entry && section.empty()) {
            warnings << at << "\"" << name << "\" is outside a section (the sections are "
                     << ListText(Bracketed(sections), "and") << "); it is ignored.\n";
        } else if (line.kind == IniFile::Kind::Entry && knownSection) {
            const std::string key(IniFile::Part(line, line.key));
            const IniKeyView* known = FindKey(keys, section, key);
            const auto value = file.Find(section, key);
            if (!known)
                warnings << at << "[" << section << "] has no key \"" << name << "\" ("
                         << Nearby(key, KeysIn(keys, section), "its keys are") << "); it is ignored.\n";
            else if (value && value->line == line.number && !known->fits(value->text))
                warnings << BadValueText(*value, *known) << "\n";
        }
    }
    if (unreadLines > kMaxReportedLines)
        warnings << file.Name() << ": " << unreadLines - kMaxReportedLines << " more lines that are not settings are ignored.\n";
}

}  // namespace config
