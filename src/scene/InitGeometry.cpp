#include "engine/frmMain.h"

bool frmMain::InitGeometry() { return true; }
