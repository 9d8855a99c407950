/*
 * Turns XML property lists into trees of dictionaries, arrays and strings. The readers call each
 * other recursively, and a null from any level travels up and discards the whole tree, so a caller
 * gets a complete list or none. Failures are logged with the list's name.
 */
#include "engine/io/property_list.h"

#include <pugixml.hpp>

#include "engine/io/file_utils.h"
#include "platform/log.h"

namespace engine {
namespace {

// Bounds the recursion, and so the stack that nested input can use. The root counts as 0 and its
// values as 1, so a value at 64 is read and one at 65 makes the list malformed.
constexpr int maxDepth = 64;

// Each of these answers null for a malformed element.
Ref<Object> readValue(pugi::xml_node element, int depth);

Ref<Dictionary> readDictionary(pugi::xml_node element, int depth) {
    auto dictionary = make<Dictionary>();
    // Keys and values alternate as siblings, hence the step of two. A last key without a value
    // yields a null node, which readValue refuses.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") return nullptr;
        auto value = readValue(key.next_sibling(), depth + 1);
        if (!value) return nullptr;
        dictionary->set(key.child_value(), std::move(value));
    }
    return dictionary;
}

Ref<Array> readArray(pugi::xml_node element, int depth) {
    auto array = make<Array>();
    for (const auto child : element.children()) {
        const auto value = readValue(child, depth + 1);
        if (!value) return nullptr;
        array->add(value);
    }
    return array;
}

Ref<Object> readValue(pugi::xml_node element, int depth) {
    if (element.type() != pugi::node_element || depth > maxDepth) return nullptr;
    const std::string_view kind = element.name();
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    if (kind == "true") return make<String>("1");
    if (kind == "false") return make<String>("0");
    // Two keys in a row mean a missing value; without this check the second key's text would be
    // taken as the first one's value.
    if (kind == "key") return nullptr;
    // Any other element keeps its text unconverted, so the integer 12 becomes "12".
    return make<String>(element.child_value());
}

}  // namespace

Ref<Dictionary> readPropertyList(const std::string& path) {
    if (const auto xml = FileUtils::getFileData(path)) return parsePropertyList(*xml, path);
    platform::log("property list '%s' cannot be read", path.c_str());
    return nullptr;
}

Ref<Dictionary> parsePropertyList(ByteView xml, const std::string& name) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    const auto root = document.child("plist").child("dict");
    // A failed parse may leave a partial tree with a usable root, so the result is tested too.
    auto dictionary = parsed && root ? readDictionary(root, 0) : nullptr;
    if (!dictionary) {
        platform::log("property list '%s' is malformed: %s", name.c_str(),
                      parsed ? "not a dictionary of keys and values" : parsed.description());
    }
    return dictionary;
}

std::optional<std::string> getNamedPicturePath(const Dictionary& part,
                                               const std::string& listPath) {
    // The asset id wins when both entries are present, and empty text counts as absent.
    if (const auto asset = part.getText("QXAssetID"); !asset.empty()) {
        return FileUtils::getAssetFileFullPath(std::string(asset), "asset");
    }
    if (const auto file = part.getText("textureFileName"); !file.empty()) {
        return FileUtils::pathBeside(listPath, file);
    }
    return {};
}

}  // namespace engine
