#include "config/frmDefine.h"

#include "config/KeyBindings.h"
#include "config/NumberText.h"

namespace config {

namespace {

// The binding a name selects, compared letter case included; nothing for any other name.
int16_t* BindingNamed(Settings& settings, const std::string& name) {
    for (const KeyBinding& binding : kKeyBindings)
        if (name == binding.name) return &(settings.*binding.setting);
    return nullptr;
}

}  // namespace

frmDefine::frmDefine(Settings& settings, const std::string& keyToDefine, const KeyCaptureWindowFactory& createWindow)
    : settings_(settings),
      keyToDefine_(keyToDefine),
      window_(createWindow({
          [this](uint16_t virtualKey) { Form_KeyDown(virtualKey); },
          [this](uint16_t virtualKey) { Form_KeyUp(virtualKey); },
          [this] { Form_Close(); },
      })) {}

void frmDefine::Show() {
    window_->SetLabelText("");
    open_ = true;
    closing_ = false;
    window_->Show();
}

void frmDefine::Form_KeyDown(uint16_t virtualKey) {
    if (!open_) return;
    window_->SetLabelText(std::to_string(virtualKey));
}

void frmDefine::Form_KeyUp(uint16_t) {
    if (!open_) return;
    CommitKey();
}

void frmDefine::Form_Close() {
    if (!open_ || closing_) return;
    closing_ = true;
    CommitKey();
    window_->Hide();
    open_ = false;
}

void frmDefine::CommitKey() {
    if (!open_) return;
    int16_t* binding = BindingNamed(settings_, keyToDefine_);
    if (auto code = ToInteger16(window_->LabelText()); code && binding) *binding = *code;
    Form_Close();
}

}  // namespace config
