// Frame cost of the real scene: the built-in machine at 800 x 600 in attract mode, loaded from the program
// folder by the main window's own set-up and drawn on the OpenGL device without present pacing.
// Two renderers take turns, in rounds, in one process:
//   program  the frame loop's pass: the five lights switched on, then frmMain::Render
//   floor    the same meshes, textures and overlays drawn straight on OpenGL on a context of its own, sharing
//            no code with the graphics device (floor_renderer.h)
// A third pass, the device's clear and present only, shows what a frame costs before anything is drawn.
// Both wall time and processor time (all the process's threads, the rasteriser's included) are reported.
// Usage: frame_cost [program folder] [frames per round] [rounds] [folder for the two pictures]
//        (defaults: the build's dist, 100, 5, none: with a folder, program.ppm and floor.ppm are written there)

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
#include "floor_renderer.h"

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
    s.maxTexSize = 512;  // the file's texture quality 1: (1 + 1) x 256 texels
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

// Colour bytes that differ by at most this count as the same (the two renderers round differently).
constexpr int kNearBy = 8;

float Radians(float degrees) { return degrees * (kPi / 180.0f); }

// The cabinet turns as Render turns it; the models' world transforms of the frame.
floor_renderer::Worlds NextWorlds(frmMain& form) {
    engine::GameState& game = form.game;
    game.cabinetAngle = static_cast<float>(game.cabinetAngle + form.framesPerSecond / 360.0);
    if (game.cabinetAngle > 360) game.cabinetAngle = 0;
    const gfx::Matrix cabinet =
        gfx::MatrixMultiply(gfx::MatrixRotationY(Radians(game.cabinetAngle)), gfx::MatrixScaling(0.1f, 0.1f, 0.1f));
    const gfx::Matrix sign = gfx::MatrixMultiply(
        gfx::MatrixMultiply(gfx::MatrixRotationAxis(form.signSpinAxis, Radians(game.signAngle)),
                            gfx::MatrixTranslation(2, -7, 0)),
        cabinet);
    const gfx::Matrix wheel = gfx::MatrixMultiply(
        gfx::MatrixMultiply(gfx::MatrixMultiply(gfx::MatrixRotationAxis(form.wheelSpinAxis, Radians(game.wheelAngle)),
                                                gfx::MatrixTranslation(-2.05f, 16, -47)),
                            gfx::MatrixRotationX(Radians(-30))),
        cabinet);
    return {sign, cabinet, wheel};
}

// The scene's lights as the floor draws them (the spot light has no direction, so no cone: a point light).
std::vector<floor_renderer::FloorLight> FloorLights(const frmMain& form) {
    std::vector<floor_renderer::FloorLight> lights;
    for (const gfx::Light& l : form.sceneLights) {
        const bool directional = l.Type == gfx::LightType::Directional;
        lights.push_back({directional, directional ? l.Direction : l.Position, l.Diffuse, l.Range, l.Attenuation0,
                          l.Attenuation1, l.Attenuation2});
    }
    return lights;
}

// A picture as a binary PPM file, to look at.
void WritePpm(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (size_t i = 0; i < rgba.size(); i += 4) out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
}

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

int Run(const std::string& programFolder, int framesPerRound, int rounds, const std::string& pictureFolder) {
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
    window::WindowOptions options;
    options.caption = "Lumen Drive";
    options.clientWidth96 = 640;
    options.clientHeight96 = 480;
    options.opengl = true;
    form.window = window::CreateSdlWindow(options);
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
    const engine::Camera& camera = form.CameraPreset("attractmode");
    const gfx::Matrix view = gfx::MatrixLookAtLH({camera.eyeX, camera.eyeY, camera.eyeZ},
                                                 {camera.targetX, camera.targetY, camera.targetZ}, {0, 1, 0});
    const gfx::Matrix projection = gfx::MatrixPerspectiveFovLH(kPi / 4, 0.75f, 1, 500);
    const engine::Overlays& o = form.overlays;
    const std::string graphics = programFolder + "/graphics/";
    floor_renderer::FloorRenderer floor(
        static_cast<SDL_Window*>(form.window->NativeHandle()), device.BackBufferWidth(), device.BackBufferHeight(),
        programFolder + "/models/lumdrv/", view, projection, FloorLights(form), 150 / 255.0f,
        {&form.scene.sign, &form.scene.cabinet, &form.scene.wheel},
        {{&o.logo1Quad, graphics + "lumdrv_logo1.png", o.logo1Texture.get()},
         {&o.logo2Quad, graphics + "lumdrv_logo2.png", o.logo2Texture.get()},
         {&o.coinQuad, graphics + "coin.png", o.coinTexture.get()}});
    auto floorPass = [&] { floor.Frame(NextWorlds(form)); };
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
    floorPass();
    const std::vector<uint8_t> floorPicture = floor.Read();
    size_t differing = 0, farOff = 0;
    for (size_t i = 0; i < programPicture.rgba.size() && i < floorPicture.size(); ++i) {
        if (i % 4 == 3) continue;  // alpha is not shown
        const int difference = std::abs(programPicture.rgba[i] - floorPicture[i]);
        differing += difference != 0;
        farOff += difference > kNearBy;
    }
    if (!pictureFolder.empty()) {
        WritePpm(pictureFolder + "/program.ppm", programPicture.width, programPicture.height, programPicture.rgba);
        WritePpm(pictureFolder + "/floor.ppm", programPicture.width, programPicture.height, floorPicture);
    }

    Totals programTotals, floorTotals, emptyTotals, warmUp;
    Measure(warmUp, 20, programPass);
    Measure(warmUp, 20, floorPass);
    for (int round = 0; round < rounds; ++round) {
        Measure(programTotals, framesPerRound, programPass);
        Measure(floorTotals, framesPerRound, floorPass);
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
    std::printf("  pictures of the two renderers differ in %zu of %zu colour bytes, by more than %d in %zu\n",
                differing, programPicture.rgba.size() / 4 * 3, kNearBy, farOff);
    line("program", programTotals);
    line("floor", floorTotals);
    line("empty", emptyTotals);
    std::printf("  ratio program / floor: %.2f wall, %.2f processor\n", programTotals.wall / floorTotals.wall,
                programTotals.cpu / floorTotals.cpu);
    std::fflush(stdout);
    // Leave as the program does: its objects are released by the process's end.
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : LUMDRV_DIST_DIR;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    const std::string pictureFolder = argc > 4 ? argv[4] : "";
    if (frames <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: frame_cost [program folder] [frames per round] [rounds] [picture folder]\n");
        return 2;
    }
    try {
        return Run(folder, frames, rounds, pictureFolder);
    } catch (const platform::PlatformError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
