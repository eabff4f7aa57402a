/*
 * Drives a group of three toggle buttons through simulated taps and through its controller. A tap
 * changes the toggle, the group switches the previous one off, and each changed toggle reports to
 * its callback, while the controller translates between the toggle that is on and its position in
 * its own list. The fixture fills that list in the same order as the group, and a frame has to run
 * before the group has its initial selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"
#include "outgame/ui/toggles/ToggleGroupController.h"

using namespace engine;

namespace {

// Three toggle buttons in a group, toggle i centred at (200 + 300 i, 500).
class TogglesTest : public outgameuitest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        GameObject* row = Panel("Row", {});
        row->GetComponent<Image>()->SetRaycastTarget(false);
        group_ = row->AddComponent<ToggleGroup>();
        controller_ = row->AddComponent<ToggleGroupController>();
        controller_->toggleGroup = group_;
        for (int i = 0; i < 3; ++i) {
            GameObject* object = Panel(("Toggle" + std::to_string(i)).c_str(),
                                       engine::Rect(150.0f + 300 * i, 450, 100, 100), row);
            // The object stays inactive while its toggle is wired, so that the caption, the on
            // object and the group are in place when it becomes active.
            object->SetActive(false);
            GameObject* caption = UiObject("Caption", object);
            GameObject* on = UiObject("On", object);
            auto* toggle = object->AddComponent<KorvoToggleButton>();
            toggle->toggleButtonText = caption->AddComponent<Text>();
            toggle->toggleButtonText->SetText("template caption");
            toggle->isOnGroup = on;
            toggle->SetGroup(group_);
            object->SetActive(true);
            toggles_.push_back(toggle);
            controller_->toggles.emplace_back(toggle);
        }
    }
    // Builds the input script of one tap, pressed in the given frame and released in the next:
    // Tap(2, 1) gives "1 down 0 800 500" and "2 up 0 800 500".
    static std::string Tap(int toggle, int frame) {
        const std::string at = std::to_string(200 + 300 * toggle) + " 500";
        return std::to_string(frame) + " down 0 " + at + "\n" + std::to_string(frame + 1) + " up 0 " + at +
               "\n";
    }
    ToggleGroup* group_ = nullptr;
    ToggleGroupController* controller_ = nullptr;
    std::vector<KorvoToggleButton*> toggles_;
};

TEST_F(TogglesTest, ATapSwitchesTheGroupPlaysTheTapSoundAndCallsTheCallback) {
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i)
        toggles_[i]->SetUp(KorvoToggleButtonParam(i == 1 ? "Second" : "", [&changes, i](bool on) {
            changes.push_back(std::to_string(i) + (on ? " on" : " off"));
        }));
    Run(1);  // the group starts: its first toggle is switched on
    EXPECT_EQ(controller_->GetSelectedIndex(), 0);
    EXPECT_EQ(toggles_[1]->toggleButtonText->text(), "Second");
    // An empty caption in the parameter leaves the template's text as it was.
    EXPECT_EQ(toggles_[0]->toggleButtonText->text(), "template caption");
    // Drops the calls made while the group started, so that the list below holds the taps' changes
    // alone.
    changes.clear();
    // No tap interval between toggle taps.
    ASSERT_NO_FATAL_FAILURE(Play(Tap(2, 1) + Tap(1, 4), 6));
    EXPECT_EQ(controller_->GetSelectedIndex(), 1);
    // Within each tap the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "2 on", "2 off", "1 on"}));
    EXPECT_EQ(sounds_.played, (std::vector<std::string>{"TAP", "TAP"}));
    EXPECT_TRUE(toggles_[1]->isOnGroup->activeSelf());
    EXPECT_FALSE(toggles_[2]->isOnGroup->activeSelf());
    // A tap on the toggle that is on: it stays on, the sound still plays.
    ASSERT_NO_FATAL_FAILURE(Play(Tap(1, 1), 3));
    EXPECT_EQ(controller_->GetSelectedIndex(), 1);
    // The two sounds of the earlier taps plus this one; the list is not cleared in between.
    EXPECT_EQ(sounds_.played.size(), 3u);
}

TEST_F(TogglesTest, TheControllerReadsAndSetsTheSelectionByPosition) {
    Run(1);
    controller_->SetSelectedIndex(2);
    EXPECT_EQ(controller_->GetSelectedIndex(), 2);
    EXPECT_FALSE(toggles_[0]->isOn());
    // One below the first position and one past the last: both are ignored and the selection stays
    // at 2.
    for (int bad : {-1, 3}) {
        controller_->SetSelectedIndex(bad);
        EXPECT_EQ(controller_->GetSelectedIndex(), 2);
    }
    group_->SetAllTogglesOff();
    EXPECT_EQ(controller_->GetSelectedIndex(), -1);
    // A toggle of the group that the controller does not list.
    controller_->toggles.pop_back();
    // The group now has a toggle on, but the controller's list ends at position 1, so there is no
    // position to report.
    toggles_[2]->SetIsOn(true);
    EXPECT_EQ(controller_->GetSelectedIndex(), -1);
}

}  // namespace
