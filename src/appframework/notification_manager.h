#pragma once

#include <deque>
#include <string>
#include <vector>

/// What the four fields mean is up to the scripts.
struct QXNotification {
    int first = 0;
    std::string second;
    int third = 0;
    std::string fourth;
};

/// A list that scripts add to and read back. Nothing is ever removed.
class QXNotificationManager {
public:
    static QXNotificationManager* instance();

    void addNotification(int first, std::string second, int third, std::string fourth);
    /// Oldest first. The records stay the manager's, and stay where they are.
    std::vector<QXNotification*> getNotifications();

private:
    std::deque<QXNotification> notifications;
};
