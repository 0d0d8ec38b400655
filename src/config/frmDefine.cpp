#include "config/frmDefine.h"

#include <array>

#include "config/NumberText.h"
#include "config/Settings.h"

namespace config {

std::string keyToDefine;

namespace {

struct BindingName {
    const char* name;
    int16_t Settings::*binding;
};

constexpr std::array<BindingName, 6> kBindings = {{
    {"p1left", &Settings::keyP1Left},
    {"p1right", &Settings::keyP1Right},
    {"start1", &Settings::keyStart1},
    {"coinup", &Settings::keyCoinUp},
    {"viewchange", &Settings::keyViewChange},
    {"exitkey", &Settings::keyExit},
}};

// The binding a name selects, compared letter case included; nothing for any other name.
int16_t* BindingNamed(const std::string& name) {
    for (const BindingName& entry : kBindings)
        if (name == entry.name) return &(settings.*entry.binding);
    return nullptr;
}

}  // namespace

frmDefine::frmDefine(const KeyCaptureWindowFactory& createWindow)
    : window_(createWindow({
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
    int16_t* binding = BindingNamed(keyToDefine);
    if (auto code = ToInteger16(window_->LabelText()); code && binding) *binding = *code;
    Form_Close();
}

}  // namespace config
