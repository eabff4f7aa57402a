/*
 * Tests the loading overlay through its life: opened over the title scene, fed progress, carried
 * through a scene change and closed, along with the ways an opening or a change can fail. Each
 * test starts at the title and steps frames until the overlay's open task ends, then checks the
 * outcome. The overlay's own state is compared with the number of loaded Loading scenes, so a flag
 * that disagrees with the scene list shows up. Opening and closing take frames, so waits are loops
 * with a frame limit.
 */
#include "startup/flow/LoadingSceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SceneFlowFixture.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/loading/LoadingGauge.h"

using SceneName = SceneLoader::SceneName;

namespace {

class LoadingSceneManagerTest : public startuptest::SceneFlowTest {
  protected:
    // Forwards to the base helper with a default limit of 40 frames; a task still pending after
    // that makes the caller's ASSERT_TRUE fail instead of hanging.
    template <class T>
    bool RunUntilDone(const engine::Task<T>& task, int frames = 40) {
        return AssetCrateTest::RunUntilDone(task, frames);
    }
    // Counts by name over every loaded scene instead of asking whether one exists, so an overlay
    // loaded twice gives 2 and fails the checks for 1.
    static int LoadingScenes() {
        int count = 0;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            count += engine::SceneManager::GetSceneAt(i)->name() == "Loading";
        return count;
    }
};

TEST_F(LoadingSceneManagerTest, TheOverlayOpensOnceWithItsGaugeFollowsASceneChangeAndClosesWithItsScene) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    EXPECT_TRUE(overlay_->Close(true).IsCompleted()) << "nothing to close";
    engine::Task<void> open = overlay_->Open();
    // The flag is already set while the task is still pending, which is how the second Open can
    // tell that there is nothing to start.
    EXPECT_TRUE(overlay_->opened);
    EXPECT_TRUE(overlay_->Open().IsCompleted()) << "a second open while opening completes at once";
    overlay_->SetProgress(0.5f);  // no gauge yet: ignored
    overlay_->SetProgress(std::int64_t{100}, std::int64_t{50});
    ASSERT_TRUE(RunUntilDone(open));
    open.GetResult();
    LoadingGauge* gauge = overlay_->loadingGauge.Get();
    ASSERT_NE(gauge, nullptr);
    // Popups opened meanwhile are drawn by the overlay's camera, above it.
    ASSERT_NE(popups_->currentCamera(), nullptr);
    EXPECT_EQ(popups_->currentCamera()->gameObject()->name(), "LoadingCamera");
    // The half progress sent before the gauge existed was dropped, not stored for later, so the
    // new gauge starts at zero.
    EXPECT_EQ(gauge->GetProgress(), 0.0f);
    EXPECT_EQ(LoadingScenes(), 1);
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title)) << "the overlay is not the active scene";

    // A change reports to the gauge; its final progress fills it.
    loader_->PreRegistrationOutGameBgm();
    clips_->frames = 3;
    engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    // Two records are needed: last takes each reading, while seen keeps only values strictly
    // between 0 and 1. A run ending 0.9, 1.0 leaves seen at 0.9 and last at 1.0.
    float seen = 0.0f;
    float last = 0.0f;
    for (int i = 0; i < 40 && !change.IsCompleted(); ++i) {
        Frame();
        // Looked up again each frame, since the gauge goes away with the overlay's scene and a
        // pointer kept from before could dangle.
        if (const LoadingGauge* shown = overlay_->loadingGauge.Get()) {
            last = shown->GetProgress();
            if (last > 0.0f && last < 1.0f) seen = last;
        }
    }
    change.GetResult();
    EXPECT_FLOAT_EQ(seen, 0.9f);
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_EQ(LoadingScenes(), 1) << "the overlay stays through the change";

    // The out-game screen closes it once it is set up.
    for (int i = 0; i < 120 && LoadingScenes() > 0; ++i)
        Frame();
    EXPECT_FALSE(overlay_->opened);
    EXPECT_EQ(overlay_->loadingGauge.Get(), nullptr);
    EXPECT_EQ(LoadingScenes(), 0);
    EXPECT_EQ(popups_->currentCamera(), nullptr) << "no special camera after the close";
    EXPECT_TRUE(overlay_->Close(true).IsCompleted()) << "nothing left to close";
    overlay_->SetProgress(std::int64_t{100}, std::int64_t{50});  // no gauge: ignored
}

// The login fills the gauge before the change to the out-game scene: the change's preload goes on
// from there and never draws the gauge back.
TEST_F(LoadingSceneManagerTest, AChangeContinuesTheGaugeFromWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    engine::Task<void> open = overlay_->Open();
    ASSERT_TRUE(RunUntilDone(open));
    open.GetResult();
    ASSERT_NE(overlay_->loadingGauge.Get(), nullptr);
    overlay_->SetProgress(1.0f);
    EXPECT_FLOAT_EQ(overlay_->GetProgress(), 1.0f);
    loader_->PreRegistrationOutGameBgm();
    clips_->frames = 3;
    engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    // Every frame's reading is kept, because a gauge that dropped back and refilled would still
    // end at 1.0 and pass a check of the last value alone.
    std::vector<float> shown;
    for (int i = 0; i < 40 && !change.IsCompleted(); ++i) {
        Frame();
        if (const LoadingGauge* gauge = overlay_->loadingGauge.Get()) shown.push_back(gauge->GetProgress());
    }
    change.GetResult();
    // Without this, a change that showed no gauge at all would skip the loop below and pass.
    ASSERT_FALSE(shown.empty());
    for (float progress : shown)
        EXPECT_FLOAT_EQ(progress, 1.0f);
}

// A change that fails part-way closes the overlay; the critical error its exception opens has no
// keep button, only the return to the title.
TEST_F(LoadingSceneManagerTest, AFailedChangeClosesTheOverlayAndItsCriticalErrorOffersOnlyTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    engine::Task<void> open = overlay_->Open();
    ASSERT_TRUE(RunUntilDone(open));
    open.GetResult();
    // The missing prefab joins what the change has to load, so the change starts normally and then
    // fails with AssetLoadError.
    loader_->PreRegistrationFetchable("Assets/ProjectAssets/OutGame/UI/Missing.prefab");
    engine::Task<void> change;
    {
        // Both texts are listed because this one scope spans the failed load and the exception
        // logged further down.
        testsupport::LogCapture log({"Missing.prefab", "the change failed"});
        change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
        ASSERT_TRUE(RunUntilDone(change));
        EXPECT_THROW(change.GetResult(), engine::AssetLoadError);
        for (int i = 0; i < 120 && LoadingScenes() > 0; ++i)
            Frame();
        EXPECT_FALSE(overlay_->opened);
        EXPECT_EQ(LoadingScenes(), 0);
        EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title));

        // Logging the exception is what brings up the popup. It may take some frames to appear,
        // hence the wait of up to 10.
        engine::Debug::LogException(std::runtime_error("the change failed"));
        for (int i = 0; i < 10 && popups_->GetPopupCount() == 0; ++i)
            Frame();
    }
    const PopupManager::PopupInfo* front = popups_->GetFrontPopup();
    ASSERT_NE(front, nullptr);
    auto* popup = dynamic_cast<CriticalErrorPopup*>(front->Controller.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupType(), CriticalErrorPopup::PopupType::Other);
    // The overlay is already closed at this point, so the keep button's absence cannot depend on
    // an overlay that is still open.
    EXPECT_FALSE(popup->keepButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->decideButton->gameObject()->activeSelf());
}

// A failure under the open overlay (the bulk download's): keep would leave the overlay up for good.
TEST_F(LoadingSceneManagerTest, TheCriticalErrorUnderTheOpenOverlayOffersOnlyTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    engine::Task<void> open = overlay_->Open();
    ASSERT_TRUE(RunUntilDone(open));
    open.GetResult();
    {
        testsupport::LogCapture log({"the bulk download failed"});
        // The overlay is deliberately left open here and no scene change has run, which separates
        // this case from the failed change above.
        engine::Debug::LogException(std::runtime_error("the bulk download failed"));
        for (int i = 0; i < 10 && popups_->GetPopupCount() == 0; ++i)
            Frame();
    }
    const PopupManager::PopupInfo* front = popups_->GetFrontPopup();
    ASSERT_NE(front, nullptr);
    auto* popup = dynamic_cast<CriticalErrorPopup*>(front->Controller.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->keepButton->gameObject()->activeSelf());
}

TEST_F(LoadingSceneManagerTest, AFailedLoadOfTheOverlayLeavesItClosedAndTheNextOpenStartsAfresh) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    // Replaces the Loading builder with one that creates an object before it throws, so the
    // failure leaves a half-built scene to be removed.
    engine::SceneManager::RegisterSceneBuilder("Loading", [](engine::Scene&) {
        engine::GameObject::Create("Half");
        throw std::runtime_error("no overlay today");
    });
    engine::Task<void> open = overlay_->Open();
    ASSERT_TRUE(RunUntilDone(open));
    EXPECT_THROW(open.GetResult(), std::runtime_error);
    EXPECT_FALSE(overlay_->opened);
    // The failed scene is gone only after another frame, so the count is taken after it.
    Frame();
    EXPECT_EQ(LoadingScenes(), 0);

    // Puts a working Loading builder back in place of the throwing one; otherwise the second Open
    // would fail the same way.
    RegisterLocalScenes(registry_);
    engine::Task<void> again = overlay_->Open();
    ASSERT_TRUE(RunUntilDone(again));
    again.GetResult();
    EXPECT_NE(overlay_->loadingGauge.Get(), nullptr);
    EXPECT_EQ(LoadingScenes(), 1);
}

TEST_F(LoadingSceneManagerTest, AFadeThatFailsWhileOpeningLeavesTheOverlayClosedWithoutItsScene) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    engine::GameObject* fadeObject = engine::GameObject::Create("FadePanel");
    fadeObject->AddComponent<engine::Image>();
    FadePanel* fade = fadeObject->AddComponent<FadePanel>();
    Frame();
    // Starting from zero makes the fade long enough to interrupt: after the 5 frames below it is
    // far from its 40, so Open is still waiting on it.
    fade->alpha = 0.0f;  // a full fade-out takes 40 frames
    engine::Task<void> open = overlay_->Open();
    Frames(5);
    ASSERT_FALSE(open.IsCompleted());
    // Destroying the panel cancels the fade in progress, and Open passes that on as
    // OperationCanceledException.
    engine::Object::Destroy(fadeObject);
    ASSERT_TRUE(RunUntilDone(open));
    EXPECT_THROW(open.GetResult(), engine::OperationCanceledException);
    EXPECT_FALSE(overlay_->opened);
    Frames(3);
    EXPECT_EQ(LoadingScenes(), 0);

    // The destroyed panel no longer takes part, and a new Open succeeding shows that the cancelled
    // one left no state behind to block it.
    engine::Task<void> again = overlay_->Open();
    ASSERT_TRUE(RunUntilDone(again));
    again.GetResult();
    EXPECT_EQ(LoadingScenes(), 1);
}

}  // namespace
