#pragma once
// The device's local notifications, sent on channels (Android's notification channels). Main
// thread only.
#include <chrono>
#include <string>

#include "engine/services/Installed.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // Android's importance scale: 0 none ... 4 high.
    int importance = 3;
};

struct LocalNotification {
    std::string title;
    std::string text;
    // The badge number.
    int number = 0;
    std::string smallIcon;
    std::string largeIcon;
    // The instant the notification is shown at.
    std::chrono::sys_time<std::chrono::microseconds> fireTime{};
};

class ILocalNotificationService {
  public:
    virtual ~ILocalNotificationService() = default;

    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
};

// The desktop service until another one is installed.
template <>
struct InstalledDefault<ILocalNotificationService> {
    static ILocalNotificationService* Get();
};

}  // namespace engine
