#pragma once

#include <EGL/egl.h>

namespace support {

/// A real GLES 1.1 context over an off-screen surface, current on the thread that made it.
class GlContext {
public:
    GlContext(int width, int height);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

private:
    EGLDisplay display;
    EGLSurface surface;
    EGLContext context;
};

}  // namespace support
