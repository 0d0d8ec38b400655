#include "support/RecordingDevice.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "platform/errors/PlatformError.h"

namespace gfx {
namespace {

const char* OpName(RecordedCall::Op op) {
    switch (op) {
        case RecordedCall::Op::Clear: return "Clear";
        case RecordedCall::Op::BeginScene: return "BeginScene";
        case RecordedCall::Op::EndScene: return "EndScene";
        case RecordedCall::Op::Present: return "Present";
        case RecordedCall::Op::SetTransform: return "SetTransform";
        case RecordedCall::Op::SetRenderState: return "SetRenderState";
        case RecordedCall::Op::SetTextureStageState: return "SetTextureStageState";
        case RecordedCall::Op::SetTexture: return "SetTexture";
        case RecordedCall::Op::SetMaterial: return "SetMaterial";
        case RecordedCall::Op::SetLight: return "SetLight";
        case RecordedCall::Op::LightEnable: return "LightEnable";
        case RecordedCall::Op::SetVertexShader: return "SetVertexShader";
        case RecordedCall::Op::DrawPrimitiveUP: return "DrawPrimitiveUP";
        case RecordedCall::Op::DrawSubset: return "DrawSubset";
        case RecordedCall::Op::CreateTexture: return "CreateTexture";
        case RecordedCall::Op::CreateMesh: return "CreateMesh";
        case RecordedCall::Op::ReadPresentedWindow: return "ReadPresentedWindow";
        case RecordedCall::Op::ReadBackBuffer: return "ReadBackBuffer";
    }
    return "?";
}

}  // namespace

std::string RecordedCall::Describe() const {
    std::ostringstream out;
    out << OpName(op) << "(";
    for (size_t i = 0; i < args.size(); ++i) out << (i ? "," : "") << args[i];
    out << ")";
    return out.str();
}

std::vector<std::string> RecordingDevice::Descriptions() const {
    std::vector<std::string> out;
    for (const auto& call : calls) out.push_back(call.Describe());
    return out;
}

std::vector<const RecordedCall*> RecordingDevice::CallsOf(RecordedCall::Op op) const {
    std::vector<const RecordedCall*> out;
    for (const auto& call : calls)
        if (call.op == op) out.push_back(&call);
    return out;
}

RecordedCall& RecordingDevice::Record(RecordedCall::Op op, std::vector<uint32_t> args) {
    RecordedCall call;
    call.op = op;
    call.args = std::move(args);
    calls.push_back(std::move(call));
    return calls.back();
}

int RecordingDevice::NumberOf(const Texture* texture) const {
    auto it = std::find(textures_.begin(), textures_.end(), texture);
    return it == textures_.end() ? 0 : static_cast<int>(it - textures_.begin()) + 1;
}

int RecordingDevice::NumberOf(const Mesh* mesh) const {
    auto it = std::find(meshes_.begin(), meshes_.end(), mesh);
    return it == meshes_.end() ? 0 : static_cast<int>(it - meshes_.begin()) + 1;
}

void RecordingDevice::Clear(uint32_t flags, Color color, float z, uint32_t stencil) {
    Record(RecordedCall::Op::Clear, {flags, color, stencil}).z = z;
}
void RecordingDevice::BeginScene() { Record(RecordedCall::Op::BeginScene); }
void RecordingDevice::EndScene() { Record(RecordedCall::Op::EndScene); }
void RecordingDevice::Present() { Record(RecordedCall::Op::Present); }

Image RecordingDevice::ReadPresentedWindow() {
    Record(RecordedCall::Op::ReadPresentedWindow);
    return presented;
}

Image RecordingDevice::ReadBackBuffer() {
    Record(RecordedCall::Op::ReadBackBuffer);
    return presented;
}

void RecordingDevice::SetTransform(TransformState state, const Matrix& matrix) {
    Record(RecordedCall::Op::SetTransform, {state}).matrix = matrix;
}
void RecordingDevice::SetRenderState(RenderState state, uint32_t value) {
    Record(RecordedCall::Op::SetRenderState, {state, value});
}
void RecordingDevice::SetTextureStageState(uint32_t stage, TextureStageState type, uint32_t value) {
    Record(RecordedCall::Op::SetTextureStageState, {stage, type, value});
}
void RecordingDevice::SetTexture(uint32_t stage, Texture* texture) {
    Record(RecordedCall::Op::SetTexture, {stage, static_cast<uint32_t>(NumberOf(texture))}).texture = texture;
}
void RecordingDevice::SetMaterial(const Material& material) {
    Record(RecordedCall::Op::SetMaterial).material = material;
}
void RecordingDevice::SetLight(uint32_t index, const Light& light) {
    Record(RecordedCall::Op::SetLight, {index}).light = light;
}
void RecordingDevice::LightEnable(uint32_t index, bool enable) {
    Record(RecordedCall::Op::LightEnable, {index, enable ? 1u : 0u});
}
void RecordingDevice::SetVertexShader(uint32_t vertexFormat) { Record(RecordedCall::Op::SetVertexShader, {vertexFormat}); }

void RecordingDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                                      uint32_t stride) {
    auto& call = Record(RecordedCall::Op::DrawPrimitiveUP, {type, primitiveCount, stride});
    const size_t vertexCount = type == PT_TRIANGLESTRIP ? primitiveCount + 2 : primitiveCount * 3;
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    call.vertices.assign(bytes, bytes + vertexCount * stride);
}

std::shared_ptr<Texture> RecordingDevice::CreateTexture(const Image& image, int32_t mipLevels, Pool pool) {
    auto texture = std::make_shared<RecordingTexture>(image.width, image.height, pool);
    textures_.push_back(texture.get());
    Record(RecordedCall::Op::CreateTexture,
           {static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height), static_cast<uint32_t>(mipLevels),
            pool})
        .texture = texture.get();
    return texture;
}

std::shared_ptr<Mesh> RecordingDevice::CreateMesh(const MeshData& data) {
    auto mesh = std::make_shared<RecordingMesh>(*this, data);
    meshes_.push_back(mesh.get());
    Record(RecordedCall::Op::CreateMesh,
           {static_cast<uint32_t>(data.vertices.size()), static_cast<uint32_t>(data.indices.size() / 3)})
        .mesh = mesh.get();
    return mesh;
}

RecordingMesh::RecordingMesh(RecordingDevice& device, MeshData data) : device_(device), data_(std::move(data)) {
    for (uint32_t subset : data_.faceSubsets) subsetCount_ = std::max(subsetCount_, subset + 1);
}

void RecordingMesh::DrawSubset(uint32_t subset) {
    RecordedCall call;
    call.op = RecordedCall::Op::DrawSubset;
    call.args = {static_cast<uint32_t>(device_.NumberOf(this)), subset};
    call.mesh = this;
    device_.calls.push_back(std::move(call));
}

DisplayMode RecordingDirect3D::GetAdapterDisplayMode(uint32_t) { return displayMode; }

bool RecordingDirect3D::CheckDeviceFormat(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t checkFormat) {
    checkedFormats.push_back(checkFormat);
    return acceptedDepthFormats.count(checkFormat) > 0;
}

std::unique_ptr<Device> RecordingDirect3D::CreateDevice(uint32_t, uint32_t, void*, uint32_t behaviorFlags,
                                                        const PresentParameters& params) {
    if (params.EnableAutoDepthStencil && params.AutoDepthStencilFormat == FMT_UNKNOWN)
        throw platform::PlatformError(platform::ERR_DEVICE, "The device could not be created: no depth format");
    createdWith = params;
    createdBehaviorFlags = behaviorFlags;
    auto device = std::make_unique<RecordingDevice>();
    lastDevice = device.get();
    return device;
}

}  // namespace gfx
