// The room's message popup on the real popup framework: the out-game texts of its two keys, awaited
// until the player closes it or the cancellation ends the wait.
#include <gtest/gtest.h>

#include "engine/localization/LocalizationSettings.h"
#include "engine/task/CancellationToken.h"
#include "outgame/multi/OutGameRoomManager.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupFixture.h"

namespace {

using popuptest::Category;

class RoomMessagePopupTest : public popuptest::PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        if (HasFatalFailure()) return;
        engine::LocalizationSettings::SetSelectedLanguage("en");
    }
    // The language is process-wide: the next test of the program starts in the default one.
    void TearDown() override {
        engine::LocalizationSettings::SetSelectedLanguage(
            std::string(engine::LocalizationSettings::kDefaultLanguage));
        PopupTest::TearDown();
    }
};

TEST_F(RoomMessagePopupTest, ThePopupShowsTheTextsOfItsKeysAndIsAwaitedUntilItCloses) {
    engine::Task<void> shown = OutGameRoomManager::OpenMessagePopup("KEY_MATCHING_PARTY_BROKE_UP_TITLE",
                                                                    "KEY_MATCHING_PARTY_BROKE_UP_BODY", {});
    Settle();
    auto* popup = manager_->GetOpenningPopup<MessagePopup>(Category::MessagePopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text(), "Matching failed");
    EXPECT_EQ(popup->bodyText->text(), "The party broke up");
    Run(60);
    EXPECT_FALSE(shown.IsCompleted()) << "the popup waits for the player";
    popup->Close();
    Settle();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

TEST_F(RoomMessagePopupTest, TheCancellationEndsTheWait) {
    engine::CancellationTokenSource leaving;
    engine::Task<void> shown = OutGameRoomManager::OpenMessagePopup(
        "KEY_MATCHING_ROOM_DISCONNECTED_TITLE", "KEY_MATCHING_ROOM_DISCONNECTED_BODY", leaving.Token());
    Settle();
    auto* popup = manager_->GetOpenningPopup<MessagePopup>(Category::MessagePopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text(), "Connection lost");
    leaving.Cancel();
    Settle();
    EXPECT_TRUE(shown.IsCompleted() || shown.IsCanceled());
}

}  // namespace
