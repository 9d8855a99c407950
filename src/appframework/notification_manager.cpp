/*
 * Keeps one process-wide list of notifications that is created on first use and read back as
 * pointers.
 */
#include "appframework/notification_manager.h"

QXNotificationManager* QXNotificationManager::instance() {
    static auto* const manager = new QXNotificationManager;
    return manager;
}

void QXNotificationManager::addNotification(int first, std::string second, int third,
                                            std::string fourth) {
    notifications.push_back({first, std::move(second), third, std::move(fourth)});
}

std::vector<QXNotification*> QXNotificationManager::getNotifications() {
    std::vector<QXNotification*> list;
    list.reserve(notifications.size());
    // Adding to the back of a deque leaves its elements in place, so these pointers survive later
    // additions.
    for (QXNotification& notification : notifications) list.push_back(&notification);
    return list;
}
