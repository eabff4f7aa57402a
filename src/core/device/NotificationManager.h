#pragma once
// The local expedition notification, through the device's notification service
// (Installed<engine::ILocalNotificationService>): one channel, at most one scheduled notification, sent
// only when the player enabled expedition notifications. Texts come from the out-game string
// table. Fire times are instants: the JST game clock's now plus the seconds asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/SingletonScenode.h"
#include "core/time/DateTimeKinds.h"

// What the notification needs of the player's running expedition (JST clock times).
struct ExpeditionNotifyPeriod {
    JstDateTime startDatetime;
    JstDateTime endDatetime;
};

class NotificationManager : public SingletonScenode<NotificationManager> {
  public:
    static constexpr std::string_view IconId_Small = "ic_stat_notify_small";
    static constexpr std::string_view IconId_Large = "ic_stat_notify_large";
    static constexpr std::string_view ChannelId = "notification_channel";

    // RegisterAndroidChannel, then AllClear; their errors reach the caller.
    void Initialize();
    void RegisterAndroidChannel();
    // Cancels every scheduled notification, then removes every displayed one.
    void AllClear();
    // Clears all, then schedules the notification of the expedition's end when there is a running
    // expedition (an absent period: none) whose end lies after its start and is not yet past.
    void SetExpeditionNotify(const std::optional<ExpeditionNotifyPeriod>& expedition);
    // SetAndroidNotification, only when the preference IsExpeditionNotificationEnable is 1.
    void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                     std::int64_t elapsedTime);
    // Sends one notification that fires `elapsedTime` seconds after the game clock's now.
    void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                std::int64_t elapsedTime);
};
