#pragma once
// The graphics device on an OpenGL 3.3 core context of an SDL window: Direct3D 8 fixed-function
// drawing emulated in one shader program, into an offscreen back buffer presented into the window.

#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <map>
#include <memory>

#include "platform/gfx/Device.h"
#include "platform/gfx/gl/BackBuffer.h"
#include "platform/gfx/gl/FixedFunctionProgram.h"
#include "platform/gfx/gl/PresentPacer.h"
#include "platform/gfx/gl/VertexLayout.h"

namespace gfx::gl {

// Shared by a device and the textures and meshes it made: false once the device (and its context) is
// gone, so that objects outliving it free nothing.
using ContextLife = std::shared_ptr<bool>;

class GlDevice : public Device {
public:
    // Creates the context on `window` (an SDL window made with SDL_WINDOW_OPENGL) and the back buffer
    // of params' size (0: the window's drawable size). Throws platform::PlatformError.
    GlDevice(SDL_Window* window, const PresentParameters& params);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void Clear(uint32_t flags, Color color, float z, uint32_t stencil) override;
    void BeginScene() override;
    void EndScene() override;
    void Present() override;
    void SetTransform(TransformState state, const Matrix& matrix) override;
    void SetRenderState(RenderState state, uint32_t value) override;
    void SetTextureStageState(uint32_t stage, TextureStageState type, uint32_t value) override;
    void SetTexture(uint32_t stage, Texture* texture) override;
    void SetMaterial(const Material& material) override;
    void SetLight(uint32_t index, const Light& light) override;
    void LightEnable(uint32_t index, bool enable) override;
    void SetVertexShader(uint32_t vertexFormat) override;
    void DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) override;
    std::shared_ptr<Texture> CreateTexture(const Image& image, int32_t mipLevels, Pool pool) override;
    std::shared_ptr<Mesh> CreateMesh(const MeshData& data) override;

    // Present waits for the display's refresh by default; off, it returns as soon as the frame is shown.
    void SetPresentPacing(bool on) { pacing_ = on; }
    int BackBufferWidth() const { return backBuffer_->Width(); }
    int BackBufferHeight() const { return backBuffer_->Height(); }
    int BackBufferSamples() const { return backBuffer_->Samples(); }
    // The back buffer's pixels, rows top to bottom.
    Image ReadBackBuffer();
    // Stretches the back buffer into the window as Present does, without showing it, and reads the window.
    Image ReadPresentedWindow();

    // For meshes: draws indexed triangles of the mesh format from the bound vertex array.
    void DrawMeshTriangles(GLuint vertexArray, uint32_t firstIndex, uint32_t indexCount);

private:
    struct StageState {
        uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
        uint32_t magFilter = TEXF_POINT, minFilter = TEXF_POINT, mipFilter = TEXF_NONE;
    };

    void MakeCurrent();
    void ApplyState(const VertexLayout& layout);
    void ApplyTransforms(bool pretransformed);
    void ApplyLights();
    void ApplyStages();
    void ApplyRenderStates();
    void SetStreamLayout(const VertexLayout& layout, uint32_t stride);

    SDL_Window* window_;
    SDL_GLContext context_ = nullptr;
    ContextLife life_;
    std::unique_ptr<FixedFunctionProgram> program_;
    std::unique_ptr<BackBuffer> backBuffer_;
    std::unique_ptr<PresentPacer> pacer_;
    bool pacing_ = true;

    GLuint streamArray_ = 0, streamBuffer_ = 0;
    GLuint samplers_[kTextureStages] = {};

    // Render states.
    bool zEnable_, lighting_ = true, specularEnable_ = false, alphaBlend_ = false, multisample_ = true;
    uint32_t srcBlend_ = BLEND_ONE, destBlend_ = BLEND_ZERO, ambient_ = 0, cullMode_;
    uint32_t vertexFormat_ = 0;

    Matrix world_, view_, projection_;
    Material material_{};
    std::map<uint32_t, Light> lights_;
    std::map<uint32_t, bool> lightEnabled_;
    std::array<StageState, kTextureStages> stages_;
    std::array<GLuint, kTextureStages> textures_{};
};

}  // namespace gfx::gl
