#include "engine/DirectXObjects.h"

namespace engine {

std::unique_ptr<platform::DirectX8> dxRoot;
std::unique_ptr<gfx::Direct3D> d3dObject;
std::unique_ptr<gfx::Device> d3dDevice;
std::unique_ptr<gfx::D3DX> d3dxHelper;

gfx::Matrix worldMatrix;
gfx::Matrix viewMatrix;
gfx::Matrix projectionMatrix;
gfx::Matrix overlayMatrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

}  // namespace engine
