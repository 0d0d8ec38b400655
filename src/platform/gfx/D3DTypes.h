#pragma once
// The value types and numeric constants of the graphics device, as the game's drawing code uses them.
// Matrices are row-major and transform row vectors (v' = v * M) in left-handed coordinates, y up.

#include <cstdint>

namespace gfx {

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

struct ColorValue {
    float r = 0, g = 0, b = 0, a = 0;
};

struct Matrix {
    float m[4][4] = {};
};

struct Material {
    ColorValue Diffuse, Ambient, Specular, Emissive;
    float Power = 0;
};

enum class LightType : uint32_t { Point = 1, Spot = 2, Directional = 3 };

struct Light {
    LightType Type = LightType::Point;
    ColorValue Diffuse, Specular, Ambient;
    Vector3 Position, Direction;
    float Range = 0, Falloff = 0, Attenuation0 = 0, Attenuation1 = 0, Attenuation2 = 0, Theta = 0, Phi = 0;
};

// Colours packed as 0xAARRGGBB.
using Color = uint32_t;

// Render states.
enum RenderState : uint32_t {
    RS_ZENABLE = 7,
    RS_SRCBLEND = 19,
    RS_DESTBLEND = 20,
    RS_ALPHABLENDENABLE = 27,
    RS_SPECULARENABLE = 29,
    RS_LIGHTING = 137,
    RS_AMBIENT = 139,
    RS_MULTISAMPLEANTIALIAS = 161,
};

// Texture-stage states.
enum TextureStageState : uint32_t {
    TSS_COLOROP = 1,
    TSS_COLORARG1 = 2,
    TSS_COLORARG2 = 3,
    TSS_ALPHAOP = 4,
    TSS_ALPHAARG1 = 5,
    TSS_ALPHAARG2 = 6,
    TSS_MAGFILTER = 16,
    TSS_MINFILTER = 17,
    TSS_MIPFILTER = 18,
};

// Texture-stage operations.
enum TextureOp : uint32_t {
    TOP_DISABLE = 1,
    TOP_SELECTARG1 = 2,
    TOP_SELECTARG2 = 3,
    TOP_MODULATE = 4,
    TOP_ADD = 7,
};

// Texture-stage arguments.
enum TextureArg : uint32_t {
    TA_DIFFUSE = 0,
    TA_CURRENT = 1,
    TA_TEXTURE = 2,
    TA_SPECULAR = 4,
};

// Blend factors.
enum Blend : uint32_t {
    BLEND_ZERO = 1,
    BLEND_ONE = 2,
    BLEND_SRCCOLOR = 3,
    BLEND_INVSRCCOLOR = 4,
    BLEND_SRCALPHA = 5,
    BLEND_INVSRCALPHA = 6,
};

enum TextureFilter : uint32_t { TEXF_NONE = 0, TEXF_POINT = 1, TEXF_LINEAR = 2 };

enum TransformState : uint32_t { TS_VIEW = 2, TS_PROJECTION = 3, TS_WORLD = 256 };

// Flexible vertex format bits.
enum VertexFormat : uint32_t {
    FVF_XYZ = 0x002,
    FVF_XYZRHW = 0x004,
    FVF_NORMAL = 0x010,
    FVF_DIFFUSE = 0x040,
    FVF_SPECULAR = 0x080,
    FVF_TEX1 = 0x100,
    FVF_TEX3 = 0x300,
};
// Pre-transformed screen vertex with one and with three texture-coordinate sets.
constexpr uint32_t FVF_SCREEN_TEX1 = FVF_XYZRHW | FVF_DIFFUSE | FVF_SPECULAR | FVF_TEX1;  // 0x1C4
constexpr uint32_t FVF_SCREEN_TEX3 = FVF_XYZRHW | FVF_DIFFUSE | FVF_SPECULAR | FVF_TEX3;  // 0x3C4
// The vertex of a loaded mesh: position, normal, one texture-coordinate set.
constexpr uint32_t FVF_MESH = FVF_XYZ | FVF_NORMAL | FVF_TEX1;  // 0x112

enum PrimitiveType : uint32_t { PT_TRIANGLELIST = 4, PT_TRIANGLESTRIP = 5 };

enum ClearFlags : uint32_t { CLEAR_TARGET = 1, CLEAR_ZBUFFER = 2, CLEAR_STENCIL = 4 };

// Surface formats.
enum Format : uint32_t {
    FMT_UNKNOWN = 0,
    FMT_X8R8G8B8 = 22,
    FMT_D32 = 71,
    FMT_D24S8 = 75,
    FMT_D16 = 80,
};

enum DeviceType : uint32_t { DEVTYPE_HAL = 1 };
enum Usage : uint32_t { USAGE_DEPTHSTENCIL = 2 };
enum ResourceType : uint32_t { RTYPE_SURFACE = 1 };
enum SwapEffect : uint32_t { SWAPEFFECT_COPY = 3 };
enum CreateFlags : uint32_t { CREATE_HARDWARE_VERTEXPROCESSING = 0x40 };
enum Pool : uint32_t { POOL_DEFAULT = 0, POOL_MANAGED = 1 };
enum MeshOptions : uint32_t { MESH_MANAGED = 0x220 };
enum TextureLoadFilter : uint32_t { X_FILTER_POINT = 2 };
constexpr int32_t X_DEFAULT = -1;  // a full mip chain, when given as the mip-level count

struct DisplayMode {
    uint32_t Width = 0, Height = 0, RefreshRate = 0;
    uint32_t Format = FMT_UNKNOWN;
};

struct PresentParameters {
    uint32_t BackBufferWidth = 0;
    uint32_t BackBufferHeight = 0;
    uint32_t BackBufferFormat = FMT_UNKNOWN;
    uint32_t BackBufferCount = 0;
    uint32_t MultiSampleType = 0;
    uint32_t SwapEffect = 0;
    void* hDeviceWindow = nullptr;  // the window the device presents into
    bool Windowed = false;
    bool EnableAutoDepthStencil = false;
    uint32_t AutoDepthStencilFormat = FMT_UNKNOWN;
    uint32_t Flags = 0;
    uint32_t FullScreen_RefreshRateInHz = 0;
    uint32_t FullScreen_PresentationInterval = 0;
};

}  // namespace gfx
