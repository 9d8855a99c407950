/*
 * Asks the GL driver for its strings, its extensions and the entry points of framebuffer objects,
 * which needs a current context.
 */
#include "engine/render/gl.h"

#include <EGL/egl.h>

namespace engine {
namespace {

template <class Function>
bool lookUp(Function& function, const char* name) {
    function = reinterpret_cast<Function>(eglGetProcAddress(name));
    return function != nullptr;
}

}  // namespace

std::string glString(GLenum name) {
    const GLubyte* const text = glGetString(name);
    // A `std::string` must not be built from a null pointer.
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool hasGLExtension(std::string_view name) {
    // The spaces on both sides make only whole names match: "GL_OES_framebuffer" is not found
    // within "GL_OES_framebuffer_object".
    return (' ' + glString(GL_EXTENSIONS) + ' ').find(' ' + std::string(name) + ' ') !=
           std::string::npos;
}

const FramebufferFunctions* framebufferFunctions() {
    static FramebufferFunctions functions;
    // Evaluated once, so the first call decides for the whole run. The chain ends at the first
    // function that is missing.
    static const bool areThere = hasGLExtension("GL_OES_framebuffer_object") &&
                                 lookUp(functions.generate, "glGenFramebuffersOES") &&
                                 lookUp(functions.destroy, "glDeleteFramebuffersOES") &&
                                 lookUp(functions.bind, "glBindFramebufferOES") &&
                                 lookUp(functions.attachTexture, "glFramebufferTexture2DOES") &&
                                 lookUp(functions.checkStatus, "glCheckFramebufferStatusOES");
    return areThere ? &functions : nullptr;
}

}  // namespace engine
