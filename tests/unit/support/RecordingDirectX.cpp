#include "RecordingDirectX.h"

namespace testsupport {
namespace {

class RecordingDirectX8 : public platform::DirectX8 {
public:
    explicit RecordingDirectX8(RecordingDirectXFactory& factory) : factory_(factory) {}
    std::unique_ptr<gfx::Direct3D> Direct3DCreate() override {
        auto direct3d = std::make_unique<gfx::RecordingDirect3D>();
        direct3d->acceptedDepthFormats = factory_.acceptedDepthFormats;
        factory_.direct3d = direct3d.get();
        return direct3d;
    }
    std::unique_ptr<input::DirectInput8> DirectInputCreate() override { return nullptr; }
    int32_t CreateEvent(std::function<void(int32_t)>) override { return 1; }

private:
    RecordingDirectXFactory& factory_;
};

}  // namespace

std::function<std::unique_ptr<platform::DirectX8>()> RecordingDirectXFactory::Maker() {
    return [this] { return std::make_unique<RecordingDirectX8>(*this); };
}

}  // namespace testsupport
