// The rank-up effect where the application keeps it, in the root scene, with the real audio
// manager beside it: a result whose rank rose plays that effect over the panel, under the root
// scene's touch guard, with the rank-up sound.
#include <gtest/gtest.h>

#include <string>

#include "ResultFixture.h"
#include "audio/AudioPlayer.h"
#include "core/CoreComponents.h"
#include "core/device/TouchGuardManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ingame/hud/RankUpEffectController.h"
#include "ingame/hud/RankUpEffectManager.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/flow/RootScene.h"
#include "startup/flow/SceneLoader.h"
#include "startup/title/StartupComponents.h"

namespace resulttest {
namespace {

using KorvoFunctionApp::ExperienceInfo;

// Puts the real root scene, with its effect, touch guard and popup manager, beside the result
// panel, so the test covers how they work together and not an effect instantiated by hand.
class RankUpInRootSceneTest : public ResultTest {
  protected:
    void SetUp() override {
        ResultTest::SetUp();
        // A fatal failure in the base set-up returns only from there; without this check the lines
        // below would go on with a half-built engine.
        if (HasFatalFailure()) return;
        // All component sets go into the registry before the root scene is built from it.
        engine::RegisterTimelineComponents(registry);
        RegisterAudioComponents(registry);
        RegisterCoreComponents(registry);
        RegisterOutGameCommonComponents(registry);
        RegisterStartupComponents(registry);
        ASSERT_NO_FATAL_FAILURE(LoadMaster());
        StartAudio();
        BuildRootScene(registry);
        // The scene flow stays on the root scene.
        ASSERT_NE(SceneLoader::Instance(), nullptr);
        // Changed before the test runs its first frame, so the loader has not yet moved on.
        SceneLoader::Instance()->startAtTitle = false;
    }
    // Counts the players under the audio manager whose source is playing at this moment; players
    // without a source are skipped.
    int PlayingSounds() const {
        int playing = 0;
        for (auto* player : audio->gameObject()->GetComponentsInChildren<KorvoAudioDefinition::AudioPlayer>())
            if (player->audioSource() && player->audioSource()->isPlaying()) ++playing;
        return playing;
    }
};

TEST_F(RankUpInRootSceneTest, ARisenRankPlaysTheRootScenesEffectOverThePanel) {
    RankUpEffectManager* manager = RankUpEffectManager::Instance();
    ASSERT_NE(manager, nullptr);
    RankUpEffectController* effect = manager->rankUpEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    // Drawn over the popups too (the out-game calls it from a popup).
    const engine::Canvas* effectCanvas = manager->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(effectCanvas, nullptr);
    ASSERT_NE(PopupManager::Instance(), nullptr);
    // Strictly greater: an equal order would not settle which of the two canvases is drawn on top.
    EXPECT_GT(effectCanvas->sortingOrder(), PopupManager::Instance()->popupCanvas->sortingOrder());
    TouchGuardManager* guard = TouchGuardManager::Instance();
    ASSERT_NE(guard, nullptr);

    const auto record = Record(10002, {50, 1}, {350, 3});
    GameResultPanel* panel = MakePanel();
    // Done by hand with up to 120 frames, where the fixture's Initialize gives up after 10.
    engine::Task<void> init = panel->InitializeAsync(*record, {});
    for (int i = 0; i < 120 && !init.IsCompleted(); ++i)
        Frame();
    ASSERT_TRUE(init.IsCompleted());
    panel->InAnimation({}).Forget();
    // The entry (a quarter second), then the second before the effect.
    int frames = 0;
    // The cap of 120 frames, two seconds, ends the loop if the effect never starts; the assertion
    // after it then reports that.
    while (frames < 120 && !effect->gameObject()->activeSelf()) {
        Frame();
        ++frames;
        // Half a second in, the entry is over but the wait before the effect is not. Touches must
        // already be blocked, so the player cannot leave in this gap, and the sound must not have
        // started early.
        if (frames == 30) {
            EXPECT_TRUE(guard->IsTouchGuardEnabled());
            EXPECT_EQ(PlayingSounds(), 0);
        }
    }
    ASSERT_TRUE(effect->gameObject()->activeSelf());
    // A quarter second plus one second is about 75 frames; the bound of 60 proves the wait took
    // place without depending on the exact frame.
    EXPECT_GE(frames, 60);
    EXPECT_EQ(PlayingSounds(), 1);
    EXPECT_EQ(effect->beforeRankText->text(), "1");
    EXPECT_EQ(effect->afterRankText->text(), "3");
    // Taken from the master's rank rows for the rise from 1 to 3, so the expected texts follow the
    // sample data instead of fixed numbers.
    const RankUpEffectManager::Rewards rewards =
        RankUpEffectManager::SumRewards(*master->GetPlayerRanks(), 1, 3);
    EXPECT_EQ(effect->staminaText->text(), std::to_string(rewards.stamina));
    EXPECT_EQ(effect->gemText->text(), std::to_string(rewards.gem));
    EXPECT_TRUE(guard->IsTouchGuardEnabled());
    EXPECT_FALSE(panel->IsEnableAndroidBackKey());

    // The full length of the timeline plus 20 spare frames. Only after it has ended are touches
    // and the back key given back.
    Frames(static_cast<int>(effect->director->duration() * 60.0) + 20);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_FALSE(guard->IsTouchGuardEnabled());
    EXPECT_TRUE(panel->IsEnableAndroidBackKey());
}

}  // namespace
}  // namespace resulttest
