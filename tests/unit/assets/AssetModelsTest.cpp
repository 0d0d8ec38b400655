// The three models, checked in memory as the generator builds them: the materials and textures the
// scene loader looks for, well-formed faces, and placement where the program's cameras look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "AssetFolder.h"
#include "Layout.h"
#include "Models.h"
#include "XWriter.h"

using namespace assetgen;

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ModelCase {
    const char* name;
    Mesh (*build)();
    const char* folder;  // below the program folder
    const char* file;
    size_t materials;
};

const ModelCase kModels[] = {
    {"cabinet", buildCabinet, "models/lumdrv/cabinet", "lumdrv.x", kCabinetMaterialCount},
    {"sign", buildSign, "models/lumdrv/sign", "sign.x", kSignMaterialCount},
    {"wheel", buildWheel, "models/lumdrv/Wheel", "Wheel.x", kWheelMaterialCount},
};

// World position of a cabinet model point at the cabinet's play angle.
Vec3 cabinetToWorld(Vec3 p) { return {-p.x / 10, p.y / 10, -p.z / 10}; }

Vec3 centroidOf(const Mesh& m, uint32_t material, Vec3* normal = nullptr) {
    Vec3 sum{}, n{};
    int count = 0;
    for (const Face& f : m.faces) {
        if (f.material != material) continue;
        for (uint32_t v : {f.a, f.b, f.c}) {
            sum = sum + m.vertices[v].position;
            n = n + m.vertices[v].normal;
            ++count;
        }
    }
    if (normal) *normal = normalize(n);
    return count ? sum * (1.0 / count) : Vec3{};
}

}  // namespace

TEST(GeneratedModels, EveryMaterialHasFacesAndItsTextureIsInThePartFolder) {
    for (const ModelCase& c : kModels) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.build();
        ASSERT_EQ(m.materials.size(), c.materials);
        std::vector<int> facesPerMaterial(m.materials.size(), 0);
        for (const Face& f : m.faces) {
            ASSERT_LT(f.material, m.materials.size());
            ++facesPerMaterial[f.material];
        }
        for (size_t i = 0; i < m.materials.size(); ++i) {
            SCOPED_TRACE(m.materials[i].name);
            EXPECT_GT(facesPerMaterial[i], 0) << "an empty subset draws nothing";
            const std::string& tex = m.materials[i].texture;
            if (!tex.empty()) {
                EXPECT_EQ(tex.find('\\'), std::string::npos);
                EXPECT_TRUE(std::filesystem::is_regular_file(assettest::programFolder() / c.folder / tex)) << tex;
            }
        }
    }
}

TEST(GeneratedModels, WrittenFilesAreTheModelsAsBuilt) {
    for (const ModelCase& c : kModels) {
        SCOPED_TRACE(c.name);
        const std::string written = readFile(assettest::programFolder() / c.folder / c.file);
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.rfind("xof 0303txt 0032", 0), 0u);
        EXPECT_EQ(written, formatXFile(c.build()));
    }
}

TEST(GeneratedModels, FacesAreWoundToShowTheirFrontAndCarryUnitNormals) {
    for (const ModelCase& c : kModels) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.build();
        for (const Vertex& v : m.vertices) {
            ASSERT_NEAR(length(v.normal), 1.0, 1e-6);
            ASSERT_TRUE(std::isfinite(v.uv.x) && std::isfinite(v.uv.y));
        }
        int against = 0;
        for (const Face& f : m.faces) {
            const Vec3 a = m.vertices[f.a].position, b = m.vertices[f.b].position, cc = m.vertices[f.c].position;
            const Vec3 facing = cross(b - a, cc - a);
            const Vec3 normals = m.vertices[f.a].normal + m.vertices[f.b].normal + m.vertices[f.c].normal;
            if (length(facing) > 1e-9 && dot(facing, normals) <= 0) ++against;
        }
        EXPECT_EQ(against, 0) << "faces wound against their normals are culled from the side they should show";
    }
}

TEST(GeneratedModels, CabinetHasExactlyOneBackglassMaterial) {
    const Mesh m = buildCabinet();
    int found = 0;
    size_t index = 0;
    for (size_t i = 0; i < m.materials.size(); ++i) {
        if (lower(m.materials[i].texture) == "lmdrx-upper.png") {
            ++found;
            index = i;
        }
    }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(index, size_t{kCabinetBackglass});
    EXPECT_GT(m.materials[index].emissive.r, 0.5) << "the backglass is lit from behind";
}

TEST(GeneratedModels, BackglassFacesThePlayerCentredInTheTopView) {
    const Mesh m = buildCabinet();
    Vec3 normal;
    const Vec3 centre = cabinetToWorld(centroidOf(m, kCabinetBackglass, &normal));
    EXPECT_NEAR(centre.x, 0.0, 0.05);
    EXPECT_NEAR(centre.y, 13.5, 0.1);
    EXPECT_NEAR(normal.z, -1.0, 1e-6) << "faces the player (-z in the model)";
}

TEST(GeneratedModels, InstructionCardFacesTheCardCameraOnItsLineOfSight) {
    const Mesh m = buildCabinet();
    Vec3 normal;
    const Vec3 card = cabinetToWorld(centroidOf(m, kCabinetCard, &normal));
    const Vec3 eye{5, -4, 5}, target{5, -59, -27};
    const Vec3 sight = normalize(target - eye);
    const Vec3 toCard = card - eye;
    const double along = dot(toCard, sight);
    EXPECT_GT(along, 1.0) << "in front of the camera, past its near plane";
    EXPECT_LT(length(toCard - sight * along), 0.05) << "centred in the view";
    const Vec3 worldNormal{-normal.x, normal.y, -normal.z};
    EXPECT_GT(dot(worldNormal, sight * -1.0), 0.999) << "square to the camera";
}

TEST(GeneratedModels, WheelLiesFlatRoundItsOriginAndSignFacesMinusZ) {
    const Mesh wheel = buildWheel();
    double maxRadius = 0, maxHeight = 0;
    Vec3 sum{};
    for (const Vertex& v : wheel.vertices) {
        maxRadius = std::max(maxRadius, std::hypot(v.position.x, v.position.z));
        maxHeight = std::max(maxHeight, std::fabs(v.position.y));
        sum = sum + v.position;
    }
    const Vec3 mean = sum * (1.0 / wheel.vertices.size());
    EXPECT_LT(std::hypot(mean.x, mean.z), 0.5) << "turns about its own centre";
    EXPECT_LT(maxHeight, maxRadius / 4) << "lies in its x-z plane";

    const Mesh sign = buildSign();
    Vec3 normal;
    const Vec3 centre = centroidOf(sign, kSignFace, &normal);
    EXPECT_LT(std::hypot(centre.x, centre.y), 0.5) << "turns about its own centre";
    EXPECT_NEAR(normal.z, -1.0, 1e-6);
}

TEST(GeneratedModels, WholeMachineStaysInTheAttractViewWhileTurning) {
    const Mesh m = buildCabinet();
    for (const Vertex& v : m.vertices) {
        const Vec3 w = cabinetToWorld(v.position);
        ASSERT_GE(w.y, -30.5);
        ASSERT_LE(w.y, 25.5);
        ASSERT_LE(std::hypot(w.x, w.z), 20.0) << "turning radius";
    }
}

// A heavier machine for the benchmarks: each face becomes four of the same material, lying in it, wound
// the same way, with the middles' texture places halfway between the corners'.
TEST(GeneratedModels, SubdividingSplitsEachFaceInFourOnTheSameSurface) {
    const Mesh m = buildWheel();
    const Mesh s = subdivided(m);
    ASSERT_EQ(s.faces.size(), 4 * m.faces.size());
    EXPECT_EQ(s.materials.size(), m.materials.size());
    for (size_t i = 0; i < m.faces.size(); ++i) {
        const Face& f = m.faces[i];
        const Vec3 a = m.vertices[f.a].position, b = m.vertices[f.b].position, c = m.vertices[f.c].position;
        const Vec3 facing = cross(b - a, c - a);
        if (length(facing) < 1e-9) continue;
        for (size_t k = 4 * i; k < 4 * i + 4; ++k) {
            const Face& part = s.faces[k];
            ASSERT_EQ(part.material, f.material);
            const Vec3 p = s.vertices[part.a].position, q = s.vertices[part.b].position, r = s.vertices[part.c].position;
            for (Vec3 corner : {p, q, r}) EXPECT_NEAR(dot(corner - a, facing) / length(facing), 0, 1e-9);
            EXPECT_GT(dot(cross(q - p, r - p), facing), 0) << "face " << i << " part " << k - 4 * i;
        }
        const Vertex& ab = s.vertices[s.faces[4 * i].b];
        EXPECT_NEAR(ab.uv.x, (m.vertices[f.a].uv.x + m.vertices[f.b].uv.x) / 2, 1e-12);
        EXPECT_NEAR(ab.uv.y, (m.vertices[f.a].uv.y + m.vertices[f.b].uv.y) / 2, 1e-12);
        EXPECT_NEAR(length(ab.normal), 1.0, 1e-6);
    }
}
