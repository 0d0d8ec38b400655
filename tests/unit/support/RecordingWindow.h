#pragma once
// A window that shows nothing and keeps what it was asked: each placement and each change of the
// pointer's visibility, in order; for tests of the code that decides how the game window shows.

#include <string>
#include <vector>

#include "platform/window/Window.h"

namespace testing_support {

class RecordingWindow : public window::Window {
public:
    std::vector<window::Placement> placements;
    std::vector<bool> cursorHidden;  // each HideCursor's argument

    void Show() override {}
    void Focus() override {}
    bool Visible() const override { return false; }
    void* NativeHandle() override { return nullptr; }
    void SetKeyHandlers(window::KeyHandlers) override {}
    int ClientWidth() const override { return 640; }
    int ClientHeight() const override { return 480; }
    void ShowPicture(const std::string&) override {}
    void ShowImage(const gfx::Image&) override {}
    void Place(const window::Placement& placement) override { placements.push_back(placement); }
    window::WindowArea Area() const override { return {{0, 0}, 640, 480}; }
    void HideCursor(bool hide) override { cursorHidden.push_back(hide); }
};

}  // namespace testing_support
