#include "engine/frmMain.h"

bool frmMain::Initialise() { return false; }

bool frmMain::SetupLights() { return true; }
