// The rank-up effect on its content template and the sample player ranks: the rewards of the ranks
// passed are added (not those of the rank left), and the effect shows them, plays its timeline to
// the end and hides again.
#include <gtest/gtest.h>

#include <string>

#include "PlayerFixture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/Text.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/hud/RankUpEffectController.h"
#include "ingame/hud/RankUpEffectManager.h"
#include "masterdata/tables/AppTables.h"
#include "outgame/ui/OutGameUiComponents.h"

namespace {

// The root scene's template of the effect.
constexpr const char* kRankUpTemplate = "RankUpEffect";

// Adds to the player fixture what the effect's template needs before it can be instantiated: a
// render device, the component types it is built from, and the master data with the ranks.
class RankUpEffectTest : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        if (HasFatalFailure()) return;
        // The null device draws nothing but gives the UI a 1280 by 720 screen to work with.
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(1280, 720)));
        // The template's components are created through the registry, so all three groups have to
        // be registered before a test calls Instantiate.
        engine::RegisterTimelineComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterHudComponents(registry_);
        ASSERT_NO_FATAL_FAILURE(LoadMaster());
    }
    void TearDown() override {
        // The base goes first, so the scene's objects are taken down while the render server they
        // may use is still installed.
        PlayerTest::TearDown();
        engine::RenderServer::Uninstall();
    }
    // A reference into the master data, not a copy, so it must not outlive master.
    const std::vector<KorvoMasterData::MasterPlayerRank>& Ranks() const { return *master->GetPlayerRanks(); }
};

// The rank before is left out and the rank after is counted. From 4 to 6 this adds ranks 5 and 6:
// stamina 10 + 15 = 25 and gems 50 + 100 = 150. From 5 to 5 no rank is passed, and both sums stay
// 0.
TEST_F(RankUpEffectTest, TheRewardsOfEveryRankPassedAreAdded) {
    struct Case {
        int before;
        int after;
        int stamina;
        int gem;
    };
    // Sample ranks: 4 (10, 20), 5 (10, 50), 6 (15, 100).
    const Case cases[] = {
        {4, 6, 25, 150},
        {4, 5, 10, 50},
        {1, 3, 10, 20},
        {5, 5, 0, 0},
    };
    for (const Case& c : cases) {
        const RankUpEffectManager::Rewards rewards =
            RankUpEffectManager::SumRewards(Ranks(), c.before, c.after);
        EXPECT_EQ(rewards.stamina, c.stamina) << c.before << " -> " << c.after;
        EXPECT_EQ(rewards.gem, c.gem) << c.before << " -> " << c.after;
    }
}

TEST_F(RankUpEffectTest, TheEffectShowsTheRanksAndRewardsAndHidesAtTheTimelinesEnd) {
    engine::GameObject* made = engine::ObjectTemplate::Load(kRankUpTemplate).Instantiate(registry_);
    auto* manager = made->GetComponent<RankUpEffectManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(RankUpEffectManager::Instance(), manager);
    RankUpEffectController* effect = manager->rankUpEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    engine::PlayableDirector* director = effect->director.Get();
    ASSERT_NE(director, nullptr);
    const double duration = director->duration();
    ASSERT_GT(duration, 0.0);
    // The call runs up to its first wait at once, so the texts can be checked without a frame in
    // between. The task is kept to see later when it completes.
    engine::Task<void> show = manager->RankUpAsync(4, 6, {}, AssetCrateReleaseLabel::Ingame);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->rankText->text(), "6");
    EXPECT_EQ(effect->beforeRankText->text(), "4");
    EXPECT_EQ(effect->afterRankText->text(), "6");
    EXPECT_EQ(effect->staminaText->text(), "25");
    EXPECT_EQ(effect->gemText->text(), "150");
    // Stops six frames short of the end, counting 60 frames a second. A timeline of 2 seconds
    // gives 120 - 6 = 114 frames, and the 20 frames that follow end 14 past it, so rounding can't
    // tip either check.
    const int framesBeforeEnd = static_cast<int>(duration * 60.0) - 6;
    Frames(framesBeforeEnd);
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    Frames(20);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    // The director keeps its end time after the effect is hidden; it isn't wound back to the
    // start.
    EXPECT_GE(director->time(), duration);
}

}  // namespace
