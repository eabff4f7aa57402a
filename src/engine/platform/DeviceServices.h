#pragma once
// The device services the game reaches through the engine: adverts, local notifications, push
// messaging with its crash reporter, install attribution and the vibrator. Each slot holds the desktop
// service (which logs what the device would do) until another one is installed. Main thread only.
#include "engine/platform/AdvertisementService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/PushMessagingService.h"
#include "engine/platform/VibrationService.h"

namespace engine {

class DeviceServices {
  public:
    static IAdvertisementService& Ads();
    static ILocalNotificationService& Notifications();
    static IPushMessagingService& PushMessaging();
    static ICrashReporter& CrashReporter();
    static IAttributionService& Attribution();
    static IVibrationService& Vibration();

    // Installs a service, which must outlive its installation; nullptr puts the desktop one back.
    static void SetAds(IAdvertisementService* service);
    static void SetNotifications(ILocalNotificationService* service);
    static void SetPushMessaging(IPushMessagingService* service);
    static void SetCrashReporter(ICrashReporter* reporter);
    static void SetAttribution(IAttributionService* service);
    static void SetVibration(IVibrationService* service);

    // The desktop services in every slot.
    static void Reset();
};

}  // namespace engine
