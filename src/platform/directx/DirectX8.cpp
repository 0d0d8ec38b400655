#include "platform/directx/DirectX8.h"

namespace platform {
namespace {
DirectXFactory& Factory() {
    static DirectXFactory factory;
    return factory;
}
}  // namespace

void SetDirectXFactory(DirectXFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<DirectX8> CreateDirectX8() { return Factory() ? Factory()() : nullptr; }

}  // namespace platform
