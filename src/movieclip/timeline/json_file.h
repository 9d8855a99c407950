#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace vostrel {

using JsonValue = rapidjson::Value;

/// The values of a JSON text. Numbers are 32-bit ints or floats, and the bare word NaN is 0.
class JsonFile {
public:
    /// A malformed text is reported on standard output, and leaves no root.
    explicit JsonFile(ByteView json);

    const JsonValue* getRoot() const { return isParsed ? &document : nullptr; }

private:
    std::string text;  ///< The document's strings point into it.
    rapidjson::Document document;
    bool isParsed = false;
};

inline std::string_view textOf(const JsonValue& string) {
    return {string.GetString(), string.GetStringLength()};
}

/// The first member of that name. Null when there is none, or `object` is null or no object.
inline const JsonValue* json_object_getValueByName(const JsonValue* object, std::string_view name) {
    if (!object || !object->IsObject()) return nullptr;
    for (const auto& member : object->GetObject()) {
        if (textOf(member.name) == name) return &member.value;
    }
    return nullptr;
}

/// 0 unless that member is a number.
float json_object_getNumberByName(const JsonValue* object, std::string_view name);
/// Null unless that member is a string.
const char* json_object_getStringByName(const JsonValue* object, std::string_view name);

}  // namespace vostrel
