// Frame cost of the real scene: the built-in machine at 800 x 600 in attract mode, loaded from the program
// folder by the main window's own set-up and drawn on the OpenGL device without present pacing.
// Two renderers take turns, in rounds, in one process:
//   program  the frame loop's pass: the five lights switched on, then frmMain::Render
//   minimal  the same meshes, textures and overlays with only the state changes the picture needs: the
//            blend and scene state set once before the loop; per frame one world transform per model, per
//            subset texture + material + draw, and for the overlays one vertex format and alpha operation
//            (set back after them)
// A third pass, clear and present only, shows what a frame costs before anything is drawn.
// Both wall time and processor time (all the process's threads, the rasteriser's included) are reported.
// Usage: frame_cost [program folder] [frames per round] [rounds]   (defaults: the build's dist, 100, 5)

#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "audio/SetupSounds.h"
#include "config/Settings.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/gfx/Matrix.h"
#include "platform/gfx/gl/GlDevice.h"
#include "platform/errors/PlatformError.h"
#include "platform/window/Window.h"
#include "startup/Program.h"

namespace {

constexpr float kPi = 3.1415927f;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The configuration the program ships with (lumdrv.cfg of the program folder).
config::Settings DefaultSettings() {
    config::Settings s;
    s.screenWidth = 800;
    s.screenHeight = 600;
    s.maxTexSize = 1;
    s.antiAliasing = false;
    s.soundFxEnabled = true;
    s.musicEnabled = true;
    s.wheelAxis = 0;
    s.mouseMulti = 0.5;
    s.keyP1Left = 37;
    s.keyP1Right = 39;
    s.keyStart1 = 49;
    s.keyCoinUp = 53;
    s.keyViewChange = 86;
    s.keyExit = 27;
    return s;
}

// A figure of /proc/self/status in MiB, such as "VmRSS:".
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + field.size()) / 1024;
    return 0;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

float Radians(float degrees) { return degrees * (kPi / 180.0f); }

// The lower bound: the scene's own tables drawn with no state change beyond the necessary.
class MinimalRenderer {
public:
    MinimalRenderer(frmMain& form, gfx::Device& device) : form_(form), device_(device) {}

    // The state every frame shares: scene mode with blend preset 5 and the lights on (as the program sets it).
    void SetUp() {
        form_.SetWorld(1);
        form_.SetAlpha(5);
        for (uint32_t light = 0; light < 5; ++light) device_.LightEnable(light, true);
    }

    void Frame() {
        device_.Clear(gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
        device_.BeginScene();
        engine::GameState& game = form_.game;
        game.cabinetAngle = static_cast<float>(game.cabinetAngle + form_.framesPerSecond / 360.0);
        if (game.cabinetAngle > 360) game.cabinetAngle = 0;
        const gfx::Matrix cabinet =
            gfx::MatrixMultiply(gfx::MatrixRotationY(Radians(game.cabinetAngle)), gfx::MatrixScaling(0.1f, 0.1f, 0.1f));
        const gfx::Matrix sign = gfx::MatrixMultiply(
            gfx::MatrixMultiply(gfx::MatrixRotationAxis(form_.signSpinAxis, Radians(game.signAngle)),
                                gfx::MatrixTranslation(2, -7, 0)),
            cabinet);
        const gfx::Matrix wheel = gfx::MatrixMultiply(
            gfx::MatrixMultiply(gfx::MatrixMultiply(gfx::MatrixRotationAxis(form_.wheelSpinAxis, 0),
                                                    gfx::MatrixTranslation(-2.05f, 16, -47)),
                                gfx::MatrixRotationX(Radians(-30))),
            cabinet);
        DrawPart(form_.scene.sign, sign);
        DrawPart(form_.scene.cabinet, cabinet);
        DrawPart(form_.scene.wheel, wheel);

        const engine::Overlays& overlays = form_.overlays;
        device_.SetVertexShader(gfx::FVF_SCREEN_TEX1);
        device_.SetTextureStageState(0, gfx::TSS_ALPHAOP, gfx::TOP_SELECTARG1);  // overlay vertices carry alpha 0
        DrawOverlay(overlays.logo1Quad, overlays.logo1Texture.get());
        DrawOverlay(overlays.logo2Quad, overlays.logo2Texture.get());
        DrawOverlay(overlays.coinQuad, overlays.coinTexture.get());
        device_.SetTextureStageState(0, gfx::TSS_ALPHAOP, gfx::TOP_MODULATE);
        device_.EndScene();
        device_.Present();
    }

private:
    void DrawPart(const engine::ModelPart& part, const gfx::Matrix& world) {
        if (!part.mesh) return;
        device_.SetTransform(gfx::TS_WORLD, world);
        const int32_t count = std::min<int32_t>(part.materialCount, static_cast<int32_t>(part.materials.size()));
        for (int32_t i = 0; i < count; ++i) {
            device_.SetTexture(0, static_cast<size_t>(i) < part.textures.size() ? part.textures[i].get() : nullptr);
            device_.SetMaterial(part.materials[i]);
            part.mesh->DrawSubset(static_cast<uint32_t>(i));
        }
    }

    void DrawOverlay(const engine::Quad& quad, gfx::Texture* texture) {
        device_.SetTexture(0, texture);
        device_.DrawPrimitiveUP(gfx::PT_TRIANGLESTRIP, 2, quad.data(), sizeof(engine::ScreenVertex));
    }

    frmMain& form_;
    gfx::Device& device_;
};

struct Totals {
    double wall = 0, cpu = 0;
    int frames = 0;
};

template <typename Pass>
void Measure(Totals& totals, int frames, Pass&& pass) {
    const double cpuStart = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < frames; ++n) pass();
    totals.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totals.cpu += ProcessorSeconds() - cpuStart;
    totals.frames += frames;
}

// Counts the scene's draws, for the report.
void CountScene(const engine::SceneTables& scene, int& subsets) {
    subsets = 0;
    for (const engine::ModelPart* part : {&scene.sign, &scene.cabinet, &scene.wheel})
        if (part->mesh) subsets += std::min<int32_t>(part->materialCount, static_cast<int32_t>(part->materials.size()));
}

int Run(const std::string& programFolder, int framesPerRound, int rounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the effect sounds load at set-up; nothing is heard here
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    files::SetProgramFolder(programFolder);
    MainModule::Program program(window::WindowTimers());
    program.settings = DefaultSettings();
    program.gameName = "lumdrv";

    frmMain& form = program.mainWindow;
    form.window = window::CreateSdlWindow({"Lumen Drive", 640, 480, true, true, {}});
    form.window->Show();
    form.SetupCameras();
    form.game.attractMode = true;
    form.game.signAngle = 0;
    form.game.cabinetAngle = 180;
    const auto initialiseStart = std::chrono::steady_clock::now();
    if (!form.Initialise()) {
        std::fprintf(stderr, "the machine in %s could not be loaded\n", programFolder.c_str());
        return 1;
    }
    const double initialiseMs = MillisecondsSince(initialiseStart);
    const double residentMiB = StatusMiB("VmRSS:");
    // The set-up's parts, run once more: the scene loading and the sound set-up (the rest is the device).
    const auto geometryStart = std::chrono::steady_clock::now();
    form.InitGeometry();
    const double geometryMs = MillisecondsSince(geometryStart);
    const auto soundsStart = std::chrono::steady_clock::now();
    modDirectShow::SetupSounds(program.channels, program.settings);
    const double soundsMs = MillisecondsSince(soundsStart);
    form.SetCamera(form.CameraPreset("attractmode"));
    auto& device = static_cast<gfx::gl::GlDevice&>(*program.dx.d3dDevice);
    device.SetPresentPacing(false);
    // As after the first second of attract mode, with the coin prompt in its shown phase: both renderers
    // turn the cabinet and draw the two logos and the prompt.
    form.framesPerSecond = 60;
    form.game.blinkOn = true;

    auto programPass = [&] {
        for (uint32_t light = 0; light < 5; ++light) device.LightEnable(light, true);
        form.Render();
    };
    MinimalRenderer minimal(form, device);
    auto minimalPass = [&] { minimal.Frame(); };
    // What every frame costs whatever it draws: the clear and the present.
    auto emptyPass = [&] {
        device.Clear(gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
        device.Present();
    };

    // Both draw the same picture: one frame each from the same cabinet angle, back buffers compared. (The
    // program's first frame is drawn under the start-up ambient light; the second, compared here, is not.)
    programPass();
    const float signAngle = form.game.signAngle;
    form.game.cabinetAngle = 200;
    programPass();
    const gfx::Image programPicture = device.ReadBackBuffer();
    form.game.cabinetAngle = 200;
    form.game.signAngle = signAngle;
    minimal.SetUp();
    minimalPass();
    const gfx::Image minimalPicture = device.ReadBackBuffer();
    size_t differing = 0;
    for (size_t i = 0; i < programPicture.rgba.size() && i < minimalPicture.rgba.size(); ++i)
        differing += programPicture.rgba[i] != minimalPicture.rgba[i];

    Totals programTotals, minimalTotals, emptyTotals, warmUp;
    Measure(warmUp, 20, programPass);
    minimal.SetUp();
    Measure(warmUp, 20, minimalPass);
    for (int round = 0; round < rounds; ++round) {
        Measure(programTotals, framesPerRound, programPass);
        minimal.SetUp();  // the program's frame leaves scene mode with blend preset 1
        Measure(minimalTotals, framesPerRound, minimalPass);
        Measure(emptyTotals, framesPerRound, emptyPass);
    }

    int subsets = 0;
    CountScene(form.scene, subsets);
    std::printf("built-in machine, attract mode: back buffer %dx%d in a %dx%d window, %d subsets + 3 overlays, "
                "%d rounds of %d frames each\n",
                device.BackBufferWidth(), device.BackBufferHeight(), form.window->ClientWidth(),
                form.window->ClientHeight(), subsets, rounds, framesPerRound);
    auto line = [](const char* name, const Totals& t) {
        std::printf("  %-8s %7.2f ms wall per frame  %7.2f ms processor per frame  (%.1f frames per second)\n", name,
                    1000 * t.wall / t.frames, 1000 * t.cpu / t.frames, t.frames / t.wall);
    };
    std::printf("  renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("  set-up: Initialise %.1f ms; run again: scene loading (InitGeometry) %.1f ms, sound set-up %.1f ms\n",
                initialiseMs, geometryMs, soundsMs);
    std::printf("  resident after Initialise (device, scene, effect sounds; no music): %.1f MiB; after the frames: %.1f MiB\n",
                residentMiB, StatusMiB("VmRSS:"));
    std::printf("  pictures of the two renderers differ in %zu of %zu colour bytes\n", differing,
                programPicture.rgba.size());
    line("program", programTotals);
    line("minimal", minimalTotals);
    line("empty", emptyTotals);
    std::printf("  ratio program / minimal: %.2f wall, %.2f processor\n", programTotals.wall / minimalTotals.wall,
                programTotals.cpu / minimalTotals.cpu);
    std::fflush(stdout);
    // Leave as the program does: its objects are released by the process's end.
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : LUMDRV_DIST_DIR;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    if (frames <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: frame_cost [program folder] [frames per round] [rounds]\n");
        return 2;
    }
    try {
        return Run(folder, frames, rounds);
    } catch (const platform::PlatformError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
