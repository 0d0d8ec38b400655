#pragma once
// A graphics device that draws nothing and keeps every call with its arguments, in order; for tests
// of the drawing code. Its Direct3D object accepts the depth formats it is told to.

#include <set>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"

namespace gfx {

struct RecordedCall {
    enum class Op {
        Clear,
        BeginScene,
        EndScene,
        Present,
        SetTransform,
        SetRenderState,
        SetTextureStageState,
        SetTexture,
        SetMaterial,
        SetLight,
        LightEnable,
        SetVertexShader,
        DrawPrimitiveUP,
        DrawSubset,
        CreateTexture,
        CreateMesh,
        ReadPresentedWindow,
        ReadBackBuffer,
    };
    Op op{};
    // Integer arguments in call order: state and value, stage, type and value, index, format, count...
    std::vector<uint32_t> args;
    float z = 0;  // Clear's depth
    Matrix matrix;
    Material material;
    Light light;
    const Texture* texture = nullptr;
    const Mesh* mesh = nullptr;
    std::vector<uint8_t> vertices;  // DrawPrimitiveUP's vertices, as bytes

    // A short text such as "SetRenderState(137,1)" or "DrawSubset(mesh#2,0)".
    std::string Describe() const;
};

class RecordingDevice : public Device {
public:
    std::vector<RecordedCall> calls;

    // The descriptions of the recorded calls, optionally only those of one operation.
    std::vector<std::string> Descriptions() const;
    std::vector<const RecordedCall*> CallsOf(RecordedCall::Op op) const;

    void Clear(uint32_t flags, Color color, float z, uint32_t stencil) override;
    void BeginScene() override;
    void EndScene() override;
    void Present() override;
    void SetPresentPacing(bool) override {}
    // Recorded; the picture is `presented`: empty, as before the first frame, unless a test puts one there.
    Image presented;
    Image ReadPresentedWindow() override;
    Image ReadBackBuffer() override;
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

    // Numbers the textures and meshes it creates, from 1, for the descriptions.
    int NumberOf(const Texture* texture) const;
    int NumberOf(const Mesh* mesh) const;

private:
    RecordedCall& Record(RecordedCall::Op op, std::vector<uint32_t> args = {});
    std::vector<const Texture*> textures_;
    std::vector<const Mesh*> meshes_;
};

// A texture of the recording device: its size and the pool it was made in.
class RecordingTexture : public Texture {
public:
    RecordingTexture(int width, int height, Pool pool) : width_(width), height_(height), pool_(pool) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    Pool GetPool() const { return pool_; }

private:
    int width_, height_;
    Pool pool_;
};

class RecordingMesh : public Mesh {
public:
    RecordingMesh(RecordingDevice& device, MeshData data);
    uint32_t SubsetCount() const override { return subsetCount_; }
    void DrawSubset(uint32_t subset) override;
    const MeshData& Data() const { return data_; }

private:
    RecordingDevice& device_;
    MeshData data_;
    uint32_t subsetCount_ = 0;
};

class RecordingDirect3D : public Direct3D {
public:
    DisplayMode displayMode{800, 600, 60, FMT_X8R8G8B8};
    std::set<uint32_t> acceptedDepthFormats{FMT_D32, FMT_D24S8, FMT_D16};
    std::vector<uint32_t> checkedFormats;          // every format asked about, in order
    PresentParameters createdWith;                 // the parameters of the last CreateDevice
    uint32_t createdBehaviorFlags = 0;
    RecordingDevice* lastDevice = nullptr;

    DisplayMode GetAdapterDisplayMode(uint32_t adapter) override;
    bool CheckDeviceFormat(uint32_t adapter, uint32_t deviceType, uint32_t adapterFormat, uint32_t usage,
                           uint32_t resourceType, uint32_t checkFormat) override;
    std::unique_ptr<Device> CreateDevice(uint32_t adapter, uint32_t deviceType, void* focusWindow,
                                         uint32_t behaviorFlags, const PresentParameters& params) override;
};

}  // namespace gfx
