/*
 * Describes to the `Api` the notification manager and a list type for notifications.
 */
#include "appframework/notification_manager.h"
#include "binding/tables.h"

namespace binding {

void defineNotifications(Api& api) {
    api.declare<std::vector<QXNotification*>>("vector<QXNotification*>");

    // A member pointer carries no default arguments, so `addNotification` has three values given
    // here.
    api.define<QXNotificationManager>("QXNotificationManager")
        .function("instance", &QXNotificationManager::instance)
        .method("addNotification", &QXNotificationManager::addNotification, Defaults{"", 1, ""})
        .method("getNotifications", &QXNotificationManager::getNotifications);
}

}  // namespace binding
