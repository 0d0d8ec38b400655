#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageFile.h"
#include "platform/gfx/PngFile.h"
#include "support/TempProgramFolder.h"

TEST(PngFile, APictureWrittenReadsBackPixelForPixelWithoutItsAlpha) {
    TempProgramFolder folder("pngfile");
    gfx::Image image;
    image.width = 3;
    image.height = 2;
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 17, 1, 2, 3, 255, 250, 251, 252, 255, 128, 64, 32, 255};
    const std::string path = (folder.Path() / "shot.png").string();
    EXPECT_EQ(gfx::WritePng(image, path), std::nullopt);
    const gfx::Image read = gfx::DecodeImage(gfx::ReadFileBytes(path), path);
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    auto expected = image.rgba;
    for (size_t alpha = 3; alpha < expected.size(); alpha += 4) expected[alpha] = 255;
    EXPECT_EQ(read.rgba, expected);
}

TEST(PngFile, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    TempProgramFolder folder("pngfile-bad");
    gfx::Image image{1, 1, {0, 0, 0, 255}};
    const std::string path = (folder.Path() / "no such folder" / "shot.png").string();
    auto error = gfx::WritePng(image, path);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, path + ": No such file or directory");
}
