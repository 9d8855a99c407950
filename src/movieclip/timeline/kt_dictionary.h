#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "movieclip/timeline/plist_dict.h"
#include "platform/bytes.h"

namespace vostrel {

/// An XML property list, to read or to build. Keys are those of the current dictionary: the root,
/// until a step leads into one below it.
class KT_Dictionary {
public:
    KT_Dictionary();

    /// After a failure the dictionary reads as empty.
    bool loadRootSubDictFromFile(const std::string& path);
    bool loadRootSubDictFromBytes(ByteView xml);
    bool saveRootSubDictToFile(const std::string& path) const;

    /// Valid until the next load, or the removal of this dictionary.
    PlistDict getCurrent() const { return stack.back(); }
    bool stepIntoSubDictWithKey(std::string_view key);
    void stepOutOfSubDict();
    void stepBackToRootSubDict() { stack.resize(1); }

    int getNumKeys() const { return static_cast<int>(getCurrent().getPairs().size()); }
    /// Empty past the last key.
    std::string getKey(unsigned index) const;
    std::vector<std::string> getAllKeys() const;
    /// -1 for a missing key.
    int getIndexOfKey(std::string_view key) const;
    /// The first key that sorts after `key`; -1 when none does.
    int getIndexOfKeyWithClosestAlphaNumericalMatch(std::string_view key) const;
    void removeKey(unsigned index);
    void removeKey(std::string_view key) { removePair(getCurrent().findKey(key)); }
    void removeAllKeys();

    // A key that is missing, or holds another kind of value, gives zeros or nothing.
    int getIntegerForKey(std::string_view key) const { return getCurrent().getInteger(key); }
    float getFloatForKey(std::string_view key) const { return getCurrent().getFloat(key); }
    bool getBoolForKey(std::string_view key) const;
    std::string getStringForKey(std::string_view key) const;
    engine::PointF getVec2ForKey(std::string_view key) const;
    engine::RectF getRectForKey(std::string_view key) const;
    std::vector<std::string> getStringArrayForKey(std::string_view key) const;
    // One malformed item empties these.
    std::vector<engine::PointF> getVec2ArrayForKey(std::string_view key) const;
    std::vector<engine::RectF> getRectArrayForKey(std::string_view key) const;

    // Each replaces the key's pair. The new one comes last or, when `sorted`, at its place in the
    // order of `alphaNumericallyLessThan`.
    void setSubDictForKey(const std::string& key, bool sorted = false);
    void setIntegerForKey(const std::string& key, int value, bool sorted = false);
    void setFloatForKey(const std::string& key, float value, bool sorted = false);
    void setBoolForKey(const std::string& key, bool value, bool sorted = false);
    void setStringForKey(const std::string& key, const std::string& value, bool sorted = false);
    void setVec2ForKey(const std::string& key, engine::PointF value, bool sorted = false);
    void setRectForKey(const std::string& key, const engine::RectF& value, bool sorted = false);
    void setStringArrayForKey(const std::string& key, const std::vector<std::string>& values,
                              bool sorted = false);
    void setVec2ArrayForKey(const std::string& key, const std::vector<engine::PointF>& values,
                            bool sorted = false);
    void setRectArrayForKey(const std::string& key, const std::vector<engine::RectF>& values,
                            bool sorted = false);

    /// Drops white space wherever it stands.
    static std::string cleanStringWhiteSpace(std::string_view text);
    /// Appends the pieces, empty ones too.
    static void split(std::string_view text, std::string_view separator,
                      std::vector<std::string>& out);
    /// Appends the pieces between the first braces; true when they are the two of "{a,b}".
    static bool splitWithForm(std::string_view text, std::vector<std::string>& out);
    // A malformed text gives false and leaves the result alone.
    static bool vec2FromString(std::string_view text, engine::PointF& point);
    static bool rectFromString(std::string_view text, engine::RectF& rect);

private:
    /// The first `key` element whose text passes the test, and its position among them.
    std::pair<pugi::xml_node, int> findKeyIf(auto test) const;
    void removePair(pugi::xml_node key);
    /// Answers the new value element.
    pugi::xml_node replacePair(const std::string& key, const char* valueName, bool sorted);

    pugi::xml_document document;
    std::vector<PlistDict> stack;  ///< From the root to the current dictionary; never empty.
};

int ndigits(std::string_view text);
/// Negative when `a` sorts first, 0 for equal texts. Texts with digits come first, ordered by
/// those digits one by one; the letters, of either case, only settle ties.
int alphaNumericallyLessThan(std::string_view a, std::string_view b);

}  // namespace vostrel
