// Picture decoding on arbitrary bytes, with its limits: it must give a picture within them or raise its
// bad-format error. Run with a small memory limit, a picture that claims far more than its bytes can
// hold and is allocated anyway is a finding.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/ImageFile.h"
#include "platform/gfx/ImageHeader.h"
#include "platform/errors/PlatformError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const gfx::Image image = gfx::DecodeImage(std::vector<uint8_t>(data, data + size), "fuzz.png");
        if (image.width <= 0 || image.height <= 0 ||
            static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height) > gfx::kMaxImagePixels ||
            image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
            __builtin_trap();
    } catch (const platform::PlatformError&) {
    }
    return 0;
}
