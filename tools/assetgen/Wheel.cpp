// The steering wheel: a round rim with three chrome spokes and a hub cap, lying in its own x-z plane
// round the origin, its face toward +y (the program tilts that toward the player).

#include <cmath>

#include "Layout.h"
#include "Models.h"
#include "Shapes.h"

namespace assetgen {

Mesh buildWheel() {
    Mesh mesh;
    mesh.name = "Wheel";
    mesh.materials.resize(kWheelMaterialCount);
    Material& rim = mesh.materials[kWheelRim];
    rim.name = "WheelRim";
    rim.diffuse = {1, 1, 1, 1};
    rim.texture = texture::kWheelGrip;
    Material& spokes = mesh.materials[kWheelSpokes];
    spokes.name = "WheelSpokes";
    spokes.diffuse = {1, 1, 1, 1};
    spokes.emissive = {0.15, 0.15, 0.15, 1};
    spokes.power = 40;
    spokes.specular = {0.8, 0.8, 0.8, 1};
    spokes.texture = texture::kWheelChrome;
    Material& hub = mesh.materials[kWheelHubCap];
    hub.name = "WheelHubCap";
    hub.diffuse = {1, 1, 1, 1};
    hub.emissive = {0.2, 0.2, 0.2, 1};
    hub.texture = texture::kWheelHub;

    const Vec3 up{0, 1, 0};
    addLathe(mesh, torusProfile(layout::kWheelRadius, layout::kWheelGrip, 16), {0, 0, 0}, up, {1, 0, 0}, 64, kWheelRim);
    // Three spokes, dished: the hub stands toward the player.
    for (int i = 0; i < 3; ++i) {
        const double a = kPi / 2 + i * 2 * kPi / 3;
        const Vec3 dir{std::cos(a), 0, std::sin(a)};
        addRod(mesh, dir * 8.0 + Vec3{0, 4, 0}, dir * (layout::kWheelRadius - 1.5), 1.9, 12, kWheelSpokes);
    }
    // Hub: a chrome boss with a painted cap.
    addLathe(mesh,
             {{0, -3, 0, -1, 1},
              {11, -3, 0, -1, 1},
              {11, -3, 1, 0, 1},
              {11, 4, 1, 0, 0.5},
              {11, 4, 0.3, 1, 0.5},
              {9.5, 6, 0, 1, 0}},
             {0, 0, 0}, up, {1, 0, 0}, 48, kWheelSpokes);
    addDisc(mesh, {0, 6.05, 0}, up, {1, 0, 0}, 9.5, 48, kWheelHubCap);
    return mesh;
}

}  // namespace assetgen
