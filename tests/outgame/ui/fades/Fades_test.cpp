/*
 * Checks two ways of fading the screen over simulated frames: a CanvasGroupFader that tweens a
 * CanvasGroup's alpha in 0.2 s, and a FadePanel that moves its own alpha and its Image at a steady
 * rate. The fixture builds either one on a fresh object; a fade is then started, stepped a counted
 * number of frames and its alpha read in between. The returned Task is checked as well, because
 * cancelling it stops the fader's tween but leaves the panel's fade running.
 */
#include <gtest/gtest.h>

#include "engine/task/CancellationToken.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "outgame/ui/UiFixture.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/fades/FadePanel.h"

using namespace engine;

namespace {

class FadeTest : public outgameuitest::UiTest {
  protected:
    // Keeps the group in group_ so that a test reads the alpha from the CanvasGroup itself and not
    // through the fader. group_ is null until this has run.
    CanvasGroupFader* MakeFader() {
        GameObject* object = UiObject("Shell");
        auto* group = object->AddComponent<CanvasGroup>();
        auto* fader = object->AddComponent<CanvasGroupFader>();
        fader->canvasGroup = group;
        group_ = group;
        return fader;
    }
    FadePanel* MakePanel() {
        GameObject* object = UiObject("FadePanel");
        object->AddComponent<Image>();
        return object->AddComponent<FadePanel>();
    }
    CanvasGroup* group_ = nullptr;
};

TEST_F(FadeTest, FadeInFromZeroTakesTwelveFramesAt60) {
    CanvasGroupFader* fader = MakeFader();
    Task<void> fade = fader->FadeIn({}, true);
    // Read before a frame has run: the start from zero is applied inside the FadeIn call.
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);
    Frames(11);
    EXPECT_FALSE(fade.IsCompleted());
    EXPECT_LT(group_->alpha(), 1.0f);
    EXPECT_GT(group_->alpha(), 0.9f);
    Frame();
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);
}

TEST_F(FadeTest, FadeInContinuesFromTheCurrentAlphaWithoutFromZero) {
    CanvasGroupFader* fader = MakeFader();
    fader->SetAlpha(0.5f);
    Task<void> fade = fader->FadeIn({}, false);
    EXPECT_FLOAT_EQ(group_->alpha(), 0.5f);
    Frame();
    EXPECT_GT(group_->alpha(), 0.5f);
    Frames(11);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);
}

TEST_F(FadeTest, FadeOutGoesFromTheCurrentAlphaToZeroAndCancellingKillsIt) {
    CanvasGroupFader* fader = MakeFader();
    Task<void> fade = fader->FadeOut({});
    Frames(12);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);

    CancellationTokenSource cts;
    Task<void> fadeIn = fader->FadeIn(cts.Token(), true);
    Frames(3);
    cts.Cancel();
    Frame();
    EXPECT_TRUE(fadeIn.IsCompleted());
    EXPECT_THROW(fadeIn.GetResult(), OperationCanceledException);
    // Four frames have run by now. Ten more would have passed the fade's twelve-frame end, so an
    // unchanged alpha shows that the tween has stopped and not merely that the task has ended.
    const float stopped = group_->alpha();
    Frames(10);
    EXPECT_FLOAT_EQ(group_->alpha(), stopped);
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 1.0f);
}

TEST_F(FadeTest, TheFadeDiesWithTheFadersObject) {
    CanvasGroupFader* fader = MakeFader();
    GameObject* object = fader->gameObject();
    Task<void> fade = fader->FadeIn({}, true);
    Frames(2);
    Object::Destroy(object);
    Frames(2);
    EXPECT_TRUE(fade.IsCompleted());
}

TEST_F(FadeTest, ThePanelStartsOpaqueAndStable) {
    FadePanel* panel = MakePanel();
    EXPECT_EQ(panel->mode, FadePanel::FadeMode::None);
    EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
    EXPECT_TRUE(panel->IsStable());
    EXPECT_EQ(panel->image.Get(), panel->gameObject()->GetComponent<Image>());
    EXPECT_EQ(FadePanel::Instance(), panel);
}

TEST_F(FadeTest, AFullPanelFadeLasts40FramesAt60FpsAnd20At30) {
    struct Case {
        double frameSeconds;
        int frames;
    };
    // Both cases last the same 2/3 s, 40 / 60 and 20 / 30, so the fade follows elapsed time and
    // not a number of frames.
    for (const Case& c : {Case{1.0 / 60, 40}, Case{1.0 / 30, 20}}) {
        FadePanel* panel = MakePanel();
        Image* image = panel->image.Get();
        panel->FadeIn();
        Frames(c.frames - 1, c.frameSeconds);
        EXPECT_EQ(panel->mode, FadePanel::FadeMode::FadeIn) << c.frames;
        EXPECT_TRUE(image->raycastTarget());
        Frame(c.frameSeconds);
        EXPECT_TRUE(panel->IsStable()) << c.frames;
        EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
        EXPECT_FALSE(image->raycastTarget());

        Task<void> fadeOut = panel->FadeOutAsync({});
        Frames(c.frames - 1, c.frameSeconds);
        EXPECT_FALSE(fadeOut.IsCompleted()) << c.frames;
        EXPECT_TRUE(image->raycastTarget());
        Frame(c.frameSeconds);
        EXPECT_TRUE(fadeOut.IsCompleted()) << c.frames;  // on the frame alpha reaches 1
        EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
        EXPECT_FLOAT_EQ(image->color().a, 1.0f);
        EXPECT_FLOAT_EQ(image->color().r, 0.0f);
        Object::Destroy(panel->gameObject());
        Frame();
    }
}

TEST_F(FadeTest, ANewPanelFadeContinuesFromTheCurrentAlpha) {
    FadePanel* panel = MakePanel();
    panel->alpha = 0.0f;
    panel->FadeOut();
    // Alpha moves 1 / 40 = 0.025 a frame. Twenty frames from 0 give 0.5, the first frame back
    // gives 0.475, eighteen more leave 0.025 and the next one ends at 0.
    Frames(20);
    EXPECT_NEAR(panel->alpha, 0.5f, 1e-5f);
    Task<void> fadeIn = panel->FadeInAsync({});
    Frame();
    EXPECT_NEAR(panel->alpha, 0.475f, 1e-5f);
    Frames(18);
    EXPECT_FALSE(fadeIn.IsCompleted());
    Frame();
    EXPECT_TRUE(fadeIn.IsCompleted());
    EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
}

TEST_F(FadeTest, APanelWaitIsCancellable) {
    FadePanel* panel = MakePanel();
    CancellationTokenSource cts;
    Task<void> fadeIn = panel->FadeInAsync(cts.Token());
    Frames(5);
    cts.Cancel();
    Frame();
    // Only six of the forty frames have run, so the task can have completed only through the
    // cancellation.
    EXPECT_TRUE(fadeIn.IsCompleted());
    EXPECT_THROW(fadeIn.GetResult(), OperationCanceledException);
    EXPECT_EQ(panel->mode, FadePanel::FadeMode::FadeIn);  // the fade itself goes on
}

}  // namespace
