#include <iostream>

#include "engine/frmMain.h"

config::MachineAudits& frmMain::Tally() { return audits.Machine(gameName); }

void frmMain::CountTime() {
    const uint32_t now = clock_.Now();
    (game.attractMode ? Tally().attractMs : Tally().rideMs) += now - timeCounted_;
    timeCounted_ = now;
}

void frmMain::SaveAudits() {
    CountTime();
    if (auto failure = audits.Save()) std::cerr << "lumdrv: the audits cannot be saved: " << *failure << "\n";
}
