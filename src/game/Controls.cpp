#include "engine/frmMain.h"

void frmMain::Form_KeyDown(uint16_t, uint16_t) {}
void frmMain::Form_KeyUp(uint16_t, uint16_t) {}
void frmMain::InitMouse() {}
void frmMain::DirectXEvent8_DXCallback(int32_t) {}
