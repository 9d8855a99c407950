#pragma once

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <string>

namespace engine {

/// `glGetString`; empty for a string that the driver does not give.
std::string glString(GLenum name);
bool hasGLExtension(std::string_view name);

/// Framebuffer objects are an extension of GLES 1.1, so their functions are looked up.
struct FramebufferFunctions {
    PFNGLGENFRAMEBUFFERSOESPROC generate;
    PFNGLDELETEFRAMEBUFFERSOESPROC destroy;
    PFNGLBINDFRAMEBUFFEROESPROC bind;
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC attachTexture;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkStatus;
};

/// Null on a driver without them.
const FramebufferFunctions* framebufferFunctions();

}  // namespace engine
