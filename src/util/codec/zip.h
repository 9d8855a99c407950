#pragma once

#include <optional>

#include "platform/bytes.h"

// The compressed form of stored files: a zlib stream, then the inflated length as a signed 32-bit
// little-endian integer.

inline constexpr std::size_t maxInflatedSize = std::size_t{256} << 20;

/// Nothing for content above `maxInflatedSize`, which could not be read back.
std::optional<Bytes> zip_compress(ByteView content);
/// Nothing for damaged input, or a stream that holds more than its trailer says.
std::optional<Bytes> zip_uncompress(ByteView input);

/// Inflates a bare zlib stream of at most `limit` bytes. A limit above `maxInflatedSize` fails.
std::optional<Bytes> inflateUpTo(ByteView stream, std::size_t limit);
