/*
 * Reads one dictionary element of a property list, whose keys and values are siblings. The typed
 * getters go through `findValue`, which matches both the key and the name of the value's element.
 * A failed search gives a null node, whose text is empty and which has no children, so the getters
 * need no checks of their own.
 */
#include "movieclip/timeline/plist_dict.h"

#include <algorithm>
#include <map>

#include "engine/core/geometry.h"
#include "engine/core/numbers.h"

namespace vostrel {

pugi::xml_node PlistDict::findKey(std::string_view key) const {
    for (const auto candidate : element.children("key")) {
        if (candidate.child_value() == key) return candidate;
    }
    return {};
}

pugi::xml_node PlistDict::findValue(std::string_view key,
                                    std::initializer_list<std::string_view> names) const {
    // Goes on past a pair whose value is of another kind. If "x" holds a string first and an
    // integer later, `getInteger` still finds the integer.
    for (auto candidate = findKey(key); candidate; candidate = candidate.next_sibling("key")) {
        const auto value = candidate.next_sibling();
        if (candidate.child_value() == key && std::ranges::count(names, value.name())) return value;
    }
    return {};
}

std::vector<pugi::xml_node> PlistDict::getPairs() const {
    std::vector<pugi::xml_node> pairs;
    // Goes by position: every second element counts as a key, whatever its name. A last key
    // without a value is included.
    for (auto first = element.first_child(); first; first = first.next_sibling().next_sibling()) {
        pairs.push_back(first);
    }
    return pairs;
}

std::vector<PlistDict::Entry> PlistDict::getEntries() const {
    std::map<std::string_view, std::optional<PlistDict>> subDicts;
    // `try_emplace` keeps the first dictionary of a repeated name, in line with `getSubDict`.
    for (const auto& [key, subDict] : getSubDicts()) subDicts.try_emplace(key, subDict);

    std::vector<Entry> entries;
    for (const auto key : getPairs()) {
        // Indexing the map gives an empty optional for a key without a dictionary. Entries that
        // share a name share that first dictionary.
        entries.push_back({key.child_value(), subDicts[key.child_value()]});
    }
    return entries;
}

std::vector<PlistDict::Entry> PlistDict::getSubDicts() const {
    std::vector<Entry> found;
    for (const auto value : element.children("dict")) {
        const auto key = value.previous_sibling();
        // The search starts from the values, so a dictionary that no key precedes is skipped.
        if (std::string_view(key.name()) != "key") continue;
        found.push_back({key.child_value(), PlistDict(value)});
    }
    return found;
}

std::optional<PlistDict> PlistDict::getSubDict(std::string_view key) const {
    const auto value = findValue(key, {"dict"});
    return value ? std::optional(PlistDict(value)) : std::nullopt;
}

int PlistDict::getInteger(std::string_view key) const {
    // A real is accepted too and loses its fraction.
    return integerFromString(findValue(key, {"integer", "real"}).child_value());
}

float PlistDict::getFloat(std::string_view key) const {
    const auto value = findValue(key, {"integer", "real"});
    return static_cast<float>(engine::numberFromString(value.child_value()));
}

std::string_view PlistDict::getString(std::string_view key) const {
    return findValue(key, {"string"}).child_value();
}

std::vector<std::string> PlistDict::getStringArray(std::string_view key) const {
    std::vector<std::string> texts;
    // Takes items of any element kind. An empty one adds an empty string, so positions are kept.
    for (const auto item : findValue(key, {"array"})) texts.emplace_back(item.child_value());
    return texts;
}

int integerFromString(std::string_view text) {
    // Cuts at the first character that is no blank, sign or digit: "12.9" becomes "12", and "1e3"
    // becomes "1". If there is none, `npos` keeps the whole text.
    const auto wholePart = text.substr(0, text.find_first_not_of(" \t\r\n+-0123456789"));
    return engine::saturate(engine::numberFromString(wholePart));
}

}  // namespace vostrel
