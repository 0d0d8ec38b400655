#include "Generate.h"

#include <filesystem>
#include <sstream>

#include "Art.h"
#include "Models.h"
#include "Sounds.h"
#include "XWriter.h"
#include "config/MachineFiles.h"

namespace assetgen {
namespace fs = std::filesystem;
using namespace machine_files;

namespace {

// A folder written as the program writes it ("\models\"), below `root`.
fs::path Below(const fs::path& root, const std::string& folder) {
    fs::path path = root;
    std::istringstream parts(folder);
    for (std::string part; std::getline(parts, part, '\\');)
        if (!part.empty()) path /= part;
    return path;
}

void writeModels(const fs::path& models) {
    const fs::path cabinet = Below(models, kCabinetFolder), sign = Below(models, kSignFolder),
                   wheel = Below(models, kWheelFolder);
    for (const fs::path& p : {cabinet, sign, wheel}) fs::create_directories(p);

    writeXFile(buildCabinet(), (cabinet / CabinetMesh(kDefaultGame)).string());
    const Canvas scene = paintBackglassScene();
    paintBackglass(scene, 0).savePng((cabinet / texture::kBackglass).string());
    for (int k = 1; k <= kBackglassFrames; ++k) paintBackglass(scene, k).savePng((cabinet / BackglassFrame(k)).string());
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

    writeXFile(buildSign(), (sign / kSignMesh).string());
    paintSignFace().savePng((sign / texture::kSignFace).string());
    chrome.savePng((sign / texture::kSignChrome).string());

    writeXFile(buildWheel(), (wheel / kWheelMesh).string());
    paintWheelGrip().savePng((wheel / texture::kWheelGrip).string());
    chrome.savePng((wheel / texture::kWheelChrome).string());
    paintWheelHub().savePng((wheel / texture::kWheelHub).string());
}

void writeScreenArt(const fs::path& graphics) {
    fs::create_directories(graphics);
    const Canvas logo = paintLogo();
    logoHalf(logo, 0).savePng((graphics / LogoHalf(kDefaultGame, 1)).string());
    logoHalf(logo, 1).savePng((graphics / LogoHalf(kDefaultGame, 2)).string());
    paintCoinPrompt().savePng((graphics / kCoinPrompt).string());
    paintStartPrompt().savePng((graphics / kStartPrompt).string());
    paintSplash().saveJpg((graphics / kSplash).string(), 90);
    paintIcon().savePng((graphics / kIcon).string());
}

void writeSounds(const fs::path& music, const fs::path& effects) {
    fs::create_directories(music);
    fs::create_directories(effects);
    writeWav(makeCoinSound(), (effects / kCoinSound).string());
    writeWav(makeWheelClick(), (effects / kWheelSound).string());
    writeMp3(makeBell(), (effects / kBellSound).string());
    writeMp3(makeMusic(), (music / Music(kDefaultGame)).string());
}

}  // namespace

void generateAll(const std::string& programFolder) {
    const fs::path root(programFolder);
    writeModels(Below(root, kModelsFolder) / kDefaultGame);
    writeScreenArt(Below(root, kGraphicsFolder));
    writeSounds(Below(root, kMusicFolder), Below(root, kSoundFxFolder));
}

}  // namespace assetgen
