#include "engine/frmMain.h"

void frmMain::SetWorld(int16_t) {}

void frmMain::SetAlpha(int16_t) {}
