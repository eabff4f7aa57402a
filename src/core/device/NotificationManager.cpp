/*
 * Keeps the device's notifications in step with the running expedition by clearing them and
 * scheduling afresh. SetExpeditionNotify turns the end time into seconds from now, AddSchedule
 * lets it through only if the player's setting allows, and SetAndroidNotification turns the
 * seconds back into an instant and sends it. Initialize has to run first, because notifications
 * are sent under the channel it registers.
 */
#include "core/device/NotificationManager.h"

#include <chrono>

#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/time/TimeUtility.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/platform/LocalNotificationService.h"

namespace {

// Android's high importance.
constexpr int kHighImportance = 4;

std::string OutGameText(std::string_view key) {
    return engine::LocalizationSettings::GetLocalizedString(ProjectDefinition::OutGameLocalizeTableName, key);
}

}  // namespace

void NotificationManager::Initialize() {
    RegisterAndroidChannel();
    AllClear();
}

void NotificationManager::RegisterAndroidChannel() {
    engine::NotificationChannel channel;
    channel.id = ChannelId;
    // The texts are looked up at registration, so the string table must be usable by then, and a
    // language change reaches the channel only through another registration.
    channel.name = OutGameText("KEY_NOTIFY_EXPEDITION_TITLE");
    channel.description = OutGameText("KEY_NOTIFY_TITLE");
    channel.importance = kHighImportance;
    engine::Installed<engine::ILocalNotificationService>::Get()->RegisterNotificationChannel(channel);
}

void NotificationManager::AllClear() {
    engine::ILocalNotificationService& notifications =
        *engine::Installed<engine::ILocalNotificationService>::Get();
    notifications.CancelAllScheduledNotifications();
    notifications.CancelAllDisplayedNotifications();
}

void NotificationManager::SetExpeditionNotify(const std::optional<ExpeditionNotifyPeriod>& expedition) {
    // Clearing comes before every check, so a missing or finished expedition, or a setting
    // switched off, still removes the earlier notification.
    AllClear();
    if (!expedition || expedition->endDatetime <= expedition->startDatetime) return;
    const JstDateTime now = TimeUtility::JstNow();
    if (expedition->endDatetime < now) return;
    // The cast cuts any fraction: 90.9 s left becomes 90. An end equal to now passes the test
    // above and gives 0.
    const std::int64_t secondsLeft =
        std::chrono::duration_cast<std::chrono::seconds>(expedition->endDatetime - now).count();
    AddSchedule(OutGameText("KEY_NOTIFY_EXPEDITION_TITLE"), OutGameText("KEY_NOTIFY_EXPEDITION_MESSAGE"), 0,
                secondsLeft);
}

void NotificationManager::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                      std::int64_t elapsedTime) {
    // The default of 0 means that a player who has never saved this preference gets no
    // notification.
    if (LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::IsExpeditionNotificationEnable, 0) != 1)
        return;
    SetAndroidNotification(title, message, badgeCount, elapsedTime);
}

void NotificationManager::SetAndroidNotification(const std::string& title, const std::string& message,
                                                 int badgeCount, std::int64_t elapsedTime) {
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = message;
    notification.number = badgeCount;
    notification.smallIcon = IconId_Small;
    notification.largeIcon = IconId_Large;
    // The clock is read again here and the sum is made in JST before the conversion: 12:00:00 plus
    // 90 s is 12:01:30 JST, or 03:01:30 UTC.
    notification.fireTime = TimeUtility::JstToUtc(TimeUtility::JstNow() + std::chrono::seconds(elapsedTime));
    engine::Installed<engine::ILocalNotificationService>::Get()->SendNotification(notification,
                                                                                  std::string(ChannelId));
}
