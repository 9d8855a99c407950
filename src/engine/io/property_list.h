#pragma once

#include <string>

#include "engine/core/collections.h"
#include "platform/bytes.h"

namespace engine {

/// Reads an XML property list whose root is a dictionary. Scalars become `String`s, booleans "1"
/// and "0". Anything unreadable or malformed gives null and a log line.
Ref<Dictionary> readPropertyList(const std::string& path);
/// The same from memory; `name` is for the log.
Ref<Dictionary> parsePropertyList(ByteView xml, const std::string& name);

}  // namespace engine
