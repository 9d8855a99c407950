#include "util/codec/zip.h"

#include <zlib.h>

#include <algorithm>

namespace {

constexpr std::size_t trailerSize = 4;
constexpr std::size_t bestDeflateRatio = 1032;

}  // namespace

std::optional<Bytes> zip_compress(ByteView content) {
    if (content.size() > maxInflatedSize) return {};
    uLongf size = compressBound(content.size());
    Bytes output(size);
    if (compress2(output.data(), &size, content.data(), content.size(), Z_BEST_COMPRESSION)) {
        return {};
    }
    output.resize(size);
    for (std::size_t i = 0; i < trailerSize; ++i) {
        output.push_back(static_cast<std::uint8_t>(content.size() >> (8 * i)));
    }
    return output;
}

std::optional<Bytes> zip_uncompress(ByteView input) {
    if (input.size() <= trailerSize) return {};
    // Read unsigned, a negative length is one that is too large.
    std::size_t length = 0;
    const ByteView trailer = input.last(trailerSize);
    for (std::size_t i = 0; i < trailerSize; ++i) length |= std::size_t{trailer[i]} << (8 * i);
    return inflateUpTo(input.first(input.size() - trailerSize), length);
}

std::optional<Bytes> inflateUpTo(ByteView stream, std::size_t limit) {
    if (limit > maxInflatedSize) return {};
    // A few bytes cannot make us allocate much. The spare byte shows a stream that is too long.
    Bytes output(std::min(limit, stream.size() * bestDeflateRatio) + 1);
    uLongf size = output.size();
    if (uncompress(output.data(), &size, stream.data(), stream.size()) != Z_OK) return {};
    if (size > limit) return {};
    output.resize(size);
    return output;
}
