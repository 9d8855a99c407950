/*
 * Makes an off-screen EGL context for OpenGL ES 1 on Mesa's surfaceless platform, so that drawing
 * needs no window. The constructor goes from display to configuration, surface and context, then
 * makes them current; a failed check logs EGL's error code and aborts.
 */
#include "support/gl_context.h"

#include <EGL/eglext.h>

#include <cstdlib>

#include "platform/log.h"

namespace support {
namespace {

void require(bool succeeded, const char* step) {
    if (succeeded) return;
    platform::log("no GLES 1.1 context: %s failed with 0x%x", step, eglGetError());
    std::abort();
}

}  // namespace

GlContext::GlContext(int width, int height)
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    require(eglInitialize(display, nullptr, nullptr), "eglInitialize");

    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked too.
    require(eglChooseConfig(display, wanted, &config, 1, &found) && found, "eglChooseConfig");

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    // Without an attribute list the client version is 1, which matches EGL_OPENGL_ES_BIT above.
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    require(eglMakeCurrent(display, surface, surface, context), "eglMakeCurrent");
}

GlContext::~GlContext() {
    // EGL puts off destroying what is still current, so the thread lets go of both first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
}

}  // namespace support
