#include <gtest/gtest.h>

#include "platform/gfx/Letterbox.h"

TEST(Letterbox, ThePictureKeepsItsShapeCentredBetweenBars) {
    struct Case {
        int pictureWidth, pictureHeight, targetWidth, targetHeight;
        gfx::PictureRect rect;
    };
    for (const Case& c : std::vector<Case>{
             {800, 600, 640, 480, {0, 0, 640, 480}},          // the same shape fills the target
             {800, 600, 800, 600, {0, 0, 800, 600}},
             {800, 600, 1920, 1080, {240, 0, 1440, 1080}},    // bars left and right
             {800, 600, 1280, 1024, {0, 32, 1280, 960}},      // bars above and below
             {800, 600, 3840, 2160, {480, 0, 2880, 2160}},    // a high-density screen: drawable pixels
             {800, 600, 641, 480, {0, 0, 640, 480}},          // odd sizes: the bar's odd pixel on the far side
             {640, 480, 100, 1000, {0, 462, 100, 75}},
             {800, 600, 0, 480, {0, 0, 0, 0}},                // a minimised window: nothing to draw into
         }) {
        EXPECT_EQ(gfx::Letterbox(c.pictureWidth, c.pictureHeight, c.targetWidth, c.targetHeight), c.rect)
            << c.targetWidth << "x" << c.targetHeight;
    }
}
