#pragma once

#include <optional>

#include "engine/texture/pixel_format.h"

namespace engine {

/// The largest level of a PVR file. Its alpha is not premultiplied.
struct PvrImage {
    TexturePixelFormat format;
    int width;
    int height;
    ByteView data;  ///< Within the file.
};

/// Reads version 2 of the format. Nothing for a file that is malformed or shorter than it claims.
std::optional<PvrImage> parsePvr(ByteView file);

}  // namespace engine
