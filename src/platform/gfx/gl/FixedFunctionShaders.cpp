#include "platform/gfx/gl/FixedFunctionShaders.h"

namespace gfx::gl {

const char* const kFixedFunctionVertexShader = R"GLSL(
#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aDiffuse;
layout(location = 3) in vec4 aSpecular;
layout(location = 4) in vec2 aTex0;
layout(location = 5) in vec2 aTex1;
layout(location = 6) in vec2 aTex2;

// Matrices arrive in row-vector layout; read column-major they are transposed, so M * v = v * M.
uniform mat4 uWorldViewProjection;
uniform mat4 uWorldView;
uniform mat3 uNormalMatrix;       // inverse of the world-view 3x3, applied as transposed: n * M^-T
uniform bool uPretransformed;     // positions are screen pixels with reciprocal w
uniform vec2 uTargetSize;         // back buffer size in pixels
uniform bool uLighting;
uniform bool uSpecularEnable;
uniform vec4 uAmbient;            // the ambient render state

struct MaterialRecord { vec4 diffuse; vec4 ambient; vec4 specular; vec4 emissive; float power; };
uniform MaterialRecord uMaterial;

struct LightRecord {
    int type;                     // 1 point, 2 spot, 3 directional
    vec4 diffuse; vec4 specular; vec4 ambient;
    vec3 position;                // view space
    vec3 direction;               // view space, unit length (or zero)
    float range; float falloff;
    vec3 attenuation;             // a0, a1, a2
    float cosHalfTheta; float cosHalfPhi;
};
uniform int uLightCount;
uniform LightRecord uLights[8];

out vec4 vDiffuse;
out vec4 vSpecular;
out vec2 vTex0;
out vec2 vTex1;
out vec2 vTex2;

void LightVertex(vec3 position, vec3 normal) {
    vec3 ambient = vec3(0.0);
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    vec3 toEye = -normalize(position);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float factor = 1.0;
        if (uLights[i].type == 3) {
            toLight = -uLights[i].direction;
        } else {
            vec3 offset = uLights[i].position - position;
            float d = length(offset);
            if (d > uLights[i].range) continue;
            toLight = d > 0.0 ? offset / d : vec3(0.0);
            float denominator = dot(uLights[i].attenuation, vec3(1.0, d, d * d));
            factor = denominator > 0.0 ? 1.0 / denominator : 1.0;
            if (uLights[i].type == 2) {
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
            if (uSpecularEnable) {
                float nDotH = max(dot(normal, normalize(toEye + toLight)), 0.0);
                float highlight = uMaterial.power == 0.0 ? 1.0 : pow(nDotH, uMaterial.power);
                specular += uLights[i].specular.rgb * highlight * factor;
            }
        }
    }
    vec3 colour = uMaterial.emissive.rgb + uMaterial.ambient.rgb * (uAmbient.rgb + ambient)
                + uMaterial.diffuse.rgb * diffuse;
    vDiffuse = vec4(clamp(colour, 0.0, 1.0), clamp(uMaterial.diffuse.a, 0.0, 1.0));
    vSpecular = vec4(clamp(uMaterial.specular.rgb * specular, 0.0, 1.0), 0.0);
}

void main() {
    // Pixel centres lie on whole screen coordinates, so positions move right and down by just under half
    // a pixel: an edge on a pixel centre then takes that pixel on its top and left sides, not on the others.
    vec2 halfPixel = (63.0 / 64.0) * vec2(1.0, -1.0) / uTargetSize;
    if (uPretransformed) {
        float w = aPosition.w != 0.0 ? 1.0 / aPosition.w : 1.0;
        vec2 ndc = vec2(2.0 * aPosition.x / uTargetSize.x - 1.0, 1.0 - 2.0 * aPosition.y / uTargetSize.y) + halfPixel;
        gl_Position = vec4(ndc * w, (2.0 * aPosition.z - 1.0) * w, w);
        vDiffuse = aDiffuse;
        vSpecular = aSpecular;
    } else {
        vec4 clip = uWorldViewProjection * vec4(aPosition.xyz, 1.0);
        // Depth 0..1 becomes OpenGL's -1..1.
        gl_Position = vec4(clip.xy + halfPixel * clip.w, 2.0 * clip.z - clip.w, clip.w);
        if (uLighting) {
            LightVertex((uWorldView * vec4(aPosition.xyz, 1.0)).xyz, uNormalMatrix * aNormal);
        } else {
            vDiffuse = aDiffuse;
            vSpecular = aSpecular;
        }
    }
    vTex0 = aTex0;
    vTex1 = aTex1;
    vTex2 = aTex2;
}
)GLSL";

const char* const kFixedFunctionFragmentShader = R"GLSL(
#version 330 core
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vTex0;
in vec2 vTex1;
in vec2 vTex2;

uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
uniform sampler2D uTexture2;
uniform bool uHasTexture[3];
uniform int uColorOp[3];
uniform int uColorArg1[3];
uniform int uColorArg2[3];
uniform int uAlphaOp[3];
uniform int uAlphaArg1[3];
uniform int uAlphaArg2[3];
uniform bool uSpecularEnable;

out vec4 fragColour;

const int OP_DISABLE = 1;
const int OP_SELECTARG1 = 2;
const int OP_SELECTARG2 = 3;
const int OP_MODULATE = 4;
const int OP_ADD = 7;

vec4 Argument(int argument, vec4 current, vec4 texel) {
    int source = argument & 15;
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

void main() {
    // A stage without a texture reads white.
    vec4 texels[3] = vec4[3](vec4(1.0), vec4(1.0), vec4(1.0));
    if (uHasTexture[0]) texels[0] = texture(uTexture0, vTex0);
    if (uHasTexture[1]) texels[1] = texture(uTexture1, vTex1);
    if (uHasTexture[2]) texels[2] = texture(uTexture2, vTex2);
    vec4 current = vDiffuse;
    for (int stage = 0; stage < 3; ++stage) {
        if (uColorOp[stage] == OP_DISABLE) break;
        vec4 texel = texels[stage];
        vec3 colour = Combine(uColorOp[stage], Argument(uColorArg1[stage], current, texel),
                              Argument(uColorArg2[stage], current, texel), current).rgb;
        float alpha = uAlphaOp[stage] == OP_DISABLE
            ? current.a
            : Combine(uAlphaOp[stage], Argument(uAlphaArg1[stage], current, texel),
                      Argument(uAlphaArg2[stage], current, texel), current).a;
        current = vec4(colour, alpha);
    }
    if (uSpecularEnable) current.rgb = min(current.rgb + vSpecular.rgb, vec3(1.0));
    fragColour = current;
}
)GLSL";

}  // namespace gfx::gl
