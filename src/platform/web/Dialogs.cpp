// The page has no settings windows: the settings dialogs are asked for only by the desktop program's
// command line, which the page does not have. Asking for one anyway raises the platform's error.

#include "platform/dialogs/DialogLoop.h"
#include "platform/dialogs/FieldsWindow.h"
#include "platform/dialogs/KeyCaptureWindow.h"
#include "platform/dialogs/SettingsWindow.h"
#include "platform/errors/PlatformError.h"

namespace dialogs {
namespace {

[[noreturn]] void ThrowNoWindows() {
    throw platform::PlatformError(platform::ERR_DEVICE, "The settings windows are not available in the browser");
}

}  // namespace

std::unique_ptr<SettingsWindow> CreateSettingsWindow(SettingsEvents, const std::vector<std::string>&) {
    ThrowNoWindows();
}

std::unique_ptr<FieldsWindow> CreateFieldsWindow(const std::string&, std::vector<FieldGroup>, FieldsEvents) {
    ThrowNoWindows();
}

std::unique_ptr<KeyCaptureWindow> CreateKeyCaptureWindow(KeyCaptureEvents) { ThrowNoWindows(); }

void RunDialogs(const std::function<bool()>&) {}

RepeatingTimer::RepeatingTimer(double seconds, std::function<void()> tick) : seconds_(seconds), tick_(std::move(tick)) {}

RepeatingTimer::~RepeatingTimer() = default;

void RepeatingTimer::Fire(void*) {}

}  // namespace dialogs
