// The skill-process host of player 1 on the real parts: following the owned attack skills, the
// quest flow, death and revive; the target cache and the target queries.
#include "SkillProcessFixture.h"
#include "engine/services/Installed.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/player/support/DamageRankingEventFake.h"
#include "support/LogCapture.h"

namespace skillprocesstest {
namespace {

// Drives a player's skill-process host from outside, by changing owned skill levels, quest state,
// health, targets and player state, and then reads back the host's processes, tallies and cached
// targets. Follow() is the common start for the tests about a running Rock process. Changes to the
// skill list and the quest state are expected to reach the host at once, whereas death, the target
// cache and the removal of destroyed components are checked after a Step().
class PlayerSkillProcesserTest : public SkillProcessTest {
  protected:
    // Player 1 owns Rock at the level and the host follows.
    PlayerSkillProcessBase* Follow(int level) {
        // The level is set before the begin, so the process exists on return whether the host was
        // already following or starts with this call.
        Skills().SetAttackSkillLevel(SkillKind::Rock, level);
        Host()->BeginProcessorsSync();
        return Process(SkillKind::Rock);
    }
};

// The two kinds are compared by their mapped pointers, so they must share one table entry and not
// merely have equal class names. ExShadowHandAxeSpear has to stay out of the map, because the
// unserved-kind test below relies on it.
TEST_F(PlayerSkillProcesserTest, ProcessTypesByKindServesEveryFormOfAClassFromTheTable) {
    const auto& types = PlayerSkillProcesser::ProcessTypesByKind();
    ASSERT_TRUE(types.contains(SkillKind::Rock));
    ASSERT_TRUE(types.contains(SkillKind::EvolvedBigRock));
    EXPECT_EQ(types.at(SkillKind::Rock), types.at(SkillKind::EvolvedBigRock));
    EXPECT_EQ(types.at(SkillKind::Rock)->className, "PlayerSkillProcessRock");
    EXPECT_FALSE(types.contains(SkillKind::ExShadowHandAxeSpear));
}

TEST_F(PlayerSkillProcesserTest, ASecondBeginCreatesNothing) {
    PlayerSkillProcessBase* first = Follow(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Level(), 3);
    EXPECT_EQ(first->MatchSkillKind(), SkillKind::Rock);
    Host()->BeginProcessorsSync();
    Step();
    EXPECT_EQ(Process(SkillKind::Rock), first);
    EXPECT_EQ(Host()->ProcessCount(), 1);
    // Counts the components on the player object as well as the host's own entries, which would
    // expose a duplicate component the host does not list.
    EXPECT_EQ(PlayerOf()->gameObject()->GetComponents<PlayerSkillProcessBase>().size(), 1u);
}

// The replacement is visible right after the level is set, without a step. The old process is
// still read for its token at that point, so that check must stay ahead of the Step(), after which
// one component remains.
TEST_F(PlayerSkillProcesserTest, ALevelChangeReplacesTheProcessAndTheSameLevelChangesNothing) {
    PlayerSkillProcessBase* first = Follow(3);
    Skills().SetAttackSkillLevel(SkillKind::Rock, 3);
    EXPECT_EQ(Process(SkillKind::Rock), first);
    Skills().SetAttackSkillLevel(SkillKind::Rock, 4);
    PlayerSkillProcessBase* second = Process(SkillKind::Rock);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Level(), 4);
    EXPECT_TRUE(first->CancelByDestroySelfOrPlayer().IsCancellationRequested());
    Step();
    EXPECT_EQ(PlayerOf()->gameObject()->GetComponents<PlayerSkillProcessBase>().size(), 1u);
}

// Level 3 lends two rocks and then waits 240 frames. The level changes 5 frames into that wait,
// and the third rock must come within 10 more frames, far too early for the old wait to have run
// out. The tally goes on from 2 to 3, so it belongs to the host and outlives the replaced process.
TEST_F(PlayerSkillProcesserTest, ANewProcessFiresFromTheStartWithNoCoolTimeCarried) {
    AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    Follow(3);
    // Level 3: two rocks, then a cool time of 240 frames.
    ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::Rock).lent == 2; }, 30));
    Steps(5);
    Skills().SetAttackSkillLevel(SkillKind::Rock, 4);
    EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::Rock).lent == 3; }, 10));
}

TEST_F(PlayerSkillProcesserTest, RemovalEndsTheProcessAndARemovalWithoutProcessDoesNothing) {
    PlayerSkillProcessBase* process = Follow(2);
    // The token is copied out first, so it can still be asked about cancellation once the process
    // is gone.
    const engine::CancellationToken token = process->CancelByDestroySelfOrPlayer();
    // Thunder has no process here, so this direct removal must leave Rock's in place. The next
    // removal goes through the owned skill list instead and shows that the host follows it.
    Host()->RemoveSkillProcesser(SkillKind::Thunder);
    EXPECT_EQ(Host()->ProcessCount(), 1);
    Skills().AttackSkills().Remove(SkillKind::Rock);
    EXPECT_EQ(Process(SkillKind::Rock), nullptr);
    EXPECT_TRUE(token.IsCancellationRequested());
    Step();
    EXPECT_TRUE(PlayerOf()->gameObject()->GetComponents<PlayerSkillProcessBase>().empty());
}

// The owned list keeps Rock at level 2 through the death, which is how the revive can make the
// process again at the same level. The end shows after a step, the new process directly after the
// revive call.
TEST_F(PlayerSkillProcesserTest, DeathEndsEveryProcessAndReviveMakesThemAgain) {
    Follow(2);
    PlayerOf()->statuses.SetCurrentHp(0);
    Step();
    EXPECT_EQ(Host()->ProcessCount(), 0);
    EXPECT_FALSE(Host()->IsSyncing());
    PlayerOf()->ReviveSpecifiedValue(Player::ReviveReason::LocalPlayer, 100);
    ASSERT_NE(Process(SkillKind::Rock), nullptr);
    EXPECT_EQ(Process(SkillKind::Rock)->Level(), 2);
    EXPECT_TRUE(Host()->IsSyncing());
}

// The order of states matters. GameOver comes first while a process runs, to show that it ends
// nothing, and again after AreaClear, to show that it starts nothing. The level set to 2 in
// between is ignored at that moment but picked up by the next Gaming, so a begin reads the levels
// owned at that time.
TEST_F(PlayerSkillProcesserTest, AreaClearRemovesGameOverKeepsAndGamingBegins) {
    // The fixture's Gaming began the following.
    ASSERT_TRUE(Host()->IsSyncing());
    Skills().SetAttackSkillLevel(SkillKind::Rock, 1);
    ASSERT_NE(Process(SkillKind::Rock), nullptr);
    game->battleContext.currentStateEventId = QuestStateEventId::GameOver;
    EXPECT_NE(Process(SkillKind::Rock), nullptr);
    EXPECT_TRUE(Host()->IsSyncing());
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_EQ(Host()->ProcessCount(), 0);
    EXPECT_FALSE(Host()->IsSyncing());
    Skills().SetAttackSkillLevel(SkillKind::Rock, 2);
    EXPECT_EQ(Host()->ProcessCount(), 0) << "no longer following";
    game->battleContext.currentStateEventId = QuestStateEventId::GameOver;
    EXPECT_EQ(Host()->ProcessCount(), 0) << "GameOver begins nothing";
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    ASSERT_NE(Process(SkillKind::Rock), nullptr);
    EXPECT_EQ(Process(SkillKind::Rock)->Level(), 2);
}

TEST_F(PlayerSkillProcesserTest, DisablingThePlayerObjectEndsTheFollowing) {
    Follow(1);
    PlayerOf()->gameObject()->SetActive(false);
    EXPECT_EQ(Host()->ProcessCount(), 0);
    EXPECT_FALSE(Host()->IsSyncing());
}

// Both passes raise the same events; the flag on the bridge manager alone decides whether the
// second one begins the following. The first player in the event's pair is the one switched to, so
// {1, 2} leaves player 2's host idle and {2, 1} starts it in the damage-ranking pass.
TEST_F(PlayerSkillProcesserTest, InADamageRankingQuestASwitchToThePlayerBeginsItsFollowing) {
    for (const bool damageRanking : {true, false}) {
        SCOPED_TRACE(damageRanking ? "damage-ranking quest" : "normal quest");
        engine::GameObject::Create("InGameBridgeManager")
            ->AddComponent<InGameBridgeManager>()
            ->IsDamageRankingEvent = damageRanking;
        auto event = std::make_shared<playertest::DamageRankingEventFake>();
        std::optional<engine::Installed<IInGameEventDamageRankingManager>::Scope> installed(std::in_place,
                                                                                            event);
        // Player 2's host starts again in the quest as it now is, during the wave battle.
        engine::Destroy(Host(2));
        Step();
        PlayerSkillProcesser::AddTo(*PlayerOf(2));
        Step();
        Skills(2).SetAttackSkillLevel(SkillKind::Rock, 1);
        // A host that starts in the middle of the battle is not following yet, so whatever follows
        // below is the event's doing.
        ASSERT_FALSE(Host(2)->IsSyncing());
        event->changed.OnNext({PlayerOf(1), PlayerOf(2)});
        EXPECT_FALSE(Host(2)->IsSyncing()) << "a switch to another player";
        event->changed.OnNext({PlayerOf(2), PlayerOf(1)});
        EXPECT_EQ(Host(2)->IsSyncing(), damageRanking);
        EXPECT_EQ(Process(SkillKind::Rock, 2) != nullptr, damageRanking);
        // The event's manager goes first; the host's end then reaches nothing of it.
        installed.reset();
        event.reset();
        // Removes this pass's manager, so that the next pass works with its own instance and flag.
        engine::Destroy(InGameBridgeManager::Instance()->gameObject());
        Step();
    }
}

// Sample skill and effect rows (a copy of Thunder's first level) for a kind no process class serves.
class PlayerSkillProcesserUnservedKindTest : public PlayerSkillProcesserTest {
  protected:
    // The temporary table copies all columns of effect row 501 without listing them; then just the
    // two keys change. Row 501 is skill 5 at level 1, so the copy for skill 175 at level 1 gets
    // the id 17501.
    std::string Patch() const override {
        return "INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, "
               "evolove_skill_id, evolution, assist_evolove_skill_id) VALUES "
               "(175, 1, 'g1', 1, 'Shadow Hand Axe Spear', 'Swings at the nearest enemy.', 1, 0, 0, 0); "
               "CREATE TEMP TABLE device AS SELECT * FROM master_skill_effects WHERE id = 501; "
               "UPDATE device SET id = 17501, skill_id = 175; "
               "INSERT INTO master_skill_effects SELECT * FROM device; DROP TABLE device;";
    }
};

// The skill is set after the begin, so the error arises from following a level change. Exactly one
// error is allowed, and it must also say which player is concerned.
TEST_F(PlayerSkillProcesserUnservedKindTest, AKindWithoutClassLogsOneErrorNamingItAndRunsNothing) {
    testsupport::LogCapture log({"ExShadowHandAxeSpear"});
    Host()->BeginProcessorsSync();
    Skills().SetAttackSkillLevel(SkillKind::ExShadowHandAxeSpear, 1);
    EXPECT_EQ(Host()->ProcessCount(), 0);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "player 1"));
}

// Leaving Control freezes the cache rather than clearing it: with the player Idle, an enemy 1 unit
// away does not displace the cached one at 2 units, even after a step. The first step back in
// Control picks up the nearer one.
TEST_F(PlayerSkillProcesserTest, TheStepCachesTheNearestTargetsAndTheAttackPowerInControlOnly) {
    EXPECT_FLOAT_EQ(Host()->GetPlayerShieldDamageRate(),
                    PlayerOf()->CalculatedShieldDamageRateForAttackSkill);
    EnemyObject* near = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(Host()->GetNearEnemyObject(), near);
    EXPECT_FLOAT_EQ(Host()->GetPlayerAttackPower(), PlayerOf()->CalculatedAttackPower);
    EXPECT_TRUE(Host()->IsPossibleSkillAttack());
    PlayerOf()->SetStateEvent(Player::StateEventId::Idle);
    Step();
    EnemyObject* nearer = AddEnemy(Center() + Vector3(1.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(Host()->GetNearEnemyObject(), near) << "the cache keeps its last value";
    PlayerOf()->SetStateEvent(Player::StateEventId::Control);
    Step();
    EXPECT_EQ(Host()->GetNearEnemyObject(), nearer);
}

// The host does cache the breakable, yet both queries report nothing found while there is no
// enemy. A failed position query gives the zero vector, so callers must look at found before using
// the position.
TEST_F(PlayerSkillProcesserTest, ABreakableAloneIsNoTargetAndPermitsNoAttack) {
    AddBreakable(Center() + Vector3(1.0f, 0.0f, 0.0f));
    Step();
    EXPECT_NE(Host()->GetNearBreakableObject(), nullptr);
    EXPECT_FALSE(Host()->IsPossibleSkillAttack());
    const auto object = Host()->GetSkillTargetObject(0.0f);
    EXPECT_FALSE(object.found);
    EXPECT_EQ(object.breakable, nullptr);
    const auto position = Host()->GetSkillTargetPosition(0.0f);
    EXPECT_FALSE(position.found);
    EXPECT_EQ(position.position, Vector3::zero);
}

TEST_F(PlayerSkillProcesserTest, TargetChoiceByDistanceAndLimit) {
    const Vector3 center = Center();
    EnemyObject* enemy = AddEnemy(center + Vector3(3.0f, 0.0f, 0.0f));
    const Vector3 enemyCenter = enemy->GetCenterPosition();
    struct Case {
        std::string name;
        Vector3 breakableAt;
        float limit;
        bool found;
        bool isEnemy;
    };
    // Measured to the enemy's center position, not to the spot where it was placed, and in x and y
    // alone. The equal-distance cases and the limits just above and below it depend on this value.
    const float dE = std::sqrt((enemyCenter.x - center.x) * (enemyCenter.x - center.x) +
                               (enemyCenter.y - center.y) * (enemyCenter.y - center.y));
    // A limit of 0 or less means no limit: the breakable at 40 units then loses to the enemy at
    // dE. A tie also goes to the enemy, so a breakable wins just by being strictly nearer.
    const std::vector<Case> cases = {
        {"breakable nearer", center + Vector3(1.0f, 0.0f, 0.0f), 0.0f, true, false},
        {"equal distance goes to the enemy", center + Vector3(-dE, 0.0f, 0.0f), 0.0f, true, true},
        {"equal distance within the limit", center + Vector3(0.0f, dE, 0.0f), dE + 0.01f, true, true},
        {"both beyond the limit", center + Vector3(0.0f, 20.0f, 0.0f), 1.0f, false, false},
        {"limit 0 is any distance", center + Vector3(0.0f, 40.0f, 0.0f), 0.0f, true, true},
        {"negative limit is any distance", center + Vector3(0.0f, 40.0f, 0.0f), -1.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a single breakable, and the step makes the host see the new one before
        // the queries.
        breakables.clear();
        AddBreakable(c.breakableAt);
        Step();
        const auto object = Host()->GetSkillTargetObject(center, c.limit);
        const auto position = Host()->GetSkillTargetPosition(center, c.limit);
        EXPECT_EQ(object.found, c.found);
        EXPECT_EQ(position.found, c.found);
        if (!c.found) continue;
        EXPECT_EQ(object.enemy != nullptr, c.isEnemy);
        EXPECT_EQ(position.isEnemy, c.isEnemy);
        EXPECT_EQ(position.position, c.isEnemy ? enemy->GetCenterPosition() : c.breakableAt);
    }
    breakables.clear();
    Step();
    // The limit holds for an enemy without any breakable too: 0.01 below its distance finds
    // nothing, 0.01 above finds it.
    EXPECT_FALSE(Host()->GetSkillTargetObject(center, dE - 0.01f).found) << "an enemy alone beyond the limit";
    EXPECT_TRUE(Host()->GetSkillTargetObject(center, dE + 0.01f).found);
}

// The first wait has no limit and ends once an enemy appears. The second allows 0.5 units while
// the enemy stands 2 away, so it stays pending until cancelled. A cancelled task counts as
// completed as well, and the cancellation shows when its result is fetched.
TEST_F(PlayerSkillProcesserTest, TheAsyncQueriesWaitForATarget) {
    engine::CancellationTokenSource cancel;
    engine::Task<engine::Vector3> wait = Host()->GetSkillTargetPositionAsync(cancel.Token());
    Steps(3);
    EXPECT_FALSE(wait.IsCompleted());
    EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return wait.IsCompleted(); }, 5));
    EXPECT_EQ(wait.GetResult(), enemy->GetCenterPosition());
    engine::Task<PlayerSkillProcesser::TargetObject> far =
        Host()->GetSkillTargetObjectAsync(Center(), 0.5f, cancel.Token());
    Steps(3);
    EXPECT_FALSE(far.IsCompleted());
    cancel.Cancel();
    Step();
    EXPECT_TRUE(far.IsCompleted());
    EXPECT_THROW(far.GetResult(), engine::OperationCanceledException);
}

// The fallback is the plain vector (1, 0, 0), with no center added, and nothing in the result
// marks it as a fallback. The enemy 2 units away is found with range 3 but not with range 1, and
// without a step after it was added.
TEST_F(PlayerSkillProcesserTest, ARandomPositionWithoutCandidateIsTheUnitX) {
    EXPECT_EQ(Host()->GetRandomSkillTargetPosition(Center(), 3.0f), Vector3(1.0f, 0.0f, 0.0f));
    EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Host()->GetRandomSkillTargetPosition(Center(), 3.0f), enemy->GetCenterPosition());
    EXPECT_EQ(Host()->GetRandomSkillTargetPosition(Center(), 1.0f), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(PlayerSkillProcesserTest, TheBaseReadsTheOwnedLevelAndKeepsItsParametersWhenUnowned) {
    PlayerSkillProcessBase* process = Follow(2);
    const Skill::LevelParams* params = process->LevelParams();
    process->UpdateSkillLevelParams();
    EXPECT_EQ(process->LevelParams(), params) << "same level, same object";
    EXPECT_EQ(process->GetKindAndLevel(), std::make_pair(SkillKind::Rock, 2));
    // Stops the following first; otherwise removing Rock would make the host end the very process
    // this test goes on to examine.
    Host()->EndProcessorsSync();
    Skills().AttackSkills().Remove(SkillKind::Rock);
    EXPECT_EQ(process->GetKindAndLevel(), std::make_pair(SkillKind::None, 0));
    process->UpdateSkillLevelParams();
    // An unowned skill yields no new parameters, so the process keeps the last ones instead of
    // ending up with none.
    EXPECT_EQ(process->LevelParams(), params);
    Skills().SetAttackSkillLevel(SkillKind::Rock, 4);
    // Called by hand, because the host no longer follows and will not pass the level on.
    process->OnUpdateSkillLevel(SkillKind::Rock, 4);
    EXPECT_EQ(process->Level(), 4);
    EXPECT_FALSE(process->IsNormalEvolved());
}

// The list starts with a stale entry to prove that a search without targets still clears it. The
// order goes by type and not by distance: the breakable 3 units away precedes the enemy at 2. A
// breakable placed exactly at the range is still listed, and the enemy at 6 is left out.
TEST_F(PlayerSkillProcesserTest, TargetPositionsInRangeListBreakablesFirstThenEnemies) {
    std::vector<Vector3> list = {Vector3(9.0f, 9.0f, 0.0f)};
    const ManagerHolder holder;
    EXPECT_FALSE(PlayerSkillProcessBase::GetTargetPositionsInRange(holder, Center(), 3.0f, list));
    EXPECT_TRUE(list.empty());
    EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    StandingBreakable& breakable = AddBreakable(Center() + Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_TRUE(PlayerSkillProcessBase::GetTargetPositionsInRange(holder, Center(), 3.0f, list));
    EXPECT_EQ(list, (std::vector<Vector3>{breakable.GetWorldPosition(), enemy->GetCenterPosition()}));
}

// The check before the destruction shows that an ordinary step leaves the token alone, so the
// later cancellation comes from the player object's end.
TEST_F(PlayerSkillProcesserTest, DestroyingThePlayerObjectEndsTheLoops) {
    AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    const engine::CancellationToken token = Follow(1)->CancelByDestroySelfOrPlayer();
    Step();
    EXPECT_FALSE(token.IsCancellationRequested());
    engine::Destroy(PlayerOf()->gameObject());
    Step();
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
}  // namespace skillprocesstest
