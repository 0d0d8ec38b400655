// The cabinet: a painted wooden body with a sloping console, a lit backglass under a marquee, a round
// window framing the sign behind the wheel, the steering column and the instruction card.

#include "Layout.h"
#include "Models.h"
#include "Shapes.h"

namespace assetgen {
namespace {

using namespace layout;

Material textured(const std::string& name, const std::string& file, double brightness = 1.0, double glow = 0.0) {
    Material m;
    m.name = name;
    m.diffuse = {brightness, brightness, brightness, 1};
    m.emissive = {glow, glow, glow, 1};
    m.texture = file;
    return m;
}

std::vector<Material> cabinetMaterials() {
    std::vector<Material> m(kCabinetMaterialCount);
    m[kCabinetWood] = textured("CabinetWood", texture::kWood, 0.85);
    m[kCabinetSideArt] = textured("SideArt", texture::kSideArt, 0.9);
    m[kCabinetFrontPanel] = textured("FrontPanel", texture::kFrontPanel, 0.9);
    m[kCabinetConsole] = textured("Console", texture::kConsole, 0.8);
    m[kCabinetDash] = textured("Dash", texture::kDash, 0.9);
    m[kCabinetMarquee] = textured("Marquee", texture::kMarquee, 1.0, 0.55);
    m[kCabinetBackglass] = textured("Backglass", texture::kBackglass, 1.0, 0.85);
    m[kCabinetChrome] = textured("Chrome", texture::kChrome, 1.0, 0.15);
    m[kCabinetChrome].power = 40;
    m[kCabinetChrome].specular = {0.8, 0.8, 0.8, 1};
    m[kCabinetBlackTrim].name = "BlackTrim";
    m[kCabinetBlackTrim].diffuse = {0.07, 0.07, 0.08, 1};
    m[kCabinetCard] = textured("InstructionCard", texture::kCard, 1.0, 0.35);
    m[kCabinetBack] = textured("BackDoor", texture::kBack, 0.85);
    return m;
}

// Chrome T-molding round the edges of both side panels: a thin strip on the band and one on the side,
// standing just proud of the paint.
void addEdgeMolding(Mesh& mesh, const std::vector<Vec2>& profile) {
    constexpr double width = 2.2, proud = 0.3;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[(i + 1) % profile.size()];
        const Vec2 d = b - a;
        // The outline runs clockwise in (z, y), so its outward side is to the left of the direction.
        const Vec3 out = normalize(Vec3{0, d.x, -d.y});
        const Vec3 pa{0, a.y, a.x}, pb{0, b.y, b.x};
        for (double side : {-1.0, 1.0}) {
            const double edge = side * kHalfWidth, inner = side * (kHalfWidth - width);
            const Vec3 lift = out * proud;
            mesh.addQuad({Vec3{edge, pa.y, pa.z} + lift, Vec3{edge, pb.y, pb.z} + lift, Vec3{inner, pb.y, pb.z} + lift,
                          Vec3{inner, pa.y, pa.z} + lift},
                         kCabinetChrome, out);
            const Vec3 sideLift{side * proud, 0, 0}, in = out * -width;
            mesh.addQuad({Vec3{edge, pa.y, pa.z} + sideLift, Vec3{edge, pb.y, pb.z} + sideLift,
                          Vec3{edge, pb.y, pb.z} + in + sideLift, Vec3{edge, pa.y, pa.z} + in + sideLift},
                         kCabinetChrome, {side, 0, 0});
        }
    }
}

void addBody(Mesh& mesh) {
    const double consoleTopFront = consoleY(kConsoleFrontZ);
    const double lipBottom = consoleTopFront - 12;
    const std::vector<Vec2> profile = {
        {kLowerFrontZ, kFloor},
        {kLowerFrontZ, lipBottom},
        {kConsoleFrontZ, lipBottom},
        {kConsoleFrontZ, consoleTopFront},
        {kDashZ, consoleY(kDashZ)},
        {kDashZ, 205},
        {kDashZ - 14, 205},
        {kDashZ - 14, kTop},
        {kBack, kTop},
        {kBack, kFloor},
    };
    addProfilePrism(mesh, profile, -kHalfWidth, kHalfWidth,
                    {kCabinetFrontPanel, kCabinetBlackTrim, kCabinetChrome, kCabinetConsole, kCabinetDash,
                     kCabinetBlackTrim, kCabinetMarquee, kCabinetWood, kCabinetWood, kCabinetWood},
                    kCabinetSideArt);
    addEdgeMolding(mesh, profile);
    // The back door, just proud of the back, its picture upright as seen from behind.
    constexpr double inset = 2.2, z = kBack + 0.3;
    const double l = kHalfWidth - inset, b = kFloor + inset, t = kTop - inset;
    mesh.addQuad({{l, t, z}, {-l, t, z}, {-l, b, z}, {l, b, z}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kCabinetBack,
                 {0, 0, 1});
    // Chrome edging down the front corners of the upper body and along the marquee.
    for (double side : {-1.0, 1.0}) {
        const double x0 = side * kHalfWidth, x1 = side * (kHalfWidth + 2.5);
        addBox(mesh, {std::min(x0, x1), consoleY(kDashZ), kDashZ - 2}, {std::max(x0, x1), 205, kDashZ + 6},
               kCabinetChrome);
        addBox(mesh, {std::min(x0, x1), 205, kDashZ - 16}, {std::max(x0, x1), kTop, kDashZ + 6}, kCabinetChrome);
    }
    addBox(mesh, {-kHalfWidth - 2.5, kTop, kDashZ - 16}, {kHalfWidth + 2.5, kTop + 3, kBack}, kCabinetChrome);
}

void addBackglass(Mesh& mesh) {
    const double l = -kGlassWidth / 2, r = kGlassWidth / 2;
    const double b = kGlassCentreY - kGlassHeight / 2, t = kGlassCentreY + kGlassHeight / 2;
    mesh.addQuad({{l, t, kGlassZ}, {r, t, kGlassZ}, {r, b, kGlassZ}, {l, b, kGlassZ}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                 kCabinetBackglass, {0, 0, -1});
    constexpr double bar = 4;
    const double z0 = kGlassZ - 3, z1 = kDashZ;
    addBox(mesh, {l - bar, t, z0}, {r + bar, t + bar, z1}, kCabinetChrome);
    addBox(mesh, {l - bar, b - bar, z0}, {r + bar, b, z1}, kCabinetChrome);
    addBox(mesh, {l - bar, b, z0}, {l, t, z1}, kCabinetChrome);
    addBox(mesh, {r, b, z0}, {r + bar, t, z1}, kCabinetChrome);
}

void addSignBezel(Mesh& mesh) {
    const Vec3 centre{kSignOrigin.x, kSignOrigin.y, kDashZ - 2.0};
    addLathe(mesh, torusProfile(kSignRadius + 3.5, 3.2, 12), centre, {0, 0, -1}, {1, 0, 0}, 64, kCabinetChrome);
}

void addSteeringColumn(Mesh& mesh) {
    const Vec3 hub = wheelHub(), axis = wheelAxis();
    const double toConsole = dot(hub, axis) - consoleOffset();
    addRod(mesh, hub - axis * 3.0, hub - axis * toConsole, 3.2, 24, kCabinetChrome);
    addRod(mesh, hub - axis * (toConsole - 14), hub - axis * (toConsole + 1), 7.5, 24, kCabinetBlackTrim);
}

void addCard(Mesh& mesh) {
    const CardPlacement c = card();
    const Vec3 a = c.across * (c.width / 2), u = c.upSlope * (c.height / 2);
    const Vec3 o = c.centre;
    mesh.addQuad({o - a + u, o + a + u, o + a - u, o - a - u}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kCabinetCard,
                 c.normal);
    // A thin chrome frame holds it down.
    const double t = 1.6;
    const Vec3 n = c.normal * 0.6;
    auto strip = [&](Vec3 from, Vec3 to, Vec3 side) {
        mesh.addQuad({from + n, to + n, to + side + n, from + side + n}, kCabinetChrome, c.normal);
    };
    strip(o - a + u, o + a + u, c.upSlope * t);
    strip(o - a - u, o + a - u, c.upSlope * -t);
    strip(o - a - u - c.upSlope * t, o - a + u + c.upSlope * t, c.across * -t);
    strip(o + a - u - c.upSlope * t, o + a + u + c.upSlope * t, c.across * t);
}

}  // namespace

Mesh buildCabinet() {
    Mesh mesh;
    mesh.name = "Cabinet";
    mesh.materials = cabinetMaterials();
    addBody(mesh);
    addBackglass(mesh);
    addSignBezel(mesh);
    addSteeringColumn(mesh);
    addCard(mesh);
    return mesh;
}

}  // namespace assetgen
