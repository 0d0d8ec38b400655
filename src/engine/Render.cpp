#include "engine/frmMain.h"

void frmMain::Render() {}

void frmMain::RenderHud() {}
