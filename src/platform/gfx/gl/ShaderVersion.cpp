#include "platform/gfx/gl/GlContext.h"

namespace gfx::gl {

const char* ShaderVersionLines(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

}  // namespace gfx::gl
