#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/x.H>

#include <array>
#include <optional>
#include <vector>

#include "platform/dialogs/AxisBar.h"

namespace {

using Rgb = std::array<unsigned char, 3>;

Rgb ColourOf(Fl_Color colour) {
    unsigned char r = 0, g = 0, b = 0;
    Fl::get_color(colour, r, g, b);
    return {r, g, b};
}

// The middle row of a bar drawn off the screen, pixel by pixel.
std::vector<Rgb> MiddleRow(std::optional<dialogs::AxisLevel> level, int width, int height) {
    fl_open_display();
    Fl_Group::current(nullptr);
    dialogs::AxisBar bar(0, 0, width, height);
    bar.Level(level);
    Fl_Image_Surface surface(width, height);
    surface.set_current();
    surface.draw(&bar);
    Fl_RGB_Image* image = surface.image();
    Fl_Display_Device::display_device()->set_current();
    const auto* pixels = reinterpret_cast<const unsigned char*>(image->data()[0]);
    const int stride = image->ld() ? image->ld() : image->w() * image->d();
    std::vector<Rgb> row;
    for (int x = 0; x < image->w(); ++x) {
        const unsigned char* pixel = pixels + (height / 2) * stride + x * image->d();
        row.push_back({pixel[0], pixel[1], pixel[2]});
    }
    delete image;
    return row;
}

}  // namespace

// The bar is 201 pixels wide: its inside runs from 2 to 198, the centre at 100 and 98 pixels to each end.
TEST(AxisBarTest, FillsFromTheCentreToTheShapedPositionAndMarksThePosition) {
    const Rgb fill = ColourOf(FL_SELECTION_COLOR), mark = ColourOf(FL_FOREGROUND_COLOR);
    const Rgb empty = ColourOf(FL_BACKGROUND2_COLOR), away = ColourOf(FL_BACKGROUND_COLOR);
    ASSERT_NE(fill, empty);

    // Turned right by half, reversed by the settings: filled leftwards to a quarter, the mark on the right.
    auto row = MiddleRow(dialogs::AxisLevel{0.5, -0.5}, 201, 12);
    ASSERT_EQ(row.size(), 201u);
    EXPECT_EQ(row[30], empty);
    EXPECT_EQ(row[55], fill);
    EXPECT_EQ(row[95], fill);
    EXPECT_EQ(row[125], empty);
    EXPECT_EQ(row[149], mark);
    EXPECT_EQ(row[175], empty);

    // A shaped position beyond the ends (a high sensitivity) stops at the end.
    row = MiddleRow(dialogs::AxisLevel{1, 3}, 201, 12);
    EXPECT_EQ(row[60], empty);
    EXPECT_EQ(row[105], fill);
    EXPECT_EQ(row[190], fill);

    // No device to hear: no fill and no mark, greyed.
    row = MiddleRow(std::nullopt, 201, 12);
    for (int x : {10, 55, 149, 190}) EXPECT_EQ(row[x], away) << x;
}
