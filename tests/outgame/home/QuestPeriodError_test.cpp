// A solo start refused by korvo-server as out of its period (code 850: quest 90010 has no schedule
// row): the period popup over the stage screen, then Home with the footer deselected; no critical
// exception, nothing spent.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeLibraryFixture.h"
#include "HomeServerFixture.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/home/QuestPeriodErrorPopup.h"
#include "outgame/home/QuestStageSelect.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using namespace outgamecoretest;
using M = OutGameManagerDefs::MenuCategory;

// A player past the tutorial with 60 AP, its deck 1 the server's default.
class QuestPeriodErrorTest : public HomeServerTest<HomeLibraryTest> {
  protected:
    nlohmann::json SeedRecord() const override {
        return {{"tutorialProgress", 1}, {"ap", 60}, {"maxAp", 60}};
    }
    QuestPeriodErrorPopup* PeriodPopup() const {
        return PopupManager::Instance()->GetOpenningPopup<QuestPeriodErrorPopup>(
            PopupDefinition::PopupCategory::QuestPeriodErrorPopup);
    }
};

}  // namespace

TEST_F(QuestPeriodErrorTest, AStartOutOfItsPeriodShowsThePopupThenReturnsHomeWithoutACriticalError) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(false, false), true));
    ASSERT_NE(Footer()->CurrentSelectToggle(), nullptr) << "the stage screen's toggle is selected";
    const int apBefore = server_->Player(userId_)["ap"];

    engine::Task<void> start = QuestUtility::StartSoloQuest(90010);
    ASSERT_TRUE(FramesUntilReal([&] { return start.IsCompleted() && PeriodPopup() != nullptr; }));
    start.GetResult();
    EXPECT_FALSE(facade_->IsSuccess());
    EXPECT_TRUE(facade_->IsQuestPeriodOver());
    EXPECT_EQ(server_->Player(userId_)["ap"], apBefore) << "nothing spent";

    // The stage screen stays while the popup is open; its background does nothing.
    QuestPeriodErrorPopup* popup = PeriodPopup();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsInAnimationEnd(); }));
    popup->OnClickBG();
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_FALSE(popup->IsClose());
    EXPECT_EQ(manager_->activeMenuCategory(), M::QuestStageSelect);

    popup->okButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([&] {
        return manager_->activeMenuCategory() == M::Home && Settled() &&
               PopupManager::Instance()->GetPopupCount() == 0;
    }));
    EXPECT_EQ(Footer()->CurrentSelectToggle(), nullptr) << "every footer toggle deselected";
    EXPECT_TRUE(CriticalMessages().empty()) << CriticalMessages().front();
}
