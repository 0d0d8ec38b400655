#include "engine/frmMain.h"

void frmMain::InsertCoin() {}
void frmMain::RequestStart() {}
void frmMain::Start1PGame() {}
void frmMain::KillEngine() { endProgram(0); }
void frmMain::TimWaitToSignal_Timer() {}
void frmMain::timRndCar_Timer() {}
void frmMain::timAccelCar_Timer() {}
void frmMain::timBacktoAttract_Timer() {}
void frmMain::Timer2_Timer() {}
void frmMain::timreplayloop_Timer() {}
