#pragma once
// The device's back buffer: an offscreen framebuffer of the asked size, with its depth buffer and
// optional multisampling, presented stretched into the window.

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/gfx/Image.h"

namespace gfx::gl {

class BackBuffer {
public:
    // depthFormat 0 means no depth buffer; samples 0 or 1 means no multisampling (more than the
    // context offers is lowered to what it offers). Throws platform::PlatformError when the
    // framebuffer cannot be made.
    BackBuffer(int width, int height, uint32_t depthFormat, int samples);
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    bool HasDepth() const { return depth_ != 0; }

    // Makes it the target of drawing and clearing.
    void Bind() const;
    // Copies it into the window's framebuffer of the given size: scaled uniformly with linear filtering,
    // centred, with black bars beside or above and below.
    void BlitToWindow(int windowWidth, int windowHeight);
    // Its pixels, rows top to bottom, R G B A.
    Image Read();

private:
    // The single-sampled framebuffer holding the final picture (the resolve target when multisampled).
    GLuint Resolved();

    int width_, height_, samples_ = 0;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    GLuint resolveFramebuffer_ = 0, resolveColour_ = 0;
};

// The pixels of a framebuffer (0: the window's back buffer), rows top to bottom, R G B A.
Image ReadFramebuffer(GLuint framebuffer, int width, int height);

}  // namespace gfx::gl
