#pragma once
// A group of the extra settings dialog: the fields it shows, each one key of a feature's table, and how
// their values go from and into lumdrv.ini. A feature adds its group with SettingsGroupOf:
//
//   config::SettingsGroupOf("Cabinet", kCabinetKeys, {
//       {"hold_to_exit", {"Hold to exit:", dialogs::Field::Kind::Check, {}}},
//       {"hold_seconds", {"Seconds held:", dialogs::Field::Kind::Text, {}}},
//   });
//
// A Choice field offers the words of its key.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/IniTable.h"
#include "platform/dialogs/FieldsWindow.h"

namespace config {

struct SettingsGroup {
    dialogs::FieldGroup layout;
    // The fields' values as the file gives them; a value that does not fit shows the key's default.
    std::function<std::vector<std::string>(const IniFile&)> read;
    // Puts the fields' values into the file; a message naming the first field whose value does not fit
    // (and then nothing is put), or nothing.
    std::function<std::optional<std::string>(IniFile&, const std::vector<std::string>&)> write;
    // What a position of the group's axis counts for with the fields' values as they stand (shown on the
    // axis field's bar); empty: the position as it is.
    std::function<double(const std::vector<std::string>& values, double position)> shapeAxis{};
};

template <typename Settings>
SettingsGroup SettingsGroupOf(std::string caption, const IniTable<Settings>& table,
                              const std::vector<std::pair<std::string, dialogs::Field>>& fields) {
    SettingsGroup group;
    group.layout.caption = std::move(caption);
    std::vector<const IniKey<Settings>*> keys;
    for (const auto& [key, field] : fields) {
        for (const auto& entry : table)
            if (entry.key == key) keys.push_back(&entry);
        group.layout.fields.push_back(field);
        if (field.kind == dialogs::Field::Kind::Choice) group.layout.fields.back().words = keys.back()->words;
    }
    // Values that do not fit show as the defaults (the game reports them).
    auto current = [&table](const IniFile& file) { return ReadSettings(file, table); };
    group.read = [keys, current](const IniFile& file) {
        const Settings settings = current(file);
        std::vector<std::string> values;
        for (const auto* key : keys) values.push_back(key->text(settings));
        return values;
    };
    group.write = [keys, current, &table, layout = group.layout](IniFile& file, const std::vector<std::string>& values)
        -> std::optional<std::string> {
        Settings settings = current(file);
        for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
            if (!keys[i]->assign(settings, values[i]))
                return "\"" + layout.fields[i].caption + "\" must be " + keys[i]->expected + ".";
        WriteSettings(file, table, settings);
        return std::nullopt;
    };
    return group;
}

// One page of the fields of several groups, in their order, each keeping its own file sections.
SettingsGroup JoinedGroup(std::string caption, const std::vector<SettingsGroup>& parts);

}  // namespace config
