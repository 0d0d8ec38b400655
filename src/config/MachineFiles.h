#pragma once
// The names of the default machine's files below the program folder, written as the system writes
// paths. The asset generator writes these files and the program reads them, both by these names.

#include <cstdio>
#include <string>

namespace machine_files {

inline const std::string kDefaultGame = "lumdrv";
// The settings files, beside the program or in the user's configuration folder.
inline const std::string kConfigFile = "lumdrv.cfg";
inline const std::string kExtraSettingsFile = "lumdrv.ini";
// Written beside an installed program by the install: its settings are then each user's own.
inline const std::string kInstalledMark = "lumdrv.installed";

// "\models\" + machine name + part folder.
inline const std::string kModelsFolder = "\\models\\";
inline const std::string kCabinetFolder = "\\cabinet\\";
inline const std::string kSignFolder = "\\sign\\";
inline const std::string kWheelFolder = "\\Wheel\\";
inline const std::string kSignMesh = "sign.x";
inline const std::string kWheelMesh = "Wheel.x";
// The cabinet's mesh is named after its machine.
inline std::string CabinetMesh(const std::string& gameName) { return gameName + ".x"; }

// The cabinet's backglass texture, and the 20 further frames of the roulette beside it.
inline const std::string kBackglassImage = "lmdrx-upper.png";
inline constexpr int kBackglassFrameFiles = 20;
inline std::string BackglassFrame(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "lmdrx-upper%02d.png", frame);
    return name;
}

inline const std::string kGraphicsFolder = "\\graphics\\";
inline std::string LogoHalf(const std::string& gameName, int half) {
    return gameName + "_logo" + std::to_string(half) + ".png";
}
inline const std::string kCoinPrompt = "coin.png";
inline const std::string kStartPrompt = "PressStart.png";
inline const std::string kSplash = "splash.jpg";
inline const std::string kIcon = "lumdrv_icon.png";

inline const std::string kMusicFolder = "\\music\\";
inline std::string Music(const std::string& gameName) { return gameName + ".mp3"; }
inline const std::string kSoundFxFolder = "\\sound fx\\";
inline const std::string kCoinSound = "coin.wav";
inline const std::string kWheelSound = "wheel.wav";
inline const std::string kBellSound = "bell.mp3";

}  // namespace machine_files
