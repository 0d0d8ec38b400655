#include "engine/frmMain.h"

#include <cstdlib>

frmMain::frmMain(window::TimerSet& timers)
    : timpan(timers, "timpan", 1, false, [this] { PanStep(); }),
      TimWaitToSignal(timers, "TimWaitToSignal", 1, false, [this] { TimWaitToSignal_Timer(); }),
      timRndCar(timers, "timRndCar", 66, false, [this] { timRndCar_Timer(); }),
      timAccelCar(timers, "timAccelCar", 1000, false, [this] { timAccelCar_Timer(); }),
      timBacktoAttract(timers, "timBacktoAttract", 14000, false, [this] { timBacktoAttract_Timer(); }),
      Timer2(timers, "Timer2", 450, true, [this] { Timer2_Timer(); }),
      timreplayloop(timers, "timreplayloop", 1, true, [this] { timreplayloop_Timer(); }),
      endProgram([](int status) { std::exit(status); }) {}

frmMain::~frmMain() = default;

void frmMain::Show() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void frmMain::Form_Load() {}

void frmMain::CountFrame(uint32_t) {}
