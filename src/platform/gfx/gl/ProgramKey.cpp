#include "platform/gfx/gl/ProgramKey.h"

namespace gfx::gl {
namespace {

uint8_t ShaderOpOf(uint32_t op) {
    switch (op) {
        case OP_DISABLE:
        case OP_SELECTARG1:
        case OP_SELECTARG2:
        case OP_MODULATE:
        case OP_ADD: return static_cast<uint8_t>(op);
        default: return OP_KEEP;
    }
}

uint8_t ShaderArgOf(uint32_t argument) {
    const uint32_t source = argument & 15;  // the modifier bits above the source are not emulated
    switch (source) {
        case ARG_DIFFUSE:
        case ARG_TEXTURE:
        case ARG_SPECULAR: return static_cast<uint8_t>(source);
        default: return ARG_CURRENT;
    }
}

bool ReadsArg1(uint8_t op) { return op == OP_SELECTARG1 || op == OP_MODULATE || op == OP_ADD; }
bool ReadsArg2(uint8_t op) { return op == OP_SELECTARG2 || op == OP_MODULATE || op == OP_ADD; }

// One operation with the arguments it reads; the others become ARG_DIFFUSE (0).
void ReduceOp(uint32_t op, uint32_t arg1, uint32_t arg2, uint8_t& keyOp, uint8_t& keyArg1, uint8_t& keyArg2) {
    keyOp = ShaderOpOf(op);
    keyArg1 = ReadsArg1(keyOp) ? ShaderArgOf(arg1) : 0;
    keyArg2 = ReadsArg2(keyOp) ? ShaderArgOf(arg2) : 0;
}

template <typename... Values>
std::string List(Values... values) {
    std::string text;
    ((text += (text.empty() ? "" : ", ") + std::to_string(values)), ...);
    return text;
}

}  // namespace

std::array<StageKey, kTextureStages> StageKeys(const std::array<StageSettings, kTextureStages>& stages) {
    std::array<StageKey, kTextureStages> keys{};
    for (int s = 0; s < kTextureStages; ++s) {
        const StageSettings& in = stages[s];
        StageKey& out = keys[s];
        if (ShaderOpOf(in.colorOp) == OP_DISABLE) {
            out.colorOp = OP_DISABLE;
            break;
        }
        ReduceOp(in.colorOp, in.colorArg1, in.colorArg2, out.colorOp, out.colorArg1, out.colorArg2);
        ReduceOp(in.alphaOp, in.alphaArg1, in.alphaArg2, out.alphaOp, out.alphaArg1, out.alphaArg2);
        if (out.alphaOp == OP_DISABLE) out.alphaOp = OP_KEEP;  // a disabled alpha operation keeps the alpha
        const bool readsTexture = (ReadsArg1(out.colorOp) && out.colorArg1 == ARG_TEXTURE) ||
                                  (ReadsArg2(out.colorOp) && out.colorArg2 == ARG_TEXTURE) ||
                                  (ReadsArg1(out.alphaOp) && out.alphaArg1 == ARG_TEXTURE) ||
                                  (ReadsArg2(out.alphaOp) && out.alphaArg2 == ARG_TEXTURE);
        out.sampled = in.hasTexture && readsTexture;
    }
    return keys;
}

bool AlphaIsOne(const std::array<StageKey, kTextureStages>& stages, bool diffuseOne,
                const std::array<bool, kTextureStages>& textureOpaque) {
    bool current = diffuseOne;
    for (int s = 0; s < kTextureStages; ++s) {
        const StageKey& stage = stages[s];
        if (stage.colorOp == OP_DISABLE) break;
        auto one = [&](uint8_t argument) {
            switch (argument) {
                case ARG_DIFFUSE: return diffuseOne;
                case ARG_TEXTURE: return !stage.sampled || textureOpaque[s];
                case ARG_SPECULAR: return false;
                default: return current;
            }
        };
        switch (stage.alphaOp) {
            case OP_SELECTARG1: current = one(stage.alphaArg1); break;
            case OP_SELECTARG2: current = one(stage.alphaArg2); break;
            case OP_MODULATE: current = one(stage.alphaArg1) && one(stage.alphaArg2); break;
            case OP_ADD: current = one(stage.alphaArg1) || one(stage.alphaArg2); break;  // clamped at 1
            default: break;
        }
    }
    return current;
}

std::string ShaderDefines(const ProgramKey& key) {
    std::string text;
    auto define = [&](const char* name, const std::string& value) { text += "#define " + std::string(name) + " " + value + "\n"; };
    define("PRETRANSFORMED", std::to_string(key.pretransformed));
    define("LIGHTING", std::to_string(key.lighting));
    define("SPECULAR", std::to_string(key.specular));
    define("LIGHT_COUNT", std::to_string(key.lightCount));
    const auto& t = key.lightTypes;
    define("LIGHT_TYPES", List(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]));
    const auto& s = key.stages;
    auto field = [&](auto member) { return List(+(s[0].*member), +(s[1].*member), +(s[2].*member)); };
    define("SAMPLED", List(+s[0].sampled, +s[1].sampled, +s[2].sampled));
    define("COLOR_OP", field(&StageKey::colorOp));
    define("COLOR_ARG1", field(&StageKey::colorArg1));
    define("COLOR_ARG2", field(&StageKey::colorArg2));
    define("ALPHA_OP", field(&StageKey::alphaOp));
    define("ALPHA_ARG1", field(&StageKey::alphaArg1));
    define("ALPHA_ARG2", field(&StageKey::alphaArg2));
    return text;
}

}  // namespace gfx::gl
