#include "Generate.h"

#include <cstdio>
#include <filesystem>

#include "Art.h"
#include "Models.h"
#include "Sounds.h"
#include "XWriter.h"

namespace assetgen {
namespace fs = std::filesystem;

namespace {

void writeModels(const fs::path& models) {
    const fs::path cabinet = models / "cabinet", sign = models / "sign", wheel = models / "Wheel";
    for (const fs::path& p : {cabinet, sign, wheel}) fs::create_directories(p);

    writeXFile(buildCabinet(), (cabinet / "lumdrv.x").string());
    const Canvas scene = paintBackglassScene();
    paintBackglass(scene, 0).savePng((cabinet / texture::kBackglass).string());
    for (int k = 1; k <= kBackglassFrames; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "lmdrx-upper%02d.png", k);
        paintBackglass(scene, k).savePng((cabinet / name).string());
    }
    paintWood().savePng((cabinet / texture::kWood).string());
    paintSideArt().savePng((cabinet / texture::kSideArt).string());
    paintFrontPanel().savePng((cabinet / texture::kFrontPanel).string());
    paintConsole().savePng((cabinet / texture::kConsole).string());
    paintDash().savePng((cabinet / texture::kDash).string());
    paintMarquee().savePng((cabinet / texture::kMarquee).string());
    const Canvas chrome = paintChrome();
    chrome.savePng((cabinet / texture::kChrome).string());
    paintCard().savePng((cabinet / texture::kCard).string());
    paintBack().savePng((cabinet / texture::kBack).string());

    writeXFile(buildSign(), (sign / "sign.x").string());
    paintSignFace().savePng((sign / texture::kSignFace).string());
    chrome.savePng((sign / texture::kSignChrome).string());

    writeXFile(buildWheel(), (wheel / "Wheel.x").string());
    paintWheelGrip().savePng((wheel / texture::kWheelGrip).string());
    chrome.savePng((wheel / texture::kWheelChrome).string());
    paintWheelHub().savePng((wheel / texture::kWheelHub).string());
}

void writeScreenArt(const fs::path& graphics) {
    fs::create_directories(graphics);
    const Canvas logo = paintLogo();
    logoHalf(logo, 0).savePng((graphics / "lumdrv_logo1.png").string());
    logoHalf(logo, 1).savePng((graphics / "lumdrv_logo2.png").string());
    paintCoinPrompt().savePng((graphics / "coin.png").string());
    paintStartPrompt().savePng((graphics / "PressStart.png").string());
    paintSplash().saveJpg((graphics / "splash.jpg").string(), 90);
    paintIcon().savePng((graphics / "lumdrv_icon.png").string());
}

void writeSounds(const fs::path& music, const fs::path& effects) {
    fs::create_directories(music);
    fs::create_directories(effects);
    writeWav(makeCoinSound(), (effects / "coin.wav").string());
    writeWav(makeWheelClick(), (effects / "wheel.wav").string());
    writeMp3(makeBell(), (effects / "bell.mp3").string());
    writeMp3(makeMusic(), (music / "lumdrv.mp3").string());
}

}  // namespace

void generateAll(const std::string& programFolder) {
    const fs::path root(programFolder);
    writeModels(root / "models" / "lumdrv");
    writeScreenArt(root / "graphics");
    writeSounds(root / "music", root / "sound fx");
}

}  // namespace assetgen
