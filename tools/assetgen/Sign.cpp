// The turning sign: a round painted face with a chrome rim, centred on its own origin and facing -z,
// where the program turns it about z behind the wheel.

#include "Layout.h"
#include "Models.h"
#include "Shapes.h"

namespace assetgen {

Mesh buildSign() {
    Mesh mesh;
    mesh.name = "Sign";
    mesh.materials.resize(kSignMaterialCount);
    Material& face = mesh.materials[kSignFace];
    face.name = "SignFace";
    face.diffuse = {1, 1, 1, 1};
    face.emissive = {0.45, 0.45, 0.45, 1};
    face.texture = texture::kSignFace;
    Material& rim = mesh.materials[kSignRim];
    rim.name = "SignRim";
    rim.diffuse = {1, 1, 1, 1};
    rim.emissive = {0.15, 0.15, 0.15, 1};
    rim.power = 40;
    rim.specular = {0.8, 0.8, 0.8, 1};
    rim.texture = texture::kSignChrome;

    constexpr double r = layout::kSignRadius;
    addDisc(mesh, {0, 0, -1.2}, {0, 0, -1}, {1, 0, 0}, r, 72, kSignFace);
    addLathe(mesh, torusProfile(r - 0.5, 1.4, 10), {0, 0, -1.4}, {0, 0, -1}, {1, 0, 0}, 72, kSignRim);
    return mesh;
}

}  // namespace assetgen
