#pragma once
// In the browser the OpenGL functions are WebGL 2's, declared by the OpenGL ES 3.0 headers; no loader
// stands between. The few desktop names the renderer's code mentions are given here (their desktop
// paths never run in the browser).

#include <GLES3/gl3.h>

#define GL_DEPTH_COMPONENT32 0x81A7
#define GL_MULTISAMPLE 0x809D

inline void glClearDepth(double depth) { glClearDepthf(static_cast<GLfloat>(depth)); }
