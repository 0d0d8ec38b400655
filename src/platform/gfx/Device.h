#pragma once
// The graphics device: the drawing operations the game relies on, with their numeric constants.
// Every operation that fails throws platform::PlatformError.

#include <cstdint>
#include <memory>

#include "platform/gfx/D3DTypes.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/MeshData.h"

namespace gfx {

class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// A mesh held by a device; subset i is the set of triangles whose material index is i.
class Mesh {
public:
    virtual ~Mesh() = default;
    virtual uint32_t SubsetCount() const = 0;
    virtual void DrawSubset(uint32_t subset) = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual void Clear(uint32_t flags, Color color, float z, uint32_t stencil) = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    // Shows the whole back buffer in the device window's drawable area, scaled by the same factor both ways
    // as large as fits, centred between black bars.
    virtual void Present() = 0;
    // Present waits for the refresh of the screen the window is on (the default); off, it returns as soon
    // as the frame is shown (for measuring).
    virtual void SetPresentPacing(bool on) = 0;
    // The window's drawable area as Present shows it, full size, rows top to bottom.
    virtual Image ReadPresentedWindow() = 0;
    // The back buffer at its own size, rows top to bottom: the frame drawn, even into a window never shown.
    virtual Image ReadBackBuffer() = 0;

    virtual void SetTransform(TransformState state, const Matrix& matrix) = 0;
    virtual void SetRenderState(RenderState state, uint32_t value) = 0;
    virtual void SetTextureStageState(uint32_t stage, TextureStageState type, uint32_t value) = 0;
    // A null texture means none on that stage.
    virtual void SetTexture(uint32_t stage, Texture* texture) = 0;
    virtual void SetMaterial(const Material& material) = 0;
    virtual void SetLight(uint32_t index, const Light& light) = 0;
    virtual void LightEnable(uint32_t index, bool enable) = 0;
    // Selects the vertex format of the vertices drawn from memory.
    virtual void SetVertexShader(uint32_t vertexFormat) = 0;
    // Draws vertices held in memory; stride in bytes.
    virtual void DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                                 uint32_t stride) = 0;

    // Resources. The image is already at the size wanted; mipLevels -1 or 0 asks for a full chain.
    virtual std::shared_ptr<Texture> CreateTexture(const Image& image, int32_t mipLevels, Pool pool) = 0;
    virtual std::shared_ptr<Mesh> CreateMesh(const MeshData& data) = 0;
};

// The Direct3D object: display mode, format checks and device creation for one window.
class Direct3D {
public:
    virtual ~Direct3D() = default;
    virtual DisplayMode GetAdapterDisplayMode(uint32_t adapter) = 0;
    // True when the adapter accepts checkFormat for that usage and resource type.
    virtual bool CheckDeviceFormat(uint32_t adapter, uint32_t deviceType, uint32_t adapterFormat, uint32_t usage,
                                   uint32_t resourceType, uint32_t checkFormat) = 0;
    virtual std::unique_ptr<Device> CreateDevice(uint32_t adapter, uint32_t deviceType, void* focusWindow,
                                                 uint32_t behaviorFlags, const PresentParameters& params) = 0;
};

}  // namespace gfx
