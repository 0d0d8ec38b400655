// The generated pictures decode at the sizes the program and its overlays are laid out for.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "AssetFolder.h"

using assettest::decodePicture;
using assettest::Picture;
using assettest::programFolder;

namespace {

struct Expected {
    const char* path;
    int width, height;
};

const Expected kPictures[] = {
    {"models/lumdrv/cabinet/lmdrx-upper.png", 512, 512},
    {"models/lumdrv/cabinet/lmdrx-wood.png", 256, 256},
    {"models/lumdrv/cabinet/lmdrx-side.png", 512, 512},
    {"models/lumdrv/cabinet/lmdrx-front.png", 256, 512},
    {"models/lumdrv/cabinet/lmdrx-console.png", 256, 256},
    {"models/lumdrv/cabinet/lmdrx-dash.png", 256, 512},
    {"models/lumdrv/cabinet/lmdrx-marquee.png", 512, 128},
    {"models/lumdrv/cabinet/lmdrx-chrome.png", 64, 256},
    {"models/lumdrv/cabinet/lmdrx-card.png", 512, 512},
    {"models/lumdrv/cabinet/lmdrx-back.png", 256, 512},
    {"models/lumdrv/sign/sign-face.png", 512, 512},
    {"models/lumdrv/sign/sign-chrome.png", 64, 256},
    {"models/lumdrv/Wheel/wheel-grip.png", 512, 64},
    {"models/lumdrv/Wheel/wheel-chrome.png", 64, 256},
    {"models/lumdrv/Wheel/wheel-hub.png", 256, 256},
    // Overlays at their size on an 800 x 600 screen: logo halves W/2 x 0.2H, prompts W/3 x 0.05H.
    {"graphics/lumdrv_logo1.png", 400, 120},
    {"graphics/lumdrv_logo2.png", 400, 120},
    {"graphics/coin.png", 267, 30},
    {"graphics/PressStart.png", 267, 30},
    {"graphics/splash.jpg", 640, 480},
};

std::string framePath(int k) {
    char name[64];
    std::snprintf(name, sizeof name, "models/lumdrv/cabinet/lmdrx-upper%02d.png", k);
    return name;
}

}  // namespace

TEST(GeneratedPictures, DecodeAtTheirIntendedSizes) {
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.path);
        const Picture p = decodePicture(programFolder() / e.path);
        ASSERT_GT(p.width, 0) << "does not decode";
        EXPECT_EQ(p.width, e.width);
        EXPECT_EQ(p.height, e.height);
    }
}

TEST(GeneratedPictures, BackglassFramesShareOneSizeAndEachShowsItsOwnOutcome) {
    const Picture own = decodePicture(programFolder() / "models/lumdrv/cabinet/lmdrx-upper.png");
    ASSERT_GT(own.width, 0);
    std::set<std::string> distinct{own.rgba};
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(framePath(k));
        const Picture frame = decodePicture(programFolder() / framePath(k));
        ASSERT_GT(frame.width, 0) << "does not decode";
        EXPECT_EQ(frame.width, own.width);
        EXPECT_EQ(frame.height, own.height);
        distinct.insert(frame.rgba);
    }
    EXPECT_EQ(distinct.size(), 21u) << "every frame must differ from the others and from the panel's own picture";
}

TEST(GeneratedPictures, LogoHalvesAndPromptsHaveTheShapesOfTheirScreenRectangles) {
    for (const char* logo : {"graphics/lumdrv_logo1.png", "graphics/lumdrv_logo2.png"}) {
        const Picture p = decodePicture(programFolder() / logo);
        ASSERT_GT(p.height, 0) << logo;
        EXPECT_NEAR(double(p.width) / p.height, 3.33, 0.1) << logo;
    }
    for (const char* prompt : {"graphics/coin.png", "graphics/PressStart.png"}) {
        const Picture p = decodePicture(programFolder() / prompt);
        ASSERT_GT(p.height, 0) << prompt;
        EXPECT_NEAR(double(p.width) / p.height, 8.9, 0.3) << prompt;
    }
}

TEST(GeneratedPictures, PromptsAreTransparentAroundTheirLettering) {
    for (const char* prompt : {"graphics/coin.png", "graphics/PressStart.png"}) {
        SCOPED_TRACE(prompt);
        const Picture p = decodePicture(programFolder() / prompt);
        ASSERT_GT(p.width, 0);
        for (int x = 0; x < p.width; ++x) {
            ASSERT_EQ(p.alphaAt(x, 0), 0u) << "top edge at x " << x;
            ASSERT_EQ(p.alphaAt(x, p.height - 1), 0u) << "bottom edge at x " << x;
        }
        for (int y = 0; y < p.height; ++y) {
            ASSERT_EQ(p.alphaAt(0, y), 0u) << "left edge at y " << y;
            ASSERT_EQ(p.alphaAt(p.width - 1, y), 0u) << "right edge at y " << y;
        }
        int opaque = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) opaque += p.alphaAt(x, y) == 255;
        }
        EXPECT_GT(opaque, p.width * p.height / 10) << "the lettering must be there, solid";
    }
}
