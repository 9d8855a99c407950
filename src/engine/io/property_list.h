#pragma once

#include <optional>
#include <string>

#include "engine/core/collections.h"
#include "platform/bytes.h"

namespace engine {

/// Reads an XML property list whose root is a dictionary. Scalars become `String`s, booleans "1"
/// and "0". Anything unreadable or malformed gives null and a log line.
Ref<Dictionary> readPropertyList(const std::string& path);
/// The same from memory; `name` is for the log.
Ref<Dictionary> parsePropertyList(ByteView xml, const std::string& name);

/// The picture that a part of the list at `listPath` names: the asset "QXAssetID", or else the file
/// "textureFileName" beside the list.
std::optional<std::string> getNamedPicturePath(const Dictionary& part, const std::string& listPath);

}  // namespace engine
