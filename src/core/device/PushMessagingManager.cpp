#include "core/device/PushMessagingManager.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/platform/DeviceServices.h"
#include "engine/text/Utf8.h"

using engine::DeviceServices;

engine::Task<void> PushMessagingManager::InitializeAsync() {
    const engine::PushDependencyStatus status =
        co_await DeviceServices::PushMessaging().CheckAndFixDependenciesAsync();
    engine::IPushMessagingService& push = DeviceServices::PushMessaging();
    if (status != engine::PushDependencyStatus::Available) {
        engine::Debug::LogError(
            fmt::format("[Push] Could not resolve all push dependencies: {}", ToString(status)));
    } else {
        push.InitializeDefaultApp();
        DeviceServices::CrashReporter().SetReportUncaughtExceptionsAsFatal(true);
    }
    tokenReceived_ =
        push.SubscribeTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
    messageReceived_ = push.SubscribeMessageReceived(
        [this](const engine::PushMessage& message) { OnMessageReceived(message); });
}

void PushMessagingManager::OnTokenReceived(const std::string&) {}

void PushMessagingManager::OnMessageReceived(const engine::PushMessage& message) {
    engine::Debug::Log("Received a new message from: " + engine::text::Printable(message.from));
}
