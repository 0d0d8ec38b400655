#include "platform/gfx/GlDirect3D.h"

namespace gfx {

std::unique_ptr<Direct3D> CreateGlDirect3D() { return nullptr; }

}  // namespace gfx
