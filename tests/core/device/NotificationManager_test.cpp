/*
 * Checks which calls NotificationManager sends to the device's notification service, in what
 * order, and for which instant. The fixture stops the game clock, gives the preferences an empty
 * folder and puts both managers on one object. An update takes the stored preference and the
 * expedition's period, clears what was there and then sends one notification or none. Expected
 * texts are looked up in the localisation table, so the tests do not depend on the wording.
 */
#include "core/device/NotificationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/LocalSaveManager.h"
#include "core/time/DateTimeContext.h"
#include "core/time/TimeUtility.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDirectory.h"

using namespace std::chrono;
using engine::LocalizationSettings;

namespace {

// local_days carries no time zone, so the count handed on is the plain JST clock reading: noon
// stays noon, and no nine-hour shift happens here.
JstDateTime Jst(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return JstDateTime(
        (local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s}).time_since_epoch());
}

// A missing key would give the same filler text on both sides of a comparison, which is why the
// channel test also compares with MissingEntryText.
std::string OutGameText(const char* key) {
    return LocalizationSettings::GetLocalizedString("OutGameLocalizeTable", key);
}

// A game clock stopped at 2027-03-04 12:00:00.250 JST, the real preference store in a fresh data
// folder, and the managers in the scene.
class NotificationManagerTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        engine::Application::SetPersistentDataPath(folder_.Path());
        engine::PlayerPrefs::ResetForTests();
        // The real-time source always answers 5.0, so game time stands still once UpdateServerTime
        // has set it, and the expected seconds are exact.
        DateTimeContext::SetRealtimeSource([] { return 5.0; });
        // The scope makes this context the one that Installed::Get returns; resetting it in
        // TearDown ends that.
        clockInstall_.emplace(std::make_shared<DateTimeContext>());
        Installed<DateTimeContext>::Get()->UpdateServerTime(now_);
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        preferences_ = managers->AddComponent<LocalSaveManager>();
        manager_ = managers->AddComponent<NotificationManager>();
    }
    void TearDown() override {
        // The scene is torn down first, while the clock and the data folder it may use are still
        // in place.
        LoopTest::TearDown();
        clockInstall_.reset();
        DateTimeContext::SetRealtimeSource({});
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }

    testsupport::TempDirectory folder_;
    testsupport::FakeDeviceServices fakes_;
    std::optional<Installed<DateTimeContext>::Scope> clockInstall_;
    // The quarter second is deliberate: it has to reappear in the fire time, so a clock cut to
    // whole seconds would fail.
    const JstDateTime now_ = Jst(2027, 3, 4, 12, 0, 0) + milliseconds{250};
    LocalSaveManager* preferences_ = nullptr;
    NotificationManager* manager_ = nullptr;
};

TEST_F(NotificationManagerTest, InitialisationRegistersTheHighImportanceChannelThenClearsEverything) {
    manager_->Initialize();
    // The channel is registered before the two cancels, and the order is part of the check.
    EXPECT_EQ(fakes_.notifications.calls, (std::vector<std::string>{"RegisterChannel notification_channel",
                                                                    "CancelScheduled", "CancelDisplayed"}));
    ASSERT_EQ(fakes_.notifications.channels.size(), 1u);
    const engine::NotificationChannel& channel = fakes_.notifications.channels[0];
    EXPECT_EQ(channel.name, OutGameText("KEY_NOTIFY_EXPEDITION_TITLE"));
    EXPECT_EQ(channel.description, OutGameText("KEY_NOTIFY_TITLE"));
    EXPECT_NE(channel.name,
              LocalizationSettings::MissingEntryText("OutGameLocalizeTable", "KEY_NOTIFY_EXPEDITION_TITLE"));
    EXPECT_NE(channel.description,
              LocalizationSettings::MissingEntryText("OutGameLocalizeTable", "KEY_NOTIFY_TITLE"));
    EXPECT_EQ(channel.importance, 4);

    // A channel the service refuses fails the initialisation and clears nothing.
    fakes_.notifications.calls.clear();
    fakes_.notifications.failRegistration = "no channels on this device";
    // The throw has to come before the cancels, so notifications already scheduled survive a
    // failed initialisation.
    EXPECT_THROW(manager_->Initialize(), std::runtime_error);
    EXPECT_TRUE(fakes_.notifications.calls.empty());
}

TEST_F(NotificationManagerTest, AnExpeditionUpdateClearsAllAndSchedulesOnlyARunningEnabledExpedition) {
    struct Case {
        const char* name;
        // Never stored and stored as 0 are separate cases; both have to count as not enabled.
        std::optional<int> preference;  // IsExpeditionNotificationEnable; none: never stored
        std::optional<ExpeditionNotifyPeriod> expedition;
        std::optional<std::int64_t> secondsLeft;  // of the one notification sent
    };
    const JstDateTime started = now_ - hours{1};
    // An end at or before the start sends nothing, even if that end is still an hour away. Only
    // the preference value 1 enables the notification; 0, 2 and no value do not. The time left is
    // cut to whole seconds, so 90.7 s gives 90, and an end exactly now still sends, with 0 s left.
    const std::vector<Case> cases = {
        {"no expedition", 1, std::nullopt, std::nullopt},
        {"ends at its start", 1, ExpeditionNotifyPeriod{now_ + hours{1}, now_ + hours{1}}, std::nullopt},
        {"ends before its start", 1, ExpeditionNotifyPeriod{now_ + hours{2}, now_ + hours{1}}, std::nullopt},
        {"ended a second ago", 1, ExpeditionNotifyPeriod{started, now_ - seconds{1}}, std::nullopt},
        {"ends in 90.7 s", 1, ExpeditionNotifyPeriod{started, now_ + milliseconds{90700}}, 90},
        {"ends now", 1, ExpeditionNotifyPeriod{started, now_}, 0},
        {"not enabled", 0, ExpeditionNotifyPeriod{started, now_ + hours{3}}, std::nullopt},
        {"never set", std::nullopt, ExpeditionNotifyPeriod{started, now_ + hours{3}}, std::nullopt},
        {"another value", 2, ExpeditionNotifyPeriod{started, now_ + hours{3}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes_.notifications.calls.clear();
        fakes_.notifications.sent.clear();
        if (c.preference) {
            preferences_->SetInt(KorvoLocalSaveKey::IsExpeditionNotificationEnable, *c.preference);
        } else {
            // Removes the value stored by the case before, which would otherwise stand in for
            // "never set".
            preferences_->DeleteKey(KorvoLocalSaveKey::IsExpeditionNotificationEnable);
        }
        manager_->SetExpeditionNotify(c.expedition);

        // Both cancels are expected in every case, even without an expedition, so an outdated
        // notification cannot stay scheduled.
        std::vector<std::string> calls = {"CancelScheduled", "CancelDisplayed"};
        if (c.secondsLeft) calls.push_back("Send " + OutGameText("KEY_NOTIFY_EXPEDITION_TITLE"));
        EXPECT_EQ(fakes_.notifications.calls, calls);
        // With nothing to send, the comparison above has already shown that there was no Send.
        if (!c.secondsLeft) continue;
        ASSERT_EQ(fakes_.notifications.sent.size(), 1u);
        const auto& [notification, channelId] = fakes_.notifications.sent[0];
        EXPECT_EQ(channelId, "notification_channel");
        EXPECT_EQ(notification.text, OutGameText("KEY_NOTIFY_EXPEDITION_MESSAGE"));
        EXPECT_EQ(notification.number, 0);
        EXPECT_EQ(notification.smallIcon, "ic_stat_notify_small");
        EXPECT_EQ(notification.largeIcon, "ic_stat_notify_large");
        // The instant of the JST clock time now plus the whole seconds left: 03:00:00.250 UTC on.
        const auto expected =
            sys_days{year{2027} / March / 4} + hours{3} + milliseconds{250} + seconds{*c.secondsLeft};
        // For the 90.7 s case this is 03:01:30.250 UTC: noon JST is 03:00 UTC, 90 s are added, the
        // cut 0.7 s is lost and the clock's own 0.250 s stays.
        EXPECT_EQ(notification.fireTime, expected);
    }
}

}  // namespace
