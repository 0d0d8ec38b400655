// The peer for the frame cost: a mature open-source engine (Irrlicht, its OpenGL driver) loading the
// default machine's three .x files with its own loader and drawing the attract view as the program does:
// the same camera (eye (8, 18, 93) toward (0, 5, 0), vertical field of view pi/4, aspect 0.75, near 1,
// far 500), the five lights, the ambient level 150, the cabinet turned to 200 degrees with the sign and
// the wheel on it, the two logos and the coin prompt, into an 800 x 600 target stretched into a
// 640 x 480 window. Built and run by scripts/bench only; nothing of the game uses it.
// Usage: irrlicht_peer PROGRAM_FOLDER FRAMES_PER_ROUND ROUNDS [PICTURE.png]

#include <irrlicht.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace irr;

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kWidth = 800, kHeight = 600;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Material colours as the program sets them: ambient equal to diffuse, no vertex colours, linear
// filtering without mip levels, back faces (counter-clockwise on screen) dropped.
void PrepareMaterials(scene::ISceneNode* node) {
    for (u32 i = 0; i < node->getMaterialCount(); ++i) {
        video::SMaterial& m = node->getMaterial(i);
        m.AmbientColor = m.DiffuseColor;
        m.ColorMaterial = video::ECM_NONE;
        m.BackfaceCulling = true;
        m.setFlag(video::EMF_BILINEAR_FILTER, true);
        m.UseMipMaps = false;
    }
}

scene::ILightSceneNode* AddLight(scene::ISceneManager* scene, video::E_LIGHT_TYPE type, core::vector3df position,
                                 f32 range, f32 linearAttenuation) {
    scene::ILightSceneNode* light = scene->addLightSceneNode(nullptr, position, video::SColorf(1, 1, 1, 1), range);
    video::SLight& data = light->getLightData();
    data.Type = type;
    data.AmbientColor = video::SColorf(0, 0, 0, 0);
    data.SpecularColor = video::SColorf(0, 0, 0, 0);
    data.Attenuation = core::vector3df(0, linearAttenuation, 0);
    return light;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: irrlicht_peer PROGRAM_FOLDER FRAMES_PER_ROUND ROUNDS [PICTURE.png]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int frames = std::atoi(argv[2]), rounds = std::atoi(argv[3]);
    IrrlichtDevice* device =
        createDevice(video::EDT_OPENGL, core::dimension2d<u32>(640, 480), 32, false, false, /*vsync=*/false);
    if (device == nullptr) {
        std::fprintf(stderr, "irrlicht_peer: no OpenGL device\n");
        return 1;
    }
    device->setWindowCaption(L"irrlicht peer");
    video::IVideoDriver* driver = device->getVideoDriver();
    scene::ISceneManager* scene = device->getSceneManager();
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
    driver->setTextureCreationFlag(video::ETCF_ALWAYS_32_BIT, true);

    // The models, placed as the program's world transforms place them (a turn about Y and a scale of 0.1
    // for the cabinet; the sign and the wheel moved and turned on it).
    const std::string models = folder + "/models/lumdrv/";
    scene::IAnimatedMesh* cabinetMesh = scene->getMesh((models + "cabinet/lumdrv.x").c_str());
    scene::IAnimatedMesh* signMesh = scene->getMesh((models + "sign/sign.x").c_str());
    scene::IAnimatedMesh* wheelMesh = scene->getMesh((models + "Wheel/Wheel.x").c_str());
    if (!cabinetMesh || !signMesh || !wheelMesh) {
        std::fprintf(stderr, "irrlicht_peer: the models of %s could not be loaded\n", models.c_str());
        return 1;
    }
    scene::ISceneNode* cabinet = scene->addMeshSceneNode(cabinetMesh->getMesh(0));
    cabinet->setScale(core::vector3df(0.1f, 0.1f, 0.1f));
    scene::ISceneNode* sign = scene->addMeshSceneNode(signMesh->getMesh(0), cabinet, -1, core::vector3df(2, -7, 0));
    scene::ISceneNode* tilt = scene->addEmptySceneNode(cabinet);
    tilt->setRotation(core::vector3df(-30, 0, 0));
    scene::ISceneNode* wheel = scene->addMeshSceneNode(wheelMesh->getMesh(0), tilt, -1, core::vector3df(-2.05f, 16, -47));
    for (scene::ISceneNode* node : {cabinet, sign, wheel}) PrepareMaterials(node);

    scene::ICameraSceneNode* camera = scene->addCameraSceneNode(nullptr, core::vector3df(8, 18, 93), core::vector3df(0, 5, 0));
    camera->setUpVector(core::vector3df(0, 1, 0));
    camera->setFOV(kPi / 4);
    camera->setAspectRatio(0.75f);
    camera->setNearValue(1);
    camera->setFarValue(500);

    scene->setAmbientLight(video::SColorf(150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1));
    scene::ILightSceneNode* sun = AddLight(scene, video::ELT_DIRECTIONAL, core::vector3df(0, 0, 0), 0, 0);
    sun->setRotation(core::vector3df(90, 0, 0));  // shining along (0, -1, 0)
    AddLight(scene, video::ELT_POINT, core::vector3df(5, 0, -15), 50, 0.05f);
    // The program's spot light has no direction, so no cone: it lights as a point light.
    AddLight(scene, video::ELT_POINT, core::vector3df(0, 35, 1), 500, 0.05f);
    AddLight(scene, video::ELT_POINT, core::vector3df(0, 35, 0), 100, 0.05f);
    AddLight(scene, video::ELT_POINT, core::vector3df(5, 0, 75), 100, 0.005f);

    const std::string graphics = folder + "/graphics/";
    video::ITexture* logo1 = driver->getTexture((graphics + "lumdrv_logo1.png").c_str());
    video::ITexture* logo2 = driver->getTexture((graphics + "lumdrv_logo2.png").c_str());
    video::ITexture* coin = driver->getTexture((graphics + "coin.png").c_str());
    video::ITexture* target = driver->addRenderTargetTexture(core::dimension2d<u32>(kWidth, kHeight), "back buffer",
                                                             video::ECF_A8R8G8B8);
    if (!logo1 || !logo2 || !coin || !target) {
        std::fprintf(stderr, "irrlicht_peer: the overlays or the render target could not be made\n");
        return 1;
    }
    auto overlay = [&](video::ITexture* texture, core::rect<s32> where) {
        const core::dimension2d<u32> size = texture->getOriginalSize();
        driver->draw2DImage(texture, where, core::rect<s32>(0, 0, size.Width, size.Height), nullptr, nullptr, true);
    };

    float cabinetAngle = 200;
    auto frame = [&] {
        cabinet->setRotation(core::vector3df(0, cabinetAngle, 0));
        cabinetAngle += 60 / 360.0f;  // as the program turns it at 60 frames a second
        if (cabinetAngle > 360) cabinetAngle = 0;
        driver->beginScene(true, true, video::SColor(0, 0, 0, 0));
        driver->setRenderTarget(target, true, true, video::SColor(0, 0, 0, 0));
        scene->drawAll();
        overlay(logo1, core::rect<s32>(0, 0, kWidth / 2, kHeight / 5));
        overlay(logo2, core::rect<s32>(kWidth / 2, 0, kWidth, kHeight / 5));
        overlay(coin, core::rect<s32>(kWidth / 3, kHeight * 95 / 100, 2 * kWidth / 3, kHeight));
        driver->setRenderTarget(video::ERT_FRAME_BUFFER, false, false);
        driver->draw2DImage(target, core::rect<s32>(0, 0, 640, 480), core::rect<s32>(0, 0, kWidth, kHeight));
        driver->endScene();
        device->run();
    };

    for (int n = 0; n < 20; ++n) frame();  // warm-up
    if (argc > 4) {
        cabinetAngle = 200;
        frame();
        // The 800 x 600 target, as the program's back buffer is compared.
        void* pixels = target->lock(video::ETLM_READ_ONLY);
        video::IImage* shot = pixels ? driver->createImageFromData(target->getColorFormat(), target->getSize(), pixels,
                                                                   false, false)
                                     : nullptr;
        if (shot) {
            driver->writeImageToFile(shot, argv[4]);
            shot->drop();
        }
        target->unlock();
    }
    double wall = 0, cpu = 0;
    for (int round = 0; round < rounds; ++round) {
        const double cpuStart = ProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < frames; ++n) frame();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += ProcessorSeconds() - cpuStart;
    }
    const int total = frames * rounds;
    std::printf("irrlicht %s, %d rounds of %d frames\n", IRRLICHT_SDK_VERSION, rounds, frames);
    std::printf("  peer     %7.2f ms wall per frame  %7.2f ms processor per frame  (%.1f frames per second)\n",
                1000 * wall / total, 1000 * cpu / total, total / wall);
    device->drop();
    return 0;
}
