// The vicious pudding of attack row 40 (code row 279 on the slime's body; its blast row 41): its
// three bombs along one aim, its shot's flight, landing and fuse, the swamp, and its death: the
// blast after the warning, the split into the slimes of the map's uid-2 spawner and its leaving,
// and the split's children on a room's guest, beside the sample player.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "EnemyAttackFixture.h"
#include "SpawnerFixture.h"
#include "engine/render/Camera.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingExplosion.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingFloorBomb.h"
#include "ingame/enemies/core/EnemyPeerRecords.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"
#include "ingame/enemies/zako/ViciousPudding/EnemyZakoProcessViciousPudding.h"
#include "ingame/quest/RPCBattleEvents.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/RoomWire.h"
#include "support/TestRoom.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Pudding = EnemyZakoProcessViciousPudding;

class ZakoPuddingTest : public ZakoShooterTest {
  protected:
    static constexpr int kPudding = 279;
    static constexpr int kSlimeUid = 2;

    // The spawner row of a pudding naming `uids` for its split.
    static KorvoMasterData::MasterEnemySpawner SplitRow(std::optional<std::vector<int>> uids) {
        KorvoMasterData::MasterEnemySpawner row;
        row.id = 900;
        row.SpawnTargetQuestAreaUIDs = std::move(uids);
        return row;
    }

    // A pudding of that spawner row standing (no walk) at offset from the player.
    EnemySpriteSmallObject* StandingPudding(Vec offset, const KorvoMasterData::MasterEnemySpawner& spawner) {
        EnemySpriteSmallObject* monster =
            Spawn(kPudding, player->GetCenterPosition() + offset, 1, nextId++, &spawner);
        if (monster) monster->MoveSpeed = 0.0f;
        return monster;
    }

    EnemyAttackViciousPuddingBullet* LendShot(Vec at) {
        auto* shot = catalogue->LendOrInstantiate<EnemyAttackViciousPuddingBullet>(
            Loaded::EnemyAttackViciousPuddingBullet, at, engine::Quaternion::identity, nullptr);
        if (shot) shot->transform()->SetPosition(at);
        return shot;
    }

    const KorvoMasterData::MasterEnemyAttack& Row() const { return ZakoAttack(25); }

    std::uint16_t nextId = 1;
};

// Within 4 units, naming one split spawner: three bombs from (+1, -1) of its centre (facing right)
// or (-1, -1) (facing left; it turns only while walking), all along the aim of the wind-up's
// start, 2, 3.2 and 4.4 units far (2 + 1 x 1.2 x i). Naming none, or two, it never throws.
TEST_F(ZakoPuddingTest, ThrowsThreeBombsAlongOneAimAtGrowingLengths) {
    struct Case {
        float side;
        bool flipLeft;
        std::optional<std::vector<int>> uids;
        int bombs;
    };
    const std::vector<int> one = {kSlimeUid};
    for (const Case& c :
         {Case{-3.0f, false, one, 3}, Case{3.0f, true, one, 3}, Case{-3.0f, false, std::nullopt, 0},
          Case{-3.0f, false, std::vector<int>{kSlimeUid, 3}, 0}}) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", bombs " << c.bombs);
        const KorvoMasterData::MasterEnemySpawner spawner = SplitRow(c.uids);
        EnemySpriteSmallObject* pudding = StandingPudding(Vec(c.side, 1.0f, 0.0f), spawner);
        ASSERT_NE(pudding, nullptr);
        pudding->SetFlipLeft(c.flipLeft);
        const Vec aimFrom = pudding->GetCenterPosition();
        const float aim = MathMisc::CalcAngle(player->GetCenterPosition() - aimFrom);
        std::vector<EnemyAttackViciousPuddingBullet*> bombs;
        for (int step = 0; step < 240 && static_cast<int>(bombs.size()) < 3; ++step) {
            Step();
            for (auto* bomb : Live<EnemyAttackViciousPuddingBullet>())
                if (bomb->Owner() == pudding && std::find(bombs.begin(), bombs.end(), bomb) == bombs.end())
                    bombs.push_back(bomb);
            // The player walks off once the wind-up began: the aim stays.
            if (BehaviourOf<Pudding>(pudding)->Phase() == Pudding::ViciousPuddingPhase::Attack)
                PlacePlayer(player, start() + Vec(0.0f, -2.0f, 0.0f));
        }
        ASSERT_EQ(static_cast<int>(bombs.size()), c.bombs);
        const float sideX = c.flipLeft ? -1.0f : 1.0f;
        for (int i = 0; i < c.bombs; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(bombs[i]->Angle(), aim, 0.05f);
            EXPECT_NEAR(bombs[i]->Arc().Length(), 2.0f + 1.2f * static_cast<float>(i), 1e-4f);
            EXPECT_FLOAT_EQ(bombs[i]->ShotExplodeSec(), 1.0f);
            EXPECT_FLOAT_EQ(bombs[i]->SwampScale(), 1.5f);
        }
        if (c.bombs > 0) {
            // The first has flown a few frames since it was lent at (+-1, -1).
            const Vec launched = bombs[0]->transform()->position() -
                                 MathMisc::AngleToDirection(aim) * (0.1f * bombs[0]->Timer());
            EXPECT_NEAR((launched - (aimFrom + Vec(sideX, -1.0f, 0.0f))).magnitude(), 0.0f, 0.15f);
        }
        pudding->Disappear();
        Clear();
        PlacePlayer(player, start());
        Steps(2);
    }
}

// In flight the shot passes a player; landed, the player's touch sets it off at once, before its
// fuse; the swamp hurts. Alone, a landed shot goes off after its fuse of 1 s; a shot of length 0
// lands at once.
TEST_F(ZakoPuddingTest, AShotPassesPlayersUntilItLandsThenGoesOffAtOnce) {
    PlacePlayer(player, Ground() + Vec(2.0f, 0.0f, 0.0f));
    Step();
    EnemyAttackViciousPuddingBullet* shot = LendShot(Ground());
    ASSERT_NE(shot, nullptr);
    shot->Setup(0.0f, nullptr, Row(), 4.0f, 1.0f, 1.5f);
    shot->SetAttackPower(50);
    EXPECT_FLOAT_EQ(shot->Arc().TotalTimer(), 40.0f);
    const int full = player->statuses.MaxHp;
    player->statuses.SetCurrentHp(full);
    Steps(30);
    EXPECT_FALSE(shot->IsReleased()) << "passed the player at 2 units";
    EXPECT_EQ(player->statuses.CurrentHp(), full);
    EXPECT_TRUE(Live<EnemyAttackViciousPuddingFloorBomb>().empty());
    Steps(12);
    ASSERT_TRUE(shot->IsLanded());
    const Vec landed = shot->transform()->position();
    EXPECT_NEAR((landed - (Ground() + Vec(4.0f, 0.0f, 0.0f))).magnitude(), 0.0f, 0.11f);
    Steps(10);
    EXPECT_NEAR((shot->transform()->position() - landed).magnitude(), 0.0f, 1e-4f) << "it lies still";
    EXPECT_FALSE(shot->IsReleased()) << "its fuse runs";
    PlacePlayer(player, landed);
    Steps(3);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackViciousPuddingBullet), 0) << "touched after landing: gone";
    const std::vector<EnemyAttackViciousPuddingFloorBomb*> swamps =
        Live<EnemyAttackViciousPuddingFloorBomb>();
    ASSERT_EQ(swamps.size(), 1u);
    EXPECT_FLOAT_EQ(swamps[0]->Scale(), 1.5f);
    EXPECT_EQ(swamps[0]->AttackPower(), 50);
    Steps(3);
    EXPECT_LT(player->statuses.CurrentHp(), full) << "the swamp hurts";
    Steps(200);
    EXPECT_TRUE(Live<EnemyAttackViciousPuddingFloorBomb>().empty()) << "its 3 s are over";

    PlacePlayer(player, Ground() + Vec(0.0f, 8.0f, 0.0f));
    Step();
    for (float length : {0.0f, 1.0f}) {
        SCOPED_TRACE(length);
        shot = LendShot(Ground());
        ASSERT_NE(shot, nullptr);
        shot->Setup(0.0f, nullptr, Row(), length, 1.0f, 1.5f);
        EXPECT_EQ(shot->IsLanded(), length == 0.0f);
        int steps = 0;
        while (LentAttacks(Loaded::EnemyAttackViciousPuddingBullet) > 0 && steps++ < 200)
            Step();
        // Landed at once or after 10 frames, then 60 frames of fuse.
        EXPECT_NEAR(steps, length == 0.0f ? 60 : 70, 2);
        ASSERT_EQ(Live<EnemyAttackViciousPuddingFloorBomb>().size(), 1u);
        Steps(200);
    }
}

// Refused at preload: the sample row 133 without its attack row, without its blast row, or with
// fewer than three string entries; the row itself is fit.
TEST_F(ZakoPuddingTest, RefusesARowWithoutItsRowsOrItsThreeEntries) {
    struct Case {
        bool noAttack;
        const char* subs;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {true, nullptr, nullptr, "enemy 133 (ViciousPudding): zako_action_id 1 names no attack row"},
        {false, "", nullptr, "enemy 133 (ViciousPudding): attack 40 sub_attack_ids entry 0 names no row"},
        {false, nullptr, "10000:15000",
         "enemy 133 (ViciousPudding): attack 40 versatile_string_value entry 2"},
        {false, nullptr, "", "enemy 133 (ViciousPudding): attack 40 versatile_string_value entry 0"},
        {false, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "fit");
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(133);
        KorvoMasterData::MasterEnemyAttack attack =
            *enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        const KorvoMasterData::MasterEnemyAttack* blast = attack.GetSubAttackMaster(0);
        ASSERT_NE(blast, nullptr);
        if (c.subs) attack.sub_attack_ids = c.subs;
        if (c.text) attack.versatile_string_value = c.text;
        attack.Initialize({{blast->id, blast}});
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, c.noAttack ? nullptr : &attack), c.expected);
    }
}

// The pudding's death on quest 10003, whose spawners run: the sample row 133 on its own template,
// splitting into the ring's slimes (uid 1), with the pools of its objects.
class PuddingSplitTest : public enemytest::SpawnerTest {
  protected:
    static constexpr int kRingUid = 1;

    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Task<void> load = enemies->LoadEnemyKindsAsync({EnemyDefs::Kind::WoodViciousPudding});
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        enemies->CollectEnemyObjectInfomations();
        catalogue->Pool()->RegisterEnemyTemplate(
            enemies->GetLoadedEnemyObject(EnemyDefs::Kind::WoodViciousPudding),
            EnemyDefs::Kind::WoodViciousPudding, 4);
        for (Loaded kind :
             {Loaded::EnemyAttackViciousPuddingBullet, Loaded::EnemyAttackViciousPuddingExplosion})
            catalogue->Pool()->RegisterAttackPool(kind, kBlasts);
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
    }

    std::vector<IngameManagerDefs::LoadedObjects> CatalogueKinds() const override {
        std::vector<IngameManagerDefs::LoadedObjects> kinds = SpawnerTest::CatalogueKinds();
        for (Loaded kind :
             {Loaded::EnemyAttackViciousPuddingBullet, Loaded::EnemyAttackViciousPuddingBulletFloorBomb,
              Loaded::EnemyAttackViciousPuddingExplosion})
            kinds.push_back(kind);
        return kinds;
    }

    // A pudding of the spawner row at the world position, played.
    EnemySpriteSmallObject* MakePudding(const KorvoMasterData::MasterEnemySpawner& spawner, Vec at,
                                        std::uint16_t id) {
        EnemyObject::SetupParam param = Param(133, map, 1, 200);
        param.spawnerMaster = &spawner;
        param.newEnemyId = id;
        auto* pudding = dynamic_cast<EnemySpriteSmallObject*>(map->InstanceMapEnemy(param));
        if (!pudding) return nullptr;
        pudding->transform()->SetPosition(at);
        pudding->Play();
        return pudding;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }

    int LentBlasts() const {
        return kBlasts - catalogue->Pool()->attackSkillPools().CountInactive(
                             Loaded::EnemyAttackViciousPuddingExplosion);
    }

    static constexpr int kBlasts = 4;
    MapObject* map = nullptr;
};

// Dead, the pudding still counts as living; it plays its death, warns for 1 s, blasts half its
// scale below its centre (1.5 x its power, 1.5 x its template's size) and splits into the ring's
// slimes: min = max = 2 gives two, at the offsets the generator of seed 123 draws, the same for
// every pudding; then it leaves. The room's host queues each child it made for the guests.
TEST_F(PuddingSplitTest, DeadItWarnsBlastsAndSplitsTheSameWayEveryTime) {
    // The host of a room: the children it makes are queued for the guests.
    players->SetMultiPlayFlag(true, true, 1);
    EnemySpawnProcesser* ring = map->GetEnemySpanwerProcesserByQuestAreaUID(kRingUid);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->spawnerMaster, nullptr);
    KorvoMasterData::MasterEnemySpawner two = *ring->spawnerMaster;
    two.num_min_enemy = 2;
    two.num_max_enemy = 2;
    const KorvoMasterData::MasterEnemySpawner* original = ring->spawnerMaster;
    ring->spawnerMaster = &two;
    MyRandom seeded(Pudding::SplitSeed);
    EXPECT_EQ(seeded.Range(2, 3), 2);
    std::vector<Vec> offsets;
    for (int i = 0; i < 2; ++i) {
        const float ox = seeded.Rangef1000(-0.5f, 0.5f);
        offsets.emplace_back(ox, seeded.Rangef1000(-0.5f, 0.5f), 0.0f);
    }
    KorvoMasterData::MasterEnemySpawner splitting = Row(12);
    splitting.id = 900;
    splitting.SpawnTargetQuestAreaUIDs = std::vector<int>{kRingUid};
    const Vec origin = map->GetPosition() + Vec(12.0f, 10.0f, 0.0f);
    // Its death motion plays in the camera's view.
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);
    view->transform()->SetPosition(origin + Vec(0, 0, -10.0f));
    for (int pudding = 0; pudding < 2; ++pudding) {
        SCOPED_TRACE(pudding);
        EnemySpriteSmallObject* monster = MakePudding(splitting, origin + Vec(2.0f * pudding, 0.0f, 0.0f),
                                                      static_cast<std::uint16_t>(200 + pudding));
        ASSERT_NE(monster, nullptr);
        ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == EnemySpriteSmallObject::ActionPhase; }));
        enemies->PulloutRPCEnamyAppearArray();
        const int liveBefore = map->CountLiveEnemy();
        const Vec centre = monster->GetCenterPosition();
        const int power = monster->AttackPower();
        monster->KillWithoutCount();
        Steps(2);
        ASSERT_TRUE(monster->isDead);
        EXPECT_EQ(map->CountLiveEnemy(), liveBefore) << "dead, it counts until it leaves";
        int steps = 0;
        std::vector<EnemyAppearInfo> told;
        while (LentBlasts() == 0 && steps++ < 240) {
            Step();
            for (const EnemyAppearInfo& info : enemies->PulloutRPCEnamyAppearArray())
                if (info.spawnerUid == kRingUid) told.push_back(info);
        }
        ASSERT_EQ(LentBlasts(), 1);
        // The death motion (0.5 s) and the warning (1 s) first.
        EXPECT_GE(steps, 85);
        const std::vector<EnemyAttackViciousPuddingExplosion*> blasts =
            Live<EnemyAttackViciousPuddingExplosion>();
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_NEAR((blasts[0]->transform()->position() - (centre + Vec(0.0f, -0.5f, 0.0f))).magnitude(),
                    0.0f, 1e-3f);
        EXPECT_EQ(blasts[0]->AttackPower(), static_cast<int>(1.5f * static_cast<float>(power)));
        EXPECT_TRUE(monster->IsReleased()) << "it left with its blast";
        ASSERT_EQ(told.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR((told[i].position - (centre - map->GetPosition() + offsets[i])).magnitude(), 0.0f,
                        1e-3f);
        }
        Steps(70);
        EXPECT_EQ(LentBlasts(), 0) << "its 1 s is over";
    }
    ring->spawnerMaster = original;
}

// Dead out of every camera's view, where its animator is culled, the pudding does not wait on its
// death motion: it warns for 1 s, blasts and leaves, so its wave can end.
TEST_F(PuddingSplitTest, DeadOutOfViewItBlastsWithoutWaitingOnItsCulledMotion) {
    KorvoMasterData::MasterEnemySpawner alone = Row(12);
    alone.id = 901;
    EnemySpriteSmallObject* monster = MakePudding(alone, map->GetPosition() + Vec(12.0f, 10.0f, 0.0f), 210);
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == EnemySpriteSmallObject::ActionPhase; }));
    monster->KillWithoutCount();
    int steps = 0;
    while (LentBlasts() == 0 && steps++ < 240)
        Step();
    ASSERT_EQ(LentBlasts(), 1) << "no camera sees it: its culled motion would never end";
    EXPECT_GE(steps, 60) << "the warning's second";
    EXPECT_LT(steps, 85) << "no wait on the death motion";
    EXPECT_TRUE(monster->IsReleased());
}

// The pudding's death on a room of actors 1 and 2, this device actor 2 in a network quest: the
// host while the map opens and the pudding dies; then the test makes actor 1 the master, and this
// device the guest that takes the host's batch.
class PuddingSplitRoomTest : public PuddingSplitTest {
  protected:
    void InstanceNoPlayers() override {
        room->Join(1);
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        photon->SetRoomService(room->Join(2));
        room->SetMasterClient(2);
        players->SetMultiPlayFlag(true, true, 2);
        players->InstancePlayers({}, 2, PlayerManager::MaxPlayers);
    }

    // The enemies the ring spawner has on the map.
    std::set<const EnemyObject*> RingEnemies(const EnemySpawnProcesser& ring) const {
        std::set<const EnemyObject*> found;
        for (int id = 0; id < 256; ++id)
            if (const EnemyObject* enemy =
                    map->GetEnemyObjectById(ring.GetSpawnerId(), static_cast<std::uint16_t>(id)))
                found.insert(enemy);
        return found;
    }

    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
};

// The host's pudding splits into the ring's two slimes and queues them as one batch of two records;
// the guest that takes the batch brings two slimes in through its own ring spawner, at the places
// the host's children stand, and sends nothing back.
TEST_F(PuddingSplitRoomTest, AGuestGetsTheChildrenTheHostQueues) {
    ASSERT_TRUE(players->IsHost());
    // The battle runs, as on the devices of a room.
    map->StartWaveBattle();
    RPCBattleEvents events{ManagerHolder()};
    EnemySpawnProcesser* ring = map->GetEnemySpanwerProcesserByQuestAreaUID(kRingUid);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->spawnerMaster, nullptr);
    KorvoMasterData::MasterEnemySpawner two = *ring->spawnerMaster;
    two.num_min_enemy = 2;
    two.num_max_enemy = 2;
    const KorvoMasterData::MasterEnemySpawner* original = ring->spawnerMaster;
    ring->spawnerMaster = &two;
    KorvoMasterData::MasterEnemySpawner splitting = Row(12);
    splitting.id = 900;
    splitting.SpawnTargetQuestAreaUIDs = std::vector<int>{kRingUid};
    EnemySpriteSmallObject* monster =
        MakePudding(splitting, map->GetPosition() + Vec(12.0f, 10.0f, 0.0f), 200);
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == EnemySpriteSmallObject::ActionPhase; }));
    events.PullOut(RPCCall::AppearEnemyInfos);
    const std::set<const EnemyObject*> before = RingEnemies(*ring);
    monster->KillWithoutCount();
    ASSERT_TRUE(StepUntil([&] { return monster->IsReleased(); }));
    std::vector<Vec> hostChildren;
    const std::set<const EnemyObject*> host = RingEnemies(*ring);
    for (const EnemyObject* enemy : host)
        if (!before.contains(enemy)) hostChildren.push_back(enemy->transform()->position());
    ASSERT_EQ(hostChildren.size(), 2u);
    const std::optional<KorvoRoomWire::RoomValue> batch = events.PullOut(RPCCall::AppearEnemyInfos);
    ASSERT_TRUE(batch);
    EXPECT_EQ(KorvoRoomWire::RecordArrayParts(*batch, 77).size(), 2u) << "one record per child";

    room->SetMasterClient(1);
    ASSERT_FALSE(players->IsHost());

    const int applied = enemies->PeerEvents().appearancesApplied;
    events.Reflect(RPCCall::AppearEnemyInfos, *batch, 1);
    EXPECT_EQ(enemies->PeerEvents().appearancesApplied, applied + 2);
    std::vector<Vec> guestChildren;
    for (const EnemyObject* enemy : RingEnemies(*ring))
        if (!host.contains(enemy)) guestChildren.push_back(enemy->transform()->position());
    ASSERT_EQ(guestChildren.size(), 2u);
    for (const Vec& at : guestChildren) {
        const bool matched = std::any_of(hostChildren.begin(), hostChildren.end(),
                                         [&](const Vec& host) { return (host - at).magnitude() < 1e-3f; });
        EXPECT_TRUE(matched) << "where a host's child stands: " << at.x << ", " << at.y;
    }
    EXPECT_FALSE(events.PullOut(RPCCall::AppearEnemyInfos)) << "a replay is not sent back";
    ring->spawnerMaster = original;
}

}  // namespace
}  // namespace enemyattacks
