#pragma once

#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

/// Looks at one `dict` element of a property list, for as long as its document lives. A lookup
/// passes over a key whose value is of another kind than the one it asks for.
class PlistDict {
public:
    struct Entry;

    /// No element at all reads as an empty dictionary.
    explicit PlistDict(pugi::xml_node element = {}) : element(element) {}

    pugi::xml_node getElement() const { return element; }
    /// The first `key` element with this text.
    pugi::xml_node findKey(std::string_view key) const;
    /// The first value of the key whose element has one of these names.
    pugi::xml_node findValue(std::string_view key,
                             std::initializer_list<std::string_view> names) const;
    /// The first child of each pair of children, whatever it is.
    std::vector<pugi::xml_node> getPairs() const;
    /// The key of each pair, in one pass, with what `getSubDict` would answer for it.
    std::vector<Entry> getEntries() const;
    /// Each `dict` that follows a key, with that key, in document order, wherever pairs begin:
    /// what `getSubDict` answers for a key is the first of it here.
    std::vector<Entry> getSubDicts() const;

    std::optional<PlistDict> getSubDict(std::string_view key) const;
    // These answer 0 or nothing for a missing key.
    int getInteger(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string_view getString(std::string_view key) const;
    std::vector<std::string> getStringArray(std::string_view key) const;

private:
    pugi::xml_node element;
};

struct PlistDict::Entry {
    std::string_view key;
    std::optional<PlistDict> subDict;
};

/// The whole number that a text starts with, or the nearest that an int holds; else 0.
int integerFromString(std::string_view text);

}  // namespace vostrel
