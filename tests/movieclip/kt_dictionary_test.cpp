/*
 * Feeds property list text to KT_Dictionary, from bytes or from a saved file, and looks values up
 * in whichever sub-dictionary the object currently stands in. That position carries over from call
 * to call, so the tests step in before reading nested pairs and return to the root before counting
 * its keys. The last two tests cover the key order and the rectangle parser, which need no
 * dictionary object.
 */
#include "movieclip/timeline/kt_dictionary.h"

#include <climits>

#include "support/files.h"
#include "support/matchers.h"

namespace {

using namespace vostrel;
using support::IsPoint;
using support::IsRect;
using testing::ElementsAre;
using testing::HasSubstr;

bool load(KT_Dictionary& dictionary, const std::string& pairs) {
    return dictionary.loadRootSubDictFromBytes(
        asBytes("<plist><dict>" + pairs + "</dict></plist>"));
}

// A key may occur several times, and a lookup takes the first pair whose value has the requested
// kind. "a" holds a string, a real and a dictionary, so each getter finds a different pair.
TEST(PropertyListDictionary, ReadsTheFirstValueOfTheKindAskedFor) {
    KT_Dictionary dictionary;
    ASSERT_TRUE(load(dictionary,
                     "<key>a</key><string>x &amp; y</string><key>a</key><real>12.7e1</real>"
                     "<key>a</key><dict><key>b</key><dict><key>c</key><true/></dict></dict>"
                     "<key>huge</key><integer>-99999999999</integer><key>odd</key>"));
    EXPECT_EQ(dictionary.getStringForKey("a"), "x & y");
    // The integer getter reads 12.7e1 up to the point, while the float getter applies the exponent
    // and gives 127.
    EXPECT_EQ(dictionary.getIntegerForKey("a"), 12);
    EXPECT_EQ(dictionary.getFloatForKey("a"), 127);
    EXPECT_EQ(dictionary.getIntegerForKey("huge"), INT_MIN);
    EXPECT_FALSE(dictionary.getBoolForKey("a"));
    // A key without a value still counts, so "odd" is the fifth key, and the index after it
    // answers with empty text.
    EXPECT_EQ(dictionary.getKey(4), "odd");
    EXPECT_EQ(dictionary.getKey(5), "");

    EXPECT_FALSE(dictionary.stepIntoSubDictWithKey("huge"));
    ASSERT_TRUE(dictionary.stepIntoSubDictWithKey("a") && dictionary.stepIntoSubDictWithKey("b"));
    EXPECT_TRUE(dictionary.getBoolForKey("c"));
    dictionary.stepBackToRootSubDict();
    dictionary.stepOutOfSubDict();
    EXPECT_EQ(dictionary.getNumKeys(), 5);
}

TEST(PropertyListDictionary, IsEmptyAfterAFailedLoad) {
    KT_Dictionary dictionary;
    dictionary.setSubDictForKey("inner");
    ASSERT_TRUE(dictionary.stepIntoSubDictWithKey("inner"));
    // The text breaks off inside a key. Neither the pair read before the break nor the earlier
    // "inner" survives.
    EXPECT_FALSE(load(dictionary, "<key>a</key><string>text</string><key>"));
    dictionary.stepBackToRootSubDict();
    EXPECT_EQ(dictionary.getNumKeys(), 0);
    EXPECT_EQ(dictionary.getStringForKey("a"), "");
}

TEST(PropertyListDictionary, ReadsBackWhatItSaved) {
    KT_Dictionary written;
    written.setStringForKey("int", "replaced");
    written.setFloatForKey("float", 1.23456789f);
    // Setting a key again drops its old pair and appends the new one, so "int" ends up behind
    // "float".
    written.setIntegerForKey("int", -5);
    written.setBoolForKey("bool", true);
    written.setSubDictForKey("shapes");
    written.stepIntoSubDictWithKey("shapes");
    written.setVec2ForKey("point", {1.5f, 2});
    written.setRectForKey("rect", {{1, 2}, {3, 4}});
    written.setVec2ArrayForKey("points", {{1, 2}, {3, 4}});
    written.setRectArrayForKey("rects", {{{5, 6}, {7, 8}}});
    written.setStringArrayForKey("mixed", {"{1,2}", "<3"});
    const std::string path = support::scratchFolder() + "saved.plist";
    ASSERT_TRUE(written.saveRootSubDictToFile(path));
    EXPECT_THAT(support::readFile(path),
                HasSubstr("<plist version=\"1.0\">\n\t<dict>\n\t\t<key>float</key>\n"
                          "\t\t<real>1.23457</real>\n"));

    KT_Dictionary read;
    ASSERT_TRUE(read.loadRootSubDictFromFile(path));
    EXPECT_THAT(read.getAllKeys(), ElementsAre("float", "int", "bool", "shapes"));
    EXPECT_EQ(read.getIntegerForKey("int"), -5);
    EXPECT_TRUE(read.getBoolForKey("bool"));
    ASSERT_TRUE(read.stepIntoSubDictWithKey("shapes"));
    EXPECT_THAT(read.getVec2ForKey("point"), IsPoint(1.5, 2));
    EXPECT_THAT(read.getRectForKey("rect"), IsRect(1, 2, 3, 4));
    EXPECT_THAT(read.getVec2ArrayForKey("points"), ElementsAre(IsPoint(1, 2), IsPoint(3, 4)));
    EXPECT_THAT(read.getRectArrayForKey("rects"), ElementsAre(IsRect(5, 6, 7, 8)));
    EXPECT_THAT(read.getStringArrayForKey("mixed"), ElementsAre("{1,2}", "<3"));
    // One string that is no point empties the whole result, although the first has the form of a
    // point.
    EXPECT_THAT(read.getVec2ArrayForKey("mixed"), ElementsAre());
}

TEST(PropertyListDictionary, SortsAndRemovesPairs) {
    KT_Dictionary dictionary;
    for (const char* key : {"b", "x9", "A", "y10", "x1", "c"}) {
        dictionary.setStringForKey(key, key, true);
    }
    EXPECT_THAT(dictionary.getAllKeys(), ElementsAre("x1", "y10", "x9", "A", "b", "c"));
    // An equal key is passed over: "a" equals "A" at 3, so the answer is "b" at 4. Nothing sorts
    // after "z".
    EXPECT_EQ(dictionary.getIndexOfKeyWithClosestAlphaNumericalMatch("a"), 4);
    EXPECT_EQ(dictionary.getIndexOfKeyWithClosestAlphaNumericalMatch("z"), -1);

    dictionary.removeKey(1);
    dictionary.removeKey(9);
    dictionary.removeKey("b");
    EXPECT_THAT(dictionary.getAllKeys(), ElementsAre("x1", "x9", "A", "c"));
    EXPECT_EQ(dictionary.getIndexOfKey("c"), 3);
    dictionary.removeAllKeys();
    EXPECT_EQ(dictionary.getNumKeys(), 0);
}

// Digits are compared as text, so "10" comes before "9", and a text without digits comes after one
// that has them. Letters decide between equal digits, ignoring case.
TEST(PropertyListDictionary, OrdersTextsByTheirDigitsBeforeTheirLetters) {
    const struct {
        const char *first, *second;
        int sign;
    } cases[] = {{"a10", "a9", -1}, {"a12", "a1", 1}, {"ABC", "abc", 0}, {"x1", "y", -1},
                 {"y", "x1", 1},    {"b2", "A2", 1},  {"a1b", "A1B", 0}, {"", "", 0}};
    for (const auto& [first, second, sign] : cases) {
        const int order = alphaNumericallyLessThan(first, second);
        EXPECT_EQ((order > 0) - (order < 0), sign) << first << " " << second;
    }
    EXPECT_EQ(ndigits("a1b22 3"), 4);
}

TEST(PropertyListDictionary, TakesOnlyWellFormedRectangles) {
    engine::RectF rect;
    EXPECT_TRUE(KT_Dictionary::rectFromString(" { {1 , 2} ,\n{3, 4 0} } ", rect));
    for (const char* text : {"", "{1,2,3,4}", "{{1,2},{3,4}", "{{1,2}{3,4}}", "{{1,},{3,4}}",
                             "{{1,2},{3,4,5}}", "{{{1,2},{3,4}}", "}}}{"}) {
        EXPECT_FALSE(KT_Dictionary::rectFromString(text, rect)) << text;
    }
    // Blanks are dropped even inside a number, so "4 0" became 40, and the refused texts left the
    // rectangle as it was.
    EXPECT_THAT(rect, IsRect(1, 2, 3, 40));
}

}  // namespace
