#pragma once

#include "platform/bytes.h"

/// XORs the buffer with the key, repeated. Answers the position after the buffer's end.
std::uint8_t* strxor(std::span<std::uint8_t> buffer, ByteView key);

// For debugging, on standard output.

/// Sixteen bytes a line: the offset, the bytes, and those that are printable.
void hexdump(ByteView bytes);
/// One line of unpadded hexadecimal numbers.
void bp(ByteView bytes);
