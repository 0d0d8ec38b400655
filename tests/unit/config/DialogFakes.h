#pragma once
// Stand-ins for the dialogs' desktop windows: they keep what the dialog shows in them and hand the tests
// the events a user would cause.

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/KeyCaptureWindow.h"
#include "platform/dialogs/SettingsWindow.h"

struct FakeSettingsWindow : dialogs::SettingsWindow {
    FakeSettingsWindow(dialogs::SettingsEvents e, std::vector<std::string> rows)
        : events(std::move(e)), defineRows(std::move(rows)) {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    dialogs::SettingsControls Controls() const override { return controls; }
    void SetControls(const dialogs::SettingsControls& c) override { controls = c; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    dialogs::SettingsEvents events;
    std::vector<std::string> defineRows;  // the captions of the "Define" rows, top to bottom
    dialogs::SettingsControls controls;
    bool shown = false;
    std::vector<std::string> messages;
};

struct FakeKeyCaptureWindow : dialogs::KeyCaptureWindow {
    explicit FakeKeyCaptureWindow(dialogs::KeyCaptureEvents e) : events(std::move(e)) {}
    void Show() override { shown = true; }
    void Hide() override {
        ++hideCount;
        // A window system may report the close of a window that is being hidden as one more close request.
        if (events.close) events.close();
        shown = false;
    }
    bool Visible() const override { return shown; }
    std::string LabelText() const override { return label; }
    void SetLabelText(const std::string& text) override { label = text; }
    void SetCaption(const std::string& text) override { caption = text; }

    dialogs::KeyCaptureEvents events;
    std::string label = "left over";
    std::string caption = "Press The Key For:  ";
    bool shown = false;
    int hideCount = 0;
};

// Makes fake key-capture windows and keeps every one it made (they belong to the dialog).
struct FakeKeyCaptureWindows {
    std::unique_ptr<dialogs::KeyCaptureWindow> operator()(dialogs::KeyCaptureEvents events) {
        auto window = std::make_unique<FakeKeyCaptureWindow>(std::move(events));
        made->push_back(window.get());
        return window;
    }
    std::shared_ptr<std::vector<FakeKeyCaptureWindow*>> made = std::make_shared<std::vector<FakeKeyCaptureWindow*>>();
};
