#pragma once
// A feature's keys in lumdrv.ini: one table in the feature's own file, each entry a key, its default
// (which is how the program behaves without the key), the member of the feature's settings it fills and
// what it is about (the comment written above it in a new file):
//
//   struct CabinetSettings { bool holdToExit = false; int holdSeconds = 2; };
//   const config::IniTable<CabinetSettings> kCabinetKeys = {
//       config::YesNo("cabinet", "hold_to_exit", &CabinetSettings::holdToExit, false)
//           .About("The exit key and button must be held to quit"),
//       config::Whole("cabinet", "hold_seconds", &CabinetSettings::holdSeconds, 2, 1, 10).About("..."),
//   };
//   CabinetSettings cabinet = config::ReadSettings(ini, kCabinetKeys);
//
// A key that is absent takes its default; a value that does not fit takes the default too (ExtraSettings.h
// reports it, with every table's keys listed there).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/IniFile.h"

namespace config {

template <typename Settings>
struct IniKey {
    std::string section;
    std::string key;
    std::string defaultText;
    std::string expected;  // what a good value looks like, for the warning
    std::vector<std::string> words;  // the words a Choice takes, for lists that offer them; empty for other kinds
    std::string comment;             // what the key is about
    // Stores the value the text gives; false, storing nothing, when the text is not a good value.
    std::function<bool(Settings&, const std::string&)> assign;
    // The member's value as the file writes it.
    std::function<std::string(const Settings&)> text;

    IniKey About(std::string what) && {
        comment = std::move(what);
        return std::move(*this);
    }
};

template <typename Settings>
using IniTable = std::vector<IniKey<Settings>>;

// The texts of the kinds of value, each way.
std::optional<bool> ParseYesNo(const std::string& text);  // yes/no, true/false, on/off, 1/0
std::string YesNoText(bool value);
std::optional<int64_t> ParseWhole(const std::string& text, int64_t min, int64_t max);
std::optional<double> ParseDecimal(const std::string& text, double min, double max);  // "." as the point
std::string DecimalText(double value);
// Words as a list: "a", "a or b", "a, b or c" (`last` the word before the last one).
std::string ListText(const std::vector<std::string>& words, const std::string& last);

// A key whose value `parse` reads and `format` writes.
template <typename Settings, typename Value, typename Parse, typename Format>
IniKey<Settings> Key(std::string section, std::string key, Value Settings::*member, Value defaultValue,
                     std::string expected, Parse parse, Format format) {
    return {std::move(section), std::move(key), format(defaultValue), std::move(expected), {}, {},
            [=](Settings& settings, const std::string& text) {
                std::optional<Value> value = parse(text);
                if (value) settings.*member = *value;
                return value.has_value();
            },
            [=](const Settings& settings) { return format(settings.*member); }};
}

template <typename Settings>
IniKey<Settings> YesNo(std::string section, std::string key, bool Settings::*member, bool defaultValue) {
    return Key(std::move(section), std::move(key), member, defaultValue, "yes or no", ParseYesNo, YesNoText);
}

template <typename Settings, typename Integer>
IniKey<Settings> Whole(std::string section, std::string key, Integer Settings::*member, Integer defaultValue,
                       Integer min, Integer max) {
    return Key(
        std::move(section), std::move(key), member, defaultValue,
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max),
        [=](const std::string& text) -> std::optional<Integer> {
            auto value = ParseWhole(text, min, max);
            return value ? std::optional<Integer>(static_cast<Integer>(*value)) : std::nullopt;
        },
        [](Integer value) { return std::to_string(value); });
}

template <typename Settings>
IniKey<Settings> Number(std::string section, std::string key, double Settings::*member, double defaultValue,
                        double min, double max) {
    return Key(
        std::move(section), std::move(key), member, defaultValue,
        "a number from " + DecimalText(min) + " to " + DecimalText(max),
        [=](const std::string& text) { return ParseDecimal(text, min, max); }, DecimalText);
}

// One of a few words, each standing for a value (an enumeration, usually); matched without regard to case.
// What a good value looks like is the list of words ("a, b or c") unless `expected` says it shorter.
template <typename Settings, typename Value>
IniKey<Settings> Choice(std::string section, std::string key, Value Settings::*member, Value defaultValue,
                        std::vector<std::pair<std::string, Value>> words, std::string expected = {}) {
    std::vector<std::string> wordTexts;
    for (const auto& word : words) wordTexts.push_back(word.first);
    if (expected.empty()) expected = ListText(wordTexts, "or");
    IniKey<Settings> entry = Key(
        std::move(section), std::move(key), member, defaultValue, std::move(expected),
        [=](const std::string& text) -> std::optional<Value> {
            for (const auto& word : words)
                if (IniNamesMatch(word.first, text)) return word.second;
            return std::nullopt;
        },
        [=](Value value) {
            for (const auto& word : words)
                if (word.second == value) return word.first;
            return words.front().first;
        });
    entry.words = std::move(wordTexts);
    return entry;
}

// Any text, as written.
template <typename Settings>
IniKey<Settings> Text(std::string section, std::string key, std::string Settings::*member, std::string defaultValue) {
    return Key(
        std::move(section), std::move(key), member, std::move(defaultValue), "any text",
        [](const std::string& text) { return std::optional<std::string>(text); },
        [](const std::string& value) { return value; });
}

// The settings the table describes: each key's value from `file`, or its default.
template <typename Settings>
Settings ReadSettings(const IniFile& file, const IniTable<Settings>& table) {
    Settings settings{};
    for (const auto& entry : table) {
        auto value = file.Find(entry.section, entry.key);
        if (!value || !entry.assign(settings, value->text)) entry.assign(settings, entry.defaultText);
    }
    return settings;
}

// The comment line written above a key added to a file: what it is about, what it takes and its default.
std::string CommentLine(const std::string& comment, const std::string& expected, const std::string& defaultText);

// Puts the settings into `file` to be saved (those of the keys `only` names, when it names any): a key the
// file has is changed in its line; a key the file lacks is added, with the comment line above it, so that a
// new file shows every key.
template <typename Settings>
void WriteSettings(IniFile& file, const IniTable<Settings>& table, const Settings& settings,
                   const std::vector<std::string>& only = {}) {
    for (const auto& entry : table)
        if (only.empty() || std::find(only.begin(), only.end(), entry.key) != only.end())
            file.Set(entry.section, entry.key, entry.text(settings),
                     CommentLine(entry.comment, entry.expected, entry.defaultText));
}

// A key of any table, as reports see it: whether a text fits it.
struct IniKeyView {
    std::string section, key, defaultText, expected;
    std::function<bool(const std::string&)> fits;
};

template <typename Settings>
std::vector<IniKeyView> KeysOf(const IniTable<Settings>& table) {
    std::vector<IniKeyView> keys;
    for (const auto& entry : table)
        keys.push_back({entry.section, entry.key, entry.defaultText, entry.expected, [assign = entry.assign](const std::string& text) {
                            Settings scratch{};
                            return assign(scratch, text);
                        }});
    return keys;
}

}  // namespace config
