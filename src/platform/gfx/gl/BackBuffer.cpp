#include "platform/gfx/gl/BackBuffer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx/gl/DepthFormats.h"
#include "platform/gfx/gl/GlCheck.h"
#include "platform/gfx/Letterbox.h"

namespace gfx::gl {
namespace {

GLuint MakeRenderbuffer(GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return buffer;
}

void RequireComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        ThrowDeviceError(std::string("The graphics device could not create ") + what);
    CheckGl(what);
}

}  // namespace

BackBuffer::BackBuffer(int width, int height, uint32_t depthFormat, int samples) : width_(width), height_(height) {
    GLint maxSize = 0, maxSamples = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize)
        ThrowDeviceError("The graphics device cannot make a back buffer of " + std::to_string(width) + " x " +
                         std::to_string(height));
    samples_ = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;
    if (samples_ == 1) samples_ = 0;

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    colour_ = MakeRenderbuffer(GL_RGBA8, samples_, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    if (depthFormat != 0) {
        const GLenum format = DepthRenderbufferFormat(depthFormat);
        if (format == 0) ThrowDeviceError("The graphics device does not offer depth format " + std::to_string(depthFormat));
        depth_ = MakeRenderbuffer(format, samples_, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                                  format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, depth_);
    }
    RequireComplete("the back buffer");

    if (samples_ > 0) {
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        resolveColour_ = MakeRenderbuffer(GL_RGBA8, 0, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour_);
        RequireComplete("the multisample resolve buffer");
    }
    Bind();
}

BackBuffer::~BackBuffer() {
    const GLuint framebuffers[] = {framebuffer_, resolveFramebuffer_};
    const GLuint renderbuffers[] = {colour_, depth_, resolveColour_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
}

void BackBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

GLuint BackBuffer::Resolved() {
    if (samples_ == 0) return framebuffer_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolveFramebuffer_;
}

void BackBuffer::BlitToWindow(int windowWidth, int windowHeight) {
    const GLuint source = Resolved();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const PictureRect picture = Letterbox(width_, height_, windowWidth, windowHeight);
    if (picture.width != windowWidth || picture.height != windowHeight) {
        glViewport(0, 0, windowWidth, windowHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The framebuffer's rows go bottom to top, so the rectangle's top is its far edge.
    const int bottom = windowHeight - picture.y - picture.height;
    glBlitFramebuffer(0, 0, width_, height_, picture.x, bottom, picture.x + picture.width, bottom + picture.height,
                      GL_COLOR_BUFFER_BIT, picture.width == width_ && picture.height == height_ ? GL_NEAREST : GL_LINEAR);
    // The window is opaque whatever alpha the picture holds: a compositor would show what lies behind it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    CheckGl("present");
    Bind();
}

Image BackBuffer::Read() {
    Image image = ReadFramebuffer(Resolved(), width_, height_);
    Bind();
    return image;
}

Image ReadFramebuffer(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (framebuffer == 0) glReadBuffer(GL_BACK);
    Image image;
    image.width = width;
    image.height = height;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    CheckGl("reading pixels");
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < height; ++row)
        std::copy_n(&bottomUp[(height - 1 - row) * rowBytes], rowBytes, &image.rgba[row * rowBytes]);
    return image;
}

}  // namespace gfx::gl
