// The popup about the lowered image quality at the quest's end, on the real popup framework and
// the common popup's template.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "ingame/quest/IngameManager.h"
#include "outgame/common/CommonPopup.h"
#include "outgame/common/CommonPopupFixture.h"

namespace {

using popuptest::Category;

class LowFpsPopupTest : public popuptest::CommonPopupTest {
  protected:
    IngameManager* BareManager() {
        return engine::GameObject::Create("IngameManager")->AddComponent<IngameManager>();
    }
    // The lookup names the category, so the test also pins that the popup opens under
    // CommonPopupS.
    CommonPopup* OpenPopup() const { return manager_->GetOpenningPopup<CommonPopup>(Category::CommonPopupS); }
};

TEST_F(LowFpsPopupTest, AQuestThatLoweredTheQualityShowsThePopupUntilOkCloseItAndNoOtherQuestDoes) {
    IngameManager* ingame = BareManager();
    // Slow frames that have not yet added up: no popup.
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_FALSE(ingame->LowFpsResolutionChecked(0.1f));
    // With the quality not lowered the task is already complete on return and not cancelled, so a
    // caller awaiting it is not held up.
    engine::Task<void> none = ingame->CreateLowFPSResoltionPopupAsync({});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.IsCanceled());
    EXPECT_EQ(manager_->GetPopupCount(), 0);

    // The same manager carries on from the thirty slow frames above, so this thirty-first one tips
    // it over.
    ASSERT_TRUE(ingame->LowFpsResolutionChecked(0.1f));
    engine::Task<void> shown = ingame->CreateLowFPSResoltionPopupAsync({});
    Settle();
    CommonPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextAt(popup, "Frame/OkButton/Label"), "OK");
    // OK is the one way out offered here, as the close button is inactive.
    EXPECT_FALSE(Child(popup, "Frame/CloseButton")->activeSelf());
    Run(120);
    EXPECT_FALSE(shown.IsCompleted()) << "the end waits for the user";
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/OkButton"));
    Settle();
    // The tap finishes the task normally rather than by cancellation, and the popup is gone by
    // then.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.IsCanceled());
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

}  // namespace
