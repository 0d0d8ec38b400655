#include <algorithm>
#include <string>
#include <vector>

#include "config/DisplaySettings.h"
#include "engine/TextPicture.h"
#include "engine/frmMain.h"

namespace {

// The name of a function key as lumdrv.ini writes it ("F2").
std::string KeyName(uint16_t keyCode) {
    for (const auto& [word, code] : config::FunctionKeyWords())
        if (code == keyCode) return word;
    return "?";
}

std::string Row(const std::string& name, const std::string& value) {
    return name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ') + value;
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
    const gfx::Image picture = engine::TextPicture(ServiceLines());
    if (dx.d3dDevice) serviceTexture = dx.d3dDevice->CreateTexture(picture, 1, gfx::POOL_DEFAULT);
    // As large as fits in nine tenths of the screen, keeping the letters' shape, in the middle.
    const double w = settings.screenWidth, h = settings.screenHeight;
    const double scale = std::min(0.9 * w / picture.width, 0.9 * h / picture.height);
    const double width = picture.width * scale, height = picture.height * scale;
    serviceQuad = engine::MakeQuad((w - width) / 2, (w + width) / 2, (h - height) / 2, (h + height) / 2);
}
