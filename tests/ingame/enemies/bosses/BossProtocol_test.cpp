// The boss-state protocol between host and guests on the sample boss 301: the host's stamped
// changes, the record it writes, a guest's catch-up from the records, the refused records of
// peers, the shield's stuns, the level-up stop and the machine's pending event.
#include <gtest/gtest.h>

#include <memory>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectFind.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "ingame/enemies/core/marks/EnemyShieldBreakUI.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/tables/BuffTables.h"

namespace bosstest {
namespace {

struct LoadedSkillResources final : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

TEST(BossStateRecord, TheBlowUpAngleTravelsAsABytePerOnePointFourFourDegrees) {
    struct Case {
        float angle;
        int byte;
        float arrives;
    };
    const Case cases[] = {{359.9f, 249, 358.56f}, {-90.0f, 187, 269.28f}, {0.0f, 0, 0.0f}, {720.5f, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const std::uint8_t byte = BossEnemyObject::BlowUpAngleToByte(c.angle);
        EXPECT_EQ(byte, c.byte);
        EXPECT_NEAR(static_cast<float>(byte) * BossEnemyObject::angleToByteRate, c.arrives, 1e-3f);
    }
}

// --- The host (solo play).

TEST_F(BossTest, TheHostStampsEachChangeOnceAndIgnoresTheCurrentEvent) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 1000.0f;
    Step();
    ASSERT_EQ(boss->HatePlayerId(), 1) << "AIMove chose the player";
    const std::uint16_t sequence = boss->EventStateSequenceId();
    EXPECT_GE(sequence, 2) << "WaitStable -> Appear -> AIMove";
    boss->ChangeStateByHost(Event::Move, false);
    EXPECT_EQ(boss->EventStateSequenceId(), sequence) << "a repeated request changes nothing";
    boss->ChangeStateByHost(Event::Idle, true);
    EXPECT_EQ(boss->EventStateSequenceId(), sequence + 1);
    EXPECT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::IdleState") << "immediate";
    EXPECT_EQ(boss->StateChangeTimeStamp(), 0) << "outside a room";
    EXPECT_EQ(boss->HatePlayerPositionOnChangeState(), player->GetCenterPosition());
}

TEST_F(BossTest, TheHostsRecordCarriesItsStateAndPosition) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    boss->blowUpAngle = 359.9f;
    const RPCBossEnemyStateNetworkObject state = boss->GetBossEnemyRPCState();
    EXPECT_EQ(state.MapId, map->GetMapId());
    EXPECT_EQ(state.SpawnerId, boss->GetSpawnerId());
    EXPECT_EQ(state.EnemyId, boss->GetEnemyId());
    EXPECT_EQ(state.StateEventId, BossEnemyObject::Id(Event::Move));
    EXPECT_EQ(state.EventStateSequenceId, boss->EventStateSequenceId());
    EXPECT_EQ(state.ActionId, boss->GetActionId());
    EXPECT_EQ(state.HatePlayerId, boss->HatePlayerId());
    EXPECT_EQ(state.MoveLeft, boss->FlipLeft() ? 1 : 0);
    EXPECT_EQ(state.BlowUpAngle, 249);
    EXPECT_FLOAT_EQ(state.Position2D.x, boss->transform()->position().x);
    EXPECT_FLOAT_EQ(state.Position2D.y, boss->transform()->position().y);
    EXPECT_EQ(map->GetRPCBossEnemyStateList().size(), 1u) << "the map sends its boss";
}

// Each new break of the shield stuns the boss; a break during the stun waits for its end. The map
// boss's stun shows the shield-break notice over it.
TEST_F(BossTest, AShieldBreakOutsideAStunAndItsCoolTimeStunsTheBoss) {
    LoadEffectTemplates({IngameManagerDefs::LoadedObjects::EnemyShieldBreakUI});
    LoadedSkillResources resources;
    const Installed<ISkillCommonResources>::Scope resourcesScope(resources);
    engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    Step();
    EnemyShield info;
    info.level = 1;
    info.appearType = EnemyShield::AppearType::Beginning;
    info.durationTime = 100000.0f;
    EnemyObject::SetupParam param = Param(kBossRow, map, 1, kSpawnerId);
    param.spawnerMaster = nullptr;
    param.newEnemyId = 7;
    param.shieldInfo = &info;
    auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
    ASSERT_NE(boss, nullptr);
    boss->transform()->SetPosition(Above(12.0f));
    boss->SkipAppearState = true;
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 10));
    EnemyObject::ShieldState* shield = boss->GetShieldState();
    ASSERT_NE(shield, nullptr);
    const auto breakOnce = [&](int expectedCount) {
        shield->SetShieldBreakStatus(false);
        engine::Random::InitState(SeedForDrawBelow(2500));
        Step();
        EXPECT_EQ(boss->LastBreakCount(), expectedCount);
        EXPECT_TRUE(StepUntilEvent(*boss, Event::Incapacitated, 3)) << "break " << expectedCount;
    };
    ASSERT_NO_FATAL_FAILURE(breakOnce(1));
    StepUntil([] { return !engine::FindObjectsByType<EnemyShieldBreakUI>().empty(); }, 3);
    const auto notices = engine::FindObjectsByType<EnemyShieldBreakUI>();
    ASSERT_EQ(notices.size(), 1u) << "the stun shows the notice";
    EXPECT_EQ(notices.front()->Owner(), boss);
    // A break while stunned is answered once the stun is over, inside the stun's cool time (3 s
    // of the sample row), which takes no new stun.
    shield->SetShieldBreakStatus(false);
    Step();
    EXPECT_EQ(boss->LastBreakCount(), 1) << "not while stunned";
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 600)) << "the stun wears off";
    EXPECT_EQ(boss->LastBreakCount(), 2);
    EXPECT_FALSE(StepUntilEvent(*boss, Event::Incapacitated, 3)) << "in the cool time";
    Steps(180);
    ASSERT_NO_FATAL_FAILURE(breakOnce(3));
    boss->BuffProcesser().ClearInGameDebuff();
}

// While a level-up stops the enemies, AIMove neither draws, counts down nor moves; a due special
// still starts.
TEST_F(BossTest, ALevelUpStopHoldsAIMoveButADueSpecialStarts) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(20.0f));
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 50.0f;
    // The enemy clock falls slowly: the boss would go on moving and counting without the stop.
    enemies->StopEnemyByPlayerLevelUp(1000.0f, 600.0f, 1.0f);
    const engine::Vector3 before = boss->transform()->position();
    const std::int16_t action = boss->GetActionId();
    Steps(30);
    EXPECT_FLOAT_EQ(boss->coolTime, 50.0f);
    EXPECT_EQ(boss->GetActionId(), action);
    EXPECT_EQ(boss->transform()->position(), before);
    EXPECT_TRUE(boss->IsMoving());
    boss->Hp = 40000;
    Step();
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::Attack));
    EXPECT_EQ(boss->GetActionId(), 5);
}

// A second event sent before the machine switched replaces the pending one.
TEST_F(BossTest, ASecondEventBeforeTheSwitchReplacesThePendingOne) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(20.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeStateByHost(Event::Idle, false);
    boss->ChangeStateByHost(Event::PureCoolTime, false);
    Step();
    EXPECT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::PureCoolTimeState");
}

// An Attack whose row names a kind without a process (the preload refuses it, so a fault) goes
// back to AIMove with one error.
TEST_F(BossTest, AnAttackWithoutAProcessReturnsToAIMoveWithOneError) {
    testsupport::LogCapture log({"has no attack process; back to AIMove"});
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(20.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(9);
    Steps(2);
    EXPECT_TRUE(boss->IsMoving());
    EXPECT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::AIMoveState");
    EXPECT_EQ(boss->ActionProcesser(), nullptr);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

// --- A guest (BossGuestTest).

TEST_F(BossGuestTest, AGuestsRequestsChangeNothing) {
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::WaitStable)) << "it waits for the host";
    boss->ChangeStateByHost(Event::Idle, true);
    boss->ChangeToAIMoveState();
    Step();
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::WaitStable));
    EXPECT_EQ(boss->EventStateSequenceId(), 0);
}

// A record two changes ahead switches once, straight to the host's state, with the frames since
// the host's stamp as elapsed; the same record again changes nothing.
TEST_F(BossGuestTest, ARecordTwoChangesAheadSwitchesOnceAndCatchesUpFromTheStamp) {
    room->SetServerTime(100500);
    ASSERT_TRUE(boss->ReflectRPCBossState(Record(Event::Move, 2, 100000)));
    Step();
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::Move));
    EXPECT_EQ(boss->EventStateSequenceId(), 2);
    EXPECT_FLOAT_EQ(boss->StateAdjustTime, 30.0f) << "500 ms";
    EXPECT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::AIMoveState");
    room->SetServerTime(101000);
    ASSERT_TRUE(boss->ReflectRPCBossState(Record(Event::Move, 2, 100000)));
    Step();
    EXPECT_FLOAT_EQ(boss->StateAdjustTime, 30.0f) << "no second switch";
    // The blow-up angle arrives in steps of 1.44 degrees.
    RPCBossEnemyStateNetworkObject blown = Record(Event::Move, 2, 100000);
    blown.BlowUpAngle = 249;
    ASSERT_TRUE(boss->ReflectRPCBossState(blown));
    EXPECT_NEAR(boss->blowUpAngle, 358.56f, 1e-3f);
}

TEST_F(BossGuestTest, ADeadGuestFollowsNoLaterRecord) {
    room->SetServerTime(2000);
    ASSERT_TRUE(boss->ReflectRPCBossState(Record(Event::Dead, 3, 1000)));
    Step();
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::Dead));
    ASSERT_TRUE(boss->ReflectRPCBossState(Record(Event::Move, 4, 1500)));
    Step();
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::Dead));
    EXPECT_EQ(boss->EventStateSequenceId(), 3);
}

// A guest eases toward the host's position by a tenth of the way per enemy frame.
TEST_F(BossGuestTest, AGuestEasesATenthOfTheWayTowardTheHost) {
    const engine::Vector3 at = boss->transform()->position();
    RPCBossEnemyStateNetworkObject state = Record(Event::WaitStable, 0, 0);
    state.Position2D = engine::Vector2(at.x + 10.0f, at.y);
    ASSERT_TRUE(boss->ReflectRPCBossState(state));
    ASSERT_FLOAT_EQ(boss->GetEnemyDT(), 1.0f);
    boss->SyncPosition();
    EXPECT_NEAR(boss->transform()->position().x - at.x, 1.0f, 1e-4f);
    boss->SyncPosition();
    EXPECT_NEAR(boss->transform()->position().x - at.x, 1.9f, 1e-4f);
}

// A peer's record of an unknown event, or of no boss, is skipped with one warning per sender and
// kind of refusal.
TEST_F(BossGuestTest, APeersRecordOfAnUnknownEventOrNoBossIsSkippedWithOneWarningPerSenderAndKind) {
    testsupport::LogCapture log;
    RPCBossEnemyStateNetworkObject unknown = Record(Event::Move, 5, 0);
    unknown.StateEventId = 777;
    RPCBossEnemyStateNetworkObject absent = Record(Event::Move, 5, 0);
    absent.EnemyId = 999;
    maps->ReflectRPCBossEnemyStateList({unknown, unknown, absent, absent}, 1);
    maps->ReflectRPCBossEnemyStateList({unknown}, 3);
    Step();
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::WaitStable)) << "nothing applied";
    const auto warnings = log.OfType(engine::LogType::Warning);
    int unknownWarnings = 0, absentWarnings = 0;
    for (const testsupport::LogEntry& entry : warnings) {
        unknownWarnings += entry.message.find("an event its boss does not know") != std::string::npos;
        absentWarnings += entry.message.find("names no boss") != std::string::npos;
    }
    EXPECT_EQ(unknownWarnings, 2) << "actors 1 and 3";
    EXPECT_EQ(absentWarnings, 1);
}

}  // namespace
}  // namespace bosstest
