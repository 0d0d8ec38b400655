#include "platform/gfx/gl/FixedFunctionShaders.h"

namespace gfx::gl {

// Both sources follow the version line and the key's definitions (ShaderDefines): PRETRANSFORMED,
// LIGHTING and SPECULAR (0 or 1), LIGHT_COUNT, and initialisers of constant arrays for the lights'
// types and the stages' operations, so that the compiler folds every choice away.
const char* const kFixedFunctionVertexShader = R"GLSL(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aDiffuse;    // bytes B, G, R, A as they lie in memory
layout(location = 3) in vec4 aSpecular;
layout(location = 4) in vec2 aTex0;
layout(location = 5) in vec2 aTex1;
layout(location = 6) in vec2 aTex2;

// Matrices arrive in row-vector layout; read column-major they are transposed, so M * v = v * M.
uniform mat4 uWorldViewProjection;
uniform mat4 uWorldView;
uniform mat3 uNormalMatrix;       // inverse of the world-view 3x3, applied as transposed: n * M^-T
uniform vec2 uTargetSize;         // back buffer size in pixels
uniform vec4 uAmbient;            // the ambient render state

struct MaterialRecord { vec4 diffuse; vec4 ambient; vec4 specular; vec4 emissive; float power; };
uniform MaterialRecord uMaterial;

struct LightRecord {
    vec4 diffuse; vec4 specular; vec4 ambient;
    vec3 position;                // view space
    vec3 direction;               // view space, unit length (or zero)
    float range; float falloff;
    vec3 attenuation;             // a0, a1, a2
    float cosHalfTheta; float cosHalfPhi;
};
uniform LightRecord uLights[8];
const int kLightTypes[8] = int[8](LIGHT_TYPES);  // 1 point, 2 spot, 3 directional

out vec4 vDiffuse;
out vec4 vSpecular;
out vec2 vTex0;
out vec2 vTex1;
out vec2 vTex2;

#if LIGHTING
void LightVertex(vec3 position, vec3 normal) {
    vec3 ambient = vec3(0.0);
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    vec3 toEye = -normalize(position);
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        vec3 toLight;
        float factor = 1.0;
        if (kLightTypes[i] == 3) {
            toLight = -uLights[i].direction;
        } else {
            vec3 offset = uLights[i].position - position;
            float d = length(offset);
            if (d > uLights[i].range) continue;
            toLight = d > 0.0 ? offset / d : vec3(0.0);
            float denominator = dot(uLights[i].attenuation, vec3(1.0, d, d * d));
            factor = denominator > 0.0 ? 1.0 / denominator : 1.0;
            if (kLightTypes[i] == 2) {
                float rho = dot(uLights[i].direction, -toLight);
                if (rho <= uLights[i].cosHalfPhi) {
                    factor = 0.0;
                } else if (rho <= uLights[i].cosHalfTheta) {
                    float t = (rho - uLights[i].cosHalfPhi) / (uLights[i].cosHalfTheta - uLights[i].cosHalfPhi);
                    factor *= uLights[i].falloff == 0.0 ? 1.0 : pow(t, uLights[i].falloff);
                }
            }
        }
        ambient += uLights[i].ambient.rgb * factor;
        float nDotL = dot(normal, toLight);
        if (nDotL > 0.0) {
            diffuse += uLights[i].diffuse.rgb * nDotL * factor;
#if SPECULAR
            {
                float nDotH = max(dot(normal, normalize(toEye + toLight)), 0.0);
                float highlight = uMaterial.power == 0.0 ? 1.0 : pow(nDotH, uMaterial.power);
                specular += uLights[i].specular.rgb * highlight * factor;
            }
#endif
        }
    }
    vec3 colour = uMaterial.emissive.rgb + uMaterial.ambient.rgb * (uAmbient.rgb + ambient)
                + uMaterial.diffuse.rgb * diffuse;
    vDiffuse = vec4(clamp(colour, 0.0, 1.0), clamp(uMaterial.diffuse.a, 0.0, 1.0));
    vSpecular = vec4(clamp(uMaterial.specular.rgb * specular, 0.0, 1.0), 0.0);
}
#endif

void main() {
    // Pixel centres lie on whole screen coordinates, so positions move right and down by just under half
    // a pixel: an edge on a pixel centre then takes that pixel on its top and left sides, not on the others.
    vec2 halfPixel = (63.0 / 64.0) * vec2(1.0, -1.0) / uTargetSize;
#if PRETRANSFORMED
    {
        float w = aPosition.w != 0.0 ? 1.0 / aPosition.w : 1.0;
        vec2 ndc = vec2(2.0 * aPosition.x / uTargetSize.x - 1.0, 1.0 - 2.0 * aPosition.y / uTargetSize.y) + halfPixel;
        gl_Position = vec4(ndc * w, (2.0 * aPosition.z - 1.0) * w, w);
        vDiffuse = aDiffuse.bgra;
        vSpecular = aSpecular.bgra;
    }
#else
    {
        vec4 clip = uWorldViewProjection * vec4(aPosition.xyz, 1.0);
        // Depth 0..1 becomes OpenGL's -1..1.
        gl_Position = vec4(clip.xy + halfPixel * clip.w, 2.0 * clip.z - clip.w, clip.w);
#if LIGHTING
        LightVertex((uWorldView * vec4(aPosition.xyz, 1.0)).xyz, uNormalMatrix * aNormal);
#else
        vDiffuse = aDiffuse.bgra;
        vSpecular = aSpecular.bgra;
#endif
    }
#endif
    vTex0 = aTex0;
    vTex1 = aTex1;
    vTex2 = aTex2;
}
)GLSL";

const char* const kFixedFunctionFragmentShader = R"GLSL(
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vTex0;
in vec2 vTex1;
in vec2 vTex2;

uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
uniform sampler2D uTexture2;
const int kSampled[3] = int[3](SAMPLED);
const int kColorOp[3] = int[3](COLOR_OP);
const int kColorArg1[3] = int[3](COLOR_ARG1);
const int kColorArg2[3] = int[3](COLOR_ARG2);
const int kAlphaOp[3] = int[3](ALPHA_OP);
const int kAlphaArg1[3] = int[3](ALPHA_ARG1);
const int kAlphaArg2[3] = int[3](ALPHA_ARG2);

out vec4 fragColour;

const int OP_DISABLE = 1;
const int OP_SELECTARG1 = 2;
const int OP_SELECTARG2 = 3;
const int OP_MODULATE = 4;
const int OP_ADD = 7;

vec4 Argument(int source, vec4 current, vec4 texel) {
    if (source == 0) return vDiffuse;
    if (source == 2) return texel;
    if (source == 4) return vSpecular;
    return current;
}

vec4 Combine(int op, vec4 a, vec4 b, vec4 current) {
    if (op == OP_SELECTARG1) return a;
    if (op == OP_SELECTARG2) return b;
    if (op == OP_MODULATE) return a * b;
    if (op == OP_ADD) return min(a + b, vec4(1.0));
    return current;
}

// One stage's result from the value the stage before it left (its index is a constant, so that every
// choice below folds away).
vec4 Stage(int stage, vec4 current, vec4 texel) {
    vec3 colour = Combine(kColorOp[stage], Argument(kColorArg1[stage], current, texel),
                          Argument(kColorArg2[stage], current, texel), current).rgb;
    float alpha = Combine(kAlphaOp[stage], Argument(kAlphaArg1[stage], current, texel),
                          Argument(kAlphaArg2[stage], current, texel), current).a;
    return vec4(colour, alpha);
}

void main() {
    // A stage without a texture reads white; the first disabled stage ends the chain.
    vec4 current = vDiffuse;
    if (kColorOp[0] != OP_DISABLE) {
        current = Stage(0, current, kSampled[0] != 0 ? texture(uTexture0, vTex0) : vec4(1.0));
        if (kColorOp[1] != OP_DISABLE) {
            current = Stage(1, current, kSampled[1] != 0 ? texture(uTexture1, vTex1) : vec4(1.0));
            if (kColorOp[2] != OP_DISABLE)
                current = Stage(2, current, kSampled[2] != 0 ? texture(uTexture2, vTex2) : vec4(1.0));
        }
    }
#if SPECULAR
    current.rgb = min(current.rgb + vSpecular.rgb, vec3(1.0));
#endif
    fragColour = current;
}
)GLSL";

}  // namespace gfx::gl
