#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"

namespace engine {

/// A picture in memory: RGBA bytes, top row first.
struct Image {
    int width = 0;
    int height = 0;
    Bytes pixels;
    bool hasAlpha = true;
    bool isPremultiplied = true;
    int bitsPerComponent = 8;

    /// Whether a picture of that size is worth the memory: files only claim their sizes.
    static bool isSaneSize(long long width, long long height);
};

/// Decodes a PNG or a JPEG, whichever the bytes are, and premultiplies it. Nothing for one that is
/// truncated, malformed, oversized or in another format; then `failure`, where given, says why.
std::optional<Image> decodeImage(ByteView file, std::string* failure = nullptr);

}  // namespace engine
