#include "platform/gfx/gl/GlTexture.h"

#include <string>

#include "platform/gfx/gl/GlCheck.h"
#include "platform/gfx/gl/MipChain.h"

namespace gfx::gl {

GlTexture::GlTexture(const Image& image, int32_t mipLevels, std::shared_ptr<bool> contextLife)
    : width_(image.width), height_(image.height), contextLife_(std::move(contextLife)) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width_ <= 0 || height_ <= 0 || width_ > maxSize || height_ > maxSize)
        ThrowDeviceError("The graphics device cannot make a texture of " + std::to_string(width_) + " x " +
                         std::to_string(height_));
    if (image.rgba.size() != static_cast<size_t>(width_) * height_ * 4)
        ThrowDeviceError("The texture's pixels do not match its size");

    for (size_t i = 3; i < image.rgba.size() && opaque_; i += 4) opaque_ = image.rgba[i] == 255;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The level range first, so that the driver makes room for the whole chain at the first upload
    // instead of holding level 0 on its own until the chain is complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MipLevelCount(image.width, image.height, mipLevels) - 1);
    ForEachMipLevel(image, mipLevels, [](int level, const Image& pixels) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
    });
    try {
        CheckGl("a texture");
    } catch (...) {
        glDeleteTextures(1, &id_);
        throw;
    }
}

GlTexture::~GlTexture() {
    if (*contextLife_) glDeleteTextures(1, &id_);
}

}  // namespace gfx::gl
