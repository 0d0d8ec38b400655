#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/DisplaySettings.h"
#include "engine/frmMain.h"
#include "platform/gfx/TextPicture.h"
#include "scene/Overlays.h"

namespace {

// The name of a function key as lumdrv.ini writes it ("F2").
std::string KeyName(uint16_t keyCode) {
    for (const auto& [word, code] : config::FunctionKeyWords())
        if (code == keyCode) return word;
    return "?";
}

std::string Row(const std::string& name, const std::string& value) { return name + ": " + value; }

constexpr double kLetterHeight = 0.035;  // of the screen's height

// The lines one under the other on a dark ground, each as the text drawing makes it; an empty line
// leaves a line's space.
gfx::Image LinesPicture(const std::vector<std::string>& lines, int letterHeight) {
    std::vector<gfx::Image> pictures;
    int width = 0, lineHeight = 0;
    for (const auto& line : lines) {
        pictures.push_back(gfx::TextPicture(line, letterHeight));
        width = std::max(width, pictures.back().width);
        lineHeight = std::max(lineHeight, pictures.back().height);
    }
    gfx::Image image;
    image.width = width + 2 * letterHeight;
    image.height = static_cast<int>(lines.size()) * lineHeight + 2 * letterHeight;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (size_t pixel = 3; pixel < image.rgba.size(); pixel += 4) image.rgba[pixel] = 210;  // nearly opaque black
    for (size_t row = 0; row < pictures.size(); ++row) {
        const gfx::Image& line = pictures[row];
        const int top = letterHeight + static_cast<int>(row) * lineHeight;
        for (int y = 0; y < line.height; ++y)
            for (int x = 0; x < line.width; ++x) {
                const uint8_t* from = &line.rgba[(static_cast<size_t>(y) * line.width + x) * 4];
                if (from[3] == 0) continue;
                std::copy(from, from + 4, &image.rgba[(static_cast<size_t>(top + y) * image.width + letterHeight + x) * 4]);
            }
    }
    return image;
}

}  // namespace

bool frmMain::ServiceKeyDown(uint16_t keyCode) {
    if (!serviceOpen) return false;
    if (keyCode == static_cast<uint16_t>(settings.keyStart1)) timServiceReset.SetEnabled(true);
    return keyCode != static_cast<uint16_t>(settings.keyExit);
}

bool frmMain::ServiceKeyUp(uint16_t keyCode) {
    if (operatorSettings.serviceKey != 0 && keyCode == operatorSettings.serviceKey && !BindingHolds(keyCode)) {
        serviceOpen ? CloseService() : OpenService();
        return true;
    }
    if (!serviceOpen) return false;
    if (keyCode == static_cast<uint16_t>(settings.keyStart1)) timServiceReset.SetEnabled(false);
    return keyCode != static_cast<uint16_t>(settings.keyExit);
}

void frmMain::HoldGameTimers(bool held) {
    // The music keeps playing and looping; the exit hold and the reset hold go on.
    for (auto* timer : {&timpan, &TimWaitToSignal, &timRndCar, &timAccelCar, &timBacktoAttract, &Timer2, &timSteer})
        timer->Hold(held);
}

void frmMain::OpenService() {
    CountTime();
    HoldGameTimers(true);
    serviceOpen = true;
    ShowServiceLines();
}

void frmMain::CloseService() {
    serviceOpen = false;
    timServiceReset.SetEnabled(false);
    serviceTexture.reset();
    HoldGameTimers(false);
    timeCounted_ = clock_.Now();  // the time on the service screen counts for neither attract mode nor games
}

void frmMain::ResetAudits() {
    timServiceReset.SetEnabled(false);
    audits.Reset(gameName);
    timeCounted_ = clock_.Now();
    SaveAudits();
    ShowServiceLines();
}

std::vector<std::string> frmMain::ServiceLines() {
    const config::MachineAudits& counts = Tally();
    const std::time_t now = audits.now(nullptr);
    const auto sinceReset = static_cast<uint64_t>(now > counts.lastReset ? now - counts.lastReset : 0);
    const std::string quiet = config::QuietHoursText(operatorSettings.quietHours);
    return {
        "Service: " + gameName,
        "",
        Row("Coins", std::to_string(counts.coins)),
        Row("Rides", std::to_string(counts.rides)),
        Row("Rides finished", std::to_string(counts.ridesFinished)),
        Row("Ride time", config::DurationText(counts.rideMs / 1000)),
        Row("Attract time", config::DurationText(counts.attractMs / 1000)),
        Row("Since reset", config::DurationText(sinceReset)),
        "",
        Row("Free play", operatorSettings.freePlay ? "yes" : "no"),
        Row("Coins per ride", std::to_string(operatorSettings.coinsPerRide)),
        Row("Attract volume", std::to_string(operatorSettings.attractVolume) + "%"),
        Row("Quiet hours", quiet.empty() ? "none" : quiet),
        "",
        "Hold start 2 seconds: reset the audits",
        KeyName(operatorSettings.serviceKey) + ": back to the game",
    };
}

void frmMain::ShowServiceLines() {
    const double letterHeight = std::max(8.0, std::round(kLetterHeight * settings.screenHeight));
    const gfx::Image picture = LinesPicture(ServiceLines(), static_cast<int>(letterHeight));
    if (picture.width == 0 || picture.height == 0) return;
    if (dx.d3dDevice) serviceTexture = dx.d3dDevice->CreateTexture(picture, 1, gfx::POOL_DEFAULT);
    // As large as fits in nine tenths of the screen, keeping the letters' shape, in the middle.
    const double w = settings.screenWidth, h = settings.screenHeight;
    const double scale = std::min(0.9 * w / picture.width, 0.9 * h / picture.height);
    const double width = picture.width * scale, height = picture.height * scale;
    serviceQuad = scene::MakeQuad((w - width) / 2, (w + width) / 2, (h - height) / 2, (h + height) / 2);
}
