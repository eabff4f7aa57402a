/*
 * Opens message, check box and language popups through the popup manager and checks their layout,
 * their answers and what they store. A parameter object carries the texts, sizes and callbacks in;
 * taps on named children then drive the popup, and the results come back through callbacks, the
 * close task and the local save. Frames must run between these steps, first for the opening
 * animation and then between taps. The check box test also depends on the save carrying over from
 * one popup to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/LocalSaveManager.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/popups/LanguageSettingPopup.h"
#include "outgame/ui/popups/MessageWithCheckBoxPopup.h"
#include "outgame/ui/popups/PopupFixture.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using namespace popuptest;

namespace {

constexpr KorvoLocalSaveKey kKey = KorvoLocalSaveKey::IsAllSynthesisConfirmPopupHidden;

class MessagePopupsTest : public PopupTest {
  protected:
    // Forty steps of 1/30 s, about 1.33 s, so that the next tap is not taken as too close to the
    // one before.
    void PastTapInterval() { Run(40, 1.0 / 30); }
    float FrameHeight(MessagePopup* popup) { return popup->frameRectTransform->sizeDelta().y; }
};

TEST_F(MessagePopupsTest, AMessageWithOnlyTitleAndBodyTakesTheSmallFrameAndCentredBody) {
    int closes = 0;
    auto param = std::make_shared<MessagePopupParam>("Title", "Body");
    param->CloseAction = [&closes] { ++closes; };
    auto* popup = Open<MessagePopup>(Category::MessagePopup, param);
    ASSERT_NE(popup, nullptr);
    const float width = popup->frameRectTransform->sizeDelta().x;
    EXPECT_FLOAT_EQ(FrameHeight(popup), 800.0f);
    EXPECT_EQ(popup->titleText->text(), "Title");
    EXPECT_TRUE(popup->titleText->enableAutoSizing());
    EXPECT_EQ(popup->bodyText->text(), "Body");
    EXPECT_EQ(popup->bodyText->fontSize(), 52);
    EXPECT_EQ(popup->bodyText->alignment(), engine::TextAnchor::MiddleCenter);
    Settle();
    popup->Close();
    // The second call comes while the first close is still under way; CloseAction must run once
    // all the same.
    popup->Close();
    Settle();
    EXPECT_EQ(closes, 1);

    // The explicit values replace the defaults seen above: Large changes the height from 800 to
    // 1830, Top and Left combine to UpperLeft, and the title size of 70 switches auto sizing off.
    auto large = std::make_shared<MessagePopupParam>("T", "B", MessagePopup::Size::Large, 40.0f,
                                                     VerticalAlignmentOptions::Top,
                                                     HorizontalAlignmentOptions::Left, nullptr, false, 70.0f);
    auto* tall = Open<MessagePopup>(Category::MessagePopup, large);
    ASSERT_NE(tall, nullptr);
    EXPECT_FLOAT_EQ(FrameHeight(tall), 1830.0f);
    EXPECT_FLOAT_EQ(tall->frameRectTransform->sizeDelta().x, width) << "width unchanged";
    EXPECT_EQ(tall->bodyText->alignment(), engine::TextAnchor::UpperLeft);
    EXPECT_EQ(tall->bodyText->fontSize(), 40);
    EXPECT_FALSE(tall->titleText->enableAutoSizing());
    EXPECT_EQ(tall->titleText->fontSize(), 70);
}

TEST_F(MessagePopupsTest, TheCheckBoxStoresItsKeyOnlyWithTheRightButtonAndThenHidesThePopup) {
    struct Case {
        bool tick;
        const char* button;
        bool stored;
        bool decided;
    };
    // The storing case has to stay last. The key is not cleared between cases, so an earlier store
    // would break the HasKey checks that follow and keep the next popup from opening at all.
    const Case cases[] = {
        {true, "Frame/ButtonGroup/LeftButton", false, false},
        {false, "Frame/ButtonGroup/RightButton", false, true},
        {true, "Frame/ButtonGroup/RightButton", true, true},
    };
    LocalSaveManager* save = LocalSaveManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.tick ? " ticked" : ""));
        std::vector<std::string> actions;
        // Both button parameters are made anew in each pass because their handlers refer to this
        // pass's actions list.
        auto right = std::make_shared<PopupButtonGroup::PopupButtonGroupParam>();
        right->SetOkText().OnClick = [&actions] { actions.push_back("right"); };
        auto left = std::make_shared<PopupButtonGroup::PopupButtonGroupParam>();
        left->SetCancelText().OnClick = [&actions] { actions.push_back("left"); };
        auto* popup = Open<MessageWithCheckBoxPopup>(
            Category::MessageWithCheckBoxPopup,
            std::make_shared<MessageWithCheckBoxPopupParam>(std::make_shared<MessagePopupParam>("T", "B"),
                                                            kKey, right, left));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextAt(popup, "Frame/ButtonGroup/LeftButton/Label"),
                  GameTextStringExtensions::GetOutGameLocalizedString("KEY_CANCEL_LABEL"));
        EXPECT_EQ(TextAt(popup, "Frame/CheckBox/Label"),
                  GameTextStringExtensions::GetOutGameLocalizedString("KEY_NOT_SHOW_AGAIN_LABEL"));
        // The wait is taken while the popup is open and read after the button has closed it.
        engine::Task<std::shared_ptr<IResultPopup>> wait = popup->WaitUntilClosePopup();
        Settle();
        PastTapInterval();
        if (c.tick) {
            ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/CheckBox"));
        }
        // The button tap follows the tick on the same popup, so it needs its own pause.
        PastTapInterval();
        ASSERT_NO_FATAL_FAILURE(TapButton(popup, c.button));
        Settle();
        ASSERT_TRUE(wait.IsCompleted());
        const auto result = std::dynamic_pointer_cast<MessageWithCheckBoxPopupResult>(wait.GetResult());
        ASSERT_NE(result, nullptr);
        // The button alone sets IsDecide: right without a tick still decides. Storing the key
        // needs both the tick and the right button.
        EXPECT_EQ(result->IsDecide, c.decided);
        EXPECT_EQ(actions, std::vector<std::string>{c.decided ? "right" : "left"})
            << "the caller's action first";
        EXPECT_EQ(save->HasKey(kKey), c.stored);
    }
    EXPECT_EQ(save->GetString(kKey, ""), "IsAllSynthesisConfirmPopupHidden");

    // The fixture adds to counts_ on each change of the popup count; emptied here, it shows only
    // what the hidden popup causes.
    counts_.clear();
    // Called on the manager and not through Open(), which runs frames until the answer comes and
    // would hide a late one.
    engine::Task<PopupControllerBase*> hidden =
        manager_->OpenPopupAsync(Category::MessageWithCheckBoxPopup,
                                 std::make_shared<MessageWithCheckBoxPopupParam>(
                                     std::make_shared<MessagePopupParam>("T", "B"), kKey, nullptr));
    ASSERT_TRUE(hidden.IsCompleted()) << "answered at once: nothing is loaded";
    EXPECT_EQ(hidden.GetResult(), nullptr);
    Run(3);
    EXPECT_TRUE(counts_.empty());
}

TEST_F(MessagePopupsTest, ALanguageChoiceWaitsAMomentHandsTheLanguageOverAndCloses) {
    std::vector<ProjectDefinition::LanguageType> chosen;
    auto* popup = Open<LanguageSettingPopup>(
        Category::LanguageSettingPopup,
        std::make_shared<LanguageSettingPopupParam>(
            [&chosen](ProjectDefinition::LanguageType l) { chosen.push_back(l); }));
    ASSERT_NE(popup, nullptr);
    Settle();
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/KoreanButton"));
    EXPECT_TRUE(chosen.empty()) << "not before 100 ms";
    Run(8);
    // The comparison with a one-element list also proves that the callback ran just once.
    EXPECT_EQ(chosen, std::vector<ProjectDefinition::LanguageType>{ProjectDefinition::LanguageType::Korean});
    EXPECT_TRUE(popup->IsClose());
}

}  // namespace
