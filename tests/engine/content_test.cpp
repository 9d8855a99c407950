/*
 * Runs made-up pictures, property lists and atlases through the engine's loaders and checks both
 * what comes out and what is logged on refusal. Most tests put file contents as strings into the
 * package of the fake Java side, then load them by name and read a colour from the stage, a
 * returned null or the log. Damaged inputs are mostly made from good ones by cutting off their
 * end, so that a single defect is left to cause the refusal. The caches, the texture records and
 * the settings of FileUtils are shared and not owned by a test, so what a test leaves there
 * matters to the steps after it.
 */
#include "engine/io/file_utils.h"
#include "engine/io/property_list.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "engine/texture/texture_cache.h"
#include "support/files.h"
#include "support/jpeg.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string greyJpeg(unsigned side, JSAMPLE grey) {
    return support::jpeg(side, JCS_GRAYSCALE, JCS_GRAYSCALE, {grey}, false);
}

/// A square PVR file of 256 bytes of data, each of them 128.
std::string pvr(std::uint32_t side, std::uint32_t format) {
    // The header is 13 words of 32 bits, which makes the 52 bytes that its first word states. With
    // a side of 8 the numbers agree: 8 * 8 pixels of 32 bits are 256 bytes. A larger side claims
    // more data than follows.
    const std::uint32_t header[13] = {52, side, side, 0, format,     256, 32,
                                      0,  0,    0,    0, 0x21525650, 1};
    return std::string(reinterpret_cast<const char*>(header), 52) + std::string(256, '\x80');
}

// Needs at least 20 bytes. With fewer, the unsigned subtraction wraps round and substr returns the
// whole file, so nothing would be cut.
std::string cutShort(const std::string& file) {
    return file.substr(0, file.size() - 20);
}

TEST(Pictures, LoadInEachFormat) {
    Stage stage;
    // The background is black, so the colour seen is the grey times its alpha. White at alpha 100
    // gives 100, the JPEG has no alpha and stays 200, and the PVR has 128 in its alpha byte too,
    // which gives 128 * 128 / 255 = 64. The capital extension checks that letter case does not
    // matter.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"a.png", png(8, 8, {255, 255, 255, 100}), 100},
        {"a.jpg", greyJpeg(8, 200), 200},
        {"a.PVR", pvr(8, 0x12), 64}};
    for (const auto& [name, file, grey] : cases) {
        stage.java.package[name] = file;
        // Without this the opaque 200 of the JPEG would shine through the half transparent PVR
        // that follows it.
        stage.scene->removeAllChildren(true);
        stage.add(Sprite::create(name), {50, 50});
        EXPECT_THAT(stage.colorAt(50, 50), IsColor(grey, grey, grey)) << name;
    }
}

TEST(Pictures, ThatAreDamagedGiveNullAndALogLine) {
    const Stage stage;
    // Some of these are whole files that are refused for what they claim. The huge one claims
    // 65536 by 65536 pixels, which at 4 bytes each is 2 to the power of 34, a number that becomes
    // 0 in 32 bits; a size check in 32-bit arithmetic would let it pass. The compressed one
    // differs from a good file in its format word alone.
    stage.java.package = {{"empty.png", ""},
                          {"cut.png", cutShort(png(64, 64, red))},
                          {"cut.jpg", cutShort(greyJpeg(64, 9))},
                          {"cut.pvr", cutShort(pvr(8, 0x12))},
                          {"wide.png", png(9000, 1, red)},
                          {"huge.pvr", pvr(0x10000, 0x12)},
                          {"compressed.pvr", pvr(8, 0x19)}};
    for (const auto& file : stage.java.package) {
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(Sprite::create(file.first)); }),
                    HasSubstr(file.first));
    }
}

TEST(Pictures, FailedReloadKeepsTheTexture) {
    Stage stage;
    stage.java.package["a.png"] = png(8, 8, red);
    stage.add(Sprite::create("a.png"), {50, 50});
    stage.java.package["a.png"] = "damaged";
    // One picture has been loaded by this test, so the front record is taken to be that of a.png.
    auto& record = ReloadableTextureRecord::reloadableTextures().front();
    EXPECT_FALSE(ReloadableTextureRecord::reloadAFileTexture(record));
    EXPECT_FALSE(ReloadableTextureRecord::isReloading);
    ReloadableTextureRecord::isReloading = true;  // As while every texture is reloaded.
    ReloadableTextureRecord::reloadAFileTexture(record);
    // Reloading one texture has to put the flag back as it found it, not simply clear it.
    // Otherwise the first file in a run over all textures would end the reloading state for the
    // rest.
    EXPECT_TRUE(ReloadableTextureRecord::isReloading);
    // The damaged bytes must be refused before the old pixels are given up, so the sprite is still
    // red.
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(255, 0, 0));
}

// Numbers may have blanks before them and an exponent, so -1.5e1 is read as -15. The true element
// becomes the text 1, and a rectangle may have blanks between its braces.
TEST(PropertyList, GivesScalarsAsTexts) {
    const auto list = parsePropertyList(asBytes(propertyList(R"(
        <key>n</key><real> -1.5e1</real><key>yes</key><true/>
        <key>list</key><array><string>{ {1,2}, {3, 4} }</string></array>)")),
                                        "test");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getNumber("n"), -15);
    EXPECT_EQ(list->getText("yes"), "1");
    EXPECT_THAT(rectFromString(list->get<Array>("list")->getAs<String>(0)->text),
                IsRect(1, 2, 3, 4));
}

TEST(PropertyList, ThatIsMalformedGivesNullAndALogLine) {
    std::string deep = "<key>k</key>";
    // All opening tags come first and then as many closing ones, so the XML is well formed and
    // only its depth is at fault. A parser that calls itself once per level without a limit would
    // run out of stack here.
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100'000; ++i) deep += tag;
    }
    // In order: nothing at all, a list without its end, one nested too deeply, a key without a
    // value and a value without a key.
    for (const std::string& xml : {std::string(), cutShort(propertyList("")), propertyList(deep),
                                   propertyList("<key>alone</key>"), propertyList("<true/>")}) {
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(parsePropertyList(asBytes(xml), "bad.plist")); }),
                    HasSubstr("bad.plist"));
    }
}

TEST(Atlas, FindsItsPictureByAssetThenByFileThenByItsOwnName) {
    // The converter puts the type before the name, so a result of "asset:id" proves that the
    // picture was looked up as an asset.
    FileUtils::setCustomAssetFilePathConvertFunc(
        [](const std::string& name, const std::string& type) { return type + ':' + name; });
    const std::string file = "<key>textureFileName</key><string>f.png</string>";
    // The asset wins although a file is named as well, and an empty asset name counts as none. The
    // file is then looked for in the folder of the list. With neither, the list's own name gets
    // the extension; the dot in the folder "a.b" must not be taken for the start of one, or the
    // result would be "a.png".
    const std::pair<std::string, const char*> cases[] = {
        {file + "<key>QXAssetID</key><string>id</string>", "asset:id"},
        {file + "<key>QXAssetID</key><string/>", "a.b/f.png"},
        {"", "a.b/list.png"}};
    for (const auto& [metadata, picture] : cases) {
        const auto xml = propertyList("<key>metadata</key><dict>" + metadata + "</dict>");
        EXPECT_EQ(
            SpriteFrameCache::getPicturePath(*parsePropertyList(asBytes(xml), ""), "a.b/list"),
            picture);
    }
}

TEST(Atlas, ThatIsMalformedAddsNothingAndLogsALine) {
    const Stage stage;
    const std::string frame = "<key>a</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>";
    // The first closing tag ends the frame that the string above leaves open, the second ends the
    // frames.
    const std::string frames = "<key>frames</key><dict>" + frame + "</dict></dict>";
    // The list, what it holds, and what the log line names.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"cut.plist", cutShort(propertyList(frames)), "cut.plist"},
        {"none.plist", propertyList("<key>metadata</key><dict/>"), "none.plist"},
        {"listed.plist", propertyList("<key>frames</key><array><dict/></array>"), "listed.plist"},
        {"bare.plist", propertyList("<key>frames</key><dict><key>a</key><string/></dict>"),
         "bare.plist"},
        {"empty.plist", propertyList("<key>frames</key><dict><key>a</key><dict/></dict>"),
         "empty.plist"},
        {"blind.plist", propertyList(frames), "blind.png"}};
    // One cache serves all the cases, so a frame "a" left behind by any of them would also be
    // found by the later ones. In the last case the list itself is sound and its picture is
    // absent, so the log names the picture, and the frames must not stay without it.
    auto& cache = SpriteFrameCache::instance();
    for (const auto& [list, file, named] : cases) {
        stage.java.package[list] = file;
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(cache.addSpriteFramesWithFile(list)); }),
                    HasSubstr(named));
        EXPECT_FALSE(cache.getSpriteFrameByName("a")) << list;
    }
}

TEST(Atlas, IsPurgedWholeAndOnlyWhenNoFrameIsInUse) {
    Stage stage;
    addAtlas("used", {{"shown", red}, {"sibling", red}});
    addAtlas("idle", {{"idle", red}});
    auto& cache = SpriteFrameCache::instance();
    for (const char* list : {"used.plist", "idle.plist"}) cache.addSpriteFramesWithFile(list);
    // The sprite in the scene is what keeps "shown" in use; the other frames are held by the
    // cache.
    stage.add(Sprite::createWithFrame(cache.getSpriteFrameByName("shown")));

    Director::instance().purgeCachedData();
    // Frames of one list stay or go together: "sibling" is used by nobody but survives because of
    // "shown". The texture of the idle atlas goes with its frames, which leaves one record.
    EXPECT_TRUE(cache.getSpriteFrameByName("sibling"));
    EXPECT_FALSE(cache.getSpriteFrameByName("idle"));
    EXPECT_EQ(ReloadableTextureRecord::reloadableTextures().size(), 1U);
}

TEST(Files, ComeFromTheFileSystemOrThePackageAndNeverFromAFolder) {
    auto& java = FakeJavaSide::instance();
    java.package["name"] = "packaged";
    EXPECT_EQ(FileUtils::getFileData("name"), toBytes("packaged"));
    // An empty file that exists gives empty bytes, which differs from the null of a failed read.
    EXPECT_EQ(FileUtils::getFileData(writeScratchFile("name", "")), Bytes());

    FileUtils::setIsPopupNotify(true);
    // A folder can be opened on some systems but has no contents to read, so it has to count as a
    // failure and, with the popup switched on, raise the message.
    EXPECT_FALSE(FileUtils::getFileData("/"));
    EXPECT_THAT(java.callsOf("messageBox"),
                ElementsAre(ElementsAre("Notification", "Get data from file(/) failed!")));
}

}  // namespace
