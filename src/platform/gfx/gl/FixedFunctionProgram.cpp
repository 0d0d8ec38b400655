#include "platform/gfx/gl/FixedFunctionProgram.h"

#include <string>
#include <vector>

#include "platform/gfx/gl/GlCheck.h"

namespace gfx::gl {
namespace {

GLuint Compile(GLenum kind, const char* versionLines, const std::string& defines, const char* body) {
    GLuint shader = glCreateShader(kind);
    const char* sources[] = {versionLines, defines.c_str(), body};
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    ThrowDeviceError(std::string("The graphics device could not compile its shader: ") + log.data());
}

}  // namespace

FixedFunctionProgram::FixedFunctionProgram(const ProgramKey& key, const char* versionLines, int targetWidth,
                                           int targetHeight) {
    const std::string defines = ShaderDefines(key);
    GLuint vertex = Compile(GL_VERTEX_SHADER, versionLines, defines, kFixedFunctionVertexShader);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, versionLines, defines, kFixedFunctionFragmentShader);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        glDeleteProgram(program_);
        ThrowDeviceError(std::string("The graphics device could not link its shader: ") + log);
    }

    worldViewProjection = Location("uWorldViewProjection");
    worldView = Location("uWorldView");
    normalMatrix = Location("uNormalMatrix");
    ambient = Location("uAmbient");
    materialDiffuse = Location("uMaterial.diffuse");
    materialAmbient = Location("uMaterial.ambient");
    materialSpecular = Location("uMaterial.specular");
    materialEmissive = Location("uMaterial.emissive");
    materialPower = Location("uMaterial.power");
    for (int i = 0; i < kMaxActiveLights; ++i) {
        const std::string prefix = "uLights[" + std::to_string(i) + "].";
        auto at = [&](const char* field) { return Location((prefix + field).c_str()); };
        lights[i] = {at("diffuse"), at("specular"),    at("ambient"),      at("position"), at("direction"), at("range"),
                     at("falloff"), at("attenuation"), at("cosHalfTheta"), at("cosHalfPhi")};
    }
    glUseProgram(program_);
    glUniform1i(Location("uTexture0"), 0);
    glUniform1i(Location("uTexture1"), 1);
    glUniform1i(Location("uTexture2"), 2);
    glUniform2f(Location("uTargetSize"), static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    CheckGl("the shader set-up");
}

FixedFunctionProgram::~FixedFunctionProgram() { glDeleteProgram(program_); }

GLint FixedFunctionProgram::Location(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace gfx::gl
