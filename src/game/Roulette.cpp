#include "engine/frmMain.h"

void frmMain::updateScoreBoard() {}
void frmMain::UpdateSign() {}
