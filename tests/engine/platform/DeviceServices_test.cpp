/*
 * Checks the desktop versions of the device services, which log what a device would do, and the
 * way another service takes their place. Tests reach each service through Installed<T>::Get(),
 * call it, and compare the captured log or the answers given to a listener. A Scope object swaps a
 * fake in for its lifetime, after which the desktop service must be found again. The tests share
 * these installed services, so each swap is confined to a block.
 */
#include "engine/platform/AdvertisementService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/PushMessagingService.h"
#include "engine/platform/VibrationService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FakeDeviceServices.h"
#include "engine/platform/DesktopDeviceServices.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Writes down every answer of the advertising service.
class JournalListener : public IAdsListener {
  public:
    // One line per answer in order of arrival, so a test can check the number, the order and the
    // content of the answers together.
    std::vector<std::string> answers;

    void OnInitializationComplete() override { answers.push_back("initialized"); }
    // Keeps the message and drops the error code, since the test looks at how the text begins.
    void OnInitializationFailed(AdsInitializationError, const std::string& message) override {
        answers.push_back("initialization failed: " + message);
    }
    void OnAdsAdLoaded(const std::string& placementId) override {
        answers.push_back("loaded " + placementId);
    }
    // The error is written as its enum number, so reordering AdsLoadError would change the
    // expected strings below. The show answers do the same with their own enums.
    void OnAdsFailedToLoad(const std::string& placementId, AdsLoadError error, const std::string&) override {
        answers.push_back("load failed " + placementId + " " + std::to_string(static_cast<int>(error)));
    }
    void OnAdsShowStart(const std::string&) override { answers.push_back("show start"); }
    void OnAdsShowClick(const std::string&) override { answers.push_back("show click"); }
    void OnAdsShowComplete(const std::string& placementId, AdsShowCompletionState state) override {
        answers.push_back("show complete " + placementId + " " + std::to_string(static_cast<int>(state)));
    }
    void OnAdsShowFailure(const std::string& placementId, AdsShowError error, const std::string&) override {
        answers.push_back("show failed " + placementId + " " + std::to_string(static_cast<int>(error)));
    }
};

TEST(DesktopDeviceServicesTest, TheDesktopAdvertisingServiceAnswersNotInitialisedInsideEveryCall) {
    testsupport::LogCapture log(std::vector<std::string>{});
    IAdvertisementService& ads = *Installed<IAdvertisementService>::Get();
    // The cast gives null for any other type, so the test stops here if a different service is
    // still installed.
    ASSERT_NE(dynamic_cast<DesktopAdvertisementService*>(&ads), nullptr);
    JournalListener listener;
    ads.Initialize("game-7", false, &listener);
    ads.Load("Rewarded_Android", &listener);
    ads.Show("Rewarded_Android", &listener);
    EXPECT_FALSE(ads.isInitialized());
    // The count is read straight after the three calls with nothing run in between, so each answer
    // must have come from inside its own call.
    ASSERT_EQ(listener.answers.size(), 3u);
    // rfind with position 0 tests only for the prefix, which leaves the rest of the message free
    // to change.
    EXPECT_EQ(listener.answers[0].rfind("initialization failed: not initialised", 0), 0u)
        << listener.answers[0];
    // The trailing numbers are enum values: 1 from AdsLoadError here and 0 from AdsShowError on
    // the next line.
    EXPECT_EQ(listener.answers[1], "load failed Rewarded_Android 1");
    EXPECT_EQ(listener.answers[2], "show failed Rewarded_Android 0");
    EXPECT_TRUE(
        log.Contains(LogType::Log, "[Ads] Would initialise the advertising service for game 'game-7'"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[Ads] Would show an advert of 'Rewarded_Android'"));
}

TEST(DesktopDeviceServicesTest, TheDesktopServicesLogWhatTheDeviceWouldDo) {
    testsupport::LogCapture log(std::vector<std::string>{});
    using namespace std::chrono;
    LocalNotification notification;
    notification.title = "Expedition";
    notification.text = "Over";
    notification.number = 2;
    notification.smallIcon = "small";
    notification.largeIcon = "large";
    // 2027-01-02 03:04:05.750 UTC: shown to the second.
    notification.fireTime =
        sys_days{year{2027} / January / 2} + hours{3} + minutes{4} + seconds{5} + milliseconds{750};
    // The braces fill the channel in the order id, name, description and importance, as the
    // expected log line shows.
    Installed<ILocalNotificationService>::Get()->RegisterNotificationChannel(
        {"channel", "Name", "Description", 4});
    Installed<ILocalNotificationService>::Get()->SendNotification(notification, "channel");
    Installed<ILocalNotificationService>::Get()->CancelAllScheduledNotifications();
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "Would register channel 'channel' (\"Name\", \"Description\", importance 4)"));
    // The 750 milliseconds of the fire time must be cut off, not rounded up: the text says
    // 03:04:05 and not 03:04:06.
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "Would show \"Expedition\" (\"Over\", badge 2, icons 'small' and 'large') on "
                             "channel 'channel' at 2027-01-02 03:04:05 UTC"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Would cancel every scheduled notification"));

    Task<PushDependencyStatus> check =
        Installed<IPushMessagingService>::Get()->CheckAndFixDependenciesAsync();
    // The desktop check has to be complete on return, so its result can be read without waiting.
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_EQ(check.GetResult(), PushDependencyStatus::Available);
    // The value ends in a control character, which must reach the log as the four visible
    // characters \x01 and not as the raw byte.
    Installed<ICrashReporter>::Get()->SetCustomKey("userId", "u\x01");
    EXPECT_TRUE(log.Contains(LogType::Log, "Would attach 'userId' = 'u\\x01' to later reports"));

    Installed<IVibrationService>::Get()->Vibrate(1200);
    EXPECT_TRUE(log.Contains(LogType::Log, "Would vibrate for 1200 ms"));

    // Tokens are secrets: the log says whether there was one, never which.
    Installed<IAttributionService>::Get()->Launch(
        {"app-secret-7", AttributionEnvironment::Production, AttributionLogLevel::Verbose});
    Installed<IAttributionService>::Get()->TrackEvent("event-secret-9");
    EXPECT_TRUE(log.Contains(LogType::Log, "Would launch install attribution (production environment"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Would track an event (its token)"));
    // Looks through every captured entry, not just the two attribution lines, so a token that
    // slips into some other message fails the test too.
    for (const testsupport::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("secret"), std::string::npos) << entry.message;
    }
}

TEST(DesktopDeviceServicesTest, AnInstalledServiceServesForItsScopeThenTheDesktopOneAgain) {
    {
        // The fake is declared before its Scope and so destroyed after it; in the opposite order
        // the installed service would briefly be a destroyed object.
        testsupport::FakeVibrationService vibration;
        Installed<IVibrationService>::Scope install{vibration};
        Installed<IVibrationService>::Get()->Vibrate(30);
        EXPECT_EQ(vibration.vibrations, std::vector<std::int64_t>{30});
    }
    // The block has ended, so Get() must return the desktop service again and not the fake that is
    // gone.
    EXPECT_NE(dynamic_cast<DesktopVibrationService*>(Installed<IVibrationService>::Get()), nullptr);
    {
        // Constructing the bundle is enough to install all six fakes. Comparing addresses shows
        // that Get() returns these very objects and not others of the same type.
        testsupport::FakeDeviceServices fakes;
        EXPECT_EQ(Installed<IAdvertisementService>::Get(), &fakes.ads);
        EXPECT_EQ(Installed<ILocalNotificationService>::Get(), &fakes.notifications);
        EXPECT_EQ(Installed<IPushMessagingService>::Get(), &fakes.push);
        EXPECT_EQ(Installed<ICrashReporter>::Get(), &fakes.crashReporter);
        EXPECT_EQ(Installed<IAttributionService>::Get(), &fakes.attribution);
        EXPECT_EQ(Installed<IVibrationService>::Get(), &fakes.vibration);
    }
    EXPECT_NE(dynamic_cast<DesktopAdvertisementService*>(Installed<IAdvertisementService>::Get()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopPushMessagingService*>(Installed<IPushMessagingService>::Get()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopAttributionService*>(Installed<IAttributionService>::Get()), nullptr);
}

}  // namespace
