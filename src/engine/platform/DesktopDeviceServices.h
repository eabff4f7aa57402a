#pragma once
// The device services of the desktop build: there is no advertising, notification, push,
// attribution or vibration service on the desktop, so each call writes one log line saying what the device
// would do. Adverts answer "not initialised" inside the call that asked; push dependencies are available and
// no token or message ever arrives.
#include "engine/platform/AdvertisementService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/PushMessagingService.h"
#include "engine/platform/VibrationService.h"

namespace engine {

class DesktopAdvertisementService : public IAdvertisementService {
  public:
    bool isInitialized() const override { return false; }
    bool isSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode, IAdsListener* listener) override;
    void Load(const std::string& placementId, IAdsListener* listener) override;
    void Show(const std::string& placementId, IAdsListener* listener) override;
    void Detach(IAdsListener*) override {}
};

class DesktopLocalNotificationService : public ILocalNotificationService {
  public:
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    void SendNotification(const LocalNotification& notification, const std::string& channelId) override;
};

class DesktopPushMessagingService : public IPushMessagingService {
  public:
    Task<PushDependencyStatus> CheckAndFixDependenciesAsync() override;
    void InitializeDefaultApp() override;
    Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler) override;
    Subscription SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) override;
};

class DesktopCrashReporter : public ICrashReporter {
  public:
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
};

// Logs without the tokens.
class DesktopAttributionService : public IAttributionService {
  public:
    void Launch(const AttributionLaunch& launch) override;
    void TrackEvent(const std::string& eventToken) override;
};

class DesktopVibrationService : public IVibrationService {
  public:
    bool SupportsVibration() const override { return true; }
    void Vibrate(std::int64_t milliseconds) override;
    void HandheldVibrate() override;
};

}  // namespace engine
