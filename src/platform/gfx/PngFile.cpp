#include "platform/gfx/PngFile.h"

#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace gfx {

namespace {

struct PngContextFreer {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

}  // namespace

std::optional<std::string> EncodePng(const Image& image) {
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t pixel = 0; pixel < rgb.size() / 3; ++pixel) std::memcpy(&rgb[pixel * 3], &image.rgba[pixel * 4], 3);

    std::unique_ptr<spng_ctx, PngContextFreer> context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) return std::nullopt;
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(image.width);
    header.height = static_cast<uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    int result = spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    if (result == 0) result = spng_set_ihdr(context.get(), &header);
    if (result == 0) result = spng_encode_image(context.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (result != 0) return std::nullopt;
    size_t size = 0;
    void* buffer = spng_get_png_buffer(context.get(), &size, &result);
    if (!buffer) return std::nullopt;
    std::string png(static_cast<const char*>(buffer), size);
    std::free(buffer);
    return png;
}

}  // namespace gfx
