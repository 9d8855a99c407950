/*
 * Adds notifications from a script and reads them back through the native manager, to check their
 * order, values and defaults.
 */
#include <gmock/gmock.h>

#include "appframework/notification_manager.h"
#include "support/scripts.h"

namespace {

using testing::FieldsAre;
using testing::Pointee;

TEST(Notifications, AreKeptInOrderWithTheirDefaults) {
    support::Scripts scripts;
    // The text "aa" is built at run time, and the collection may free the script's string before
    // the native side reads it.
    const std::string listType = scripts.run(R"(
        local manager = QXNotificationManager:instance()
        manager:addNotification(5, ("a"):rep(2), 6, "b")
        manager:addNotification(7)
        collectgarbage()
        return tolua.type(manager:getNotifications()))");
    EXPECT_EQ(listType, "vector<QXNotification*>");
    // The second call passed only 7, so its other three values are the defaults.
    EXPECT_THAT(QXNotificationManager::instance()->getNotifications(),
                testing::ElementsAre(Pointee(FieldsAre(5, "aa", 6, "b")),
                                     Pointee(FieldsAre(7, "", 1, ""))));
}

}  // namespace
