#include "platform/window/ScreenNumbers.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/window/TickCounter.h"
#include "platform/window/Window.h"

namespace window {
namespace {

// The bars of each figure, a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr uint8_t kBars[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// A figure is 4 units wide and 7 high, the bars 1 unit thick; figures stand 1 unit apart.
struct Rect {
    int x, y, w, h;
};
constexpr Rect kBarRects[7] = {{0, 0, 4, 1}, {3, 0, 1, 4}, {3, 3, 1, 4}, {0, 6, 4, 1},
                               {0, 3, 1, 4}, {0, 0, 1, 4}, {0, 3, 4, 1}};

void Fill(gfx::Image& image, int x, int y, int w, int h) {
    for (int row = std::max(0, y); row < std::min(image.height, y + h); ++row)
        for (int column = std::max(0, x); column < std::min(image.width, x + w); ++column)
            std::fill_n(image.rgba.begin() + (static_cast<size_t>(row) * image.width + column) * 4, 3, uint8_t{255});
}

}  // namespace

gfx::Image NumberPicture(int number, int width, int height) {
    gfx::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    const std::string figures = std::to_string(std::max(0, number));
    const int columns = static_cast<int>(figures.size()) * 5 - 1;
    const int unit = std::max(1, std::min(height / 2 / 7, width * 3 / 4 / columns));
    const int left = (width - columns * unit) / 2, top = (height - 7 * unit) / 2;
    for (size_t f = 0; f < figures.size(); ++f)
        for (int bar = 0; bar < 7; ++bar)
            if (kBars[figures[f] - '0'] & (1 << bar)) {
                const Rect& r = kBarRects[bar];
                Fill(image, left + (static_cast<int>(f) * 5 + r.x) * unit, top + r.y * unit, r.w * unit, r.h * unit);
            }
    return image;
}

void ShowScreenNumbers(const std::vector<Screen>& screens, uint32_t milliseconds) {
    std::vector<std::unique_ptr<Window>> windows;
    for (size_t i = 0; i < screens.size(); ++i) {
        WindowOptions options;
        options.caption = "Screen " + std::to_string(i);
        options.placement.mode = ScreenMode::Borderless;
        options.placement.screen = static_cast<int>(i);
        auto window = CreateSdlWindow(options);
        // A small picture, stretched: the figures' bars stay sharp.
        window->ShowImage(NumberPicture(static_cast<int>(i), std::max(1, screens[i].width / 8),
                                        std::max(1, screens[i].height / 8)));
        window->Show();
        windows.push_back(std::move(window));
    }
    const uint32_t start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        WaitForEvents(50);
        DoEvents();
    }
}

}  // namespace window
