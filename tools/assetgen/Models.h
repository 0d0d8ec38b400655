#pragma once
// The machine's three models, built from code to fit the program's fixed placements.

#include <string>

#include "Mesh.h"
#include "config/MachineFiles.h"

namespace assetgen {

// The cabinet's materials, in the order of its material list (the subset numbers the renderer draws).
enum CabinetMaterial : uint32_t {
    kCabinetWood,
    kCabinetSideArt,
    kCabinetFrontPanel,
    kCabinetConsole,
    kCabinetDash,
    kCabinetMarquee,
    kCabinetBackglass,
    kCabinetChrome,
    kCabinetBlackTrim,
    kCabinetCard,
    kCabinetBack,
    kCabinetMaterialCount
};

enum SignMaterial : uint32_t { kSignFace, kSignRim, kSignMaterialCount };
enum WheelMaterial : uint32_t { kWheelRim, kWheelSpokes, kWheelHubCap, kWheelMaterialCount };

Mesh buildCabinet();
Mesh buildSign();
Mesh buildWheel();

// The texture file names the models refer to.
namespace texture {
inline const std::string kBackglass = machine_files::kBackglassImage;
inline const std::string kWood = "lmdrx-wood.png";
inline const std::string kSideArt = "lmdrx-side.png";
inline const std::string kFrontPanel = "lmdrx-front.png";
inline const std::string kConsole = "lmdrx-console.png";
inline const std::string kDash = "lmdrx-dash.png";
inline const std::string kMarquee = "lmdrx-marquee.png";
inline const std::string kChrome = "lmdrx-chrome.png";
inline const std::string kCard = "lmdrx-card.png";
inline const std::string kBack = "lmdrx-back.png";
inline const std::string kSignFace = "sign-face.png";
inline const std::string kSignChrome = "sign-chrome.png";
inline const std::string kWheelGrip = "wheel-grip.png";
inline const std::string kWheelChrome = "wheel-chrome.png";
inline const std::string kWheelHub = "wheel-hub.png";
}  // namespace texture

}  // namespace assetgen
