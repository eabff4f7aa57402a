/*
 * Brings push messaging up in one coroutine: it waits for the dependency check, initialises the
 * default app only if that succeeded, and subscribes both handlers either way.
 */
#include "core/device/PushMessagingManager.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/platform/PushMessagingService.h"
#include "engine/text/Utf8.h"

engine::Task<void> PushMessagingManager::InitializeAsync() {
    const engine::PushDependencyStatus status =
        co_await engine::Installed<engine::IPushMessagingService>::Get()->CheckAndFixDependenciesAsync();
    // Fetched anew after the wait, so no reference to the service is held across the suspension.
    engine::IPushMessagingService& push = *engine::Installed<engine::IPushMessagingService>::Get();
    if (status != engine::PushDependencyStatus::Available) {
        engine::Debug::LogError(
            fmt::format("[Push] Could not resolve all push dependencies: {}", ToString(status)));
    } else {
        push.InitializeDefaultApp();
        engine::Installed<engine::ICrashReporter>::Get()->SetReportUncaughtExceptionsAsFatal(true);
    }
    // Both callbacks capture this, so the subscriptions are kept in members and must not outlive
    // the manager.
    tokenReceived_ =
        push.SubscribeTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
    messageReceived_ = push.SubscribeMessageReceived(
        [this](const engine::PushMessage& message) { OnMessageReceived(message); });
}

void PushMessagingManager::OnTokenReceived(const std::string&) {}

void PushMessagingManager::OnMessageReceived(const engine::PushMessage& message) {
    // The sender is text from outside, so it goes through Printable before it reaches the log.
    engine::Debug::Log("Received a new message from: " + engine::text::Printable(message.from));
}
