// The enemy calls of the remote-call manager's pools on the wire: what this device's queues give
// as batches and what the receivers make of a batch, as the other device of the room would get it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EnemyHitFixture.h"
#include "LogCapture.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/quest/RPCBattleEvents.h"
#include "multiplayer/transport/RoomWire.h"

namespace {

using enemytest::EnemyHitTest;

class EnemyPeerWireTest : public EnemyHitTest {
  protected:
    void SetUp() override {
        EnemyHitTest::SetUp();
        if (HasFatalFailure()) return;
        // The pools of the managers made by now.
        pools.emplace(ManagerHolder());
    }

    EnemyDamageInfo DirectHit(std::uint16_t enemyId, std::int32_t damage) const {
        EnemyDamageInfo info{map->GetMapId(), 4, enemyId, damage};
        info.damageType = DamageDefs::Enemy::Direct;
        return info;
    }
    // The records a batch carries.
    static std::size_t RecordCount(const std::optional<KorvoRoomWire::RoomValue>& batch, std::uint8_t code) {
        return batch ? KorvoRoomWire::RecordArrayParts(*batch, code).size() : 0;
    }

    std::optional<RPCBattleEvents> pools;
    RPCBattleEvents& events() { return *pools; }
};

constexpr RPCCall kEnemyCalls[] = {RPCCall::EnemyDamageInfo,
                                   RPCCall::EnemyShieldDamageInfos,
                                   RPCCall::BurstDamageInfos,
                                   RPCCall::EnemyAttackProcessInfos,
                                   RPCCall::AppearEnemyInfos,
                                   RPCCall::EnemyHealInfos,
                                   RPCCall::BossEnemySpecialAttackCutIn};

TEST_F(EnemyPeerWireTest, SoloGivesNoEnemyBatch) {
    EnemyObject* slime = OnMap(101, {}, 1);
    ASSERT_NE(slime, nullptr);
    Hit(*slime, 3201, 3, 2);
    for (RPCCall call : kEnemyCalls)
        EXPECT_FALSE(events().PullOut(call)) << RPCCalls()[static_cast<std::size_t>(call)].name;
}

// Ten hits on one enemy travel as one record; the peer's enemy takes their sum once.
TEST_F(EnemyPeerWireTest, HitsTravelMergedAndThePeersEnemyTakesTheirSum) {
    players->SetMultiPlayFlag(true, true, 1);
    EnemyObject* slime = OnMap(101, {}, 1);
    ASSERT_NE(slime, nullptr);
    const std::int64_t before = slime->GetHp();
    for (int i = 0; i < 10; ++i)
        enemies->RegisterDamageInfo(DirectHit(1, 2));
    const std::optional<KorvoRoomWire::RoomValue> batch = events().PullOut(RPCCall::EnemyDamageInfo);
    EXPECT_EQ(RecordCount(batch, 68), 1u);
    EXPECT_FALSE(events().PullOut(RPCCall::EnemyDamageInfo)) << "drained";
    ASSERT_TRUE(batch);
    events().Reflect(RPCCall::EnemyDamageInfo, *batch, 2);
    EXPECT_EQ(before - slime->GetHp(), 20);
    EXPECT_EQ(enemies->PeerEvents().damageSent, 1);
    EXPECT_EQ(enemies->PeerEvents().damageApplied, 1);
}

// Shield damage of another map is dropped at the send; the current map's goes, and the table is
// empty after.
TEST_F(EnemyPeerWireTest, ShieldDamageOfAnotherMapIsDiscardedAtTheSend) {
    players->SetMultiPlayFlag(true, true, 1);
    enemies->AddShieldDamage(map->GetMapId() + 1, 4, 1, 9, false);
    enemies->AddShieldDamage(map->GetMapId(), 4, 1, 5, true);
    enemies->AddShieldDamage(map->GetMapId(), 4, 1, 5, false);
    const std::optional<KorvoRoomWire::RoomValue> batch = events().PullOut(RPCCall::EnemyShieldDamageInfos);
    ASSERT_EQ(RecordCount(batch, 82), 1u);
    EXPECT_TRUE(enemies->ShieldDamages().Empty());
    EXPECT_FALSE(events().PullOut(RPCCall::EnemyShieldDamageInfos));
    const auto record =
        RPCEnemyShieldDamageNetworkObject::Deserialize(KorvoRoomWire::RecordArrayParts(*batch, 82)[0]);
    EXPECT_EQ(record.Damage, 10);
    EXPECT_EQ(record.IsBroken, 1);
}

// Heal records travel whole; one for an enemy that died before it arrived is skipped.
TEST_F(EnemyPeerWireTest, AHealReachesTheLiveEnemyAndNotOneThatDied) {
    players->SetMultiPlayFlag(true, true, 1);
    EnemyObject* slime = OnMap(101, {}, 1);
    EnemyObject* dead = OnMap(101, {3.0f, 0.0f, 0.0f}, 2);
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(dead, nullptr);
    Hit(*slime, 3201, 20);
    Hit(*dead, 3201, 20);
    enemies->RegisterEnemyHealInfo(map->GetMapId(), 4, 1, 6);
    enemies->RegisterEnemyHealInfo(map->GetMapId(), 4, 2, 6);
    const std::optional<KorvoRoomWire::RoomValue> batch = events().PullOut(RPCCall::EnemyHealInfos);
    ASSERT_EQ(RecordCount(batch, 78), 2u);
    const auto parts = KorvoRoomWire::RecordArrayParts(*batch, 78);
    const auto first = RPCEnemyHealHpNetworkObject::Deserialize(parts[0]);
    EXPECT_EQ(first.MapId, map->GetMapId());
    EXPECT_EQ(first.SpawnerId, 4);
    EXPECT_EQ(first.EnemyId, 1);
    EXPECT_EQ(first.HeapHp, 6);
    dead->KillWithoutCount();
    events().Reflect(RPCCall::EnemyHealInfos, *batch, 2);
    EXPECT_EQ(enemies->PeerEvents().healsApplied, 1) << "the dead one is skipped";
}

// A batch of records a lying peer made: the malformed ones are refused once per call, field and
// sender, the rest applies, nothing raises.
TEST_F(EnemyPeerWireTest, ALyingPeersRecordsAreRefusedAndTheRestApplies) {
    players->SetMultiPlayFlag(true, true, 1);
    EnemyObject* slime = OnMap(101, {}, 1);
    ASSERT_NE(slime, nullptr);
    const std::int64_t before = slime->GetHp();
    RPCEnemyDamageInfoNetworkObject good;
    good.MapId = static_cast<std::uint8_t>(map->GetMapId());
    good.SpawnerId = 4;
    good.EnemyId = 1;
    good.Damage = 4;
    good.DamageType = DamageDefs::Enemy::Direct;
    RPCEnemyDamageInfoNetworkObject negative = good, unknownType = good;
    negative.Damage = -4;
    unknownType.DamageType = static_cast<DamageDefs::Enemy>(15);
    const KorvoRoomWire::RoomValue batch = KorvoRoomWire::EncodeRecordArray(
        68, std::vector<RPCEnemyDamageInfoNetworkObject>{negative, unknownType, good, negative});
    testsupport::LogCapture log;
    events().Reflect(RPCCall::EnemyDamageInfo, batch, 3);
    EXPECT_EQ(before - slime->GetHp(), 4);
    int refusals = 0;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        if (entry.message.find("Refused record") != std::string::npos) ++refusals;
    EXPECT_EQ(refusals, 2) << "the damage once, the damage type once";
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning,
                     "Refused record 0 of \"RPCEnemyDamageInfo\" from actor 3: its damage is malformed"));
    EXPECT_TRUE(log.Contains(
        engine::LogType::Warning,
        "Refused record 1 of \"RPCEnemyDamageInfo\" from actor 3: its damage type is malformed"));
}

}  // namespace
