#include "Generate.h"

#include <algorithm>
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

void writeModels(const fs::path& models, const Workload& workload) {
    // The models with their faces split as often as asked, their textures at the side asked for.
    const auto mesh = [&workload](Mesh built) {
        for (int i = 0; i < workload.subdivisions; ++i) built = subdivided(built);
        return built;
    };
    const auto save = [&workload](const Canvas& picture, const fs::path& path) {
        if (workload.textureSide <= 0) return picture.savePng(path.string());
        const int longest = std::max(picture.width(), picture.height());
        picture.resized(picture.width() * workload.textureSide / longest, picture.height() * workload.textureSide / longest)
            .savePng(path.string());
    };
    const fs::path cabinet = Below(models, kCabinetFolder), sign = Below(models, kSignFolder),
                   wheel = Below(models, kWheelFolder);
    for (const fs::path& p : {cabinet, sign, wheel}) fs::create_directories(p);

    writeXFile(mesh(buildCabinet()), (cabinet / CabinetMesh(kDefaultGame)).string());
    const Canvas scene = paintBackglassScene();
    save(paintBackglass(scene, 0), cabinet / texture::kBackglass);
    for (int k = 1; k <= kBackglassFrames; ++k) save(paintBackglass(scene, k), cabinet / BackglassFrame(k));
    save(paintWood(), cabinet / texture::kWood);
    save(paintSideArt(), cabinet / texture::kSideArt);
    save(paintFrontPanel(), cabinet / texture::kFrontPanel);
    save(paintConsole(), cabinet / texture::kConsole);
    save(paintDash(), cabinet / texture::kDash);
    save(paintMarquee(), cabinet / texture::kMarquee);
    const Canvas chrome = paintChrome();
    save(chrome, cabinet / texture::kChrome);
    save(paintCard(), cabinet / texture::kCard);
    save(paintBack(), cabinet / texture::kBack);

    writeXFile(mesh(buildSign()), (sign / kSignMesh).string());
    save(paintSignFace(), sign / texture::kSignFace);
    save(chrome, sign / texture::kSignChrome);

    writeXFile(mesh(buildWheel()), (wheel / kWheelMesh).string());
    save(paintWheelGrip(), wheel / texture::kWheelGrip);
    save(chrome, wheel / texture::kWheelChrome);
    save(paintWheelHub(), wheel / texture::kWheelHub);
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

void generateAll(const std::string& programFolder, const Workload& workload) {
    const fs::path root(programFolder);
    writeModels(Below(root, kModelsFolder) / kDefaultGame, workload);
    writeScreenArt(Below(root, kGraphicsFolder));
    writeSounds(Below(root, kMusicFolder), Below(root, kSoundFxFolder));
}

}  // namespace assetgen
