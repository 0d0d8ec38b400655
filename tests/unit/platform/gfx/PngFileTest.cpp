#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/ImageFile.h"
#include "platform/gfx/PngFile.h"

TEST(PngFile, APictureWrittenReadsBackPixelForPixelWithoutItsAlpha) {
    gfx::Image image;
    image.width = 3;
    image.height = 2;
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 17, 1, 2, 3, 255, 250, 251, 252, 255, 128, 64, 32, 255};
    const auto png = gfx::EncodePng(image);
    ASSERT_TRUE(png);
    const gfx::Image read = gfx::DecodeImage(std::vector<uint8_t>(png->begin(), png->end()), "shot.png");
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    auto expected = image.rgba;
    for (size_t alpha = 3; alpha < expected.size(); alpha += 4) expected[alpha] = 255;
    EXPECT_EQ(read.rgba, expected);
}
