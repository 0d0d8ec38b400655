// The cabinet's further screens: which pictures they show and when.

#include <iostream>

#include "engine/frmMain.h"

namespace {

// The first texture file of a part: the sign's face.
std::string FirstPicture(const engine::ModelPart& part) {
    for (const std::string& path : part.texturePaths)
        if (!path.empty()) return path;
    return "";
}

}  // namespace

void frmMain::OpenPanels() {
    const window::KeyHandlers keys = GameKeys();
    if (display.backglass.output == config::PanelOutput::Window)
        backglassWindow = std::make_unique<engine::PanelWindow>(
            "Lumen Drive backglass", display.backglass, *dx.d3dObject,
            std::vector<std::string>(scene.backglassFramePaths.begin(), scene.backglassFramePaths.end()), keys, std::cerr);
    if (display.marquee.output == config::PanelOutput::Window)
        marqueeWindow = std::make_unique<engine::PanelWindow>("Lumen Drive marquee", display.marquee, *dx.d3dObject,
                                                              std::vector<std::string>{FirstPicture(scene.sign)}, keys,
                                                              std::cerr);
}

void frmMain::ShowPanels() {
    // The upper panel as the renderer shows it: frame 0 is the panel's own picture.
    if (backglassWindow) backglassWindow->Show(game.attractMode ? 0 : static_cast<size_t>(game.backglassFrame));
    if (marqueeWindow) marqueeWindow->Show(0);
}
