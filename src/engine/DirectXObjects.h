#pragma once
// The process-wide graphics objects and the scene's transforms.

#include <memory>

#include "platform/directx/DirectX8.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/Device.h"

namespace engine {

extern std::unique_ptr<platform::DirectX8> dxRoot;
extern std::unique_ptr<gfx::Direct3D> d3dObject;
extern std::unique_ptr<gfx::Device> d3dDevice;
extern std::unique_ptr<gfx::D3DX> d3dxHelper;

extern gfx::Matrix worldMatrix;
extern gfx::Matrix viewMatrix;
extern gfx::Matrix projectionMatrix;
extern gfx::Matrix overlayMatrix;  // identity

}  // namespace engine
