// The start sequence of a quest on the built-in content and the sample master data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "core/utility/EnumExtensions.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/EnemyPools.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

// What the skeletons show at one progress target, first seen at that target.
struct StartSnapshot {
    float target = 0.0f;
    bool players = false;
    bool mapsBuilt = false;
    bool inhale = false;
    bool enemiesRunning = false;
    bool flowSetUp = false;
    bool analysis = false;
};

TEST_F(QuestTest, TheStartRunsItsStepsInOrderAndEndsRunning) {
    WriteSoloRoom(90001, 7);
    BuildIngameScene();
    // What the skeletons show as each step begins (the start logs one line per step).
    std::map<float, StartSnapshot> atStep;
    const int id =
        engine::Debug::AddLogCallback([&](const std::string& message, const std::string&, engine::LogType) {
            const std::size_t at = message.find(" start ");
            IngameManager* manager = Manager();
            if (message.rfind("[IngameManager] ", 0) != 0 || at == std::string::npos || !manager) return;
            const PlayerManager* players = PlayerManager::Instance();
            const float target = manager->ProgressBar()->TargetRate;
            atStep[target] =
                StartSnapshot{target,
                              players && players->CurrentPlayer() != nullptr,
                              MapManager::Instance()->IsInstantiatedMapObject(),
                              manager->GetEnemyInhaleStateManager().IsInitialized(),
                              EnemyManager::Instance()->GetStatus() == EnemyRunStatus::Status::InGameRunning,
                              manager->QuestFlow() && manager->QuestFlow()->IsSetUp(),
                              !manager->AnalysisCollector().GetAreaNoList().empty()};
        });
    const bool ended =
        StepUntil([&] { return Manager() && (Manager()->IsRunning() || Manager()->IsStartFailed()); });
    engine::Debug::RemoveLogCallback(id);
    ASSERT_TRUE(ended && Manager()->IsRunning()) << "the quest did not reach RunningIngame";
    std::vector<float> targets;
    for (const auto& [target, snapshot] : atStep)
        targets.push_back(target);
    EXPECT_EQ(targets, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
    // The HUD (0.4) comes before the players (0.5), the players before the enemies (0.6), the
    // map step (0.7) waits for the map objects, the quest flow and the enemies start at 0.9.
    EXPECT_FALSE(atStep[0.4f].analysis);
    EXPECT_TRUE(atStep[0.5f].analysis);
    EXPECT_FALSE(atStep[0.5f].players);
    EXPECT_TRUE(atStep[0.6f].players);
    EXPECT_FALSE(atStep[0.6f].inhale);
    EXPECT_TRUE(atStep[0.7f].inhale);
    EXPECT_TRUE(atStep[0.8f].mapsBuilt);
    EXPECT_FALSE(atStep[0.9f].flowSetUp);
    EXPECT_FALSE(atStep[0.9f].enemiesRunning);
    EXPECT_TRUE(atStep[1.0f].flowSetUp);
    EXPECT_TRUE(atStep[1.0f].enemiesRunning);
    IngameManager* manager = Manager();
    EXPECT_EQ(EnemyBulletManager::Instance()->GetStatus(), EnemyRunStatus::Status::InGameRunning);
    EXPECT_EQ(manager->QuestFlow()->QuestId(), 90001);
    EXPECT_EQ(PlayerManager::Instance()->Players().size(), 3u);
    EXPECT_EQ(PlayerManager::Instance()->CurrentPlayerId, 1);
    EXPECT_EQ(manager->AnalysisCollector().GetAreaNoList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager->IngameRandomSeed(), 7u);
    EXPECT_FALSE(manager->EnableEnemy());
    EXPECT_EQ(services_.calls, (std::vector<std::string>{"close fading in", "open", "close"}));
    Frames(60);
    EXPECT_EQ(manager->LoadingProgressBarRate(), 1.0f);
}

// The quest start writes the battle's layer matrix: its pairs apart, every other pair meeting.
TEST_F(QuestTest, TheStartAppliesTheBattlesLayerMatrix) {
    using V = InGameLayer::Value;
    const auto ignored = [](V a, V b) {
        return engine::Physics2D::GetIgnoreLayerCollision(static_cast<int>(a), static_cast<int>(b));
    };
    ASSERT_FALSE(ignored(V::FlyingEnemy, V::Wall));
    ASSERT_TRUE(StartQuest(90001, 7));
    for (const InGameLayerCollision::Pair& pair : InGameLayerCollision::IgnoredPairs())
        EXPECT_TRUE(ignored(pair.a, pair.b)) << static_cast<int>(pair.a) << ", " << static_cast<int>(pair.b);
    EXPECT_FALSE(ignored(V::Enemy, V::Wall));
    EXPECT_FALSE(ignored(V::Player, V::Wall));
    EXPECT_FALSE(ignored(V::Player, V::Ditch));
    EXPECT_FALSE(ignored(V::EnemyBlowup, V::Wall));
    EXPECT_FALSE(ignored(V::Enemy, V::PlayerDamageCollision));
    EXPECT_FALSE(ignored(V::Enemy, V::PlayerBullet));
    // The wall-only layer meets the walls and nothing else, itself included.
    EXPECT_FALSE(ignored(V::OnlyWallHit, V::Wall));
    for (V other :
         {V::Player, V::Enemy, V::Ditch, V::EnemyGroundBullet, V::PlayerDamageCollision, V::OnlyWallHit})
        EXPECT_TRUE(ignored(V::OnlyWallHit, other)) << static_cast<int>(other);
}

TEST_F(QuestTest, EnableEnemyTwoCountsAsOff) {
    ASSERT_TRUE(StartQuest(90001, 7, 2));
    EXPECT_FALSE(Manager()->EnableEnemy());
}

// The enemies step loads the quest's kinds and warms one pool per kind to its capacity.
TEST_F(QuestTest, TheEnemiesStepWarmsAPoolPerKindOfTheQuest) {
    ASSERT_TRUE(StartQuest(10001, 7, 1));
    ASSERT_TRUE(Manager()->EnableEnemy());
    EnemyManager* enemies = EnemyManager::Instance();
    const MapManager* maps = MapManager::Instance();
    EnemyPools& pools = Manager()->Pool()->enemyPools();
    int kinds = 0;
    for (const auto& [kind, capacity] : enemies->GetEnemyPoolCapacities(Manager()->QuestAreaList(), *maps)) {
        SCOPED_TRACE(NameOf(kind));
        EXPECT_GT(capacity, 0);
        EXPECT_EQ(pools.CountInactive(kind), capacity);
        EXPECT_NE(enemies->GetLoadedEnemyObject(kind), nullptr);
        ++kinds;
    }
    EXPECT_EQ(kinds, 3);  // enemies 101, 102 and 103
    EXPECT_FLOAT_EQ(enemies->GetEnemyCollsionRadiusOnUnitScale(EnemyDefs::Kind::FireSlime), 0.3f);
}

// The water poison cobra of quest 10003 (behaviour PoisonCobra) finds its shot and explosion
// warm: a pool of each at the count its kind lends.
TEST_F(QuestTest, TheEnemiesStepWarmsWhatTheMonstersBehavioursLend) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    ASSERT_TRUE(StartQuest(10003, 7, 1));
    AttackSkillPools& pools = Manager()->Pool()->attackSkillPools();
    for (Loaded kind : {Loaded::EnemyAttackPoisonCobraBullet, Loaded::EnemyAttackPoisonCobraExplosion}) {
        SCOPED_TRACE(NameOf(kind));
        ASSERT_TRUE(Manager()->Pool()->IsRegisterAttackPool(kind));
        EXPECT_EQ(pools.CountInactive(kind), 8);
    }
    EXPECT_FALSE(Manager()->Pool()->IsRegisterAttackPool(Loaded::EnemyAttackMyconideBullet))
        << "no myconide in the quest";
}

TEST_F(QuestTest, TwoStartsWithOneSeedDrawTheSameMapSeedAndAreas) {
    std::vector<std::vector<int>> areas;
    std::vector<std::uint32_t> nextDraws;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(StartQuest(90001, 12345));
        std::vector<int> ids;
        for (const auto* row : Manager()->QuestAreaList())
            ids.push_back(row->id);
        areas.push_back(ids);
        nextDraws.push_back(Manager()->GetRandom().GetNext());
        DestroyIngameScene();
    }
    EXPECT_EQ(areas[0], areas[1]);
    EXPECT_EQ(nextDraws[0], nextDraws[1]);
    EXPECT_FALSE(areas[0].empty());
}

// The device-local draws (the engine's random numbers: regular monsters' cool times) follow the
// battle's seed too.
TEST_F(QuestTest, TheEnginesRandomNumbersFollowTheBattlesSeed) {
    std::vector<std::vector<int>> draws;
    for (std::uint32_t seed : {12345u, 12345u, 54321u}) {
        ASSERT_TRUE(StartQuest(90001, seed));
        std::vector<int> run;
        for (int i = 0; i < 4; ++i)
            run.push_back(engine::Random::Range(0, 1000000000));
        draws.push_back(run);
        DestroyIngameScene();
    }
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_NE(draws[0], draws[2]);
}

TEST_F(QuestTest, AQuestWithoutAreaRowsFailsTheStartThroughTheCriticalPath) {
    testsupport::LogCapture log({"quest 99999 has no area rows"});
    WriteSoloRoom(99999, 7);
    BuildIngameScene();
    ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->IsStartFailed(); }));
    EXPECT_EQ(Manager()->GetPhase(), IngameManager::Phase::Idle);
    ASSERT_EQ(CriticalRecorder::Messages().size(), 1u);
    EXPECT_NE(CriticalRecorder::Messages()[0].find("quest 99999"), std::string::npos)
        << CriticalRecorder::Messages()[0];
    // The scene controller stops waiting and changes no scene.
    Step();
    EXPECT_EQ(services_.Count("outgame"), 0);
}

// A start that the patched rows refuse.
class QuestRefusalTest : public QuestTest {
  protected:
    // Starts quest 10002 on the sample deck and waits for the refusal: the start has failed
    // through the critical path, the manager idle; its one critical message (empty, with a
    // failure, otherwise).
    std::string RefusedStartMessage() {
        WriteSoloRoom(10002, 7);
        BuildIngameScene();
        if (!StepUntil([this] { return Manager() && Manager()->IsStartFailed(); })) {
            ADD_FAILURE() << "the start was not refused";
            return {};
        }
        EXPECT_EQ(Manager()->GetPhase(), IngameManager::Phase::Idle);
        if (CriticalRecorder::Messages().size() != 1u) {
            ADD_FAILURE() << CriticalRecorder::Messages().size() << " critical messages";
            return {};
        }
        return CriticalRecorder::Messages()[0];
    }
};

// The bow of the sample deck's second slot runs the flash, a kind with the fire wand's rows but
// without a process class.
class QuestWithoutSkillClassTest : public QuestRefusalTest {
  protected:
    std::string Patch() const override {
        return "CREATE TEMP TABLE laser AS SELECT * FROM master_skills WHERE id = 74;"
               "UPDATE laser SET id = 175, evolove_skill_id = 0;"
               "INSERT INTO master_skills SELECT * FROM laser;"
               "CREATE TEMP TABLE laserEffects AS SELECT * FROM master_skill_effects WHERE skill_id = 74;"
               "UPDATE laserEffects SET id = id + 900000, skill_id = 175;"
               "INSERT INTO master_skill_effects SELECT * FROM laserEffects;"
               "UPDATE master_equipments SET in_game_skill_kind = 175 WHERE id = 10002;";
    }
};

TEST_F(QuestWithoutSkillClassTest, ADeckKindWithoutProcessClassRefusesTheStartNamingKindAndCharacter) {
    testsupport::LogCapture log({"has no registered process class"});
    const std::string message = RefusedStartMessage();
    EXPECT_NE(message.find("ExShadowHandAxeSpear"), std::string::npos) << message;
    EXPECT_NE(message.find("character 2"), std::string::npos) << message;
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "ExShadowHandAxeSpear") ||
                log.Contains(engine::LogType::Error, "ExShadowHandAxeSpear"));
}

// Gavro (character 2, the sample deck's second slot) carries the skill kind Thunder (5) as its tap
// skill, given a copy of the Shout's master_tap_skills row; no tap-skill class is registered for it.
class QuestWithoutTapSkillClassTest : public QuestRefusalTest {
  protected:
    std::string Patch() const override {
        return "CREATE TEMP TABLE demon AS SELECT * FROM master_tap_skills WHERE id = 84;"
               "UPDATE demon SET id = 5;"
               "INSERT OR IGNORE INTO master_tap_skills SELECT * FROM demon;"
               "UPDATE master_characters SET tap_skill_id = 5 WHERE id = 2;";
    }
};

TEST_F(QuestWithoutTapSkillClassTest, ADeckTapSkillWithoutClassRefusesTheStartNamingSlotCharacterAndKind) {
    testsupport::LogCapture log({"has no registered class"});
    const std::string message = RefusedStartMessage();
    EXPECT_NE(message.find("slot 2, character 2: tap skill Thunder has no registered class"),
              std::string::npos)
        << message;
}

TEST_F(QuestTest, TheHudStepLogsAMissingManagerOnceAndFailsAfterTenSeconds) {
    testsupport::LogCapture log({"waited 10 s for TapItemManager, TapSkillManager"});
    WriteSoloRoom(90001, 7);
    BuildIngameScene();
    for (engine::GameObject* root : roots_)
        if (root->name() == "TapManager") engine::Object::Destroy(root);
    ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->IsStartFailed(); }, 1200));
    const double waited = engine::Time::realtimeSinceStartupAsDouble();
    EXPECT_GT(waited, 10.0);
    EXPECT_LT(waited, 11.0);
    int notes = 0;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        notes += entry.message.find("The HUD step waits for TapItemManager") != std::string::npos;
    EXPECT_EQ(notes, 1);
    ASSERT_EQ(CriticalRecorder::Messages().size(), 1u);
    EXPECT_NE(CriticalRecorder::Messages()[0].find("Quest 90001"), std::string::npos);
}

}  // namespace
}  // namespace questtest
