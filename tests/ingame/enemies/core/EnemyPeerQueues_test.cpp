// The enemy events for the other devices: the damage ring with its merge and drains of at most
// 256, the shield table per map, the plain queues (network play only), the early batch of a full
// ring, and the receivers' checks of what a peer sent.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EnemyHitFixture.h"
#include "LogCapture.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyPeerRecords.h"
#include "ingame/field/MapObject.h"

namespace {

using enemytest::EnemyHitTest;
using Type = DamageDefs::Enemy;
using Knockback = EnemyObjectDefs::KnockbackType;
using Buff = InGameBuffDefs::Kind;

constexpr Buff kBuffA = static_cast<Buff>(1);
constexpr Buff kBuffB = static_cast<Buff>(2);
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

EnemyDamageInfo HitOn(std::uint16_t enemyId, std::int32_t damage, Type type = Type::Direct,
                      Buff buff = Buff::None, Knockback knockback = Knockback::None, float angle = 0.0f,
                      bool dead = false) {
    EnemyDamageInfo info{2, 4, enemyId, damage};
    info.damageType = type;
    info.inGameBuffId = buff;
    info.knockbackType = knockback;
    info.damageAngle = angle;
    info.isDead = dead;
    return info;
}

int Count(const testsupport::LogCapture& log, engine::LogType type, const std::string& fragment) {
    int count = 0;
    for (const testsupport::LogEntry& entry : log.OfType(type))
        if (entry.message.find(fragment) != std::string::npos) ++count;
    return count;
}

// The records one drain lists, as "enemy:damage:type:buff:knockback:angle:dead".
std::vector<std::string> Drain(EnemyDamageRing& ring) {
    std::vector<std::string> listed;
    for (const EnemyDamageInfo& info : ring.PullOut())
        listed.push_back(std::to_string(info.enemyId) + ":" + std::to_string(info.damage) + ":" +
                         std::to_string(static_cast<int>(info.damageType)) + ":" +
                         std::to_string(static_cast<int>(info.inGameBuffId)) + ":" +
                         std::to_string(static_cast<int>(info.knockbackType)) + ":" +
                         std::to_string(static_cast<int>(info.damageAngle)) + ":" +
                         (info.isDead ? "1" : "0"));
    return listed;
}

TEST(EnemyDamageRingTest, HitsBetweenTwoDrainsMergeByEnemyTypeBuffAndSum) {
    std::vector<EnemyDamageInfo> tenDirect;
    for (int i = 0; i < 10; ++i)
        tenDirect.push_back(HitOn(1, 3, Type::Direct, Buff::None, i == 6 ? Knockback::Small : Knockback::None,
                                  i == 6 ? 90.0f : 10.0f * i, i == 4));
    const struct {
        const char* name;
        std::vector<EnemyDamageInfo> hits;
        std::vector<std::string> listed;
    } cases[] = {
        {"ten Direct hits: one record, summed, dead when any killed, the last knockback's angle and kind",
         tenDirect,
         {"1:30:1:0:1:90:1"}},
        {"Flames and Direct: two",
         {HitOn(1, 5, Type::Flames), HitOn(1, 3)},
         {"1:5:5:0:0:0:0", "1:3:1:0:0:0:0"}},
        {"buffs None, A, B: None+A as A, then B",
         {HitOn(1, 1), HitOn(1, 2, Type::Direct, kBuffA), HitOn(1, 4, Type::Shot, kBuffB)},
         {"1:3:1:1:0:0:0", "1:4:2:2:0:0:0"}},
        {"A then None: two",
         {HitOn(1, 1, Type::Direct, kBuffA), HitOn(1, 2)},
         {"1:1:1:1:0:0:0", "1:2:1:0:0:0:0"}},
        {"two sums near the top: two records",
         {HitOn(1, kTop - 10), HitOn(1, 10)},
         {"1:" + std::to_string(kTop - 10) + ":1:0:0:0:0", "1:10:1:0:0:0:0"}},
        {"just below the top: merged",
         {HitOn(1, kTop - 11), HitOn(1, 10)},
         {"1:" + std::to_string(kTop - 1) + ":1:0:0:0:0"}},
        {"other enemies: apart", {HitOn(1, 1), HitOn(2, 1), HitOn(1, 1)}, {"1:2:1:0:0:0:0", "2:1:1:0:0:0:0"}},
    };
    for (const auto& c : cases) {
        EnemyDamageRing ring;
        for (const EnemyDamageInfo& hit : c.hits)
            ASSERT_TRUE(ring.Register(hit)) << c.name;
        EXPECT_EQ(Drain(ring), c.listed) << c.name;
        EXPECT_EQ(ring.Pending(), 0) << c.name;
        EXPECT_TRUE(ring.PullOut().empty()) << c.name << ": nothing pending, nothing listed";
    }
}

TEST(EnemyDamageRingTest, AFullDrainOverManyEnemiesMergesEachHitIntoItsOwnEnemysRecord) {
    // 256 hits: 128 enemies hit twice, the second round in reverse; the ids repeat across two maps
    // and two spawners, which stay apart.
    EnemyDamageRing ring;
    std::vector<EnemyDamageInfo> firstRound;
    for (int i = 0; i < 128; ++i) {
        EnemyDamageInfo hit = HitOn(static_cast<std::uint16_t>(i % 32), 1 + i);
        hit.mapId = 2 + (i / 32) % 2;
        hit.spawnerId = 4 + i / 64;
        firstRound.push_back(hit);
    }
    for (const EnemyDamageInfo& hit : firstRound)
        ASSERT_TRUE(ring.Register(hit));
    for (auto hit = firstRound.rbegin(); hit != firstRound.rend(); ++hit)
        ASSERT_TRUE(ring.Register(*hit));
    const std::vector<EnemyDamageInfo> listed = ring.PullOut();
    ASSERT_EQ(listed.size(), firstRound.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].mapId, firstRound[i].mapId) << i;
        EXPECT_EQ(listed[i].spawnerId, firstRound[i].spawnerId) << i;
        EXPECT_EQ(listed[i].enemyId, firstRound[i].enemyId) << i;
        EXPECT_EQ(listed[i].damage, 2 * firstRound[i].damage) << i;
    }
}

TEST(EnemyDamageRingTest, ADrainTakesTheOldest256AndAFullRingTakesNoMore) {
    EnemyDamageRing ring;
    // Flames hits are never merged: one record each.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(ring.Register(HitOn(static_cast<std::uint16_t>(i), 1, Type::Flames)));
    std::vector<EnemyDamageInfo> first = ring.PullOut();
    ASSERT_EQ(first.size(), 256u);
    EXPECT_EQ(first.front().enemyId, 0);
    EXPECT_EQ(first.back().enemyId, 255);
    std::vector<EnemyDamageInfo> second = ring.PullOut();
    ASSERT_EQ(second.size(), 44u);
    EXPECT_EQ(second.front().enemyId, 256);
    // Round the ring's end: 1 024 fit, the next does not, and they come out in order.
    for (int i = 0; i < EnemyDamageRing::kCapacity; ++i)
        ASSERT_TRUE(ring.Register(HitOn(static_cast<std::uint16_t>(i), 1, Type::Flames)));
    EXPECT_FALSE(ring.CanTakeDamage());
    EXPECT_FALSE(ring.Register(HitOn(5000, 1)));
    std::uint16_t expected = 0;
    while (ring.Pending() > 0)
        for (const EnemyDamageInfo& info : ring.PullOut())
            ASSERT_EQ(info.enemyId, expected++);
    EXPECT_EQ(expected, EnemyDamageRing::kCapacity);
}

TEST(EnemyShieldDamageTableTest, HitsSumPerEnemyOfEachMapAndBrokenStays) {
    EnemyShieldDamageTable table;
    table.Add({2, 4, 1, 30, true});
    table.Add({2, 4, 1, 5, false});
    table.Add({2, 4, 2, kTop, false});
    table.Add({2, 4, 2, 9, false});
    table.Add({3, 4, 1, 7, false});
    const std::vector<EnemyShieldDamageInfo> map2 = table.ForMap(2);
    ASSERT_EQ(map2.size(), 2u);
    EXPECT_EQ(map2[0].damage, 35);
    EXPECT_TRUE(map2[0].isBroken) << "a break and no break: broken";
    EXPECT_EQ(map2[1].damage, kTop) << "saturated";
    EXPECT_EQ(table.ForMap(3).size(), 1u);
    EXPECT_TRUE(table.ForMap(4).empty());
    table.Clear();
    EXPECT_TRUE(table.ForMap(3).empty());
}

TEST(EnemyPeerRecordsTest, AMalformedRecordNamesItsField) {
    EnemyDamageInfo damage = HitOn(1, 1);
    EXPECT_EQ(MalformedField(damage), nullptr);
    EXPECT_STREQ(MalformedField(EnemyHealInfo{2, 4, 1, -1}), "heal");
    EXPECT_EQ(MalformedField(EnemyHealInfo{2, 4, 1, 0}), nullptr);
    EXPECT_STREQ(MalformedField(EnemyShieldDamageInfo{2, 4, 1, -3, false}), "damage");
    EXPECT_STREQ(MalformedField(EnemyBurstDamageInfo{2, 4, 1, 1, std::nanf("")}), "damage angle");
    EXPECT_STREQ(MalformedField(EnemyAppearInfo{2, 7, {0.0f, INFINITY, 0.0f}}), "position");
    EXPECT_EQ(MalformedField(EnemyAppearInfo{2, 7, {1.0f, 2.0f, 0.0f}}), nullptr);
    EXPECT_STREQ(MalformedField(EnemyBossCutInInfo{2, 4, 1, static_cast<EnemyDefs::Kind>(3)}), "enemy kind");
    EXPECT_EQ(MalformedField(EnemyBossCutInInfo{2, 4, 1, EnemyDefs::Kind::FireBat}), nullptr);
}

class EnemyPeerQueuesTest : public EnemyHitTest {
  protected:
    // Every sender of the manager once.
    void RegisterOneOfEach() {
        enemies->RegisterDamageInfo(HitOn(1, 3));
        enemies->AddShieldDamage(map->GetMapId(), 4, 1, 3, false);
        enemies->RegisterEnemyHealInfo(map->GetMapId(), 4, 1, 5);
        enemies->RegisterRPCBurstDamage(map->GetMapId(), 4, 1, 1, 45.0f);
        enemies->RegisterRPCEnemyAttackProcessInfo({map->GetMapId(), 4, 1, 3, 100, 1, 1});
        enemies->RegisterRPCEnemyAppear(map->GetMapId(), 7, {1.0f, 2.0f, 0.0f});
        enemies->RegisterBossEnemySpecialAttackCutIn(map->GetMapId(), 4, 1, EnemyDefs::Kind::FireBat);
    }
    // The map of the test, by id.
    std::function<IEnemySpawnerMapHost*(int)> MapById() {
        return
            [this](int mapId) -> IEnemySpawnerMapHost* { return mapId == map->GetMapId() ? map : nullptr; };
    }
};

TEST_F(EnemyPeerQueuesTest, SoloQueuesNothingAndNetworkPlayQueuesEveryFamily) {
    RegisterOneOfEach();
    EXPECT_EQ(enemies->DamageRing().Pending(), 0);
    EXPECT_TRUE(enemies->ShieldDamages().Empty());
    const EnemyPeerQueues& queues = enemies->PeerQueues();
    EXPECT_TRUE(queues.heals.empty() && queues.burstDamages.empty() && queues.attackProcesses.empty() &&
                queues.appearances.empty() && queues.bossCutIns.empty());

    players->SetMultiPlayFlag(true, true, 0);
    RegisterOneOfEach();
    EXPECT_EQ(enemies->DamageRing().Pending(), 1);
    EXPECT_EQ(enemies->GetEnemyShieldDamageInfos(map->GetMapId()).size(), 1u);
    EXPECT_EQ(enemies->PulloutRPCEnamyHealInfoArray().size(), 1u);
    EXPECT_EQ(enemies->PullOutRPCBurstDamageInfos().size(), 1u);
    EXPECT_EQ(enemies->PulloutRPCEnemyAttackProcessInfos().size(), 1u);
    EXPECT_EQ(enemies->PulloutRPCEnamyAppearArray().size(), 1u);
    EXPECT_EQ(enemies->PulloutRPCBossEnemySpecialAttackCutInInfoArray().size(), 1u);
    EXPECT_TRUE(enemies->PulloutRPCEnamyHealInfoArray().empty()) << "a drain empties its queue";
}

// A full ring asks for a batch once in the frame; only what does not fit after it is lost, and that
// is warned once a battle.
TEST_F(EnemyPeerQueuesTest, AFullRingSendsAnEarlyBatchAndLosesOnlyWhatStillFindsNoSlot) {
    players->SetMultiPlayFlag(true, true, 0);
    int batches = 0;
    std::size_t sent = 0;
    enemies->SetEarlyBatchSender([&] {
        ++batches;
        sent += enemies->PullOutRPCEnemyDamageInfos().size();
    });
    testsupport::LogCapture log;
    for (int i = 0; i < EnemyDamageRing::kCapacity + 1; ++i)
        enemies->RegisterDamageInfo(HitOn(static_cast<std::uint16_t>(i), 1, Type::Flames));
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(sent, 256u);
    EXPECT_EQ(enemies->LostDamageCount(), 0) << "the 1 025th hit: an early batch, nothing lost";
    // 255 more fit; the next waits for the next frame's batch and is lost, warned once.
    for (int i = 0; i < 257; ++i)
        enemies->RegisterDamageInfo(HitOn(1, 1, Type::Flames));
    EXPECT_EQ(batches, 1) << "one early batch a frame";
    EXPECT_EQ(enemies->LostDamageCount(), 2);
    EXPECT_EQ(Count(log, engine::LogType::Warning, "within one frame"), 1);
    Step();
    enemies->RegisterDamageInfo(HitOn(1, 1, Type::Flames));
    EXPECT_EQ(batches, 2) << "the next frame may ask again";
    EXPECT_EQ(enemies->LostDamageCount(), 2);
    enemies->SetEarlyBatchSender(nullptr);
}

// Two devices hitting the same enemies: this device's copies of spawner 4 and, on the same map,
// the peer's copies under spawner 5 (the same rows and ids). In each frame each side hits its own
// copies, drains its ring and applies the other side's drain; once both drains are applied every
// enemy has the same HP and death on both sides, and each death is counted once on each side.
TEST_F(EnemyPeerQueuesTest, TwoDevicesExchangingTheirHitsHoldTheSameHpAndDeathAndCountEachDeathOnce) {
    attacker->PhotonActorId = 1;
    players->SetMultiPlayFlag(true, true, 1);
    constexpr int kSpawners[2] = {4, 5};
    constexpr std::uint16_t kEnemies = 4;
    std::map<std::uint16_t, EnemyObject*> sides[2];
    for (int side = 0; side < 2; ++side)
        for (std::uint16_t id = 1; id <= kEnemies; ++id) {
            EnemyObject::SetupParam param = Param(101, map, 1, 4);
            param.spawnerId = kSpawners[side];
            param.newEnemyId = id;
            param.isSubjectToDefeatRate = true;
            sides[side][id] = map->InstanceMapEnemy(param);
            ASSERT_NE(sides[side][id], nullptr) << side << ":" << id;
            sides[side][id]->transform()->SetPosition({3.0f * id, 3.0f * side, 0.0f});
        }
    const std::int64_t full = sides[0][1]->GetHp();
    ASSERT_EQ(sides[1][1]->GetHp(), full);
    // A raw hit that leaves a slime alive, whatever the element and a critical make of it, and
    // one that kills it.
    const int part = static_cast<int>(full / 16);
    const int kill = static_cast<int>(full * 10);
    using Hits = std::vector<std::pair<std::uint16_t, int>>;
    // The hits of each side, and how many of its records the other side applies (one for an
    // enemy dead there by then is skipped).
    const struct {
        Hits hits[2];
        int applied[2];
    } frames[] = {
        // 1 hurt on both sides; 2 hurt here; 3 killed on both sides in the same frame; 4 hurt here.
        {{{{1, part}, {2, part}, {3, kill}, {4, part}}, {{1, part}, {3, kill}}}, {3, 1}},
        // 2 killed there after its hurt here; 4 hurt on both sides.
        {{{{4, part}}, {{2, kill}, {4, part}}}, {1, 2}},
        // 4 killed here in the frame it is hurt there; 1 hurt here again.
        {{{{4, kill}, {1, part}}, {{4, part}}}, {2, 0}},
    };
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        std::vector<EnemyDamageInfo> drained[2];
        for (int side = 0; side < 2; ++side) {
            for (const auto& [id, damage] : frames[f].hits[side])
                Hit(*sides[side][id], 3201, damage);
            drained[side] = enemies->PullOutRPCEnemyDamageInfos();
            ASSERT_EQ(drained[side].size(), frames[f].hits[side].size()) << "side " << side;
            // On the other side the records name its copies.
            for (EnemyDamageInfo& info : drained[side])
                info.spawnerId = kSpawners[1 - side];
        }
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(enemies->ReflectEnemyDamageInfos(drained[side], MapById(), 2), frames[f].applied[side])
                << "side " << side;
        for (std::uint16_t id = 1; id <= kEnemies; ++id) {
            EXPECT_EQ(sides[0][id]->GetHp(), sides[1][id]->GetHp()) << "enemy " << id;
            EXPECT_EQ(sides[0][id]->IsDead(), sides[1][id]->IsDead()) << "enemy " << id;
        }
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE("side " + std::to_string(side));
        EXPECT_FALSE(sides[side][1]->IsDead());
        EXPECT_LT(sides[side][1]->GetHp(), full);
        for (std::uint16_t id : {2, 3, 4}) {
            EXPECT_TRUE(sides[side][id]->IsDead()) << "enemy " << id;
            EXPECT_EQ(sides[side][id]->GetHp(), 0) << "enemy " << id;
        }
    }
    EXPECT_EQ(map->GetDefeatEnemyCount(), 6) << "three deaths, each once on each side";
    EXPECT_EQ(enemies->PeerEvents().enemiesKilled, 6);
}

// A heal reaches a live enemy of the current map; one for an enemy that died before it arrived,
// of another map or of an absent enemy is ignored; a negative heal is refused with one warning.
TEST_F(EnemyPeerQueuesTest, AReceivedHealReachesOnlyALiveEnemyOfTheCurrentMap) {
    EnemyObject* slime = OnMap(101, {}, 1);
    EnemyObject* other = OnMap(101, {3.0f, 0.0f, 0.0f}, 2);
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(other, nullptr);
    Hit(*slime, 3201, 20);
    Hit(*other, 3201, 20);
    const std::int64_t hurt = slime->GetHp();
    other->KillWithoutCount();
    const int mapId = map->GetMapId();
    testsupport::LogCapture log;
    EXPECT_EQ(
        enemies->ReflectRPCEnemyHeal(
            {{mapId, 4, 1, 5}, {mapId, 4, 2, 5}, {mapId + 1, 4, 1, 5}, {mapId, 4, 9, 5}, {mapId, 4, 1, -5}},
            *map, 2),
        1);
    EXPECT_EQ(slime->GetHp(), hurt + 5);
    EXPECT_EQ(Count(log, engine::LogType::Warning, "Refused"), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning,
                     "Refused record 4 of \"RPCEnemyHealInfos\" from actor 2: its heal is malformed"));
}

// Received hits apply on the record's map; shield hits for an enemy not there log one line per
// enemy and area.
TEST_F(EnemyPeerQueuesTest, ReceivedHitsApplyAndAMissingShieldEnemyIsLoggedOnce) {
    EnemyObject* slime = OnMap(101, {}, 1);
    ASSERT_NE(slime, nullptr);
    const std::int64_t before = slime->GetHp();
    EnemyDamageInfo hit = HitOn(1, 4);
    hit.mapId = map->GetMapId();
    EnemyDamageInfo otherMap = hit;
    otherMap.mapId = map->GetMapId() + 1;
    EXPECT_EQ(enemies->ReflectEnemyDamageInfos({hit, otherMap}, MapById(), 2), 1);
    EXPECT_EQ(before - slime->GetHp(), 4);
    testsupport::LogCapture log;
    const EnemyShieldDamageInfo missing{map->GetMapId(), 4, 9, 6, false};
    EXPECT_EQ(enemies->ReflectRPCShieldDamage({missing, missing}, *map, 2), 0);
    EXPECT_EQ(enemies->ReflectRPCShieldDamage({missing}, *map, 3), 0);
    EXPECT_EQ(Count(log, engine::LogType::Log, "Missing Enemy Id"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Missing Enemy Id = 9 spawnerid = 4 damage =6"));
}

// Every refused record of the seven calls: between two good records, skipped with one warning
// naming the call, the record's index, the field and the sender; the good ones pass; the same
// field again from the same sender is not warned again.
TEST_F(EnemyPeerQueuesTest, EveryMalformedRecordOfTheSevenCallsIsRefusedOnceAndTheRestPasses) {
    const int mapId = map->GetMapId();
    EnemyDamageInfo badKnockback = HitOn(1, 1), badBuff = HitOn(1, 1), badAngle = HitOn(1, 1);
    badKnockback.knockbackType = static_cast<Knockback>(99);
    badBuff.inGameBuffId = static_cast<Buff>(33);
    badAngle.damageAngle = std::numeric_limits<float>::infinity();
    EnemyDamageInfo negative = HitOn(1, -1), badType = HitOn(1, 1, static_cast<Type>(15));
    // The records passed of three: a good one, the refused one, a good one; then the refused one
    // again alone.
    const auto three = [this](const char* call, auto good, auto bad) {
        using Info = decltype(good);
        const std::size_t passed =
            enemies->WellFormedRecords(call, std::vector<Info>{good, bad, good}, 3).size();
        return passed + enemies->WellFormedRecords(call, std::vector<Info>{bad}, 3).size();
    };
    const EnemyDamageInfo good = HitOn(1, 1);
    const struct {
        const char* call;
        const char* field;
        std::function<std::size_t()> run;
    } cases[] = {
        {"RPCEnemyDamageInfo", "damage", [&] { return three("RPCEnemyDamageInfo", good, negative); }},
        {"RPCEnemyDamageInfo", "damage type", [&] { return three("RPCEnemyDamageInfo", good, badType); }},
        {"RPCEnemyDamageInfo", "knockback type",
         [&] { return three("RPCEnemyDamageInfo", good, badKnockback); }},
        {"RPCEnemyDamageInfo", "in-game buff", [&] { return three("RPCEnemyDamageInfo", good, badBuff); }},
        {"RPCEnemyDamageInfo", "damage angle", [&] { return three("RPCEnemyDamageInfo", good, badAngle); }},
        {"RPCEnemyShieldDamageInfos", "damage",
         [&] {
             return three("RPCEnemyShieldDamageInfos", EnemyShieldDamageInfo{mapId, 4, 1, 3, false},
                          EnemyShieldDamageInfo{mapId, 4, 1, -3, false});
         }},
        {"RPCEnemyHealInfos", "heal",
         [&] {
             return three("RPCEnemyHealInfos", EnemyHealInfo{mapId, 4, 1, 5}, EnemyHealInfo{mapId, 4, 1, -5});
         }},
        {"RPCBurstDamageInfos", "damage angle",
         [&] {
             return three("RPCBurstDamageInfos", EnemyBurstDamageInfo{mapId, 4, 1, 1, 45.0f},
                          EnemyBurstDamageInfo{mapId, 4, 1, 1, std::nanf("")});
         }},
        {"RPCAppearEnemyInfos", "position",
         [&] {
             return three("RPCAppearEnemyInfos", EnemyAppearInfo{mapId, 1, {1.0f, 2.0f, 0.0f}},
                          EnemyAppearInfo{mapId, 1, {1.0f, -INFINITY, 0.0f}});
         }},
        {"RPCBossEnemySpecialAttackCutIn", "enemy kind",
         [&] {
             return three("RPCBossEnemySpecialAttackCutIn",
                          EnemyBossCutInInfo{mapId, 4, 1, EnemyDefs::Kind::FireBat},
                          EnemyBossCutInInfo{mapId, 4, 1, static_cast<EnemyDefs::Kind>(3)});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + ": " + c.field);
        testsupport::LogCapture log;
        EXPECT_EQ(c.run(), 2u) << "the two good records pass";
        const auto warnings = log.OfType(engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].message, std::string("[EnemyManager] Refused record 1 of \"") + c.call +
                                           "\" from actor 3: its " + c.field +
                                           " is malformed; nothing changed");
    }
}

}  // namespace
