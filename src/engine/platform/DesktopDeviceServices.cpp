/*
 * Stands in for the device services on the desktop by logging what each call would have done. The
 * classes hold no state, so calls may come in any order and none changes the outcome of a later
 * one. Advertising requests are answered with a failure before they return, while the push
 * subscriptions never deliver anything. Names and texts from callers pass through text::Printable
 * before they enter a log line. The Get functions at the end supply one lasting instance of each
 * service as the installed default.
 */
#include "engine/platform/DesktopDeviceServices.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
constexpr const char* kNotInitialised = "not initialised: the desktop has no advertising service";
}

// The listener hears of the failure inside this call, so it must be ready for callbacks before it
// is passed in. It is not stored, which is why Detach has nothing to do. A null listener gets only
// the log line.
void DesktopAdvertisementService::Initialize(const std::string& gameId, bool testMode,
                                             IAdsListener* listener) {
    Debug::Log(fmt::format("[Ads] Would initialise the advertising service for game '{}' (test mode {}): {}",
                           text::Printable(gameId), testMode, kNotInitialised));
    if (listener) listener->OnInitializationFailed(AdsInitializationError::InternalError, kNotInitialised);
}

// Fails the same way whether or not Initialize was called before, and hands the caller's placement
// id back so that the listener can match the answer to its request.
void DesktopAdvertisementService::Load(const std::string& placementId, IAdsListener* listener) {
    Debug::Log(
        fmt::format("[Ads] Would load an advert of '{}': {}", text::Printable(placementId), kNotInitialised));
    if (listener) listener->OnAdsFailedToLoad(placementId, AdsLoadError::InitializeFailed, kNotInitialised);
}

// Ends in OnAdsShowFailure alone: the start, click and complete callbacks do not occur here, so
// code waiting for an advert to finish must also handle the failure.
void DesktopAdvertisementService::Show(const std::string& placementId, IAdsListener* listener) {
    Debug::Log(
        fmt::format("[Ads] Would show an advert of '{}': {}", text::Printable(placementId), kNotInitialised));
    if (listener) listener->OnAdsShowFailure(placementId, AdsShowError::NotInitialized, kNotInitialised);
}

void DesktopLocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    Debug::Log(fmt::format("[Notifications] Would register channel '{}' (\"{}\", \"{}\", importance {})",
                           text::Printable(channel.id), text::Printable(channel.name),
                           text::Printable(channel.description), channel.importance));
}

void DesktopLocalNotificationService::CancelAllScheduledNotifications() {
    Debug::Log("[Notifications] Would cancel every scheduled notification");
}

void DesktopLocalNotificationService::CancelAllDisplayedNotifications() {
    Debug::Log("[Notifications] Would remove every displayed notification");
}

void DesktopLocalNotificationService::SendNotification(const LocalNotification& notification,
                                                       const std::string& channelId) {
    // Cutting to whole seconds keeps a fraction out of the %S field: 12:00:05.9 is logged as
    // 12:00:05.
    const auto fireTime = std::chrono::floor<std::chrono::seconds>(notification.fireTime);
    Debug::Log(
        fmt::format("[Notifications] Would show \"{}\" (\"{}\", badge {}, icons '{}' and '{}') on channel "
                    "'{}' at {:%Y-%m-%d "
                    "%H:%M:%S} UTC",
                    text::Printable(notification.title), text::Printable(notification.text),
                    notification.number, text::Printable(notification.smallIcon),
                    text::Printable(notification.largeIcon), text::Printable(channelId), fireTime));
}

// The answer is known at once, so the task is made from a ready value. Reporting Available lets
// callers go on with their push setup as they would on a device.
Task<PushDependencyStatus> DesktopPushMessagingService::CheckAndFixDependenciesAsync() {
    Debug::Log("[Push] The desktop needs nothing for push messaging: available");
    return FromResult(PushDependencyStatus::Available);
}

void DesktopPushMessagingService::InitializeDefaultApp() {
    Debug::Log("[Push] Would obtain the push service's default application");
}

// The handler is left unnamed and dropped when the call returns, so nothing it captured is kept
// alive. The empty Subscription has no registration behind it.
Subscription DesktopPushMessagingService::SubscribeTokenReceived(std::function<void(const std::string&)>) {
    Debug::Log("[Push] Would listen for registration tokens; the desktop issues none");
    return {};
}

// Drops its handler in the same way as SubscribeTokenReceived.
Subscription DesktopPushMessagingService::SubscribeMessageReceived(std::function<void(const PushMessage&)>) {
    Debug::Log("[Push] Would listen for push messages; the desktop receives none");
    return {};
}

void DesktopCrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    Debug::Log(
        fmt::format("[CrashReporter] Would report uncaught exceptions as {}", fatal ? "fatal" : "non-fatal"));
}

// Nothing is remembered between calls: setting a key twice gives two log lines.
void DesktopCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    Debug::Log(fmt::format("[CrashReporter] Would attach '{}' = '{}' to later reports", text::Printable(key),
                           text::Printable(value)));
}

// Only the presence of the application token is logged, never its text. The log level appears as
// its enum number, so Info prints as 1.
void DesktopAttributionService::Launch(const AttributionLaunch& launch) {
    Debug::Log(
        fmt::format("[Attribution] Would launch install attribution ({} environment, log level {}, {} token)",
                    launch.environment == AttributionEnvironment::Production ? "production" : "sandbox",
                    static_cast<int>(launch.logLevel), launch.appToken.empty() ? "no" : "an application"));
}

// An empty token is logged as "no token" and any other as "its token", which shows a missing
// setting without revealing the value.
void DesktopAttributionService::TrackEvent(const std::string& eventToken) {
    Debug::Log(
        fmt::format("[Attribution] Would track an event ({} token)", eventToken.empty() ? "no" : "its"));
}

void DesktopVibrationService::Vibrate(std::int64_t milliseconds) {
    Debug::Log(fmt::format("[Vibration] Would vibrate for {} ms", milliseconds));
}

void DesktopVibrationService::HandheldVibrate() {
    Debug::Log("[Vibration] Would pulse the handheld vibration");
}

// The function-local static is built at the first call and lasts until the program exits, so
// callers may keep the pointer but must not delete it. The Get functions below work the same way.
IAdvertisementService* InstalledDefault<IAdvertisementService>::Get() {
    static DesktopAdvertisementService service;
    return &service;
}
ILocalNotificationService* InstalledDefault<ILocalNotificationService>::Get() {
    static DesktopLocalNotificationService service;
    return &service;
}
IPushMessagingService* InstalledDefault<IPushMessagingService>::Get() {
    static DesktopPushMessagingService service;
    return &service;
}
ICrashReporter* InstalledDefault<ICrashReporter>::Get() {
    static DesktopCrashReporter service;
    return &service;
}
IAttributionService* InstalledDefault<IAttributionService>::Get() {
    static DesktopAttributionService service;
    return &service;
}
IVibrationService* InstalledDefault<IVibrationService>::Get() {
    static DesktopVibrationService service;
    return &service;
}

}  // namespace engine
