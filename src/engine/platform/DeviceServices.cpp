/*
 * Keeps the device service currently in use for each kind and hands it out by reference. Each slot
 * starts at a built-in desktop service, a setter points it at another one, and null brings the
 * desktop one back. The getters can therefore dereference without a check.
 */
#include "engine/platform/DeviceServices.h"

#include "engine/platform/DesktopDeviceServices.h"

namespace engine {

namespace {

// The pointers below refer to members of this same object, so a copy would point into the
// original; TheSlots hands out a reference for that reason.
struct Slots {
    DesktopAdvertisementService desktopAds;
    DesktopLocalNotificationService desktopNotifications;
    DesktopPushMessagingService desktopPush;
    DesktopCrashReporter desktopCrashReporter;
    DesktopAttributionService desktopAttribution;
    DesktopVibrationService desktopVibration;

    IAdvertisementService* ads = &desktopAds;
    ILocalNotificationService* notifications = &desktopNotifications;
    IPushMessagingService* push = &desktopPush;
    ICrashReporter* crashReporter = &desktopCrashReporter;
    IAttributionService* attribution = &desktopAttribution;
    IVibrationService* vibration = &desktopVibration;
};

// Built at first use, so the services are available even to code that runs during static
// initialisation.
Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

IAdvertisementService& DeviceServices::Ads() {
    return *TheSlots().ads;
}
ILocalNotificationService& DeviceServices::Notifications() {
    return *TheSlots().notifications;
}
IPushMessagingService& DeviceServices::PushMessaging() {
    return *TheSlots().push;
}
ICrashReporter& DeviceServices::CrashReporter() {
    return *TheSlots().crashReporter;
}
IAttributionService& DeviceServices::Attribution() {
    return *TheSlots().attribution;
}
IVibrationService& DeviceServices::Vibration() {
    return *TheSlots().vibration;
}

// The slot does not own the service: the caller keeps it alive while it is installed. References
// obtained from Ads() earlier still name the previous service. The other setters follow the same
// rules.
void DeviceServices::SetAds(IAdvertisementService* service) {
    TheSlots().ads = service ? service : &TheSlots().desktopAds;
}
void DeviceServices::SetNotifications(ILocalNotificationService* service) {
    TheSlots().notifications = service ? service : &TheSlots().desktopNotifications;
}
void DeviceServices::SetPushMessaging(IPushMessagingService* service) {
    TheSlots().push = service ? service : &TheSlots().desktopPush;
}
void DeviceServices::SetCrashReporter(ICrashReporter* reporter) {
    TheSlots().crashReporter = reporter ? reporter : &TheSlots().desktopCrashReporter;
}
void DeviceServices::SetAttribution(IAttributionService* service) {
    TheSlots().attribution = service ? service : &TheSlots().desktopAttribution;
}
void DeviceServices::SetVibration(IVibrationService* service) {
    TheSlots().vibration = service ? service : &TheSlots().desktopVibration;
}

// Goes through the setters with null, so replaced services are only let go, not destroyed. A new
// slot needs its line here too.
void DeviceServices::Reset() {
    SetAds(nullptr);
    SetNotifications(nullptr);
    SetPushMessaging(nullptr);
    SetCrashReporter(nullptr);
    SetAttribution(nullptr);
    SetVibration(nullptr);
}

}  // namespace engine
