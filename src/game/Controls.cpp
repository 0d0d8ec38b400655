#include <array>

#include "audio/modDirectShow.h"
#include "config/KeyBindings.h"
#include "engine/frmMain.h"
#include "game/SoundRewind.h"
#include "platform/errors/PlatformError.h"
#include "platform/window/Window.h"

namespace {

using config::KeyAction;
using config::KeyEdge;

// The wheel's click: one still sounding goes on, one that has finished plays again from its start.
void WheelClick(modDirectShow::MediaChannel& wheelChannel) {
    game::RewindWhenEnded(wheelChannel);
    modDirectShow::PlayMP3(wheelChannel);
}

// The view the view key moves to from the view shown.
const char* NextDriverView(const std::string& viewName) {
    if (viewName == "p1down") return "p1top";
    if (viewName == "p1up") return "p1down";
    return "p1up";
}

// True for the mouse item that the configured axis steers with: 0 X, 1 Y, 2 the mouse wheel.
bool Steers(uint32_t offset, int16_t wheelAxis) {
    return (offset == input::DIMOFS_X && wheelAxis == 0) || (offset == input::DIMOFS_Y && wheelAxis == 1) ||
           (offset == input::DIMOFS_Z && wheelAxis == 2);
}

constexpr uint32_t kMouseItemsPerRead = 10;

}  // namespace

void frmMain::SteerStep(int direction) {
    if (game.attractMode || !game.driving) return;
    game.wheelAngle = game.wheelAngle + 5 * direction;
    if (direction < 0 && game.wheelAngle < 0) game.wheelAngle = 360;
    if (direction > 0 && game.wheelAngle > 360) game.wheelAngle = 0;
    updateScoreBoard();
    WheelClick(channels.wheelChannel);
}

void frmMain::ChangeView() {
    if (game.attractMode || timpan.Enabled()) return;
    game.viewName = NextDriverView(game.viewName);
    PanTo(game.viewName);
}

void frmMain::Form_KeyDown(uint16_t keyCode, uint16_t shift) {
    if (display.showStats) keyReadAt = clock_.Now();
    if (DisplayKeyDown(keyCode, shift) || ServiceKeyDown(keyCode)) return;
    // A cabinet's exit key starts its hold on going down (auto-repeats change nothing).
    if (cabinet.holdToExit && settings.keyExit != 0 && keyCode == static_cast<uint16_t>(settings.keyExit))
        HoldExit({-1, 0}, true);
    const config::KeyBinding* binding = config::BindingForKey(settings, KeyEdge::Down, keyCode);
    if (!binding) return;
    switch (binding->action) {
        case KeyAction::P1Left: SteerStep(-1); break;
        case KeyAction::P1Right: SteerStep(+1); break;
        case KeyAction::ViewChange: ChangeView(); break;
        default: break;
    }
}

void frmMain::Form_KeyUp(uint16_t keyCode, uint16_t shift) {
    if (DisplayKeyUp(keyCode, shift) || ServiceKeyUp(keyCode)) return;
    if (cabinet.holdToExit && settings.keyExit != 0 && keyCode == static_cast<uint16_t>(settings.keyExit))
        HoldExit({-1, 0}, false);
    // A key released while a modifier is held is seen as the modifier mask.
    if (shift != 0) keyCode = shift;
    const config::KeyBinding* binding = config::BindingForKey(settings, KeyEdge::Up, keyCode);
    if (!binding) return;
    switch (binding->action) {
        case KeyAction::Start1: RequestStart(); break;
        case KeyAction::CoinUp: InsertCoin(); break;
        case KeyAction::Exit:
            if (!cabinet.holdToExit) KillEngine();
            break;
        default: break;
    }
}

void frmMain::InitMouse() {
    // Without a working mouse the game is still played with the keys.
    try {
        if (!dx.dxRoot) return;
        directInput = dx.dxRoot->DirectInputCreate();
        if (!directInput) return;
        mouseDevice = directInput->CreateDevice("guid_SysMouse");
        if (!mouseDevice) return;
        mouseDevice->SetDataFormatMouse();
        mouseDevice->SetCooperativeLevel(window ? window->NativeHandle() : nullptr,
                                         input::DISCL_EXCLUSIVE | input::DISCL_FOREGROUND);
        mouseDevice->SetBufferSize(kMouseItemsPerRead);
        mouseEvent = dx.dxRoot->CreateEvent([this](int32_t eventHandle) { DirectXEvent8_DXCallback(eventHandle); });
        mouseDevice->SetEventNotification(mouseEvent);
        mouseDevice->Acquire();
    } catch (const platform::PlatformError&) {
        mouseDevice.reset();
        directInput.reset();
    }
}

void frmMain::DirectXEvent8_DXCallback(int32_t eventId) {
    // Outside the ride the items stay buffered for its first read.
    if (game.attractMode || !game.driving || serviceOpen || eventId != mouseEvent || !mouseDevice) return;
    std::array<input::DeviceObjectData, kMouseItemsPerRead> items;
    try {
        const uint32_t count = mouseDevice->GetDeviceData(items.data(), kMouseItemsPerRead);
        for (uint32_t i = 0; i < count; ++i) {
            // Only the axis that steers counts; the buttons have no function.
            if (!Steers(items[i].dwOfs, settings.wheelAxis)) continue;
            game.wheelAngle = static_cast<float>(game.wheelAngle + settings.mouseMulti * (2.0 * items[i].dwData));
            WheelClick(channels.wheelChannel);
        }
    } catch (const platform::PlatformError&) {
        return;
    }
    window::DoEvents();
}
