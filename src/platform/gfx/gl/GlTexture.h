#pragma once
// A texture of the OpenGL device: the image and its point-sampled mip chain.

#include <epoxy/gl.h>

#include <memory>

#include "platform/gfx/Device.h"

namespace gfx::gl {

class GlTexture : public Texture {
public:
    // Throws platform::PlatformError when the image is empty or its pixel count does not match its size.
    GlTexture(const Image& image, int32_t mipLevels, std::shared_ptr<bool> contextLife);
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    GLuint Id() const { return id_; }
    // Every texel has alpha 255.
    bool Opaque() const { return opaque_; }

private:
    int width_, height_;
    bool opaque_ = true;
    GLuint id_ = 0;
    std::shared_ptr<bool> contextLife_;
};

}  // namespace gfx::gl
