/*
 * Builds small timelines as field lists, encodes them as JSON or as a property list, and checks
 * the infos that the readers put into a library. Tests with the EveryEncoding fixture run once per
 * encoding and state what the three have in common. The plain tests after them state where they
 * differ: in defaults, in required keys and in how odd entries are treated. The last ones go down
 * to the JSON parser, its numbers, its error report and its lookups.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/io/property_list.h"
#include "engine/render/view.h"
#include "movieclip/timeline/json_reader.h"
#include "movieclip/timeline/xml_reader.h"
#include "support/assets.h"
#include "support/matchers.h"
#include "support/timelines.h"

namespace {

using namespace vostrel;
using namespace support::timelines;
using support::IsPoint;
using support::IsRect;
using testing::ElementsAre;

enum Encoding { Json, Xml, EngineDictionary };

// Holds one library and reads files into it, so several reads on the same object add up. As a base
// of EveryEncoding it gives each test a fresh library.
struct Library {
    Library() { support::resolveNamesInPackage(); }

    bool readJson(std::string_view text) {
        return QXMovieclipInitFromJson(lib).acceptBytes(asBytes(text));
    }

    // Both property list encodings start from the same text. Xml hands the bytes to the reader,
    // while EngineDictionary has the engine parse them first and passes on the finished
    // dictionary.
    bool read(Encoding encoding, const Fields& root) {
        if (encoding == Json) return readJson(toJson(root));
        const std::string xml = toPlist(root);
        QXMovieclipInitFromXml reader(lib);
        if (encoding == Xml) return reader.acceptBytes(asBytes(xml));
        return reader.acceptOneFileDict(engine::parsePropertyList(asBytes(xml), "timeline"));
    }

    // Looks into the first key frame of the first layer. The reference cast throws when the
    // element has another class, so a call alone already checks the kind, and at() throws when the
    // layer, key frame or element does not exist.
    template <class Info = QXMovieClipElementInfo>
    const Info& elementOf(const std::string& name, int index = 0) {
        const auto& keyFrame = lib.getOneSymbolInfo(name)->layers.at(0)->getKeyFrames().at(0);
        return dynamic_cast<const Info&>(*keyFrame->elements.at(index));
    }

    QXMovieClipInfoLib lib{true};
};

// Returns a copy of the common base part, because the element itself goes away with the local
// library.
QXMovieClipElementInfo readElement(Encoding encoding, const Fields& element) {
    Library library;
    EXPECT_TRUE(library.read(encoding, timeline({{"s", still({element})}})));
    return library.elementOf("s");
}

const Fields matrix = {{"matrix_a", 7}, {"matrix_b", 2},  {"matrix_c", 3},
                       {"matrix_d", 8}, {"matrix_tx", 5}, {"matrix_ty", 6.5}};

struct EveryEncoding : testing::TestWithParam<Encoding>, Library {};
INSTANTIATE_TEST_SUITE_P(Timeline, EveryEncoding, testing::Values(Json, Xml, EngineDictionary));

TEST_P(EveryEncoding, ConvertsThePlacementToPoints) {
    // The content scale of 4 differs from the file's own rate of 2, so the results show which of
    // them divides a value.
    engine::View::instance().setContentScale(4);
    const Fields placed = with(matrix, {{"instanceName", "hero"},
                                        {"depth", 3},
                                        {"position", "{10, -20}"},
                                        {"rect", "{{4,8},{40,80}}"},
                                        {"transformationPoint", "{2,4}"},
                                        {"scaleValue", "{1.5,2}"},
                                        {"rotation", 90},
                                        {"skewValue", "{1,2}"},
                                        {"transformValue", "{6,7}"},
                                        {"alpha", 50}});
    ASSERT_TRUE(read(GetParam(), timeline({{"s", still({element(1, "inner", placed)})}}, 2)));

    const auto& info = elementOf("s");
    // Names are numbered in the order they are met, and the symbol "s" came before "inner".
    EXPECT_EQ(info.libId, 360002);
    EXPECT_EQ(info.instanceId, 370001);
    // The sign of the depth is turned round, as is that of the second skew value below.
    EXPECT_EQ(info.depth, -3);
    EXPECT_THAT(info.position, IsPoint(5, -10));
    // The rectangle is divided by the content scale, 40 / 4 = 10, whereas the position above uses
    // the file's rate, 10 / 2 = 5. The transform value and the matrix stay as written.
    EXPECT_THAT(info.rect, IsRect(1, 2, 10, 20));
    EXPECT_THAT(info.transformationPoint, IsPoint(1, 2));
    EXPECT_THAT(info.transformValue, IsPoint(6, 7));
    EXPECT_THAT((std::array{info.scaleX, info.scaleY, info.rotation, info.skewX, info.skewY}),
                ElementsAre(1.5, 2, 90, 1, -2));
    const auto [a, b, c, d, tx, ty] = info.matrix;
    EXPECT_THAT((std::array{a, b, c, d, tx, ty}), ElementsAre(7, 2, 3, 8, 5, 6.5));
    EXPECT_EQ(info.alpha, 0.5f);
    // The rate is static and shared by all libraries, so a reader has to reset it to 0 after a
    // read for the next file to start clean.
    EXPECT_EQ(QXMovieClipInfoLib::processingPointPixRate, 0);
}

TEST_P(EveryEncoding, GivesEachKindItsClassAndKeys) {
    // Colour parts wrap to a byte: 258 becomes 2 and -1 becomes 255.
    const Fields style = {{"textRed", 258},      {"textGrain", 3},   {"textBlue", -1},
                          {"alignmentType", 31}, {"fontSize", 12.5}, {"isScaleFnt", 3}};
    std::vector<Fields> elements;
    for (int type = 0; type <= 12; ++type) {
        // The particle type is left out to show that it falls back to 0.
        elements.push_back(without(element(type, "item", style), "particleType"));
    }
    ASSERT_TRUE(read(GetParam(), timeline({{"s", still(elements)}}, 2)));

    for (int type = 0; type <= 12; ++type) {
        // Type 12 is read as type 0; the others keep their number.
        EXPECT_EQ(static_cast<int>(elementOf("s", type).type), type % 12);
        EXPECT_EQ(elementOf("s", type).instanceId, -1);
    }
    for (const int type : {1, 5, 6, 7, 8}) {
        EXPECT_NO_THROW(elementOf<QXMovieClipSymbolElementInfo>("s", type));
    }
    EXPECT_NO_THROW(elementOf<QXMovieClipShapeElementInfo>("s", 3));
    EXPECT_EQ(elementOf<QXMovieClipBitmapElementInfo>("s", 2).sourceName, "item");
    EXPECT_EQ(elementOf<QXMovieClipInputTextElementInfo>("s", 10).textOriginContext, "item");
    for (const int type : {4, 9, 10}) {
        const auto& text = elementOf<QXMovieClipTextElementInfo>("s", type);
        EXPECT_EQ(std::tie(text.fontName, text.fontSize, text.alignmentType, text.textColor),
                  std::tuple("Sans", 12.5f, 31, engine::ColorRGB8{2, 3, 255}));
    }
    const auto& number = elementOf<QXMovieClipNumberTextElementInfo>("s", 9);
    // The scale is divided by the file's rate, 3 / 2 = 1.5, while the font size of 12.5 above is
    // not.
    EXPECT_EQ(std::tie(number.fntFile, number.isScaleFnt), std::tuple("asset/fnt/item", 1.5f));
    const auto& particle = elementOf<QXMovieClipParticleElementInfo>("s", 11);
    EXPECT_EQ(std::tie(particle.particle, particle.particleType), std::tuple("item", 0));
}

// As soon as either skew value is not zero, the scale comes from matrix_a and matrix_d, here 7 and
// 8. Without skew, the scale value of the element itself counts.
TEST_P(EveryEncoding, TakesTheScaleOfASkewedElementFromItsMatrix) {
    const auto scaleOf = [](const Fields& changes) {
        const auto info = readElement(GetParam(), element(1, "a", with(matrix, changes)));
        return engine::PointF{info.scaleX, info.scaleY};
    };
    EXPECT_THAT(scaleOf({{"skewValue", "{10,0}"}}), IsPoint(7, 8));
    EXPECT_THAT(scaleOf({{"skewValue", "{0,10}"}}), IsPoint(7, 8));
    EXPECT_THAT(scaleOf({{"skewValue", "{0,0}"}}), IsPoint(1, 1));
}

TEST_P(EveryEncoding, ReadsNumberedEntriesInOrderWhateverTheCountClaims) {
    Fields layers;
    for (const char* name : {"10", "2", "0", "01", "-0", "-1", "3x", "", "99999999999"}) {
        // The frame count records the entry's place in the file, so the results below tell which
        // entries were taken and in what order.
        layers.emplace_back(name, layer(static_cast<int>(layers.size()), {}));
    }
    const auto counting = [&](int count) {
        return with(symbol(9, {}, 24), {{"layerCount", count}, {"layerDict", layers}});
    };
    ASSERT_TRUE(read(
        GetParam(),
        timeline({{"all", counting(INT_MAX)}, {"ten", counting(10)}, {"none", counting(-1)}})));

    const auto placesInFile = [&](const std::string& name) {
        std::vector<int> places;
        for (const auto& layer : lib.getOneSymbolInfo(name)->layers) {
            places.push_back(layer->frameCount);
        }
        return places;
    };
    // Places 2, 1 and 0 are the keys "0", "2" and "10", sorted as numbers with the gaps skipped.
    // Keys with a leading zero, a sign, a letter, no digit or a value beyond int are no entries.
    EXPECT_THAT(placesInFile("all"), ElementsAre(2, 1, 0));
    // The count is an upper limit for the number, so with ten layers the key "10" falls outside.
    EXPECT_THAT(placesInFile("ten"), ElementsAre(2, 1));
    EXPECT_THAT(placesInFile("none"), ElementsAre());
    EXPECT_EQ(lib.getOneSymbolInfo("all")->frameCount, 9);
    EXPECT_EQ(lib.getOneSymbolInfo("all")->frameRate, 24);
}

TEST_P(EveryEncoding, FindsTheLastKeyFrameThatHasStarted) {
    // The starts are deliberately out of order: 3, 9, 6, 20. The search goes by place in the list,
    // so frame 9 gets the key frame that starts at 6, the last one listed that has already begun.
    const auto keyFrames = {keyFrame(3, {}, 8), keyFrame(9, {}), keyFrame(6, {}),
                            without(keyFrame(20, {}, 5), "motionEndFrameIndex")};
    ASSERT_TRUE(read(GetParam(), timeline({{"s", symbol(1, {layer(INT_MAX, keyFrames)})}})));

    const auto& found = *lib.getOneSymbolInfo("s")->layers.at(0);
    const std::pair<int, int> cases[] = {{INT_MIN, -1}, {2, -1}, {3, 3},   {5, 3},
                                         {6, 6},        {9, 6},  {20, 20}, {INT_MAX - 1, 20},
                                         {INT_MAX, -1}};
    for (const auto& [frame, start] : cases) {
        const auto* const keyFrame = found.getKeyFrameInfoByFrameIndex(frame);
        EXPECT_EQ(keyFrame ? keyFrame->startFrame : -1, start) << frame;
    }
    EXPECT_EQ(found.getKeyFrames().front()->motionEndFrameIndex, 8);
    EXPECT_EQ(found.getKeyFrames().back()->motionEndFrameIndex, -1);
}

TEST_P(EveryEncoding, KeepsTheFirstInfoOfASymbol) {
    ASSERT_TRUE(read(GetParam(), timeline({{"a", symbol(1, {})}})));
    // The second file adds "b" but leaves "a" with the frame count of the first.
    ASSERT_TRUE(read(GetParam(), timeline({{"a", symbol(2, {})}, {"b", symbol(3, {})}})));
    EXPECT_EQ(lib.getOneSymbolInfo("a")->frameCount, 1);
    EXPECT_EQ(lib.getOneSymbolInfo("b")->frameCount, 3);
}

TEST(Timeline, EachEncodingHasItsOwnDefaults) {
    const Fields skewed = element(1, "a", {{"skewValue", "{10,0}"}, {"matrix_d", 0}});
    const Fields tinted = element(1, "a", {{"alpha", 55.5}, {"color_r", 50}, {"color_a", 25}});
    const struct {
        // With a skew and matrix_d 0, JSON gives the scale 1 while the property lists keep 0. They
        // also cut the alpha 55.5 to 55 before dividing by 100. The Xml reader passes over the
        // colour; the other two take missing parts as 0 once some part is given.
        Encoding encoding;
        float skewedScale, alpha;
        engine::ColorRGBAF color;
    } cases[] = {{Json, 1, 0.555f, {0.5f, 0, 0, 0.25f}},
                 {Xml, 0, 0.55f, engine::whiteRGBAF},
                 {EngineDictionary, 0, 0.55f, {0.5f, 0, 0, 0.25f}}};
    for (const auto& [encoding, skewedScale, alpha, color] : cases) {
        SCOPED_TRACE(encoding);
        const auto plain = readElement(encoding, skewed);
        EXPECT_EQ(plain.scaleY, skewedScale);
        EXPECT_EQ(plain.alpha, 1);
        EXPECT_EQ(plain.colorMultiplier, engine::whiteRGBAF);
        EXPECT_FLOAT_EQ(readElement(encoding, tinted).alpha, alpha);
        EXPECT_EQ(readElement(encoding, tinted).colorMultiplier, color);
        // Text in place of a number counts as fully opaque in JSON and as 0 in a property list.
        EXPECT_EQ(readElement(encoding, element(1, "a", {{"alpha", "opaque"}})).alpha,
                  encoding == Json ? 1 : 0);
    }
}

TEST(Timeline, OnlyJsonFailsForARequiredKeyAndThenAddsNothing) {
    std::vector<Fields> symbols = {
        without(still({}), "layerDict"), symbol(1, {without(layer(1, {{}}), "keyFrameDict")}),
        symbol(1, {layer(1, {without(keyFrame(0, {{}}), "elementDict")})}),
        still({element(1, "a", {{"libName", 5}})})};
    // Each pair is an element type and a key that the JSON reader insists on for it; the position,
    // scale, rotation, matrix and library name are tried on type 1.
    const std::pair<int, const char*> required[] = {
        {1, "libName"},   {1, "position"},           {1, "scaleValue"}, {1, "rotation"},
        {1, "matrix_ty"}, {2, "sourceName"},         {4, "fontName"},   {9, "fontSize"},
        {9, "fnt"},       {10, "textOriginContext"}, {11, "particle"}};
    for (const auto& [type, key] : required) {
        symbols.push_back(still({without(element(type, "a", matrix), key)}));
    }
    std::vector<Fields> files = {without(timeline({}), "fileInfo"),
                                 without(timeline({}), "libItemDict")};
    // The good symbol precedes the bad one, so its absence afterwards proves that a failed read
    // adds no symbols, even those already read.
    for (const auto& bad : symbols) files.push_back(timeline({{"good", still({})}, {"bad", bad}}));

    for (const auto& file : files) {
        SCOPED_TRACE(toJson(file));
        Library library;
        EXPECT_FALSE(library.read(Json, file));
        EXPECT_FALSE(library.lib.isSymbolInfoExist("good"));
        // The rate must be reset on the failing path too, or the next file would be scaled by it.
        EXPECT_EQ(QXMovieClipInfoLib::processingPointPixRate, 0);
        EXPECT_TRUE(Library().read(Xml, file));
        EXPECT_TRUE(Library().read(EngineDictionary, file));
    }
}

// A failed read adds no symbols, but names may already have received their numbers. The font file
// is checked after the naming and the font name before it, so only the first case leaves both
// names behind.
TEST(Timeline, AJsonNumberTextThatLacksItsFontHasNamedItsItemsBeforeItFails) {
    const struct {
        const char* missing;
        bool isNamed;
    } cases[] = {{"fnt", true}, {"fontName", false}};
    for (const auto& [missing, isNamed] : cases) {
        SCOPED_TRACE(missing);
        const Fields digits = without(element(9, "digits", {{"instanceName", "score"}}), missing);
        Library library;
        EXPECT_FALSE(library.read(Json, timeline({{"s", still({digits})}})));
        int id = 0;
        EXPECT_EQ(library.lib.getLibNameStringToInt()->getInt("digits", id), isNamed);
        EXPECT_EQ(library.lib.getInstanceNameStringToInt()->getInt("score", id), isNamed);
    }
}

TEST(Timeline, SomethingUnpairedInAPropertyListHidesNoNumberedEntryAfterIt) {
    const auto keyFrames = {keyFrame(0, {element(1, "a"), element(1, "b")}),
                            keyFrame(5, {element(1, "c"), element(1, "d")})};
    const std::string file =
        toPlist(timeline({{"s", symbol(9, {layer(3, keyFrames), layer(4, keyFrames)})}}));
    for (const std::string stray : {"<key>note</key>", "<string>note</string>", "<true/>"}) {
        SCOPED_TRACE(stray);
        std::string xml = file;
        const std::string second = "<key>1</key>";
        for (auto at = xml.find(second); at != xml.npos; at = xml.find(second, at + 1)) {
            // The search resumes at the key that the insertion has pushed back, and the loop then
            // steps past it. Without this second find it would meet the same key again and never
            // end.
            at = xml.insert(at, stray).find(second, at);
        }
        Library library;
        ASSERT_TRUE(QXMovieclipInitFromXml(library.lib).acceptBytes(asBytes(xml)));

        std::vector<std::string> read;
        for (const auto& layer : library.lib.getOneSymbolInfo("s")->layers) {
            read.push_back(std::to_string(layer->frameCount));
            for (const auto& keyFrame : layer->getKeyFrames()) {
                read.push_back(std::to_string(keyFrame->startFrame));
                for (const auto& element : keyFrame->elements) {
                    read.emplace_back(
                        library.lib.getLibNameStringToInt()->getStringFromInt(element->libId));
                }
            }
        }
        // Each layer gives its frame count, then its two key frames, each as start frame and
        // element names. A reader thrown off by the stray item would lose the second element, key
        // frame or layer.
        EXPECT_THAT(read, ElementsAre("3", "0", "a", "b", "5", "c", "d", "4", "0", "a", "b", "5",
                                      "c", "d"));
    }
}

TEST(Timeline, ANumberedEntryIsWhatTheFirstLookupOfItsKeyFinds) {
    const Fields twice = with(
        symbol(9, {}), {{"layerCount", 1},
                        {"layerDict", {{"0", "text"}, {"0", layer(1, {})}, {"0", layer(2, {})}}}});
    // JSON takes the first member of the name, which is no dictionary; a property list passes
    // over the key whose value is no dictionary.
    for (const auto& [encoding, frameCount] : {std::pair{Json, 0}, std::pair{Xml, 1}}) {
        Library library;
        ASSERT_TRUE(library.read(encoding, timeline({{"s", twice}})));
        const auto& layers = library.lib.getOneSymbolInfo("s")->layers;
        ASSERT_EQ(layers.size(), 1u) << encoding;
        // A count of 0 comes from the text read as an empty layer. The 1 shows that the first
        // dictionary is taken, not the later one with 2.
        EXPECT_EQ(layers[0]->frameCount, frameCount) << encoding;
    }
}

TEST(Timeline, WhatIsNoDictionaryIsEmptyInJsonAndSkippedInAPropertyList) {
    const Fields odd = with(still({}), {{"layerDict", {{"0", "text"}}}});
    const Fields file = timeline({{"number", 5}, {"odd", odd}});
    Library json, xml;
    ASSERT_TRUE(json.read(Json, file) && xml.read(Xml, file));
    EXPECT_TRUE(json.lib.isSymbolInfoExist("number"));
    EXPECT_FALSE(xml.lib.isSymbolInfoExist("number"));
    EXPECT_EQ(json.lib.getOneSymbolInfo(360002)->layers.size(), 1u);
    // "odd" has the second number in both libraries, so the skipped "number" used up the first one
    // even though no symbol was stored for it.
    EXPECT_EQ(xml.lib.getOneSymbolInfo(360002)->layers.size(), 0u);
}

TEST(Timeline, TheRootOfAPropertyListStandsInForItsMissingSections) {
    Library library;
    const Fields placed = still({element(1, "a", {{"position", "{4,6}"}})});
    // With neither section present, the rate and the symbols both come from the root: 4 / 2 = 2
    // and 6 / 2 = 3.
    ASSERT_TRUE(library.read(Xml, {{"pix", 2}, {"s", placed}}));
    EXPECT_THAT(library.elementOf("s").position, IsPoint(2, 3));

    // A rate of 0 leaves positions undivided. Only the symbol section is missing here, so every
    // dictionary in the root counts as a symbol, "fileInfo" included.
    ASSERT_TRUE(library.read(Xml, {{"fileInfo", {{"pix", 0}}}, {"t", placed}}));
    EXPECT_THAT(library.elementOf("t").position, IsPoint(4, 6));
    EXPECT_TRUE(library.lib.isSymbolInfoExist("fileInfo"));
}

// Inserts the number unquoted, so that any token can be tried. The second frameCount shows that
// the first of two equal names wins, and the bare 0 that fileInfo only has to be present.
std::string jsonWithFrameCount(const std::string& number) {
    return R"({"fileInfo":0,"libItemDict":{"s":{"frameCount":)" + number + R"(,"frameCount":7}}})";
}

// Fractions are cut towards zero and values beyond int stop at its limits. 16777217 is the first
// whole number a float cannot hold, so it would change if it passed through one.
TEST(Timeline, JsonNumbersOfAnySizeBecomeInts) {
    const std::pair<const char*, int> cases[] = {{"NaN", 0},
                                                 {"-12.9", -12},
                                                 {"1e2", 100},
                                                 {"16777217", 16777217},
                                                 {"99999999999", INT_MAX},
                                                 {"-1e300", INT_MIN},
                                                 {"1.00000000001e-2147483639", 0},
                                                 {"\"5\"", 0}};
    for (const auto& [number, expected] : cases) {
        Library library;
        ASSERT_TRUE(library.readJson(jsonWithFrameCount(number))) << number;
        EXPECT_EQ(library.lib.getOneSymbolInfo("s")->frameCount, expected) << number;
    }
}

TEST(Timeline, MalformedJsonIsReportedWithItsLineAndNoTextPastItsEnd) {
    Library library;
    testing::internal::CaptureStdout();
    // The view ends right after the closing brace, with more text behind it in memory. The report
    // may quote "oops}" but not "beyond", so the parser has to respect the length instead of
    // looking for a terminating zero.
    EXPECT_FALSE(library.readJson(std::string_view("{\"a\":\"b\",\n\n oops}beyond").substr(0, 17)));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("Error at line 3: [^\n]+\noops}\n\n"));

    testing::internal::CaptureStdout();
    // Half a million nested arrays must be refused with an error instead of exhausting the stack.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    for (const auto& text :
         {std::string(), jsonWithFrameCount("Infinity"), jsonWithFrameCount(deep)}) {
        EXPECT_FALSE(library.readJson(text));
    }
    testing::internal::GetCapturedStdout();
    // A leading UTF-8 byte order mark is skipped.
    EXPECT_TRUE(library.readJson("\xEF\xBB\xBF" + jsonWithFrameCount("1")));
}

// A value of the wrong kind is not converted: a text asked for as a number gives 0, and a number
// asked for as a text gives a null pointer, which callers have to check.
TEST(Timeline, JsonLookupsAnswerOnlyForTheRightForm) {
    const JsonFile file(asBytes(R"({"n":3,"s":"text"})"));
    EXPECT_EQ(json_object_getNumberByName(file.getRoot(), "n"), 3);
    EXPECT_EQ(json_object_getNumberByName(file.getRoot(), "s"), 0);
    EXPECT_STREQ(json_object_getStringByName(file.getRoot(), "s"), "text");
    EXPECT_EQ(json_object_getStringByName(file.getRoot(), "n"), nullptr);
}

}  // namespace
