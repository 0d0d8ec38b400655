#pragma once
// The Direct3D object on OpenGL 3.3 core: its devices draw into SDL windows made with OpenGL.

#include <memory>

#include "platform/gfx/Device.h"

namespace gfx {

std::unique_ptr<Direct3D> CreateGlDirect3D();

}  // namespace gfx
