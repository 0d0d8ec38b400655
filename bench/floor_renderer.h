#pragma once
// The floor for the frame cost: the attract view drawn straight on OpenGL, sharing no code with the
// graphics device. It reads the three models' .x files and their images itself, keeps them in its own
// buffers and textures on a context of its own (on the same window), and draws them with one small
// shader (per-vertex lit, textured, alpha-blended triangles) and the overlays with another, into an
// 800 x 600 framebuffer stretched into the window. Every state is set once; a frame sends a world
// matrix per model and a texture and material colour per subset.
//
// Normals go through the inverse transpose of the world matrix and are not made unit length again, as
// in the fixed-function pipeline without normalisation (the models are scaled by 0.1, so their normals
// come out ten times as long and the diffuse terms saturate where a light faces them).
// The lighting is the scene's own reduced to what its values leave: the five lights have no specular
// or ambient colour, so a vertex's colour is emissive + material ambient x the ambient level
// + material diffuse x the sum of the diffuse terms; the spot light has no direction, which gives it
// no cone, so it lights as a point light does.

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SceneTables.h"
#include "platform/files/Files.h"
#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageFile.h"
#include "platform/gfx/Matrix.h"
#include "platform/gfx/xfile/XFile.h"

namespace floor_renderer {

// The three models' world transforms of a frame.
struct Worlds {
    gfx::Matrix sign, cabinet, wheel;
};

// A screen overlay: its rectangle, its image file and the program's texture of it (for its size).
struct Overlay {
    const engine::Quad* quad;
    std::string image;
    const gfx::Texture* programTexture;
};

// One point or directional light in world space.
struct FloorLight {
    bool directional;
    gfx::Vector3 positionOrDirection;
    gfx::ColorValue diffuse;
    float range, a0, a1, a2;
};

inline const char* kSceneVertex = R"GLSL(
#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uWorld;           // row-vector matrices read as column-major: M * v = v * M
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;    // the inverse of the world's 3 x 3: M * n = n * M^T
uniform vec2 uHalfPixel;
uniform vec3 uBase;            // emissive + material ambient x ambient level
uniform vec4 uDiffuse;         // material diffuse (alpha: the vertices' alpha)
uniform int uLightCount;
uniform vec4 uLightPlaces[5];  // xyz position (w 1) or direction (w 0)
uniform vec3 uLightColours[5];
uniform vec4 uLightRanges[5];  // range, a0, a1, a2
out vec4 vColour;
out vec2 vUv;
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vec4 clip = uViewProjection * world;
    gl_Position = vec4(clip.xy + uHalfPixel * clip.w, 2.0 * clip.z - clip.w, clip.w);
    vec3 normal = uNormalMatrix * aNormal;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = -uLightPlaces[i].xyz;
        float factor = 1.0;
        if (uLightPlaces[i].w != 0.0) {
            vec3 offset = uLightPlaces[i].xyz - world.xyz;
            float d = length(offset);
            toLight = offset / d;
            factor = d > uLightRanges[i].x ? 0.0 : 1.0 / dot(uLightRanges[i].yzw, vec3(1.0, d, d * d));
        }
        sum += uLightColours[i] * max(dot(normal, toLight), 0.0) * factor;
    }
    vColour = vec4(clamp(uBase + uDiffuse.rgb * sum, 0.0, 1.0), clamp(uDiffuse.a, 0.0, 1.0));
    vUv = aUv;
}
)GLSL";

inline const char* kSceneFragment = R"GLSL(
#version 330 core
in vec4 vColour;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv) * vColour; }
)GLSL";

inline const char* kOverlayVertex = R"GLSL(
#version 330 core
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
uniform vec2 uTargetSize;
out vec2 vUv;
void main() {
    vec2 ndc = vec2(2.0 * aPixel.x / uTargetSize.x - 1.0, 1.0 - 2.0 * aPixel.y / uTargetSize.y);
    gl_Position = vec4(ndc + (63.0 / 64.0) * vec2(1.0, -1.0) / uTargetSize, 0.0, 1.0);
    vUv = aUv;
}
)GLSL";

inline const char* kOverlayFragment = R"GLSL(
#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv); }
)GLSL";

class FloorRenderer {
public:
    // Makes its context on `window` (the program's device keeps its own) and loads the sign, cabinet
    // and wheel of `modelsFolder` (the default machine's models/lumdrv/ folder). Textures are made at
    // the sizes of the program's textures for the same materials and overlays (the sizes its loading
    // chose), so that both draw the same texels.
    FloorRenderer(SDL_Window* window, int width, int height, const std::string& modelsFolder,
                  const gfx::Matrix& view, const gfx::Matrix& projection, const std::vector<FloorLight>& lights,
                  float ambientLevel, const std::array<const engine::ModelPart*, 3>& programParts,
                  const std::vector<Overlay>& overlays)
        : window_(window), width_(width), height_(height), ambient_(ambientLevel) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        context_ = SDL_GL_CreateContext(window);
        if (context_ == nullptr) throw std::runtime_error(std::string("floor context: ") + SDL_GetError());
        MakeCurrent();
        scene_ = Link(kSceneVertex, kSceneFragment);
        overlay_ = Link(kOverlayVertex, kOverlayFragment);

        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(2, renderbuffers_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
        // The depth format the program's set-up takes first where it is offered, as here.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);

        const unsigned char white[4] = {255, 255, 255, 255};
        white_ = MakeTexture(1, 1, white);
        const char* files[3] = {"sign/sign.x", "cabinet/lumdrv.x", "wheel/Wheel.x"};
        for (int m = 0; m < 3; ++m) LoadModel(modelsFolder, files[m], *programParts[m], models_[m]);
        for (const Overlay& overlay : overlays)
            overlayTextures_.push_back(
                ImageTexture(overlay.image, overlay.programTexture->Width(), overlay.programTexture->Height()));
        MakeOverlayBuffer(overlays);

        // The state every frame shares, set once.
        glUseProgram(scene_);
        const gfx::Matrix viewProjection = gfx::MatrixMultiply(view, projection);
        glUniformMatrix4fv(glGetUniformLocation(scene_, "uViewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
        glUniform2f(glGetUniformLocation(scene_, "uHalfPixel"), (63.0f / 64) / width, -(63.0f / 64) / height);
        glUniform1i(glGetUniformLocation(scene_, "uLightCount"), static_cast<GLint>(lights.size()));
        for (size_t i = 0; i < lights.size(); ++i) {
            const FloorLight& l = lights[i];
            const std::string index = "[" + std::to_string(i) + "]";
            const gfx::Vector3& p = l.positionOrDirection;
            glUniform4f(glGetUniformLocation(scene_, ("uLightPlaces" + index).c_str()), p.x, p.y, p.z,
                        l.directional ? 0.0f : 1.0f);
            glUniform3f(glGetUniformLocation(scene_, ("uLightColours" + index).c_str()), l.diffuse.r, l.diffuse.g,
                        l.diffuse.b);
            glUniform4f(glGetUniformLocation(scene_, ("uLightRanges" + index).c_str()), l.range, l.a0, l.a1, l.a2);
        }
        worldAt_ = glGetUniformLocation(scene_, "uWorld");
        normalAt_ = glGetUniformLocation(scene_, "uNormalMatrix");
        baseAt_ = glGetUniformLocation(scene_, "uBase");
        diffuseAt_ = glGetUniformLocation(scene_, "uDiffuse");
        glUseProgram(overlay_);
        glUniform2f(glGetUniformLocation(overlay_, "uTargetSize"), static_cast<float>(width), static_cast<float>(height));
        glFrontFace(GL_CW);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
        glClearColor(0, 0, 0, 0);
        if (glGetError() != GL_NO_ERROR) throw std::runtime_error("floor set-up failed");
    }

    ~FloorRenderer() { SDL_GL_DeleteContext(context_); }

    void Frame(const Worlds& worlds) {
        MakeCurrent();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(0, 0, width_, height_);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glUseProgram(scene_);
        DrawModel(models_[0], worlds.sign);
        DrawModel(models_[1], worlds.cabinet);
        DrawModel(models_[2], worlds.wheel);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(overlay_);
        glBindVertexArray(overlayArray_);
        for (size_t i = 0; i < overlayTextures_.size(); ++i) {
            glBindTexture(GL_TEXTURE_2D, overlayTextures_[i]);
            glDrawArrays(GL_TRIANGLE_STRIP, static_cast<GLint>(4 * i), 4);
        }
        int windowWidth = 0, windowHeight = 0;
        SDL_GL_GetDrawableSize(window_, &windowWidth, &windowHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(window_);
    }

    // The framebuffer's pixels, rows top to bottom, R G B A.
    std::vector<uint8_t> Read() {
        MakeCurrent();
        std::vector<uint8_t> bottomUp(static_cast<size_t>(width_) * height_ * 4), rows(bottomUp.size());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        const size_t row = static_cast<size_t>(width_) * 4;
        for (int y = 0; y < height_; ++y) std::copy_n(&bottomUp[(height_ - 1 - y) * row], row, &rows[y * row]);
        return rows;
    }

private:
    struct Subset {
        GLuint texture;
        float base[3], diffuse[4];
        GLsizei count;
        size_t firstIndex;
    };
    struct Model {
        GLuint vertexArray = 0;
        std::vector<Subset> subsets;
    };

    void MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

    static GLuint Compile(GLenum kind, const char* source) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetShaderInfoLog(shader, sizeof log, nullptr, log);
            throw std::runtime_error(std::string("floor shader: ") + log);
        }
        return shader;
    }

    static GLuint Link(const char* vertex, const char* fragment) {
        GLuint program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, vertex));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
        glLinkProgram(program);
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
        return program;
    }

    static GLuint MakeTexture(int width, int height, const void* rgba) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        return texture;
    }

    static GLuint ImageTexture(const std::string& path, int width, int height) {
        const gfx::Image decoded = gfx::DecodeImage(gfx::ReadFileBytes(path), path);
        const gfx::Image scaled =
            gfx::ScaleImagePoint(decoded, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
        return MakeTexture(scaled.width, scaled.height, scaled.rgba.data());
    }

    void LoadModel(const std::string& folder, const std::string& file, const engine::ModelPart& program, Model& model) {
        const std::string path = folder + file;
        const std::vector<uint8_t> bytes = gfx::ReadFileBytes(path);
        const gfx::xfile::XFileContents x = gfx::xfile::ReadXFile(bytes.data(), bytes.size(), path);
        const gfx::MeshData& mesh = x.mesh;
        // Triangles sorted by material, so that each subset is one run of indices.
        std::vector<uint32_t> indices;
        const size_t materials = x.materials.materials.size();
        const std::string partFolder = path.substr(0, path.rfind('/') + 1);
        for (size_t m = 0; m < materials; ++m) {
            Subset subset{};
            subset.firstIndex = indices.size();
            for (size_t face = 0; face < mesh.faceSubsets.size(); ++face)
                if (mesh.faceSubsets[face] == m)
                    indices.insert(indices.end(), &mesh.indices[face * 3], &mesh.indices[face * 3] + 3);
            subset.count = static_cast<GLsizei>(indices.size() - subset.firstIndex);
            const gfx::Material& material = x.materials.materials[m];
            // Scene loading gives each material an ambient colour equal to its diffuse one.
            for (int c = 0; c < 3; ++c) {
                const float diffuse = (&material.Diffuse.r)[c];
                subset.base[c] = (&material.Emissive.r)[c] + diffuse * ambient_;
                subset.diffuse[c] = diffuse;
            }
            subset.diffuse[3] = material.Diffuse.a;
            std::string name = x.materials.textureNames[m];
            name = name.substr(name.rfind('\\') + 1);
            const gfx::Texture* size = m < program.textures.size() ? program.textures[m].get() : nullptr;
            subset.texture = name.empty() || size == nullptr
                                 ? white_
                                 : ImageTexture(files::Resolve(partFolder + name), size->Width(), size->Height());
            model.subsets.push_back(subset);
        }
        glGenVertexArrays(1, &model.vertexArray);
        glBindVertexArray(model.vertexArray);
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(gfx::MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(gfx::MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(gfx::MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(gfx::MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(gfx::MeshVertex, uv)));
    }

    void MakeOverlayBuffer(const std::vector<Overlay>& overlays) {
        std::vector<float> vertices;
        for (const Overlay& overlay : overlays)
            for (const engine::ScreenVertex& v : *overlay.quad) vertices.insert(vertices.end(), {v.x, v.y, v.tu1, v.tv1});
        glGenVertexArrays(1, &overlayArray_);
        glBindVertexArray(overlayArray_);
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * 4), vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    }

    // The inverse of the 3 x 3 part of m, row by row.
    static std::array<float, 9> Inverse3(const gfx::Matrix& m) {
        const float a = m.m[0][0], b = m.m[0][1], c = m.m[0][2], d = m.m[1][0], e = m.m[1][1], f = m.m[1][2],
                    g = m.m[2][0], h = m.m[2][1], i = m.m[2][2];
        const float inv = 1 / (a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g));
        return {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv,
                (f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv,
                (d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv};
    }

    void DrawModel(const Model& model, const gfx::Matrix& world) {
        glUniformMatrix4fv(worldAt_, 1, GL_FALSE, &world.m[0][0]);
        const std::array<float, 9> normal = Inverse3(world);
        glUniformMatrix3fv(normalAt_, 1, GL_TRUE, normal.data());
        glBindVertexArray(model.vertexArray);
        for (const Subset& s : model.subsets) {
            if (s.count == 0) continue;
            glBindTexture(GL_TEXTURE_2D, s.texture);
            glUniform3fv(baseAt_, 1, s.base);
            glUniform4fv(diffuseAt_, 1, s.diffuse);
            glDrawElements(GL_TRIANGLES, s.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(s.firstIndex * 4));
        }
    }

    SDL_Window* window_;
    int width_, height_;
    float ambient_;
    SDL_GLContext context_ = nullptr;
    GLuint scene_ = 0, overlay_ = 0, framebuffer_ = 0, renderbuffers_[2] = {}, white_ = 0, overlayArray_ = 0;
    GLint worldAt_ = -1, normalAt_ = -1, baseAt_ = -1, diffuseAt_ = -1;
    std::array<Model, 3> models_;
    std::vector<GLuint> overlayTextures_;
};

}  // namespace floor_renderer
