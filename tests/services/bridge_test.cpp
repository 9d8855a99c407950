/*
 * Checks what the game makes of the Java side's answers, and which calls it makes there, using a
 * fake that records calls and gives prepared answers.
 */
#include <gmock/gmock.h>

#include "services/app_information.h"
#include "services/bridge/progress_hud.h"
#include "services/platform_tool.h"
#include "support/fake_java_side.h"

namespace {

using support::FakeJavaSide;

TEST(Bridges, HaveAnswersForAJavaSideThatGivesNone) {
    EXPECT_EQ(PlatformTool::doAction("{}"), "FAIL");
    EXPECT_EQ(getCFUUID(), "android_pid");
}

TEST(Bridges, TheChannelTakesThePartsThatAreThere) {
    auto& answers = FakeJavaSide::instance().actionAnswers;
    AppInformation& app = *AppInformation::getInstance();
    // The answer is split at its first comma, so "shop,7,8" gives "shop" and "7,8". Without a
    // comma both old values stay, and an empty part leaves its own value alone.
    const std::pair<const char*, const char*> cases[] = {
        {"NOT FOUND", "name id"}, {"", "name id"},      {"shop", "name id"},
        {",7", "name 7"},         {"shop,", "shop id"}, {"shop,7,8", "shop 7,8"}};
    for (const auto& [answer, expected] : cases) {
        // The app object is shared, so each round has to restore both values.
        app.app_channel_name = "name";
        app.app_channel_id = "id";
        answers[R"({"action":"reloadChannel","component":"account"})"] = answer;
        reloadChannel();
        EXPECT_EQ(app.app_channel_name + ' ' + app.app_channel_id, expected) << answer;
    }
}

TEST(Bridges, AllBusyIndicatorsShareOneCount) {
    const FakeJavaSide& java = FakeJavaSide::instance();
    QXMBProgressHUD& shared = *QXMBProgressHUD::getInstance();
    QXMBProgressHUD& other = *QXMBProgressHUD::initWithView();
    other.setIsShowBackgroundImage(true);

    shared.show(true);
    other.show(true);
    for (int i = 0; i < 3; ++i) shared.hide(true);
    shared.show(true);
    other.hide(true, 5);

    std::string styles;
    for (const auto& call : java.callsOf("showProgress")) styles += call[0];
    // The shows send 1, and 2 for the one with a background. The first hide just lowers the count
    // from 2 to 1; the next two send 0. The count stops at zero, so the last show and hide send 1
    // and 0.
    EXPECT_EQ(styles, "120010");
}

}  // namespace
