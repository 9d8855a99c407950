/*
 * Checks how the shared app object turns its mode, stored settings and value map into flags,
 * signatures, keys, file paths and decoded files. The fixture supplies fresh databases and a fake
 * package, and its aliases just group the tests into suites. Entries made with setValue take
 * effect at the next call, so several tests change them step by step and repeat the same question.
 * Tests that look up rows call init first, which installs the library.
 */
#include <climits>

#include "packaged_game.h"
#include "services/platform_tool.h"
#include "services/resource/stored_file.h"
#include "util/codec/zip.h"
#include "util/file_utils.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Configuration = PackagedGame;

TEST_F(Configuration, EachModeSetsItsFlags) {
    const QXFileLogger* const logger = app.getFileLogger("net");
    const struct {
        int mode;
        const char* system;
        const char* version;
        std::vector<bool> flags;  ///< Loader, library, alert, fast flush.
    } cases[] = {{1, "ios", "dev", {false, false, true, true}},
                 {1, "android", "dev", {true, false, true, true}},
                 {5, "ios", "x", {true, false, true, true}},
                 {2, "ios", "x", {true, true, true, true}},
                 {3, "ios", "x", {true, true, false, false}}};
    for (const auto& [mode, system, version, flags] : cases) {
        // The platform has to be set before the mode, which reads it: mode 1 turns the loader flag
        // on for android and off for ios.
        app.os_platform = system;
        // Mode 1 replaces the "x" given here with "dev"; the other modes keep it.
        app.setCurrentMode(mode, "x");
        EXPECT_EQ(app.currentVersion, version);
        EXPECT_EQ((std::vector{app.enable_custom_lua_loader, app.search_file_from_reslib,
                               app.enable_lua_error_alert, logger->m_enable_fast_flush}),
                  flags)
            << mode;
    }
}

TEST_F(Configuration, SettingsTakeAnyTextAndReadNullAsEmpty) {
    app.init();
    app.setAppSetting("it's", "'); DROP TABLE app_setting; --");
    // Written with plain SQL because setAppSetting takes text. A null value reads as empty, unlike
    // a missing row, which reads as "_not_exists_".
    run(app.settingFilename, "INSERT INTO app_setting VALUES ('null', NULL)");
    EXPECT_EQ(app.getAppSetting("it's"), "'); DROP TABLE app_setting; --");
    EXPECT_EQ(app.getAppSetting("null"), "");
    // Pasted into the query as it stands, this name would match every row; taken as text it
    // matches none.
    EXPECT_EQ(app.getAppSetting("' OR ''='"), "_not_exists_");
}

TEST_F(Configuration, LongLogLinesAreCut) {
    app.log(QX_LOG_INFO, "%s", std::string(20000, 'a').c_str());
    AppInformation::fileDebugLog("%s", std::string(200000, 'b').c_str());
    // The limits are 16384 and 163840, less one for the closing zero. The count covers the whole
    // log, so another line with an 'a' or 'b' in it would upset it.
    EXPECT_EQ(std::ranges::count(debugLog(), 'a'), 16383);
    EXPECT_EQ(std::ranges::count(debugLog(), 'b'), 163839);
}

TEST_F(Configuration, TheValueMapChoosesTheSignaturesKeyAndMethod) {
    app.setValue("s_m_", "1st");
    // This is the MD5 of "abc", the two arguments joined.
    EXPECT_EQ(app.getSignature("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
    app.setValue("s_k_", "direct");
    app.setValue("_render_type", "secret");
    // The "s_k_" entry replaces the second argument. "_render_type" holds the name of another
    // entry, "secret", which has no value yet and so does not count.
    EXPECT_EQ(app.getSignature("a", "bc"), PlatformTool::md5sum("adirect"));
    app.setValue("secret", "indirect");
    // Once the entry named by "_render_type" has a value, it wins over "s_k_".
    EXPECT_EQ(app.getSignature("a", "bc"), PlatformTool::md5sum("aindirect"));

    app.setValue("_render_method", "method");
    app.setValue("method", "2");
    app.setValue("signature", "from a script");
    // The method is also found through a name: "_render_method" leads to "method", which holds
    // "2". That method leaves the first argument in "s_p_" and answers the "signature" entry.
    EXPECT_EQ(app.getSignature("a", "bc"), "from a script");
    EXPECT_EQ(app.getValue("s_p_"), "a");
}

TEST_F(Configuration, KeyIndicesWrapAround) {
    app.setScreenColorParam(0, 255, -2, INT_MAX, INT_MIN);
    app.setScreenColorParam(2, 1, 1, 1, 1);
    // Each value gives two indices, itself and its successor, modulo 256: 255 gives 255 and 0, -2
    // gives 254 and 255, INT_MAX gives 255 and 0, INT_MIN gives 0 and 1. The call with 2 in front
    // changes neither list.
    EXPECT_THAT(app.requestKeyIndex, ElementsAre(255, 0, 254, 255, 255, 0, 0, 1));
    EXPECT_EQ(app.responseKeyIndex, settings.responseKeyIndex);

    // Equal halves cancel out.
    app.setScreen1Param(0, 1, 2, 3, 4, 5, 255, 0);
    // Modulo 256 these are the values of the call above: 256 is 0, 261 is 5, -1 is 255 and INT_MIN
    // is 0.
    app.setScreen2Param(256, 257, 258, 259, 260, 261, -1, INT_MIN);
    EXPECT_EQ(app.generate_key(), AesKey());
}

using Lookup = PackagedGame;

TEST_F(Lookup, MapsNamesToLooseFilesInDevelopment) {
    app.android_dev_res_path_prefix = "/dev-folder/";
    // Dots in a script's name become folders and ".lua" is added, while the name of an asset keeps
    // its dots.
    EXPECT_EQ(ulvoGetRealFileName("a.b.c", "script"), "/dev-folder/script/a/b/c.lua");
    EXPECT_EQ(QXFileUtils::getActualFullPathFromRelativePath("a.b.png"), "/dev-folder/a.b.png");
}

TEST_F(Lookup, AnswersTheFirstRowUnderItsRoot) {
    app.init();
    // The last column picks the root: 0 the writable folder, 2 the read-only one, 3 the external
    // asset path. The second row for the asset "a.png" must lose to the packaged one.
    run(app.reslibFilename,
        "INSERT INTO version_1 VALUES ('asset', 'a.png', 'second', 2), ('script', 'a.png', 's', 2),"
        "('asset', 'card', 'c', 3), ('asset', 'it''s', 'w', 0)");
    // Asked before the external path is set, so the answer has no root in front.
    EXPECT_EQ(app.getRealFileName("card"), "release/c");
    app.setValue("external_asset_path", "/card/");
    app.readonlyPath = "/rom/";

    EXPECT_EQ(app.getRealFileName("a.png"), "/rom/release/1/a.png");
    EXPECT_EQ(app.getRealFileName("a.png", "script"), "/rom/release/s");
    EXPECT_EQ(app.getRealFileName("card"), "/card/release/c");
    EXPECT_EQ(app.getRealFileName("it's"), app.writeablePath + "release/w");
    // A name that is already an absolute path comes back unchanged, though no row has it.
    EXPECT_EQ(app.getRealFileName("/a/path"), "/a/path");
}

TEST_F(Lookup, FollowsTheVersionWhateverItsText) {
    app.init();
    // The version becomes part of a table name, here with a quote, a comment mark and an
    // apostrophe in it. Until that table exists the lookup answers an empty path.
    app.setCurrentMode(APP_RELEASE_MODE, R"(1" --')");
    EXPECT_EQ(app.getRealFileName("a.png"), "");
    run(app.reslibFilename,
        R"(CREATE TABLE [version_1" --'] AS SELECT type, filename, 'odd' url, isload FROM version_1)");
    EXPECT_EQ(app.getRealFileName("a.png"), "release/odd");
    app.setCurrentMode(APP_RELEASE_MODE, "1");
    EXPECT_EQ(app.getRealFileName("a.png"), "release/1/a.png");
}

TEST_F(Lookup, ReportsWhatIsMissingUnlessSilenced) {
    app.init();
    run(app.reslibFilename, "UPDATE version_1 SET url = NULL");
    // This silences the message box but not the log. The comparison is exact, so "TRUE" below does
    // not silence it.
    app.setValue("disable_asset_alert", "true");
    for (const char* name : {"", "a.png", "quiet"}) EXPECT_EQ(app.getRealFileName(name), "");
    EXPECT_THAT(debugLog(), HasSubstr("[ERROR]failed to get real filename [a.png]"));

    app.setValue("disable_asset_alert", "TRUE");
    app.getRealFileName("loud");
    // Exactly one box is expected, so the three silenced lookups showed none.
    EXPECT_THAT(java.callsOf("messageBox"),
                ElementsAre(ElementsAre("错误", testing::StartsWith("资源丢失! [loud]query="))));
}

using StoredFiles = PackagedGame;

TEST_F(StoredFiles, AreDecodedAsTheSwitchesSay) {
    // The length of 11 takes in the zero and what follows it; the decoded text is read as a C
    // string and so ends at "seen".
    const Bytes text = toBytes(std::string("seen\0unseen", 11));
    const struct {
        const char* encrypt;
        const char* compress;
        Bytes stored;
        // As the rows show, "1" turns a switch on, while "0", "true" and an empty text leave it
        // off. Plain text read with both switches on cannot be decoded and gives an empty result.
        const char* expected;
    } cases[] = {{"1", "1", *encodeStoredFile(text), "seen"},
                 {"0", "1", *zip_compress(text), "seen"},
                 {"1", "true", *AESEncrypt(text, app.generate_key()), "seen"},
                 {"", "", text, "seen"},
                 {"1", "1", text, ""}};
    for (const auto& [encrypt, compress, stored, expected] : cases) {
        app.setValue("enable_asset_encrypt", encrypt);
        app.setValue("enable_asset_compress", compress);
        java.package["file"] = asText(stored);
        EXPECT_EQ(decryptFile("file"), expected) << encrypt << ',' << compress;
    }
}

TEST_F(StoredFiles, AreDigestedAsStoredOrDecryptedUpToTheFirstZero) {
    app.init();
    EXPECT_EQ(PlatformTool::md5filecoded("a.png", "asset"), "");
    EXPECT_THAT(debugLog(), HasSubstr("[WARNING]can not get file data of release/1/a.png"));

    java.package["release/1/a.png"] = "abc";
    EXPECT_EQ(PlatformTool::md5filecoded("a.png", "asset"), "900150983cd24fb0d6963f7d28e17f72");
    // md5file decrypts before it digests, and "abc" cannot be decrypted, so there is no digest.
    EXPECT_EQ(PlatformTool::md5file("a.png", "asset"), "");

    app.setValue("enable_asset_encrypt", "0");
    java.package["release/1/a.png"] =
        asText(*AESEncrypt(Bytes{'a', 'b', 'c', 0, 'd'}, app.generate_key()));
    // Decryption happens although the switch is off, and the digest stops at the zero, so it is
    // again that of "abc".
    EXPECT_EQ(PlatformTool::md5file("a.png", "asset"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
