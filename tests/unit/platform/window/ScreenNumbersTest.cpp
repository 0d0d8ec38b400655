#include <gtest/gtest.h>

#include <vector>

#include "platform/window/ScreenNumbers.h"

namespace {

bool White(const gfx::Image& image, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
    return image.rgba[at] == 255 && image.rgba[at + 1] == 255 && image.rgba[at + 2] == 255;
}

}  // namespace

// A figure of 100 x 100 is drawn in units of 7 pixels: 28 wide from x = 36, 49 high from y = 25. The
// points are the middle bar's centre, the left bars' and the right bars' middles.
TEST(ScreenNumbers, AFigureLightsItsOwnBars) {
    struct Case {
        int number;
        bool middle, left, right;
    };
    for (const Case& c : std::vector<Case>{
             {8, true, true, true},
             {0, false, true, true},
             {1, false, false, true},
             {3, true, false, true},
         }) {
        const gfx::Image image = window::NumberPicture(c.number, 100, 100);
        ASSERT_EQ(image.rgba.size(), 100u * 100 * 4);
        EXPECT_EQ(White(image, 50, 49), c.middle) << c.number;
        EXPECT_EQ(White(image, 39, 35), c.left) << c.number;
        EXPECT_EQ(White(image, 60, 35), c.right) << c.number;
        EXPECT_FALSE(White(image, 5, 5)) << c.number;  // black around the figure
        EXPECT_EQ(image.rgba[3], 255) << c.number;     // opaque
    }
    // Two figures side by side, smaller: "10" has the "1"'s right bars left of the "0"'s left bars.
    const gfx::Image ten = window::NumberPicture(10, 100, 100);
    EXPECT_FALSE(White(ten, 20, 35));
    EXPECT_TRUE(White(ten, 41, 35));
    EXPECT_TRUE(White(ten, 55, 35));
}
