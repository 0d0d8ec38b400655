#include "engine/frmMain.h"

void frmMain::SetupSounds() {}
