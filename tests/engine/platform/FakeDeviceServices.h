/*
 * Lets a test play the part of the device. Calls from the code under test end up in public lists,
 * counters and maps, while test-only methods send answers back through a stored listener, a task
 * or a subject. Advert and push answers do not come from inside the call that asks for them, so a
 * test can look at the state in between. The bundle at the end depends on its member order: fakes
 * first, then the scopes that install them.
 */
#pragma once
// Device services for tests: each records what it is asked and answers when the test says.
// FakeDeviceServices installs one of each for its scope and puts back what was installed before.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/AdvertisementService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/PushMessagingService.h"
#include "engine/platform/VibrationService.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Subject.h"

namespace testsupport {

// Initialize, Load and Show share one listener slot, so an answer goes to whoever called last,
// even if it belongs to an earlier request.
class FakeAdvertisementService : public engine::IAdvertisementService {
  public:
    // Set by the test or by a successful FinishInitialization; a failed one leaves it as it was.
    bool initialized = false;
    bool supported = true;
    // Every call, e.g. "Initialize game-1 test=0", "Load Rewarded_Android", "Show Rewarded_Android".
    std::vector<std::string> calls;

    bool isInitialized() const override { return initialized; }
    bool isSupported() const override { return supported; }
    void Initialize(const std::string& gameId, bool testMode, engine::IAdsListener* listener) override {
        // std::to_string turns the bool into 1 or 0, hence "test=0" in the recorded text.
        calls.push_back("Initialize " + gameId + " test=" + std::to_string(testMode));
        // The listener is not owned. It must be detached before it is destroyed, or the next
        // answer would go to a dead object.
        listener_ = listener;
    }
    void Load(const std::string& placementId, engine::IAdsListener* listener) override {
        calls.push_back("Load " + placementId);
        listener_ = listener;
    }
    void Show(const std::string& placementId, engine::IAdsListener* listener) override {
        calls.push_back("Show " + placementId);
        listener_ = listener;
    }
    void Detach(engine::IAdsListener* listener) override {
        // Clears the slot only for the current listener, so a late Detach from an earlier one does
        // not cut off its successor.
        if (listener_ == listener) listener_ = nullptr;
    }

    // The answers of the service, to the last listener that asked (none once it is detached).
    void FinishInitialization(bool succeeded) {
        // The flag changes before the callback, so a listener that asks isInitialized() from
        // inside it already sees true. It also changes when no listener is left to be told.
        if (succeeded) initialized = true;
        if (!listener_) return;
        if (succeeded) {
            listener_->OnInitializationComplete();
        } else {
            listener_->OnInitializationFailed(engine::AdsInitializationError::InternalError, "test");
        }
    }
    // The placement is not compared with earlier Load calls, so a test may also send an answer
    // that nobody asked for. A failure is always reported as NoFill.
    void FinishLoad(const std::string& placementId, bool succeeded) {
        if (!listener_) return;
        if (succeeded) {
            listener_->OnAdsAdLoaded(placementId);
        } else {
            listener_->OnAdsFailedToLoad(placementId, engine::AdsLoadError::NoFill, "test");
        }
    }
    // Passes on the placement and state as given and leaves the listener in place, so several
    // answers can follow one Show.
    void CompleteShow(const std::string& placementId, engine::AdsShowCompletionState state) {
        if (listener_) listener_->OnAdsShowComplete(placementId, state);
    }
    void FailShow(const std::string& placementId, engine::AdsShowError error) {
        if (listener_) listener_->OnAdsShowFailure(placementId, error, "test");
    }
    // Lets a test check that the code under test has detached itself.
    bool HasListener() const { return listener_ != nullptr; }

  private:
    engine::IAdsListener* listener_ = nullptr;
};

class FakeLocalNotificationService : public engine::ILocalNotificationService {
  public:
    // Holds successful registrations only; one that throws adds nothing here.
    std::vector<engine::NotificationChannel> channels;
    // "RegisterChannel <id>", "CancelScheduled", "CancelDisplayed", "Send <title>" in call order.
    std::vector<std::string> calls;
    // Keeps copies of both arguments, so a test can look at them after the sender's own objects
    // are gone.
    struct Sent {
        engine::LocalNotification notification;
        std::string channelId;
    };
    std::vector<Sent> sent;
    // When set, RegisterNotificationChannel throws this text.
    std::optional<std::string> failRegistration;

    void RegisterNotificationChannel(const engine::NotificationChannel& channel) override {
        // Throws before anything is recorded, so a failed registration leaves both calls and
        // channels unchanged.
        if (failRegistration) throw std::runtime_error(*failRegistration);
        calls.push_back("RegisterChannel " + channel.id);
        channels.push_back(channel);
    }
    void CancelAllScheduledNotifications() override { calls.push_back("CancelScheduled"); }
    void CancelAllDisplayedNotifications() override { calls.push_back("CancelDisplayed"); }
    void SendNotification(const engine::LocalNotification& notification,
                          const std::string& channelId) override {
        calls.push_back("Send " + notification.title);
        sent.push_back({notification, channelId});
    }
};

class FakePushMessagingService : public engine::IPushMessagingService {
  public:
    int defaultAppRequests = 0;
    int dependencyChecks = 0;

    // The check waits until AnswerDependencies.
    engine::Task<engine::PushDependencyStatus> CheckAndFixDependenciesAsync() override {
        // The counter rises on every request, but all tasks come from the same source, so one
        // AnswerDependencies serves every check.
        ++dependencyChecks;
        return status_.GetTask();
    }
    void AnswerDependencies(engine::PushDependencyStatus status) { status_.TrySetResult(status); }
    void InitializeDefaultApp() override { ++defaultAppRequests; }
    // The handler is kept by the subject that IssueToken feeds. The Subscription goes to the
    // caller, and this class holds on to neither.
    engine::Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler) override {
        return tokens_.Subscribe(std::move(handler));
    }
    engine::Subscription SubscribeMessageReceived(
        std::function<void(const engine::PushMessage&)> handler) override {
        return messages_.Subscribe(std::move(handler));
    }
    void IssueToken(const std::string& token) { tokens_.OnNext(token); }
    void Deliver(const engine::PushMessage& message) { messages_.OnNext(message); }

  private:
    engine::CompletionSource<engine::PushDependencyStatus> status_;
    engine::Subject<std::string> tokens_;
    engine::Subject<engine::PushMessage> messages_;
};

class FakeCrashReporter : public engine::ICrashReporter {
  public:
    // nullopt means the setter was never called, which a test can tell apart from an explicit
    // false.
    std::optional<bool> reportsFatal;
    // Holds the last value for each key; setting a key again overwrites it, and the order of calls
    // is not kept.
    std::map<std::string, std::string> keys;

    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { reportsFatal = fatal; }
    void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }
};

class FakeAttributionService : public engine::IAttributionService {
  public:
    // Launches and events are kept in separate lists, so their order relative to each other is not
    // recorded.
    std::vector<engine::AttributionLaunch> launches;
    std::vector<std::string> events;

    void Launch(const engine::AttributionLaunch& launch) override { launches.push_back(launch); }
    void TrackEvent(const std::string& eventToken) override { events.push_back(eventToken); }
};

class FakeVibrationService : public engine::IVibrationService {
  public:
    bool supported = true;
    // Durations in milliseconds, in call order. They are recorded even while supported is false,
    // so a test can catch a caller that skips the check.
    std::vector<std::int64_t> vibrations;
    // HandheldVibrate takes no duration, so its calls are only counted and do not appear in
    // vibrations.
    int handheldPulses = 0;

    bool SupportsVibration() const override { return supported; }
    void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    void HandheldVibrate() override { ++handheldPulses; }
};

struct FakeDeviceServices {
    FakeDeviceServices() = default;
    // The scopes are bound to the fakes of this very object, so a copy would have scopes and fakes
    // that do not belong together.
    FakeDeviceServices(const FakeDeviceServices&) = delete;
    FakeDeviceServices& operator=(const FakeDeviceServices&) = delete;

    // The fakes must stay above the scopes. Members are built from top to bottom and destroyed in
    // reverse, so each fake exists before it is installed and outlives its installation.
    FakeAdvertisementService ads;
    FakeLocalNotificationService notifications;
    FakePushMessagingService push;
    FakeCrashReporter crashReporter;
    FakeAttributionService attribution;
    FakeVibrationService vibration;

  private:
    // Each scope covers a different interface, so the order among the six does not matter, only
    // that they come after the fakes. Being private, they cannot be reached from a test and last
    // exactly as long as the bundle.
    engine::Installed<engine::IAdvertisementService>::Scope adsInstall_{ads};
    engine::Installed<engine::ILocalNotificationService>::Scope notificationsInstall_{notifications};
    engine::Installed<engine::IPushMessagingService>::Scope pushInstall_{push};
    engine::Installed<engine::ICrashReporter>::Scope crashReporterInstall_{crashReporter};
    engine::Installed<engine::IAttributionService>::Scope attributionInstall_{attribution};
    engine::Installed<engine::IVibrationService>::Scope vibrationInstall_{vibration};
};

}  // namespace testsupport
