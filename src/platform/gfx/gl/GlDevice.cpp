#include "platform/gfx/gl/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "platform/gfx/Matrix.h"
#include "platform/gfx/gl/DepthFormats.h"
#include "platform/gfx/gl/GlCheck.h"
#include "platform/gfx/gl/GlContext.h"
#include "platform/gfx/gl/GlMesh.h"
#include "platform/gfx/gl/GlTexture.h"
#include "platform/window/Window.h"

namespace gfx::gl {
namespace {

constexpr uint32_t kRenderStateCullMode = 22;
// Blend factors the game does not use, for completeness of the blend mapping.
enum : uint32_t { BLEND_DESTALPHA = 7, BLEND_INVDESTALPHA, BLEND_DESTCOLOR, BLEND_INVDESTCOLOR, BLEND_SRCALPHASAT };
enum CullMode : uint32_t { CULL_NONE = 1, CULL_CW = 2, CULL_CCW = 3 };
constexpr uint32_t kStageCount = 8;  // stages a caller may address; the ones beyond kTextureStages draw nothing
// The longest a frame of a hidden window waits when no event or timer comes sooner.
constexpr uint32_t kHiddenWaitMs = 250;

// Stores `value` in `stored` and tells whether that changed it.
template <typename T>
bool Update(T& stored, const T& value) {
    if (std::memcmp(&stored, &value, sizeof(T)) == 0) return false;
    stored = value;
    return true;
}

const float* Floats(const ColorValue& c) { return &c.r; }

void UniformColour(GLint location, Color argb) {
    glUniform4f(location, ((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                ((argb >> 24) & 0xFF) / 255.0f);
}

GLenum BlendFactor(uint32_t blend) {
    switch (blend) {
        case BLEND_ZERO: return GL_ZERO;
        case BLEND_ONE: return GL_ONE;
        case BLEND_SRCCOLOR: return GL_SRC_COLOR;
        case BLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
        case BLEND_SRCALPHA: return GL_SRC_ALPHA;
        case BLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
        case BLEND_DESTALPHA: return GL_DST_ALPHA;
        case BLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
        case BLEND_DESTCOLOR: return GL_DST_COLOR;
        case BLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
        case BLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
        default: return GL_ONE;
    }
}

// The OpenGL primitive and vertex count of a primitive type and count.
std::pair<GLenum, uint32_t> Primitives(PrimitiveType type, uint32_t count) {
    enum : uint32_t { POINTLIST = 1, LINELIST = 2, LINESTRIP = 3, TRIANGLEFAN = 6 };
    switch (static_cast<uint32_t>(type)) {
        case POINTLIST: return {GL_POINTS, count};
        case LINELIST: return {GL_LINES, count * 2};
        case LINESTRIP: return {GL_LINE_STRIP, count + 1};
        case PT_TRIANGLELIST: return {GL_TRIANGLES, count * 3};
        case PT_TRIANGLESTRIP: return {GL_TRIANGLE_STRIP, count + 2};
        case TRIANGLEFAN: return {GL_TRIANGLE_FAN, count + 2};
        default: ThrowDeviceError("The graphics device does not draw primitive type " + std::to_string(type));
    }
}

GLint MinFilter(uint32_t minFilter, uint32_t mipFilter) {
    const bool linear = minFilter >= TEXF_LINEAR;
    if (mipFilter == TEXF_NONE) return linear ? GL_LINEAR : GL_NEAREST;
    if (mipFilter == TEXF_POINT) return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

// The inverse of the 3x3 part, which turns normals into view space; zero when it has none.
void NormalMatrix(const Matrix& m, float out[9]) {
    const float a = m.m[0][0], b = m.m[0][1], c = m.m[0][2];
    const float d = m.m[1][0], e = m.m[1][1], f = m.m[1][2];
    const float g = m.m[2][0], h = m.m[2][1], i = m.m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    const float inv = det != 0 ? 1 / det : 0;
    const float result[9] = {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv,
                             (f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv,
                             (d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv};
    std::copy(result, result + 9, out);
}

Vector3 RotateNormalised(const Vector3& v, const Matrix& m) {
    Vector3 r{v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0], v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
              v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
    const float length = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    if (length == 0) return r;
    return {r.x / length, r.y / length, r.z / length};
}

}  // namespace

GlDevice::GlDevice(SDL_Window* window, const PresentParameters& params)
    : window_(window), life_(std::make_shared<bool>(true)), zEnable_(params.EnableAutoDepthStencil),
      cullMode_(CULL_CCW), world_(MatrixIdentity()), view_(MatrixIdentity()), projection_(MatrixIdentity()) {
    if (window_ == nullptr) ThrowDeviceError("The graphics device has no window to draw into");
    const GlContext context = CreateContext(window_);
    if (context.context == nullptr)
        ThrowDeviceError(std::string("The graphics device needs OpenGL 3.3 or OpenGL ES 3.0: ") + SDL_GetError());
    context_ = context.context;
    es_ = context.es;
    try {
        if (params.EnableAutoDepthStencil && !ContextAcceptsDepthFormat(params.AutoDepthStencilFormat))
            ThrowDeviceError("The graphics device could not be created: depth format " +
                             std::to_string(params.AutoDepthStencilFormat) + " is not available");
        int drawableWidth = 0, drawableHeight = 0;
        SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
        const int width = params.BackBufferWidth ? static_cast<int>(params.BackBufferWidth) : drawableWidth;
        const int height = params.BackBufferHeight ? static_cast<int>(params.BackBufferHeight) : drawableHeight;
        backBuffer_ = std::make_unique<BackBuffer>(width, height,
                                                   params.EnableAutoDepthStencil ? params.AutoDepthStencilFormat : 0,
                                                   static_cast<int>(params.MultiSampleType));

        SDL_GL_SetSwapInterval(1);
        PaceToWindowsScreen();

        glGenVertexArrays(1, &streamArray_);
        glGenBuffers(1, &streamBuffer_);
        glGenSamplers(kTextureStages, samplers_);
        for (int s = 0; s < kTextureStages; ++s) {
            stages_[s] = s == 0 ? StageState{TOP_MODULATE, TA_TEXTURE, TA_CURRENT, TOP_SELECTARG1, TA_TEXTURE, TA_CURRENT}
                                : StageState{TOP_DISABLE, TA_TEXTURE, TA_CURRENT, TOP_DISABLE, TA_TEXTURE, TA_CURRENT};
            glBindSampler(s, samplers_[s]);
            glSamplerParameteri(samplers_[s], GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glSamplerParameteri(samplers_[s], GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glSamplerParameteri(samplers_[s], GL_TEXTURE_WRAP_S, GL_REPEAT);
            glSamplerParameteri(samplers_[s], GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        CheckGl("the device set-up");
    } catch (...) {
        backBuffer_.reset();
        *life_ = false;
        SDL_GL_DeleteContext(context_);
        throw;
    }
}

GlDevice::~GlDevice() {
    SDL_GL_MakeCurrent(window_, context_);
    glDeleteVertexArrays(1, &streamArray_);
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteSamplers(kTextureStages, samplers_);
    programs_.clear();
    backBuffer_.reset();
    *life_ = false;
    SDL_GL_DeleteContext(context_);
}

void GlDevice::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_ && SDL_GL_MakeCurrent(window_, context_) != 0)
        ThrowDeviceError(std::string("The graphics device's context could not be made current: ") + SDL_GetError());
}

void GlDevice::Clear(uint32_t flags, Color color, float z, uint32_t stencil) {
    if (!Drawing()) return;
    MakeCurrent();
    backBuffer_->Bind();
    GLbitfield mask = 0;
    if (flags & CLEAR_TARGET) {
        glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                     ((color >> 24) & 0xFF) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & CLEAR_ZBUFFER) && backBuffer_->HasDepth()) {
        if (es_)
            glClearDepthf(z);
        else
            glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if ((flags & CLEAR_STENCIL) && backBuffer_->HasDepth()) {
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    CheckGl("clear");
}

// A scene needs no bracketing in OpenGL: drawing may happen at any time.
void GlDevice::BeginScene() {}

void GlDevice::PaceToWindowsScreen() {
    SDL_DisplayMode mode{};
    pacedDisplay_ = SDL_GetWindowDisplayIndex(window_);
    pacer_ = std::make_unique<PresentPacer>(
        pacedDisplay_ >= 0 && SDL_GetCurrentDisplayMode(pacedDisplay_, &mode) == 0 ? mode.refresh_rate : 0);
}
void GlDevice::EndScene() {}

void GlDevice::Present() {
    MakeCurrent();
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & SDL_WINDOW_SHOWN) shownOnce_ = true;
    hidden_ = shownOnce_ && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    if (hidden_) {
        window::WaitForEvents(kHiddenWaitMs);
        return;
    }
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    backBuffer_->BlitToWindow(width, height);
    SDL_GL_SwapWindow(window_);
    if (!pacing_) return;
    if (SDL_GetWindowDisplayIndex(window_) != pacedDisplay_) PaceToWindowsScreen();
    const auto delay = pacer_->DelayAfterPresent(PresentPacer::Clock::now());
    if (delay > PresentPacer::Clock::duration::zero()) std::this_thread::sleep_for(delay);
}

void GlDevice::SetTransform(TransformState state, const Matrix& matrix) {
    switch (state) {
        case TS_WORLD:
            if (Update(world_, matrix)) ++changes_.transforms;
            break;
        case TS_VIEW:
            if (Update(view_, matrix)) {
                ++changes_.transforms;
                ++changes_.lights;  // they are sent in view space
            }
            break;
        case TS_PROJECTION:
            if (Update(projection_, matrix)) ++changes_.transforms;
            break;
        default: break;  // texture and blending transforms are not used
    }
}

void GlDevice::SetRenderState(RenderState state, uint32_t value) {
    switch (static_cast<uint32_t>(state)) {
        case RS_ZENABLE: zEnable_ = value != 0; break;
        case RS_SRCBLEND: srcBlend_ = value; break;
        case RS_DESTBLEND: destBlend_ = value; break;
        case RS_ALPHABLENDENABLE: alphaBlend_ = value != 0; break;
        case RS_SPECULARENABLE: keyChanged_ |= Update(specularEnable_, value != 0); break;
        case RS_LIGHTING: keyChanged_ |= Update(lighting_, value != 0); break;
        case RS_AMBIENT:
            if (Update(ambient_, value)) ++changes_.ambient;
            break;
        case RS_MULTISAMPLEANTIALIAS: multisample_ = value != 0; break;
        case kRenderStateCullMode: cullMode_ = value; break;
        default: break;  // states without effect on this device's pictures
    }
}

void GlDevice::SetTextureStageState(uint32_t stage, TextureStageState type, uint32_t value) {
    if (stage >= kStageCount) ThrowDeviceError("The graphics device has no texture stage " + std::to_string(stage));
    if (stage >= kTextureStages) return;
    StageState& s = stages_[stage];
    switch (type) {
        case TSS_COLOROP: keyChanged_ |= Update(s.colorOp, value); break;
        case TSS_COLORARG1: keyChanged_ |= Update(s.colorArg1, value); break;
        case TSS_COLORARG2: keyChanged_ |= Update(s.colorArg2, value); break;
        case TSS_ALPHAOP: keyChanged_ |= Update(s.alphaOp, value); break;
        case TSS_ALPHAARG1: keyChanged_ |= Update(s.alphaArg1, value); break;
        case TSS_ALPHAARG2: keyChanged_ |= Update(s.alphaArg2, value); break;
        case TSS_MAGFILTER: s.magFilter = value; break;
        case TSS_MINFILTER: s.minFilter = value; break;
        case TSS_MIPFILTER: s.mipFilter = value; break;
        default: break;
    }
    if (type != TSS_MAGFILTER && type != TSS_MINFILTER && type != TSS_MIPFILTER) return;
    MakeCurrent();
    glSamplerParameteri(samplers_[stage], GL_TEXTURE_MAG_FILTER, s.magFilter >= TEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(samplers_[stage], GL_TEXTURE_MIN_FILTER, MinFilter(s.minFilter, s.mipFilter));
}

void GlDevice::SetTexture(uint32_t stage, Texture* texture) {
    if (stage >= kStageCount) ThrowDeviceError("The graphics device has no texture stage " + std::to_string(stage));
    if (stage >= kTextureStages) return;
    auto* glTexture = dynamic_cast<GlTexture*>(texture);
    if (texture != nullptr && glTexture == nullptr) ThrowDeviceError("The texture belongs to another device");
    const GLuint id = glTexture ? glTexture->Id() : 0;
    keyChanged_ |= (id != 0) != (textures_[stage] != 0);  // a stage without a texture reads white
    textures_[stage] = id;
    texturesOpaque_[stage] = glTexture == nullptr || glTexture->Opaque();
}

void GlDevice::SetMaterial(const Material& material) {
    if (Update(material_, material)) ++changes_.material;
}

void GlDevice::SetLight(uint32_t index, const Light& light) {
    const auto type = static_cast<uint32_t>(light.Type);
    if (type < 1 || type > 3) ThrowDeviceError("The graphics device does not know light type " + std::to_string(type));
    const auto known = lights_.find(index);
    if (known != lights_.end() && std::memcmp(&known->second, &light, sizeof light) == 0) return;
    lights_[index] = light;
    LightsChanged();
}

void GlDevice::LightEnable(uint32_t index, bool enable) {
    if (enable && !lights_.count(index)) {
        // A light switched on before it was set: white, shining along +z.
        Light light;
        light.Type = LightType::Directional;
        light.Diffuse = {1, 1, 1, 0};
        light.Direction = {0, 0, 1};
        lights_[index] = light;
    }
    const auto known = lightEnabled_.find(index);
    if (known != lightEnabled_.end() && known->second == enable) return;
    lightEnabled_[index] = enable;
    LightsChanged();
}

void GlDevice::LightsChanged() {
    activeLights_.clear();
    for (const auto& [index, enabled] : lightEnabled_)
        if (enabled && activeLights_.size() < static_cast<size_t>(kMaxActiveLights)) activeLights_.push_back(index);
    ++changes_.lights;
    keyChanged_ = true;  // the lights' number and types select the program
}

void GlDevice::SetVertexShader(uint32_t vertexFormat) { vertexFormat_ = vertexFormat; }

void GlDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) {
    if (vertices == nullptr || stride == 0) ThrowDeviceError("The graphics device was given no vertices to draw");
    const VertexLayout layout = LayoutOf(vertexFormat_);
    if (layout.position == VertexLayout::kNone)
        ThrowDeviceError("The graphics device cannot draw vertex format " + std::to_string(vertexFormat_));
    const auto [mode, count] = Primitives(type, primitiveCount);
    if (primitiveCount == 0 || !Drawing()) return;
    MakeCurrent();
    gl_.BindVertexArray(streamArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * stride, vertices, GL_STREAM_DRAW);
    SetStreamLayout(vertexFormat_, layout, stride);
    ApplyState(layout.pretransformed, layout.diffuse != VertexLayout::kNone, layout.specular != VertexLayout::kNone);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    CheckGl("a drawing");
}

void GlDevice::SetStreamLayout(uint32_t vertexFormat, const VertexLayout& layout, uint32_t stride) {
    if (vertexFormat == streamFormat_ && stride == streamStride_) return;
    streamFormat_ = vertexFormat;
    streamStride_ = stride;
    // Parts of the format that lie beyond the stride are not read; they take their defaults.
    auto attribute = [&](GLuint location, int offset, int bytes, GLint size, GLenum kind, GLboolean normalised) {
        if (offset != VertexLayout::kNone && static_cast<uint32_t>(offset + bytes) <= stride) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, kind, normalised, static_cast<GLsizei>(stride),
                                  reinterpret_cast<const void*>(static_cast<uintptr_t>(offset)));
        } else {
            glDisableVertexAttribArray(location);
        }
    };
    attribute(ATTRIB_POSITION, layout.position, layout.pretransformed ? 16 : 12, layout.pretransformed ? 4 : 3, GL_FLOAT,
              GL_FALSE);
    attribute(ATTRIB_NORMAL, layout.normal, 12, 3, GL_FLOAT, GL_FALSE);
    // Colours lie as bytes B, G, R, A; the shaders put them in order.
    attribute(ATTRIB_DIFFUSE, layout.diffuse, 4, 4, GL_UNSIGNED_BYTE, GL_TRUE);
    attribute(ATTRIB_SPECULAR, layout.specular, 4, 4, GL_UNSIGNED_BYTE, GL_TRUE);
    for (int set = 0; set < VertexLayout::kMaxTexCoordSets; ++set)
        attribute(ATTRIB_TEXCOORD0 + set, layout.texCoords[set], 8, 2, GL_FLOAT, GL_FALSE);
}

void GlDevice::DrawMeshTriangles(GLuint vertexArray, uint32_t firstIndex, uint32_t indexCount) {
    vertexFormat_ = FVF_MESH;  // drawing a mesh selects its vertex format, as on the original platform
    if (!Drawing()) return;
    MakeCurrent();
    gl_.BindVertexArray(vertexArray);
    ApplyState(false, false, false);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t)));
    CheckGl("a mesh drawing");
}

void GlDevice::ApplyState(bool pretransformed, bool diffuseArray, bool specularArray) {
    // Vertices without a colour are white, without a specular colour black: the attributes' current
    // values, which a draw that read the attribute from an array leaves undefined.
    auto colourDefault = [](GLuint attribute, bool fromArray, bool& set, float value) {
        if (fromArray) {
            set = false;
        } else if (!set) {
            glVertexAttrib4f(attribute, value, value, value, value);
            set = true;
        }
    };
    colourDefault(ATTRIB_DIFFUSE, diffuseArray, diffuseDefaultSet_, 1);
    colourDefault(ATTRIB_SPECULAR, specularArray, specularDefaultSet_, 0);
    FixedFunctionProgram& program = ProgramFor(pretransformed);
    const bool diffuseOne = programKey_.lighting ? material_.Diffuse.a >= 1 : !diffuseArray;
    ApplyRenderStates(AlphaIsOne(programKey_.stages, diffuseOne, texturesOpaque_));
    gl_.UseProgram(program.Id());
    if (!programKey_.pretransformed) SendTransforms(program);
    if (programKey_.lighting) SendLighting(program);
    for (int s = 0; s < kTextureStages; ++s)
        if (programKey_.stages[s].sampled) gl_.BindTexture(s, textures_[s]);
}

void GlDevice::ApplyRenderStates(bool alphaIsOne) {
    gl_.Enable(GL_DEPTH_TEST, zEnable_ && backBuffer_->HasDepth());
    // Blending that cannot change a pixel is left off: source alpha blending of pixels with alpha 1, and
    // the factors one and zero.
    const bool blendKeepsSource = (srcBlend_ == BLEND_SRCALPHA && destBlend_ == BLEND_INVSRCALPHA && alphaIsOne) ||
                                  (srcBlend_ == BLEND_ONE && destBlend_ == BLEND_ZERO);
    const bool blend = alphaBlend_ && !blendKeepsSource;
    gl_.Enable(GL_BLEND, blend);
    if (blend) gl_.BlendFunc(BlendFactor(srcBlend_), BlendFactor(destBlend_));
    // Faces are front faces when clockwise on screen; the cull mode names the winding to drop.
    const bool cull = cullMode_ == CULL_CW || cullMode_ == CULL_CCW;
    gl_.Enable(GL_CULL_FACE, cull);
    if (cull) gl_.CullFace(cullMode_ == CULL_CW ? GL_FRONT : GL_BACK);
    // OpenGL ES multisamples whenever the back buffer does.
    if (!es_) gl_.Enable(GL_MULTISAMPLE, multisample_);
}

ProgramKey GlDevice::CurrentKey(bool pretransformed) const {
    ProgramKey key;
    key.pretransformed = pretransformed;
    key.lighting = lighting_ && !pretransformed;
    bool lightsShine = false;  // an active light has a specular colour
    if (key.lighting)
        for (uint32_t index : activeLights_) {
            const Light& light = lights_.at(index);
            key.lightTypes[key.lightCount++] = static_cast<uint8_t>(light.Type);
            lightsShine |= light.Specular.r != 0 || light.Specular.g != 0 || light.Specular.b != 0;
        }
    // Lit vertices get no specular colour from lights without one: then there is nothing to add.
    key.specular = specularEnable_ && (!key.lighting || lightsShine);
    std::array<StageSettings, kTextureStages> settings;
    for (int s = 0; s < kTextureStages; ++s) {
        const StageState& st = stages_[s];
        settings[s] = {st.colorOp, st.colorArg1, st.colorArg2, st.alphaOp, st.alphaArg1, st.alphaArg2, textures_[s] != 0};
    }
    key.stages = StageKeys(settings);
    return key;
}

FixedFunctionProgram& GlDevice::ProgramFor(bool pretransformed) {
    if (program_ != nullptr && !keyChanged_ && programKey_.pretransformed == pretransformed) return *program_;
    programKey_ = CurrentKey(pretransformed);
    keyChanged_ = false;
    auto& slot = programs_[programKey_];
    if (!slot) {
        slot = std::make_unique<FixedFunctionProgram>(programKey_, ShaderVersionLines(es_), backBuffer_->Width(),
                                                      backBuffer_->Height());
        gl_.ForgetBindings();
    }
    program_ = slot.get();
    return *program_;
}

void GlDevice::SendTransforms(FixedFunctionProgram& p) {
    if (p.sent.transforms == changes_.transforms) return;
    if (derived_.transforms != changes_.transforms) {
        derived_.worldView = MatrixMultiply(world_, view_);
        derived_.worldViewProjection = MatrixMultiply(derived_.worldView, projection_);
        NormalMatrix(derived_.worldView, derived_.normal);
        derived_.transforms = changes_.transforms;
    }
    glUniformMatrix4fv(p.worldView, 1, GL_FALSE, &derived_.worldView.m[0][0]);
    glUniformMatrix4fv(p.worldViewProjection, 1, GL_FALSE, &derived_.worldViewProjection.m[0][0]);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_TRUE, derived_.normal);
    p.sent.transforms = changes_.transforms;
}

void GlDevice::SendLighting(FixedFunctionProgram& p) {
    if (p.sent.ambient != changes_.ambient) {
        UniformColour(p.ambient, ambient_);
        p.sent.ambient = changes_.ambient;
    }
    if (p.sent.material != changes_.material) {
        glUniform4fv(p.materialDiffuse, 1, Floats(material_.Diffuse));
        glUniform4fv(p.materialAmbient, 1, Floats(material_.Ambient));
        glUniform4fv(p.materialSpecular, 1, Floats(material_.Specular));
        glUniform4fv(p.materialEmissive, 1, Floats(material_.Emissive));
        glUniform1f(p.materialPower, material_.Power);
        p.sent.material = changes_.material;
    }
    if (p.sent.lights == changes_.lights) return;
    for (size_t i = 0; i < activeLights_.size(); ++i) {
        const Light& light = lights_.at(activeLights_[i]);
        const auto& at = p.lights[i];
        const Vector3 position = TransformCoord(light.Position, view_);
        const Vector3 direction = RotateNormalised(light.Direction, view_);
        glUniform4fv(at.diffuse, 1, Floats(light.Diffuse));
        glUniform4fv(at.specular, 1, Floats(light.Specular));
        glUniform4fv(at.ambient, 1, Floats(light.Ambient));
        glUniform3f(at.position, position.x, position.y, position.z);
        glUniform3f(at.direction, direction.x, direction.y, direction.z);
        glUniform1f(at.range, light.Range);
        glUniform1f(at.falloff, light.Falloff);
        glUniform3f(at.attenuation, light.Attenuation0, light.Attenuation1, light.Attenuation2);
        glUniform1f(at.cosHalfTheta, std::cos(light.Theta / 2));
        glUniform1f(at.cosHalfPhi, std::cos(light.Phi / 2));
    }
    p.sent.lights = changes_.lights;
}

std::shared_ptr<Texture> GlDevice::CreateTexture(const Image& image, int32_t mipLevels, Pool) {
    MakeCurrent();
    gl_.ForgetBindings();  // the new texture is bound where the cache does not see it
    return std::make_shared<GlTexture>(image, mipLevels, life_);
}

std::shared_ptr<Mesh> GlDevice::CreateMesh(const MeshData& data) {
    MakeCurrent();
    gl_.ForgetBindings();  // and so is the new mesh's vertex array
    return std::make_shared<GlMesh>(*this, data, life_);
}

Image GlDevice::ReadBackBuffer() {
    MakeCurrent();
    return backBuffer_->Read();
}

Image GlDevice::ReadPresentedWindow() {
    MakeCurrent();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    backBuffer_->BlitToWindow(width, height);
    Image image = ReadFramebuffer(0, width, height);
    backBuffer_->Bind();
    return image;
}

}  // namespace gfx::gl
