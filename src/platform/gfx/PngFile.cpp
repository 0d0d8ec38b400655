#include "platform/gfx/PngFile.h"

#include <spng.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace gfx {

namespace {

struct PngContextFreer {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::string> WritePng(const Image& image, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return path + ": " + std::strerror(errno);
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t pixel = 0; pixel < rgb.size() / 3; ++pixel) std::memcpy(&rgb[pixel * 3], &image.rgba[pixel * 4], 3);

    std::unique_ptr<spng_ctx, PngContextFreer> context(spng_ctx_new(SPNG_CTX_ENCODER));
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(image.width);
    header.height = static_cast<uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    int result = !context ? SPNG_EMEM : spng_set_png_file(context.get(), file.get());
    if (result == 0) result = spng_set_ihdr(context.get(), &header);
    if (result == 0) result = spng_encode_image(context.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (result != 0) return path + ": " + spng_strerror(result);
    context.reset();
    if (std::fflush(file.get()) != 0 || std::ferror(file.get())) return path + ": " + std::strerror(errno);
    return std::nullopt;
}

}  // namespace gfx
