#pragma once
// The push-messaging service and the crash reporter that comes with it. Main thread only; the
// dependency check resumes its awaiter on the main thread.
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/Installed.h"
#include "engine/task/Subscription.h"
#include "engine/task/Task.h"

namespace engine {

enum class PushDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view ToString(PushDependencyStatus status);

struct PushMessage {
    // The sender of the message.
    std::string from;
    std::string messageId;
};

class IPushMessagingService {
  public:
    virtual ~IPushMessagingService() = default;

    // Checks, and where it can repairs, what the service needs on the device.
    virtual Task<PushDependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Obtains the service's default application instance.
    virtual void InitializeDefaultApp() = 0;

    // The device's registration token, whenever the service issues one.
    [[nodiscard]] virtual Subscription SubscribeTokenReceived(
        std::function<void(const std::string&)> handler) = 0;
    [[nodiscard]] virtual Subscription SubscribeMessageReceived(
        std::function<void(const PushMessage&)> handler) = 0;
};

// The desktop service until another one is installed.
template <>
struct InstalledDefault<IPushMessagingService> {
    static IPushMessagingService* Get();
};

class ICrashReporter {
  public:
    virtual ~ICrashReporter() = default;

    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    // Metadata attached to later reports.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

// The desktop service until another one is installed.
template <>
struct InstalledDefault<ICrashReporter> {
    static ICrashReporter* Get();
};

}  // namespace engine
