#include "scene/SceneTables.h"

namespace scene {

ScreenVertex MakeScreenVertex(float x, float y, float z, float rhw, uint32_t diffuse, uint32_t specular, float tu,
                              float tv) {
    return ScreenVertex{x, y, z, rhw, diffuse, specular, tu, tv, tu, tv};
}

}  // namespace scene
