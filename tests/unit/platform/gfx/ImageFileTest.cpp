// Pictures whose colours come from somewhere other than their pixels: a palette or a transparency chunk in
// a PNG, the picture's own colour table in a GIF.

#include "platform/gfx/ImageFile.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Pixel = std::array<uint8_t, 4>;

// A PNG of one row of 8-bit samples in `colourType`, with the palette and transparency chunk given.
Bytes EncodePng(uint8_t colourType, const Bytes& row, uint32_t width, const spng_plte* palette, const spng_trns* trns) {
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{};
    header.width = width;
    header.height = 1;
    header.bit_depth = 8;
    header.color_type = colourType;
    int result = spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    if (result == 0) result = spng_set_ihdr(context.get(), &header);
    if (result == 0 && palette) result = spng_set_plte(context.get(), const_cast<spng_plte*>(palette));
    if (result == 0 && trns) result = spng_set_trns(context.get(), const_cast<spng_trns*>(trns));
    if (result == 0) result = spng_encode_image(context.get(), row.data(), row.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    EXPECT_EQ(result, 0) << spng_strerror(result);
    size_t size = 0;
    void* png = spng_get_png_buffer(context.get(), &size, &result);
    Bytes bytes(static_cast<uint8_t*>(png), static_cast<uint8_t*>(png) + size);
    std::free(png);
    return bytes;
}

std::vector<Pixel> PixelsOf(const gfx::Image& image) {
    std::vector<Pixel> pixels(image.rgba.size() / 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        for (size_t c = 0; c < 4; ++c) pixels[i][c] = image.rgba[4 * i + c];
    return pixels;
}

}  // namespace

TEST(ImageFile, TransparencyChunkOfPaletteGreyAndColourPngsMakesThosePixelsTransparent) {
    spng_plte palette{};
    palette.n_entries = 3;
    palette.entries[0] = {255, 0, 0, 255};
    palette.entries[1] = {0, 255, 0, 255};
    palette.entries[2] = {0, 0, 255, 255};
    spng_trns paletteAlpha{};
    paletteAlpha.n_type3_entries = 2;  // the entries beyond are opaque
    paletteAlpha.type3_alpha[0] = 0;
    paletteAlpha.type3_alpha[1] = 128;
    spng_trns grey{};
    grey.gray = 0x80;
    spng_trns colour{};
    colour.red = 10, colour.green = 20, colour.blue = 30;
    struct Case {
        const char* what;
        Bytes png;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        {"palette", EncodePng(SPNG_COLOR_TYPE_INDEXED, {0, 1, 2}, 3, &palette, &paletteAlpha),
         {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}}},
        {"palette without transparency", EncodePng(SPNG_COLOR_TYPE_INDEXED, {0, 1}, 2, &palette, nullptr),
         {{255, 0, 0, 255}, {0, 255, 0, 255}}},
        {"grey", EncodePng(SPNG_COLOR_TYPE_GRAYSCALE, {0x80, 0x7F, 0x81}, 3, nullptr, &grey),
         {{0x80, 0x80, 0x80, 0}, {0x7F, 0x7F, 0x7F, 255}, {0x81, 0x81, 0x81, 255}}},
        {"colour", EncodePng(SPNG_COLOR_TYPE_TRUECOLOR, {10, 20, 30, 10, 20, 31}, 2, nullptr, &colour),
         {{10, 20, 30, 0}, {10, 20, 31, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const gfx::Image image = gfx::DecodeImage(c.png, "x.png");
        EXPECT_EQ(image.width, static_cast<int>(c.pixels.size()));
        EXPECT_EQ(PixelsOf(image), c.pixels);
    }
}

TEST(ImageFile, GifPictureWithAColourTableOfItsOwnIsDrawnInItsColours) {
    // 2 by 1: a global table of red and green; the picture's own table of blue and white, or none. The
    // pixels are colours 0 and 1 (LZW codes clear, 0, 1, end in 3 bits each).
    const auto gif = [](bool ownTable) {
        Bytes b = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0,
                   ',', 0, 0, 0, 0, 2, 0, 1, 0, uint8_t(ownTable ? 0x80 : 0)};
        if (ownTable) b.insert(b.end(), {0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
        b.insert(b.end(), {2, 2, 0x44, 0x0A, 0, ';'});
        return b;
    };
    EXPECT_EQ(PixelsOf(gfx::DecodeImage(gif(true), "own.gif")), (std::vector<Pixel>{{0, 0, 255, 255}, {255, 255, 255, 255}}));
    EXPECT_EQ(PixelsOf(gfx::DecodeImage(gif(false), "global.gif")), (std::vector<Pixel>{{255, 0, 0, 255}, {0, 255, 0, 255}}));
}
