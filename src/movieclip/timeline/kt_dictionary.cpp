/*
 * Edits a property list held as a pugixml document, in which a dictionary's keys and values
 * alternate as sibling elements. The stack holds handles into that document, and getters and
 * setters work on its top entry. Each setter goes through `replacePair`, which drops the old pair
 * and returns a fresh value element to fill. Points and rectangles are stored as strings in
 * braces, which the static parsers of the class read back.
 */
#include "movieclip/timeline/kt_dictionary.h"

#include "engine/io/file_utils.h"
#include "platform/log.h"

namespace vostrel {
namespace {

// `%g` keeps six significant digits, so 1234567 is written as 1.23457e+06 and does not read back
// exactly.
std::string pointText(engine::PointF point) {
    return platform::format("{%g,%g}", point.x, point.y);
}

// Origin 1,2 with size 3,4 gives "{{1,2},{3,4}}", the form that `rectFromString` expects.
std::string rectText(engine::RectF rect) {
    return "{" + pointText(rect.origin) + "," + pointText({rect.size.width, rect.size.height}) +
           "}";
}

template <class T>
std::vector<std::string> writeAll(const std::vector<T>& values, std::string (*write)(T)) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const T& value : values) texts.push_back(write(value));
    return texts;
}

template <class T>
std::vector<T> parseAll(const std::vector<std::string>& texts,
                        bool (*parse)(std::string_view, T&)) {
    std::vector<T> values;
    for (const auto& text : texts) {
        // The parser writes straight into the new last element, so a failure has to discard the
        // whole list.
        if (!parse(text, values.emplace_back())) return {};
    }
    return values;
}

}  // namespace

// Builds an empty root at once, so that the stack has its first entry and setters have a place to
// write.
KT_Dictionary::KT_Dictionary() {
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    stack.emplace_back(plist.append_child("dict"));
}

bool KT_Dictionary::loadRootSubDictFromFile(const std::string& path) {
    // An unreadable file becomes an empty buffer, which pugixml rejects, so it takes the same path
    // as malformed XML.
    return loadRootSubDictFromBytes(engine::FileUtils::getFileData(path).value_or(Bytes()));
}

bool KT_Dictionary::loadRootSubDictFromBytes(ByteView xml) {
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        platform::log("%s", parsed.description());
        // pugixml keeps what it read before the error; the reset drops that partial tree.
        document.reset();
    }
    // Loading invalidates every older handle, so the stack starts anew. Without a plist or dict
    // element the root is a null node, on which lookups find nothing.
    stack = {PlistDict(document.child("plist").child("dict"))};
    return parsed;
}

bool KT_Dictionary::saveRootSubDictToFile(const std::string& path) const {
    return document.save_file(path.c_str(), "\t");
}

// Pushes only on success. Step out only after a true result, or the caller ends up one level too
// high.
bool KT_Dictionary::stepIntoSubDictWithKey(std::string_view key) {
    const auto subDict = getCurrent().getSubDict(key);
    if (subDict) stack.push_back(*subDict);
    return subDict.has_value();
}

void KT_Dictionary::stepOutOfSubDict() {
    if (stack.size() > 1) stack.pop_back();
}

// Counts `key` elements alone, in document order. The test gets the key's text; no match gives a
// null node and -1.
std::pair<pugi::xml_node, int> KT_Dictionary::findKeyIf(auto test) const {
    int index = 0;
    for (const auto key : getCurrent().getElement().children("key")) {
        if (test(key.child_value())) return {key, index};
        ++index;
    }
    return {{}, -1};
}

// Positions here count pairs, while `removeKey` counts `key` elements. The two agree as long as
// keys and values alternate.
std::string KT_Dictionary::getKey(unsigned index) const {
    const auto pairs = getCurrent().getPairs();
    return index < pairs.size() ? pairs[index].child_value() : "";
}

std::vector<std::string> KT_Dictionary::getAllKeys() const {
    std::vector<std::string> keys;
    for (const auto key : getCurrent().getPairs()) keys.emplace_back(key.child_value());
    return keys;
}

int KT_Dictionary::getIndexOfKey(std::string_view key) const {
    return findKeyIf([&](auto text) { return text == key; }).second;
}

// Takes the first match in document order, so the answer is the nearest key only in a sorted
// dictionary. Among "a1", "a3" and "a5", the key "a3" gives 2.
int KT_Dictionary::getIndexOfKeyWithClosestAlphaNumericalMatch(std::string_view key) const {
    return findKeyIf([&](auto text) { return alphaNumericallyLessThan(key, text) < 0; }).second;
}

void KT_Dictionary::removeKey(unsigned index) {
    // The test counts `index` down on each call, so 2 hits the third key. Past the end nothing
    // matches, and `removePair` gets a null node, which it ignores.
    removePair(findKeyIf([&](auto) { return index-- == 0; }).first);
}

void KT_Dictionary::removeAllKeys() {
    while (const auto key = getCurrent().getElement().child("key")) removePair(key);
}

void KT_Dictionary::removePair(pugi::xml_node key) {
    auto dict = key.parent();
    // The value goes first, because it can no longer be reached from a removed key.
    dict.remove_child(key.next_sibling());
    dict.remove_child(key);
}

bool KT_Dictionary::getBoolForKey(std::string_view key) const {
    // A boolean is told by the name of its element and not by its text. A missing key gives an
    // empty name, hence false.
    const std::string_view name = getCurrent().findValue(key, {"true", "1", "false", "0"}).name();
    return name == "true" || name == "1";
}

std::string KT_Dictionary::getStringForKey(std::string_view key) const {
    return std::string(getCurrent().getString(key));
}

engine::PointF KT_Dictionary::getVec2ForKey(std::string_view key) const {
    return engine::pointFromString(getCurrent().getString(key));
}

engine::RectF KT_Dictionary::getRectForKey(std::string_view key) const {
    engine::RectF rect;
    rectFromString(getCurrent().getString(key), rect);
    return rect;
}

std::vector<std::string> KT_Dictionary::getStringArrayForKey(std::string_view key) const {
    return getCurrent().getStringArray(key);
}

std::vector<engine::PointF> KT_Dictionary::getVec2ArrayForKey(std::string_view key) const {
    return parseAll(getStringArrayForKey(key), vec2FromString);
}

std::vector<engine::RectF> KT_Dictionary::getRectArrayForKey(std::string_view key) const {
    return parseAll(getStringArrayForKey(key), rectFromString);
}

pugi::xml_node KT_Dictionary::replacePair(const std::string& key, const char* valueName,
                                          bool sorted) {
    // Has to come before the search for a place: the old pair would compare equal and be taken for
    // the successor.
    removeKey(key);
    const auto follows = [&](auto text) { return alphaNumericallyLessThan(text, key) >= 0; };
    // Finds the first key that does not sort before the new one. With "item1" and "item3" present,
    // "item2" goes before "item3"; if all sort earlier, the pair is appended. The place is right
    // only if the existing keys are already in order.
    const auto next = sorted ? findKeyIf(follows).first : pugi::xml_node();
    auto dict = getCurrent().getElement();
    auto keyElement = next ? dict.insert_child_before("key", next) : dict.append_child("key");
    keyElement.text() = key.c_str();
    // The value must directly follow its key, since readers find it as the next sibling.
    return dict.insert_child_after(valueName, keyElement);
}

// The new dictionary is empty even if the key had one before, and the current dictionary stays the
// same. Step into it to fill it.
void KT_Dictionary::setSubDictForKey(const std::string& key, bool sorted) {
    replacePair(key, "dict", sorted);
}

void KT_Dictionary::setIntegerForKey(const std::string& key, int value, bool sorted) {
    replacePair(key, "integer", sorted).text() = value;
}

void KT_Dictionary::setFloatForKey(const std::string& key, float value, bool sorted) {
    replacePair(key, "real", sorted).text() = platform::format("%g", value).c_str();
}

void KT_Dictionary::setBoolForKey(const std::string& key, bool value, bool sorted) {
    replacePair(key, value ? "true" : "false", sorted);
}

void KT_Dictionary::setStringForKey(const std::string& key, const std::string& value, bool sorted) {
    replacePair(key, "string", sorted).text() = value.c_str();
}

void KT_Dictionary::setVec2ForKey(const std::string& key, engine::PointF value, bool sorted) {
    setStringForKey(key, pointText(value), sorted);
}

void KT_Dictionary::setRectForKey(const std::string& key, const engine::RectF& value, bool sorted) {
    setStringForKey(key, rectText(value), sorted);
}

void KT_Dictionary::setStringArrayForKey(const std::string& key,
                                         const std::vector<std::string>& values, bool sorted) {
    // The array element is created even for an empty list, so the key exists afterwards.
    auto array = replacePair(key, "array", sorted);
    for (const auto& value : values) array.append_child("string").text() = value.c_str();
}

void KT_Dictionary::setVec2ArrayForKey(const std::string& key,
                                       const std::vector<engine::PointF>& values, bool sorted) {
    setStringArrayForKey(key, writeAll(values, pointText), sorted);
}

void KT_Dictionary::setRectArrayForKey(const std::string& key,
                                       const std::vector<engine::RectF>& values, bool sorted) {
    setStringArrayForKey(key, writeAll(values, rectText), sorted);
}

}  // namespace vostrel
