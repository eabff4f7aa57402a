// The enemy calls of the remote-call manager's pools on the wire: what this device's queues give
// as batches and what the receivers make of a batch, as the other device of the room would get it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EnemyHitFixture.h"
#include "LogCapture.h"
#include "TestPeerBoss.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/quest/RPCBattleEvents.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/RoomWire.h"
#include "support/TestRoom.h"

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

// Quest 10003's first map with its spawners on a room of actors 1 and 2, this device actor 2 in a
// network quest, the master while the map opens; then the test sets the master client, and with it
// the host.
class RoomMapWireTest : public enemytest::SpawnerTest {
  protected:
    void InstanceNoPlayers() override {
        room->Join(1);
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        photon->SetRoomService(room->Join(2));
        // The host opens the map.
        room->SetMasterClient(2);
        players->SetMultiPlayFlag(true, true, 2);
        players->InstancePlayers({}, 2, PlayerManager::MaxPlayers);
    }
    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
        AddPlayer(1, map->GetPosition() + engine::Vector3(12.5f, 4.5f, 0.0f));
        Step();
        pools.emplace(ManagerHolder());
        map->StartWaveBattle();
    }
    // Read by the gateway at once.
    void MasterIs(int actor) { room->SetMasterClient(actor); }

    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
    MapObject* map = nullptr;
    std::optional<RPCBattleEvents> pools;
};

// The host's ordered spawn of the ring's slimes (quest-area uid 1) travels as one record; the guest
// replays it at the host's offset, and the host takes no replay of its own order. A guest orders
// nothing, and a record naming a uid no spawner has is refused with one warning.
TEST_F(RoomMapWireTest, AnOrderedSpawnAppearsOnTheGuestAtTheHostsOffsetAndNotAgainOnTheHost) {
    MasterIs(2);
    ASSERT_TRUE(players->IsHost());
    const engine::Vector3 offset(2.0f, 3.0f, 0.0f);
    const int before = map->GetEnemyCount();
    EnemyObject* ordered = map->AppearEnemyFromSpecifiedSpawnerByHost(1, offset);
    ASSERT_NE(ordered, nullptr);
    const std::optional<KorvoRoomWire::RoomValue> batch = pools->PullOut(RPCCall::AppearEnemyInfos);
    ASSERT_TRUE(batch);
    EXPECT_EQ(KorvoRoomWire::RecordArrayParts(*batch, 77).size(), 1u);
    pools->Reflect(RPCCall::AppearEnemyInfos, *batch, 1);
    EXPECT_EQ(map->GetEnemyCount(), before + 1) << "not again on the host";
    EXPECT_EQ(enemies->PeerEvents().appearancesSent, 1);
    EXPECT_EQ(enemies->PeerEvents().appearancesApplied, 0);

    MasterIs(1);
    ASSERT_FALSE(players->IsHost());
    EXPECT_EQ(map->AppearEnemyFromSpecifiedSpawnerByHost(1, offset), nullptr) << "a guest orders nothing";
    pools->Reflect(RPCCall::AppearEnemyInfos, *batch, 1);
    EXPECT_EQ(map->GetEnemyCount(), before + 2);
    EXPECT_EQ(enemies->PeerEvents().appearancesApplied, 1);
    const std::uint16_t replayedId = static_cast<std::uint16_t>(ordered->GetEnemyId() + 1);
    const EnemyObject* replayed = map->GetEnemyObjectById(ordered->GetSpawnerId(), replayedId);
    ASSERT_NE(replayed, nullptr);
    const engine::Vector3 expected = map->GetPosition() + offset;
    EXPECT_NEAR(replayed->transform()->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(replayed->transform()->position().y, expected.y, 1e-4f);
    EXPECT_FALSE(pools->PullOut(RPCCall::AppearEnemyInfos)) << "a replay is not sent back";

    RPCAppearEnemyNetworkObject unknown =
        RPCAppearEnemyNetworkObject::Deserialize(KorvoRoomWire::RecordArrayParts(*batch, 77)[0]);
    unknown.SpawnerUid = 42;
    const KorvoRoomWire::RoomValue stray =
        KorvoRoomWire::EncodeRecordArray(77, std::vector<RPCAppearEnemyNetworkObject>{unknown, unknown});
    testsupport::LogCapture log;
    pools->Reflect(RPCCall::AppearEnemyInfos, stray, 1);
    EXPECT_EQ(map->GetEnemyCount(), before + 2);
    ASSERT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.OfType(engine::LogType::Warning)[0].message.find("uid 42"), std::string::npos);
}

// An attack-process event decided here reaches the test boss at once with the room's server time,
// and the peer's boss (here the same, as the batch arrives back) with the sender's stamp, not its
// own clock; a plain enemy takes none.
TEST_F(RoomMapWireTest, TheTestBossGetsAnAttackProcessEventOnTheSenderAndOnThePeerWithTheSameStamp) {
    MasterIs(1);
    auto* boss = engine::GameObject::Create("TestPeerBoss")->AddComponent<bosstest::TestPeerBoss>();
    map->GetEnemyDictionary().GetOrAdd(9).Set(1, boss);
    room->SetServerTime(4242);
    enemies->RPCEnemyAttackProcessInfo(map->GetMapId(), 9, 1, 3, 1, 2);
    ASSERT_EQ(boss->events.size(), 1u) << "on the sender first";
    EXPECT_EQ(boss->events[0].timestamp, 4242);
    const std::optional<KorvoRoomWire::RoomValue> batch = pools->PullOut(RPCCall::EnemyAttackProcessInfos);
    ASSERT_TRUE(batch);
    EXPECT_FALSE(pools->PullOut(RPCCall::EnemyAttackProcessInfos)) << "drained";
    room->SetServerTime(9000);
    pools->Reflect(RPCCall::EnemyAttackProcessInfos, *batch, 2);
    ASSERT_EQ(boss->events.size(), 2u);
    EXPECT_EQ(boss->events[1].timestamp, 4242) << "the sender's stamp";
    EXPECT_EQ(boss->events[1].sequenceId, 3);
    EXPECT_EQ(boss->events[1].kind, 1);
    EXPECT_EQ(boss->events[1].playerId, 2);

    EnemyObject* slime = map->AppearEnemyFromSpecifiedSpawner(1, {});
    ASSERT_NE(slime, nullptr);
    EXPECT_FALSE(enemies->SendEnemyAttackProcessInfo(
        {map->GetMapId(), slime->GetSpawnerId(), slime->GetEnemyId(), 3, 4242, 1, 2}, map))
        << "no boss";
    EXPECT_EQ(boss->events.size(), 2u);
}

// A guest's burst record goes to the master alone: a guest refuses it; the host hands it only to a
// middle boss, and a regular monster's record is ignored with one warning.
TEST_F(RoomMapWireTest, BurstRecordsReachOnlyTheMasterAndOnlyABoss) {
    EnemyObject* slime = map->AppearEnemyFromSpecifiedSpawner(1, {});
    ASSERT_NE(slime, nullptr);
    const std::int64_t hp = slime->GetHp();
    RPCBurstDamageNetworkObject record;
    record.MapId = static_cast<std::uint8_t>(map->GetMapId());
    record.SpawnerId = static_cast<std::uint8_t>(slime->GetSpawnerId());
    record.EnemyId = slime->GetEnemyId();
    record.BurstAttackPlayerId = 1;
    record.BurstDamageAngle = 45.0f;
    const KorvoRoomWire::RoomValue batch =
        KorvoRoomWire::EncodeRecordArray(75, std::vector<RPCBurstDamageNetworkObject>{record});
    const struct {
        int master;
        const char* warning;
    } cases[] = {
        {1, "[EnemyManager] Refused \"RPCBurstDamageInfos\" from actor 1: this device is no host"},
        {2, "[BossPeerRecords] A record of actor 1 for a burst on boss "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        MasterIs(c.master);
        testsupport::LogCapture log;
        pools->Reflect(RPCCall::BurstDamageInfos, batch, 1);
        ASSERT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
        EXPECT_NE(log.OfType(engine::LogType::Warning)[0].message.find(c.warning), std::string::npos)
            << log.OfType(engine::LogType::Warning)[0].message;
        EXPECT_EQ(slime->GetHp(), hp);
    }
}

}  // namespace
