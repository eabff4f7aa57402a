// The HUD's boss presentations in a real boss fight (quest 90010, map boss 301): the entrance
// cut-in walks the map's statuses on its template and goes; the special-attack countdown shows the
// whole seconds left (99 at most), holds in the action pause and goes at its end or its cancel;
// the start cut-in plays its timeline and goes.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "core/singletons/Installed.h"
#include "engine/object/ObjectFind.h"
#include "engine/task/CancellationToken.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/cutin/BossCutIns.h"
#include "ingame/hud/cutin/InGameBossPresentations.h"
#include "ingame/hud/cutin/InGameBossSpAttackCountDownTelop.h"

namespace questtest {
namespace {

using Telop = InGameBossSpAttackCountDownTelop;

// StartDrill fills map and boss, so each test calls it before using either. The tests hold the
// task a presentation returns to ask whether it has ended, and the countdown and start cut-in get
// their token from cancel.
class BossCutInTest : public QuestTest {
  protected:
    // Quest 90010 until its boss's entrance is over; whether the entrance cut-in was on screen.
    bool StartDrill() {
        bool sawEffect = false;
        EXPECT_TRUE(StartQuest(90010, 7, 1));
        EXPECT_TRUE(StepUntil(
            [this, &sawEffect] {
                // The result is latched at every evaluation because the effect goes soon after the
                // status turns to FinishedCutIn; a single look after the wait could miss it.
                sawEffect = sawEffect || engine::FindFirstObjectByType<InGameBossAppearEffect>() != nullptr;
                const MapManager* maps = MapManager::Instance();
                map = maps ? maps->GetCurrentMapObject() : nullptr;
                return map && map->BossCutinStatus() == MapBossCutInStatus::FinishedCutIn;
            },
            2400));
        // ASSERT macros need a void function and this one returns a bool, so a missing boss is
        // only recorded here. The tests that pass the boss on assert it again before dereferencing
        // it.
        boss = engine::FindFirstObjectByType<EnemySpineBigBossBase>();
        EXPECT_NE(boss, nullptr);
        return sawEffect;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    IBossPresentations* Presentations() const { return Installed<IBossPresentations>::Get(); }
    std::string Shown(const Telop* telop) const { return telop->textCountDownSecond->text(); }

    MapObject* map = nullptr;
    EnemySpineBigBossBase* boss = nullptr;
    engine::CancellationTokenSource cancel;
};

TEST_F(BossCutInTest, TheEntranceCutInIsTheHudsAndGoesWhenTheBossHasEntered) {
    EXPECT_TRUE(StartDrill());
    // The cast tells the HUD's own implementation apart from any other IBossPresentations that
    // could be installed.
    EXPECT_NE(dynamic_cast<InGameBossPresentations*>(Presentations()), nullptr);
    Step();
    EXPECT_EQ(engine::FindFirstObjectByType<InGameBossAppearEffect>(), nullptr);
}

TEST_F(BossCutInTest, TheCountdownShowsTheWholeSecondsLeftNinetyNineAtMostAndHoldsInThePause) {
    StartDrill();
    ASSERT_NE(boss, nullptr);
    // 6000 frames are 100 seconds at 60 frames a second. One step leaves about 5999 frames, shown
    // as 99; 61 more leave about 5938, which is below 99 * 60 = 5940, so the text drops to 98.
    engine::Task<void> count =
        Presentations()->PlaySpecialAttackCountDownAsync(*boss, 6000.0f, cancel.Token());
    Step();
    Telop* telop = engine::FindFirstObjectByType<Telop>();
    ASSERT_NE(telop, nullptr);
    EXPECT_EQ(Shown(telop), "99");
    Steps(61);
    EXPECT_EQ(Shown(telop), "98");

    GameManager::Instance()->RequestPauseStatus(true);
    Step();
    // The value is read one step after the request, when the pause holds. From then on nothing may
    // be subtracted, so the float can be compared exactly after 120 more frames.
    const float held = telop->RemainChargeFrame();
    Steps(120);
    EXPECT_EQ(telop->RemainChargeFrame(), held);
    EXPECT_EQ(Shown(telop), "98");
    GameManager::Instance()->RequestPauseStatus(false);

    // The pause is lifted first, so the cancel meets a running countdown. One step is enough for
    // the task to complete and the telop to go, although nearly 99 seconds are left.
    cancel.Cancel();
    Step();
    EXPECT_TRUE(count.IsCompleted());
    EXPECT_EQ(engine::FindFirstObjectByType<Telop>(), nullptr);
}

TEST_F(BossCutInTest, ASixtyFrameChargeShowsZeroAtOnceAndEndsAfterSixtyFrames) {
    StartDrill();
    ASSERT_NE(boss, nullptr);
    engine::Task<void> count = Presentations()->PlaySpecialAttackCountDownAsync(*boss, 60.0f, cancel.Token());
    Step();
    Telop* telop = engine::FindFirstObjectByType<Telop>();
    ASSERT_NE(telop, nullptr);
    EXPECT_EQ(Shown(telop), "0");
    // With the step above this makes 51 frames, still short of 60. The 15 further steps allowed
    // below reach frame 66, so a charge that runs clearly too long fails as well.
    Steps(50);
    EXPECT_FALSE(count.IsCompleted());
    EXPECT_NE(engine::FindFirstObjectByType<Telop>(), nullptr);
    ASSERT_TRUE(StepUntil([&count] { return count.IsCompleted(); }, 15));
    Step();
    EXPECT_EQ(engine::FindFirstObjectByType<Telop>(), nullptr);
}

TEST_F(BossCutInTest, TheStartCutInShowsTheBossPictureAndGoesAtItsTimelinesEnd) {
    StartDrill();
    ASSERT_NE(boss, nullptr);
    engine::Task<void> cutin =
        Presentations()->PlaySpecialAttackStartCutInAsync(*boss, boss->EnemyKind(), cancel.Token());
    Step();
    const auto* shown = engine::FindFirstObjectByType<InGameBossSpAttackStartCutIn>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->cutinObject->activeSelf());
    // The picture is compared only when the manager has one for this kind of enemy; otherwise the
    // test checks just that the cut-in is shown and ends.
    if (const auto picture = EnemyManager::Instance()->GetMapBossCutInSprite(boss->EnemyKind())) {
        EXPECT_EQ(shown->bossImage->sprite(), picture);
    }
    EXPECT_FALSE(cutin.IsCompleted());
    ASSERT_TRUE(StepUntil([&cutin] { return cutin.IsCompleted(); }, 120));
    EXPECT_EQ(engine::FindFirstObjectByType<InGameBossSpAttackStartCutIn>(), nullptr);
}

}  // namespace
}  // namespace questtest
