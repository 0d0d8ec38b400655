#include "config/FrmMoreSettings.h"

#include "config/DisplaySettings.h"

namespace config {

namespace {

std::vector<dialogs::FieldGroup> Layouts(const std::vector<SettingsGroup>& groups) {
    std::vector<dialogs::FieldGroup> layouts;
    for (const auto& group : groups) layouts.push_back(group.layout);
    return layouts;
}

}  // namespace

std::vector<SettingsGroup> MoreSettingsGroups() { return {DisplayGroup()}; }

FrmMoreSettings::FrmMoreSettings(IniFile& file, std::string path, std::vector<SettingsGroup> groups,
                                 const FieldsWindowFactory& createWindow)
    : file_(file),
      path_(std::move(path)),
      groups_(std::move(groups)),
      window_(createWindow("More Settings", Layouts(groups_), {[this] { Save_Click(); }, [this] { Cancel_Click(); }})) {}

void FrmMoreSettings::Show() {
    dialogs::FieldValues values;
    for (const auto& group : groups_) values.push_back(group.read(file_));
    window_->SetValues(values);
    window_->Show();
}

void FrmMoreSettings::Save_Click() {
    const dialogs::FieldValues values = window_->Values();
    IniFile changed = file_;
    for (size_t g = 0; g < groups_.size() && g < values.size(); ++g) {
        if (auto message = groups_[g].write(changed, values[g])) {
            window_->ShowMessage(*message);
            return;
        }
    }
    if (auto error = changed.Save(path_)) {
        window_->ShowMessage(*error);
        return;
    }
    file_ = changed;
    window_->Hide();
}

void FrmMoreSettings::Cancel_Click() { window_->Hide(); }

}  // namespace config
