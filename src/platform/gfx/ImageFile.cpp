#include "platform/gfx/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gif_lib.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/errors/PlatformError.h"
#include "platform/gfx/ImageHeader.h"

namespace gfx {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The PNG decoder's own limit besides the picture's size: 64 MiB for one chunk, and for the chunks it keeps
// besides the picture (text, colour profiles...) in all.
constexpr size_t kMaxPngChunkBytes = size_t{64} << 20;

struct PngContextFreer {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

[[noreturn]] void ThrowUnreadable(const std::string& fileName) {
    throw platform::PlatformError(platform::ERR_BAD_FILE_FORMAT,
                                  "Bad file format: " + fileName + " (not an image that can be read)");
}

// PNG straight into RGBA bytes, as the image library and its conversion give them: palette and grey
// expanded, a transparency chunk applied, 16-bit samples cut to their high byte, no gamma correction.
Image DecodePng(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    std::unique_ptr<spng_ctx, PngContextFreer> context(spng_ctx_new(0));
    spng_ihdr header{};
    size_t size = 0;
    if (!context || spng_set_image_limits(context.get(), kMaxImageEdge, kMaxImageEdge) != 0 ||
        spng_set_chunk_limits(context.get(), kMaxPngChunkBytes, kMaxPngChunkBytes) != 0 ||
        spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(context.get(), &header) != 0 ||
        spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size) != 0)
        ThrowUnreadable(fileName);
    Image image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.rgba.resize(size);
    if (spng_decode_image(context.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
        ThrowUnreadable(fileName);
    return image;
}

// The bytes not yet read of a GIF in memory, for the GIF decoder's input function.
struct GifSource {
    const uint8_t* data;
    size_t left;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int count) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const size_t n = std::min(source->left, static_cast<size_t>(std::max(count, 0)));
    std::memcpy(out, source->data, n);
    source->data += n;
    source->left -= n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The rows of a picture in the order the file stores them: top to bottom, or interlaced in four passes.
std::vector<int> GifRowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
    return rows;
}

// The first picture of a GIF at its own size, in RGBA as the image library gave it: colours from the
// picture's table (else the file's), the transparent colour of a preceding graphic control extension with
// alpha 0, every other pixel opaque. `checked` is the size the header check allowed (the larger of the
// screen and this picture).
Image DecodeGif(const std::vector<uint8_t>& bytes, const ImageHeader& checked, const std::string& fileName) {
    GifSource source{bytes.data(), bytes.size()};
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadGifBytes, nullptr));
    if (!gif) ThrowUnreadable(fileName);
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK || record == TERMINATE_RECORD_TYPE)
            ThrowUnreadable(fileName);
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) ThrowUnreadable(fileName);
            GraphicsControlBlock control{};
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
                DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent = control.TransparentColor;
            while (block != nullptr)
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) ThrowUnreadable(fileName);
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.get()) != GIF_OK) ThrowUnreadable(fileName);
        break;
    }
    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* colours = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    if (colours == nullptr || desc.Width <= 0 || desc.Height <= 0 || static_cast<uint32_t>(desc.Width) > checked.width ||
        static_cast<uint32_t>(desc.Height) > checked.height)
        ThrowUnreadable(fileName);
    Image image;
    image.width = desc.Width;
    image.height = desc.Height;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    std::vector<GifPixelType> line(image.width);
    for (const int y : GifRowOrder(image.height, desc.Interlace)) {
        if (DGifGetLine(gif.get(), line.data(), image.width) != GIF_OK) ThrowUnreadable(fileName);
        uint8_t* out = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        for (const GifPixelType index : line) {
            const GifColorType colour = index < colours->ColorCount ? colours->Colors[index] : GifColorType{0, 0, 0};
            *out++ = colour.Red;
            *out++ = colour.Green;
            *out++ = colour.Blue;
            *out++ = index == transparent ? 0 : 255;
        }
    }
    return image;
}

// The image library's decoder of that one format, so that no other decoder sees bytes checked as it.
SDL_Surface* LoadAs(ImageFormat format, SDL_RWops* source) {
    switch (format) {
        case ImageFormat::Png: return IMG_LoadPNG_RW(source);
        case ImageFormat::Jpeg: return IMG_LoadJPG_RW(source);
        case ImageFormat::Bmp: return IMG_LoadBMP_RW(source);
        case ImageFormat::Pnm: return IMG_LoadPNM_RW(source);
        case ImageFormat::Gif: break;  // never given to the image library: DecodeGif reads it
    }
    return nullptr;
}

// The other formats through the image library, converted to RGBA. The library keeps shared state of its
// own (which codecs it has set up), so one such picture is decoded at a time.
Image DecodeOther(ImageFormat format, const std::vector<uint8_t>& bytes, const std::string& fileName) {
    static std::mutex libraryLock;
    const std::lock_guard<std::mutex> guard(libraryLock);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(source != nullptr ? LoadAs(format, source) : nullptr);
    if (source != nullptr) SDL_RWclose(source);
    SurfacePtr rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) ThrowUnreadable(fileName);
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * image.height);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + y * rowBytes, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace

Image DecodeImage(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    const ImageHeader header = CheckedImageHeader(bytes, fileName);
    switch (header.format) {
        case ImageFormat::Png: return DecodePng(bytes, fileName);
        case ImageFormat::Gif: return DecodeGif(bytes, header, fileName);
        default: return DecodeOther(header.format, bytes, fileName);
    }
}

Image ScaleImagePoint(Image image, uint32_t width, uint32_t height) {
    const uint64_t w = width == 0 ? image.width : width;
    const uint64_t h = height == 0 ? image.height : height;
    if (w == static_cast<uint64_t>(image.width) && h == static_cast<uint64_t>(image.height)) return image;
    Image scaled;
    scaled.width = static_cast<int>(w);
    scaled.height = static_cast<int>(h);
    scaled.rgba.resize(w * h * 4);
    for (uint64_t y = 0; y < h; ++y) {
        const uint64_t sy = (2 * y + 1) * image.height / (2 * h);
        for (uint64_t x = 0; x < w; ++x) {
            const uint64_t sx = (2 * x + 1) * image.width / (2 * w);
            std::memcpy(&scaled.rgba[(y * w + x) * 4], &image.rgba[(sy * image.width + sx) * 4], 4);
        }
    }
    return scaled;
}

}  // namespace gfx
