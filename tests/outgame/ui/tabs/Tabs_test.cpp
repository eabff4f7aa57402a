/*
 * Exercises a tab bar and its panels through scripted taps and frame steps. A tap marks the tab in
 * the group controller at once, and the content controller then switches the panels, waiting first
 * for a panel entry that is still running. The panels and the switch event write into one shared
 * journal, so a test can check the order of events across objects and not just the end state. A
 * slow first entry has to be set before Initialize, which starts it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/task/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/tabs/KorvoTab.h"
#include "outgame/ui/tabs/KorvoTabContent.h"
#include "outgame/ui/tabs/KorvoTabContentController.h"
#include "outgame/ui/tabs/KorvoTabController.h"
#include "outgame/ui/tabs/KorvoTabGroupController.h"

using namespace engine;

namespace {

// A panel whose entry takes `entryFrames` frames, and that notes what it is given and shown.
class SlowPanel : public KorvoTabContent {
  public:
    int entryFrames = 0;
    // Shared by the panels of one test and used without a null check, so it has to be set before
    // the controller initialises and calls SetUp.
    std::vector<std::string>* journal = nullptr;

    void SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) override {
        journal->push_back("setup " + std::to_string(setParam->index));
    }
    void ContntDisplayChange(bool isDisplay) override {
        KorvoTabContent::ContntDisplayChange(isDisplay);
        journal->push_back(std::to_string(index) + (isDisplay ? " shown" : " hidden"));
    }

  protected:
    Task<void> OpenContentAsync(CancellationToken token) override {
        journal->push_back(std::to_string(index) + " entry");
        isOpenEnd = false;
        // The entry is measured in frames, not seconds. If the token is cancelled during the wait,
        // the lines after it do not run and the journal gets no "entry end".
        co_await DelayFrame(entryFrames, PlayerLoopTiming::Update, token);
        isOpenEnd = true;
        SetGroupBlocksRaycasts(true);
        journal->push_back(std::to_string(index) + " entry end");
    }
};

// What a screen's tab controller does: set up one record per panel.
class ScreenTabs : public KorvoTabController {
  public:
    void Initialize() override {
        KorvoTabController::Initialize();
        std::vector<std::shared_ptr<KorvoTabContentParam>> params;
        for (int i = 1; i <= 4; ++i)
            params.push_back(std::make_shared<KorvoTabContentParam>(i));  // 4 has no panel
        // Four records meet three panels: the one without a panel is passed over, and the journal
        // shows set-ups 1 to 3.
        ContentSetUp(params);
    }
};

// Three tabs (indices 1, 2, 3) in a bar at the top, three panels below; tab i is centred at
// (200 i, 100).
class TabsTest : public outgameuitest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        GameObject* screen = Panel("Screen", {});
        screen->GetComponent<Image>()->SetRaycastTarget(false);
        group_ = screen->AddComponent<KorvoTabGroupController>();
        content_ = screen->AddComponent<KorvoTabContentController>();
        contentGroup_ = screen->AddComponent<CanvasGroup>();
        content_->canvasGroup = contentGroup_;
        for (int i = 1; i <= 3; ++i) {
            GameObject* tabObject = Panel(("Tab" + std::to_string(i)).c_str(),
                                          engine::Rect(200.0f * i - 50, 50, 100, 100), screen);
            auto* tab = tabObject->AddComponent<KorvoTab>();
            tab->tabIndex = i;
            tab->tabOnImage = Panel("On", {}, tabObject)->GetComponent<Image>();
            tab->tabOffImage = Panel("Off", {}, tabObject)->GetComponent<Image>();
            GameObject* caption = UiObject("Caption", tabObject);
            tab->tabText = caption->AddComponent<Text>();
            GameObject* lock = UiObject("Lock", tabObject);
            lock->SetActive(false);
            tab->lockObject = lock;
            // The list position is one less than tabIndex: tab 2 sits at position 1, which is what
            // SetLock goes by.
            group_->korvoTabs.emplace_back(tab);
            tabs_.push_back(tab);

            GameObject* panelObject =
                Panel(("Panel" + std::to_string(i)).c_str(), engine::Rect(0, 300, 1080, 1500), screen);
            auto* panel = panelObject->AddComponent<SlowPanel>();
            panel->index = i;
            panel->journal = &journal_;
            panel->contentCanvasGroup = panelObject->AddComponent<CanvasGroup>();
            content_->displayContentList.emplace_back(panel);
            panels_.push_back(panel);
        }
        // Wired here but not initialised, so a test can still set entryFrames before the first
        // panel's entry begins.
        controller_ = screen->AddComponent<ScreenTabs>();
        controller_->tabGroupController = group_;
        controller_->contentController = content_;
        content_->OnSwitchContent.Add(
            [this](int index) { journal_.push_back("switch " + std::to_string(index)); });
    }
    // Scripts a press at the tab's centre and a release one frame later: TapTab(3, 1) gives "1
    // down 0 600 100" and "2 up 0 600 100".
    static std::string TapTab(int tab, int frame) {
        const std::string at = std::to_string(200 * tab) + " 100";
        return std::to_string(frame) + " down 0 " + at + "\n" + std::to_string(frame + 1) + " up 0 " + at +
               "\n";
    }
    // Also checks that the images and the caption colour agree with the tab's state, so asking
    // about an unselected tab tests its look too.
    bool Selected(int tab) const {
        const KorvoTab* t = tabs_[static_cast<std::size_t>(tab - 1)];
        const bool selected = t->IsSelected();
        EXPECT_EQ(t->tabOnImage->color(), selected ? Color::white : Color::clear);
        EXPECT_EQ(t->tabOffImage->color(), selected ? Color::clear : Color::white);
        EXPECT_EQ(t->tabText->color(), selected ? t->onTextColor : t->offTextColor);
        return selected;
    }
    float Alpha(int panel) const {
        return panels_[static_cast<std::size_t>(panel - 1)]->contentCanvasGroup->alpha();
    }

    KorvoTabGroupController* group_ = nullptr;
    KorvoTabContentController* content_ = nullptr;
    CanvasGroup* contentGroup_ = nullptr;
    ScreenTabs* controller_ = nullptr;
    std::vector<KorvoTab*> tabs_;
    std::vector<SlowPanel*> panels_;
};

TEST_F(TabsTest, ATapSelectsTheTabAndSwitchesThePanels) {
    controller_->Initialize();  // default tab index 1
    // The order fits a single pass over the panels: the switch event fires on reaching the chosen
    // one, and the others are hidden in their turn. This first display runs the panel's entry; the
    // later switch by tap does not.
    EXPECT_EQ(journal_, (std::vector<std::string>{"setup 1", "setup 2", "setup 3", "switch 1", "1 entry",
                                                  "2 hidden", "3 hidden"}));
    Run(2);  // the entry of panel 1 ends
    EXPECT_TRUE(contentGroup_->blocksRaycasts());
    journal_.clear();
    ASSERT_NO_FATAL_FAILURE(Play(TapTab(3, 1), 4));
    EXPECT_TRUE(Selected(3));
    EXPECT_FALSE(Selected(1));
    EXPECT_FALSE(Selected(2));
    EXPECT_EQ(group_->CurrentTabIndex(), 3);
    EXPECT_EQ(sounds_.played, (std::vector<std::string>{"TAP"}));
    // The switch shows panel 3 without its entry.
    EXPECT_EQ(journal_, (std::vector<std::string>{"1 hidden", "2 hidden", "switch 3", "3 shown"}));
    EXPECT_EQ(content_->CurrentIndex(), 3);
    EXPECT_FLOAT_EQ(Alpha(3), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
}

TEST_F(TabsTest, TapsOnTheSelectedOrALockedTabOrWithinTheIntervalChangeNothing) {
    controller_->Initialize();
    Run(2);
    group_->SetLock(1, true);  // the tab at position 1: index 2
    group_->SetLock(5, true);  // no such position
    EXPECT_TRUE(tabs_[1]->IsLocked());
    EXPECT_TRUE(tabs_[1]->lockObject->activeSelf());
    journal_.clear();
    // The selected tab at once, the locked one 1.1 s later, tab 3 0.5 s after that: each of the
    // first two passes the interval and so restarts it, which refuses the third.
    ASSERT_NO_FATAL_FAILURE(Play(TapTab(1, 1) + TapTab(2, 67) + TapTab(3, 97), 100));
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(2));
    EXPECT_FALSE(Selected(3));
    EXPECT_TRUE(sounds_.played.empty());
    EXPECT_TRUE(journal_.empty());
    // Frame numbers start again with each Play. The interval was last restarted at frame 67 of
    // 100, so this tap comes 33 + 30 = 63 frames later, about 1.05 s at 1/60 s a frame.
    ASSERT_NO_FATAL_FAILURE(Play(TapTab(3, 30), 33));  // past the interval
    EXPECT_TRUE(Selected(3));
}

TEST_F(TabsTest, ATapDuringAnEntryShowsInTheBarAtOnceAndSwitchesWhenTheEntryEnds) {
    panels_[0]->entryFrames = 30;
    controller_->Initialize();
    journal_.clear();
    ASSERT_NO_FATAL_FAILURE(Play(TapTab(2, 1), 3));
    EXPECT_TRUE(Selected(2));
    EXPECT_EQ(group_->CurrentTabIndex(), 2);
    EXPECT_TRUE(journal_.empty());  // panel 1 still opening
    // With the 3 frames already played this makes 33, enough to outlast the 30-frame entry and let
    // the waiting switch go through.
    Run(30);
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"1 entry end", "1 hidden", "switch 2", "2 shown", "3 hidden"}));
}

TEST_F(TabsTest, SelectionByCodeChangesTheBarOnly) {
    controller_->Initialize();
    Run(2);
    journal_.clear();
    // Marks the tab without a tap: no sound and no panel switch follow, so the bar and the panels
    // can differ after this call.
    group_->ChangeCurrentToggle(3);
    EXPECT_TRUE(Selected(3));
    EXPECT_FALSE(Selected(1));
    EXPECT_EQ(group_->CurrentTabIndex(), 3);
    Run(3);
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(sounds_.played.empty());
    EXPECT_EQ(content_->GetTargetIndexContent(2), panels_[1]);
    EXPECT_EQ(content_->GetTargetIndexContent(7), nullptr);
    group_->SetDefaultSelectIndex(2);
    group_->Initialize();
    EXPECT_TRUE(Selected(2));
}

TEST_F(TabsTest, TheSwitchWaitSkipsADestroyedPanelAndEndsWithItsController) {
    panels_[0]->entryFrames = 30;
    controller_->Initialize();
    ASSERT_NO_FATAL_FAILURE(Play(TapTab(2, 1), 3));
    // Panel 1 goes while the switch waits for its entry: the switch goes on without it.
    Object::Destroy(panels_[0]->gameObject());
    Run(2);
    // About five of the entry's 30 frames have run, so a visible panel 2 shows that the switch did
    // not sit out the rest.
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
    EXPECT_EQ(content_->DisplayContentList().size(), 2u);

    // A controller destroyed while its switch waits: nothing is switched afterwards.
    panels_[2]->entryFrames = 30;
    content_->ShowContent(3);
    Run(1);
    // One frame of a whole second gets past the tap interval while using up a single frame of
    // panel 3's entry, so the tap below still meets a running entry.
    Frame(1.0);
    journal_.clear();
    ASSERT_NO_FATAL_FAILURE(Play(TapTab(1, 1), 3));
    EXPECT_TRUE(Selected(1));
    // The content controller alone goes; the bar has already marked tab 1. The 40 frames that
    // follow exceed the 30-frame entry, so a surviving switch or entry would have written to the
    // journal.
    Object::Destroy(content_);
    Run(40);
    // The panel entry started by the controller ends with it too.
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
