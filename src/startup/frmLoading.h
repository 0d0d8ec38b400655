#pragma once
// The loading window: a splash picture, and a timer that opens the main window.

#include <memory>

#include "platform/window/Timers.h"
#include "platform/window/Window.h"

class frmMain;

class frmLoading {
public:
    frmLoading(window::TimerSet& timers, frmMain& mainWindow);
    void Show();

private:
    void Form_Resize();
    void timFormLoad_Timer();

    frmMain& mainWindow_;
    std::unique_ptr<window::Window> window_;
    window::PeriodicTimer timFormLoad;
};
