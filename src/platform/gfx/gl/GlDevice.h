#pragma once
// The graphics device on an OpenGL 3.3 core (or OpenGL ES 3.0) context of an SDL window: Direct3D 8
// fixed-function drawing emulated in shader programs specialised for the states in use, into an
// offscreen back buffer presented into the window. Only the state that changed since the last draw is
// sent to OpenGL.

#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/gl/BackBuffer.h"
#include "platform/gfx/gl/FixedFunctionProgram.h"
#include "platform/gfx/gl/GlStateCache.h"
#include "platform/gfx/gl/PresentPacer.h"
#include "platform/gfx/gl/ProgramKey.h"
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
    // While the window, once shown, is hidden or minimised, the device draws nothing and Present waits
    // for the window's events and timers instead.
    void SetPresentPacing(bool on) override { pacing_ = on; }
    int BackBufferWidth() const { return backBuffer_->Width(); }
    int BackBufferHeight() const { return backBuffer_->Height(); }
    int BackBufferSamples() const { return backBuffer_->Samples(); }
    Image ReadBackBuffer() override;
    // Draws the back buffer into the window as Present does, without showing it, and reads the window.
    Image ReadPresentedWindow() override;

    bool IsOpenGlEs() const { return es_; }
    // The specialised programs made so far (one per state key met).
    size_t ProgramCount() const { return programs_.size(); }

    // For meshes: draws indexed triangles of the mesh format from the vertex array.
    void DrawMeshTriangles(GLuint vertexArray, uint32_t firstIndex, uint32_t indexCount);

private:
    // A new pacer for the refresh of the screen the window is on now.
    void PaceToWindowsScreen();

    struct StageState {
        uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
        uint32_t magFilter = TEXF_POINT, minFilter = TEXF_POINT, mipFilter = TEXF_NONE;
    };

    // How many times each group of uniforms has changed; a program holds the counts it was last sent.
    struct Changes {
        uint64_t transforms = 1, material = 1, lights = 1, ambient = 1;
    };

    void MakeCurrent();
    bool Drawing() const { return !hidden_; }
    // The arrays: the vertices carry a diffuse or specular colour.
    void ApplyState(bool pretransformed, bool diffuseArray, bool specularArray);
    // `alphaIsOne`: every pixel of the draw has alpha 1.
    void ApplyRenderStates(bool alphaIsOne);
    FixedFunctionProgram& ProgramFor(bool pretransformed);
    ProgramKey CurrentKey(bool pretransformed) const;
    void SendTransforms(FixedFunctionProgram& program);
    void SendLighting(FixedFunctionProgram& program);
    void SetStreamLayout(uint32_t vertexFormat, const VertexLayout& layout, uint32_t stride);
    void LightsChanged();

    SDL_Window* window_;
    SDL_GLContext context_ = nullptr;
    bool es_ = false;
    ContextLife life_;
    std::map<ProgramKey, std::unique_ptr<FixedFunctionProgram>> programs_;
    FixedFunctionProgram* program_ = nullptr;  // the program of the last draw
    ProgramKey programKey_;                     // and its key
    bool keyChanged_ = true;                    // a state of the key changed since the last draw
    Changes changes_;
    GlStateCache gl_;
    std::unique_ptr<BackBuffer> backBuffer_;
    std::unique_ptr<PresentPacer> pacer_;
    bool pacing_ = true;
    int pacedDisplay_ = -1;  // the screen whose refresh the pacer keeps to
    bool shownOnce_ = false, hidden_ = false;

    GLuint streamArray_ = 0, streamBuffer_ = 0;
    uint32_t streamFormat_ = 0, streamStride_ = 0;  // the layout the stream's vertex array was last given
    // The colour attributes hold their defaults for vertices without colours.
    bool diffuseDefaultSet_ = false, specularDefaultSet_ = false;
    GLuint samplers_[kTextureStages] = {};

    // Render states.
    bool zEnable_, lighting_ = true, specularEnable_ = false, alphaBlend_ = false, multisample_ = true;
    uint32_t srcBlend_ = BLEND_ONE, destBlend_ = BLEND_ZERO, ambient_ = 0, cullMode_;
    uint32_t vertexFormat_ = 0;

    Matrix world_, view_, projection_;
    Material material_{};
    std::map<uint32_t, Light> lights_;
    std::map<uint32_t, bool> lightEnabled_;
    std::vector<uint32_t> activeLights_;  // the enabled lights in index order, at most kMaxActiveLights
    // The products of the transforms, made again when the transforms change.
    struct Derived {
        uint64_t transforms = 0;
        Matrix worldView, worldViewProjection;
        float normal[9];
    } derived_;
    std::array<StageState, kTextureStages> stages_;
    std::array<GLuint, kTextureStages> textures_{};
    std::array<bool, kTextureStages> texturesOpaque_{};
};

}  // namespace gfx::gl
