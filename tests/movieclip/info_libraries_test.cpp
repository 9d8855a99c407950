/*
 * Checks how names lead to files and files to contents. A list maps symbols to timeline files, and
 * asking for a symbol loads the file it stands under; a second library maps picture frames to
 * atlases. The file name prefix and extension are static members, shared between libraries, so
 * tests set them before reading a list. The order of steps matters in several tests, since
 * clearing or reading a list again changes what can be found afterwards.
 */
#include <gmock/gmock.h>

#include "engine/core/release_pool.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/library/texture_info_lib.h"
#include "movieclip/timeline/xml_reader.h"
#include "services/app_information.h"
#include "support/assets.h"
#include "support/fake_java_side.h"
#include "support/files.h"
#include "support/timelines.h"

namespace {

using namespace vostrel;
using namespace support::timelines;
using support::addAsset;
using testing::ElementsAre;

Fields fileOf(const std::string& symbolName, int frameCount = 1) {
    return timeline({{symbolName, symbol(frameCount, {})}});
}

struct SymbolLibrary : testing::Test {
    SymbolLibrary() {
        // The name shared stands in both files, while unlisted appears only among the global items
        // and so belongs to no file. The entry that is no dictionary must be passed over.
        addAsset("list", toPlist({{"a",
                                   {{"libItems", Texts{"hero", "shared", "absent"}},
                                    {"globalItems", Texts{"tree", "unlisted", "hero"}}}},
                                  {"b", {{"libItems", Texts{"tree", "shared"}}}},
                                  {"c", "no dictionary"}}));
        QXMovieClipInfoLib::animFileUrlPreStr = "anim/";
        QXMovieClipInfoLib::animFileExtensionStr = ".xml";
        lib.getSymbolFileInfo()->acceptOneFileDictAutoChoseParse("list");
    }

    QXMovieClipInfoLib lib{true};
};

TEST_F(SymbolLibrary, IndexesEachSymbolUnderTheLastFileThatListsIt) {
    QXMovieClipInfoLib other(true);
    other.getSymbolFileInfo()->acceptOneFileDict("list");
    for (auto* const reader : {&lib, &other}) {
        const auto filesOf = [&](int id) {
            std::vector<QXResFileNameStr*> files;
            reader->getSymbolFileInfo()->getFileNamesFromSymbolWithGlobalSymbol(id, files);
            Texts names;
            for (const auto* file : files) names.push_back(file->fileName);
            return names;
        };
        EXPECT_STREQ(reader->getLibNameStringToInt()->getStringFromInt(360001), "absent");
        // First comes the symbol's own file, then those of the global items of a: tree is in b,
        // unlisted is nowhere, and hero is in a, which is therefore named a second time.
        EXPECT_THAT(filesOf(360001), ElementsAre("anim/a.xml", "anim/b.xml", "anim/a.xml"));
        EXPECT_THAT(filesOf(360002), ElementsAre("anim/b.xml"));
        reader->getSymbolFileInfo()->clearInfo();
        EXPECT_THAT(filesOf(360001), ElementsAre());
    }
}

TEST_F(SymbolLibrary, LoadsAWholeFileOnDemandAndPrefersItsJsonForm) {
    addAsset("anim/a.xml", toPlist(fileOf("hero", 1)));
    addAsset("anim/a.xml.json", toJson(fileOf("hero", 2)));
    EXPECT_EQ(lib.getOneSymbolInfo("stranger"), nullptr);
    EXPECT_EQ(lib.getOneSymbolInfo("unlisted"), nullptr);
    // Neither name stands under a file, so nothing has been loaded yet.
    EXPECT_FALSE(lib.isSymbolInfoExist("hero"));

    EXPECT_EQ(lib.getOneSymbolInfo("absent"), nullptr);
    // The search for absent fails, but it has read the whole of a, hero included. Two frames, not
    // one, show that the JSON form was taken.
    ASSERT_TRUE(lib.isSymbolInfoExist("hero"));
    EXPECT_EQ(lib.getOneSymbolInfo("hero")->frameCount, 2);
    int id = 0;
    // Asking for an unknown name must not give it an id.
    EXPECT_FALSE(lib.getLibNameStringToInt()->getInt("stranger", id));

    support::writeScratchFile("anim/b.xml.json", toJson(fileOf("tree")));
    AppInformation::getInstance()->android_dev_res_path_prefix = support::scratchFolder();
    EXPECT_NE(lib.getOneSymbolInfo("tree"), nullptr);
}

TEST_F(SymbolLibrary, LooksForTheJsonFormWithoutAnAlert) {
    AppInformation::getInstance()->search_file_from_reslib = true;
    EXPECT_FALSE(lib.loadOneAnimXmlFile(engine::make<QXResFileNameStr>("")));
    EXPECT_THAT(support::FakeJavaSide::instance().calls, ElementsAre());
    EXPECT_EQ(AppInformation::getInstance()->getValue("disable_asset_alert"), "false");
}

TEST_F(SymbolLibrary, ReadsAPropertyListUntilItSucceedsButJsonAgainAfterClearing) {
    addAsset("anim/a.xml.json", toJson(fileOf("hero")));
    // Cut short, the property list fails to load; that failure must not keep the whole file from
    // being read later.
    addAsset("anim/b.xml", toPlist(fileOf("tree")).substr(0, 100));
    EXPECT_FALSE(lib.checkAndLoadOneSymbol("tree"));
    addAsset("anim/b.xml", toPlist(fileOf("tree")));
    EXPECT_TRUE(lib.getOneSymbolInfo("tree") && lib.getOneSymbolInfo("hero"));

    lib.clearInfo();
    EXPECT_FALSE(lib.isSymbolInfoExist("hero"));
    EXPECT_NE(lib.getOneSymbolInfo("hero"), nullptr);
    // After clearing, hero comes back from JSON, but a property list once read is not read again
    // until the symbol list has been accepted anew.
    EXPECT_EQ(lib.getOneSymbolInfo("tree"), nullptr);
    lib.getSymbolFileInfo()->acceptOneFileKtDict("list");
    EXPECT_NE(lib.getOneSymbolInfo("tree"), nullptr);
}

TEST_F(SymbolLibrary, ClearingFreesOnlyTheSymbolsThatNobodyHolds) {
    addAsset("anim/b.xml", toPlist(timeline({{"tree", still({})}, {"shared", still({})}})));
    const engine::Ref<QXMovieClipSymbolInfo> shown = lib.getOneSymbolInfo("tree");
    const engine::Weak<QXMovieClipSymbolInfo> unused = lib.getOneSymbolInfo("shared");
    lib.clearInfo();
    // References still in the release pool would keep the unused symbol alive, so the pool is
    // emptied before looking.
    engine::PoolManager::instance().getCurrentPool().clear();
    EXPECT_EQ(unused.get(), nullptr);
    EXPECT_EQ(shown->layers.size(), 1u);
}

TEST_F(SymbolLibrary, AListOfNamesEndsAtAnOverlongLine) {
    const std::string longest(78, 'x'), cut(78, 'y');
    for (const auto& name : {longest, cut, std::string("late")}) {
        addAsset(name, toPlist(fileOf(name)));
    }
    // A missing file and a blank line are passed over. The 79-character line is used as its first
    // 78 characters and reading ends there, so late is not reached.
    addAsset("names", "missing\n\n" + longest + "\n" + cut + "y\nlate\n");
    EXPECT_TRUE(QXMovieclipInitFromXml::initInfoLibByListFile("names", lib));
    EXPECT_TRUE(lib.isSymbolInfoExist(longest) && lib.isSymbolInfoExist(cut));
    EXPECT_FALSE(lib.isSymbolInfoExist("late"));
}

Texts atlasesOf(const QXTextureInfoLib& lib, const Texts& frames) {
    Texts atlases;
    for (const auto& frame : frames) {
        // The slot starts as unknown and keeps that when the frame is in no atlas.
        lib.getTextureListNameByFrameName(frame, atlases.emplace_back("unknown"));
    }
    return atlases;
}

TEST(TextureLibrary, GivesAFrameToTheLastAtlasRead) {
    addAsset("list", toPlist({{"b", {{"frames", Texts{"x", "y"}}}},
                              {"skipped", "no dictionary"},
                              {"a", {{"frames", Texts{"y"}}}}}));
    addAsset("broken", "<plist><dict><key>c</key><dict>");
    QXTextureInfoLib::textureFileUrlPreStr = "tex/";
    QXTextureInfoLib::textureFileExtensionStr = ".plist";
    QXTextureInfoLib lib;
    for (const char* list : {"list", "broken", "missing"}) {
        EXPECT_TRUE(lib.acceptOneFileDictAutoChoseParse(list));
    }
    EXPECT_THAT(atlasesOf(lib, {"x", "y", "z"}),
                ElementsAre("tex/b.plist", "tex/a.plist", "unknown"));

    // The engine's dictionaries are in key order.
    for (const char* list : {"list", "broken"}) EXPECT_TRUE(lib.acceptOneFileDict(list));
    // That puts a before b, so b is now read last and takes y.
    EXPECT_THAT(atlasesOf(lib, {"y"}), ElementsAre("tex/b.plist"));
    // Reading the list a second time adds its two names again.
    EXPECT_EQ(lib.plistNameVec.size(), 4u);

    lib.clearInfo();
    EXPECT_FALSE(lib.haveFrame("x"));
    EXPECT_TRUE(lib.plistNameVec.empty());
}

TEST(TextureLibrary, FilledFromTheAtlasesGivesAFrameToTheFirst) {
    addAsset("one", toPlist({{"frames", {{"x", Fields()}}}}));
    addAsset("two", toPlist({{"frames", {{"x", Fields()}, {"y", Fields()}}}}));
    addAsset("names", "one\nmissing\ntwo");
    QXTextureInfoLib::textureFileUrlPreStr = "unused/";
    QXTextureInfoLib lib;
    // Here the list names the atlas files themselves: the prefix is not put before them, missing
    // is passed over, and x stays with one, the first to hold it.
    EXPECT_TRUE(QXTextureInfoLibInitFromPlist::initInfoLibByPlistListFile("names", lib));
    EXPECT_THAT(atlasesOf(lib, {"x", "y"}), ElementsAre("one", "two"));
}

}  // namespace
