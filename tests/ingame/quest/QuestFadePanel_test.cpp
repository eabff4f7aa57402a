// The quest flow under the root scene's fade panel (its template, built beside the in-game scene as
// the application's root scene holds it), on a manual clock of 60 Hz frames: the opening clears the
// panel, the area clear goes to the next opening only once the panel is black, and the result
// sequence finishes only after its fade-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/InGameQuestFlowStates.h"
#include "outgame/ui/fades/FadePanel.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;

// Frames of a full fade: 40 steps of 0.025.
constexpr int kFullFadeFrames = 40;

class QuestFadePanelTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject* made = engine::ObjectTemplate::Load("FadePanel").Instantiate(registry_);
        fadeCanvas_ = made->GetComponent<engine::Canvas>();
        fade_ = made->GetComponentInChildren<FadePanel>();
        ASSERT_NE(fadeCanvas_, nullptr);
        ASSERT_NE(fade_, nullptr);
    }
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }
    bool Black() const { return fade_->IsStable() && fade_->alpha == 1.0f; }
    bool Clear() const { return fade_->IsStable() && fade_->alpha == 0.0f; }
    bool CatchesTaps() const { return fade_->image->raycastTarget(); }

    // The panel is clear over the waiting result panel; after the close the flow finishes only
    // once the fade-out has made the screen black (its end sets alpha to exactly 1).
    void ExpectResultFinishesAfterFadeOut(int quest, bool cleared) {
        closeResultPanels = false;
        ASSERT_TRUE(StartQuest(quest, 7));
        InGameQuestFlow* flow = Flow();
        GameResultPanel* panel = nullptr;
        ASSERT_TRUE(StepUntil(
            [&panel] {
                panel = engine::FindFirstObjectByType<GameResultPanel>();
                return panel && panel->IsEnableAndroidBackKey();
            },
            4000));
        EXPECT_EQ(flow->IsGameCleared(), cleared);
        EXPECT_TRUE(Clear()) << "the result panel is readable";
        EXPECT_FALSE(CatchesTaps()) << "and takes its tap";
        panel->OnClickFinishButton();
        int frames = 0;
        while (!flow->IsFinished() && frames < 200) {
            Step();
            ++frames;
        }
        ASSERT_TRUE(flow->IsFinished());
        EXPECT_EQ(fade_->alpha, 1.0f) << "not before the fade-out's end";
        EXPECT_TRUE(CatchesTaps());
        EXPECT_GE(frames, kFullFadeFrames);
        EXPECT_LE(frames, kFullFadeFrames + 2);
    }

    engine::Canvas* fadeCanvas_ = nullptr;
    FadePanel* fade_ = nullptr;
};

TEST_F(QuestFadePanelTest, TheOpeningClearsThePanelAndTheAreaClearOpensTheNextAreaOnlyOnceItIsBlack) {
    ASSERT_EQ(FadePanel::Instance(), fade_);
    EXPECT_TRUE(Black()) << "black from its template";
    EXPECT_TRUE(CatchesTaps());
    ASSERT_TRUE(StartQuest(90001, 7));
    // Drawn over every canvas of the in-game scene, the HUD's included.
    EXPECT_EQ(engine::Canvas::RootCanvasesInDrawOrder().back(), fadeCanvas_);
    InGameQuestFlow* flow = Flow();
    ASSERT_TRUE(StepUntil([flow] { return flow->IsGaming(); }, 2000));
    EXPECT_TRUE(Clear()) << "the opening's fade-in has cleared the panel; alpha " << fade_->alpha;
    EXPECT_FALSE(CatchesTaps()) << "the battle takes the taps";

    const int waitFadeOut = static_cast<int>(InGameQuestFlow::AreaClearState::Phase::WaitFadeOut);
    ASSERT_TRUE(StepUntil([flow, waitFadeOut] { return flow->AreaClearPhase() == waitFadeOut; }, 2000));
    EXPECT_EQ(fade_->mode, FadePanel::FadeMode::FadeOut);
    int frames = 0;
    while (flow->CurrentState() != Id::Opening && frames < 200) {
        Step();
        ++frames;
    }
    ASSERT_EQ(flow->CurrentState(), Id::Opening);
    EXPECT_EQ(flow->AreaId(), 2);
    EXPECT_TRUE(Black()) << "not before the fade-out's end; alpha " << fade_->alpha;
    EXPECT_TRUE(CatchesTaps());
    EXPECT_GE(frames, kFullFadeFrames);
    EXPECT_LE(frames, kFullFadeFrames + 1);

    ASSERT_TRUE(StepUntil([flow] { return flow->IsGaming(); }, 2000));
    EXPECT_TRUE(Clear()) << "area 2's opening clears it again";
}

TEST_F(QuestFadePanelTest, TheWinsResultFinishesOnlyAfterItsFadeOut) {
    ASSERT_NO_FATAL_FAILURE(ExpectResultFinishesAfterFadeOut(90001, true));
}

TEST_F(QuestFadePanelTest, TheLosesResultFinishesOnlyAfterItsFadeOut) {
    ASSERT_NO_FATAL_FAILURE(ExpectResultFinishesAfterFadeOut(90002, false));
}

}  // namespace
}  // namespace questtest
