#pragma once
// The bosses on the real parts of the regular monsters' tests (Map00001 of quest 10002, the sample
// player in control at the map's start, the attack objects' pools and the enemy clock running):
// the template of the sample boss 301 (BossFireGunner) loaded beside the monsters', a pool of it,
// and bosses taken from it by the map, their entrance skipped unless a test asks for it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ZakoKindFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Random.h"
#include "ingame/enemies/bosses/framework/EnemyAIMoveProcessers.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/records/RPCRecords.h"
#include "support/TestRoom.h"

namespace bosstest {

using Event = BossEnemyObject::CommenStateEventId;
using MoveAIType = EnemyAIDefinitionDefs::MoveAIType;
using Timing = EnemyAIDefinitionDefs::MoveAIProcessTiming;

// The sample boss 301 and code-built variants of it: 392 a middle boss, 393 without the row of its
// special attack (boss_special_attack 19), 394-396 and 398 middle bosses of the Beam, Bomber,
// Archer and Lich classes (of these kinds only the lich's has attack rows). Attack row 109 (action 9 of the
// kind, in no attack order) names Pressure, a kind without a process.
struct BossVariant {
    int id;
    std::function<void(KorvoMasterData::MasterEnemy&)> change;
};

// A seed whose first engine draw of [0, 10000) is below `limit` (a buff's chance takes hold).
inline int SeedForDrawBelow(int limit) {
    for (int seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 10000) < limit) return seed;
    }
}

inline std::function<void(KorvoMasterData::MasterEnemy&)> MiddleOfKind(EnemyDefs::Kind kind) {
    return [kind](KorvoMasterData::MasterEnemy& row) {
        row.kind = static_cast<int>(kind);
        row.category = static_cast<int>(EnemyDefs::Category::MiddleBoss);
    };
}

inline const std::vector<BossVariant>& BossVariants() {
    static const std::vector<BossVariant> variants = {
        {392, [](KorvoMasterData::MasterEnemy& row) { row.category = 2; }},
        {393, [](KorvoMasterData::MasterEnemy& row) { row.boss_special_attack = 19; }},
        // Middle bosses of the variant classes on the sample boss's rows.
        {394, MiddleOfKind(EnemyDefs::Kind::BossFireBeamSoldier)},
        {395, MiddleOfKind(EnemyDefs::Kind::BossFireBomber)},
        {396, MiddleOfKind(EnemyDefs::Kind::BossFireArcher)},
        {398, MiddleOfKind(EnemyDefs::Kind::BossFireLich)},
    };
    return variants;
}

// A thrown bomb's row (its explosion row 136, 8 units a second, the default motion) of that throw
// delay (x 10000 s).
inline void BombRow(KorvoMasterData::MasterEnemyAttack& row, int throwDelay) {
    row.attack_kind = static_cast<int>(EnemyAttackDefs::Kind::Bomb);
    row.sub_attack_ids = "136";
    row.speed = 80000;
    row.motion_name = "";
    row.versatile_value1 = throwDelay;
}

// Variants of the close fighters' sample rows on 301's kind (actions 11-13, in no attack order):
// 131 the surround area with no circle, 132 the heal of one boss, 133 the dash without back-step,
// 135-138 the thrown bombs.
inline std::vector<KorvoMasterData::MasterEnemyAttack> CloseAttackVariants(
    const std::vector<KorvoMasterData::MasterEnemyAttack>& sample) {
    struct Variant {
        int id;
        int baseId;
        int actionId;
        std::function<void(KorvoMasterData::MasterEnemyAttack&)> change;
    };
    const Variant variants[] = {
        {131, 119, 11, [](KorvoMasterData::MasterEnemyAttack& row) { row.versatile_value1 = 0; }},
        {132, 118, 12, [](KorvoMasterData::MasterEnemyAttack& row) { row.num = 1; }},
        {133, 113, 13,
         [](KorvoMasterData::MasterEnemyAttack& row) {
             row.versatile_string_value = "0:2000:30:4000:40:3000";
         }},
        // The random bombs: three, 0.5 s apart, each warned 0.5 s by a circle of 2, each blast the
        // jackalope's shockwave for 0.2 s.
        {134, 119, 14,
         [](KorvoMasterData::MasterEnemyAttack& row) {
             row.num = 3;
             row.versatile_value1 = 5000;
             row.sign_sec = 5000;
             row.scale = 20000;
             row.attack_asset_id = "EnemyAttackJackalopeShockwave";
         }},
        // The thrown bomb at 8 units a second with its explosion 136 (2 across) as sub row: 135
        // at once, 137 after 2 s (longer than the 0.6 s motion), 138 after 0.3 s.
        {135, 119, 15, [](KorvoMasterData::MasterEnemyAttack& row) { BombRow(row, 0); }},
        {136, 119, 0,
         [](KorvoMasterData::MasterEnemyAttack& row) {
             row.process_type = 0;
             row.enemy_kind = 0;
             row.attack_kind = 0;
             row.is_sub_attack = 1;
             row.scale = 20000;
         }},
        {137, 119, 16, [](KorvoMasterData::MasterEnemyAttack& row) { BombRow(row, 20000); }},
        {138, 119, 17, [](KorvoMasterData::MasterEnemyAttack& row) { BombRow(row, 3000); }},
    };
    std::vector<KorvoMasterData::MasterEnemyAttack> rows;
    for (const Variant& variant : variants)
        for (const auto& base : sample)
            if (base.id == variant.baseId) {
                KorvoMasterData::MasterEnemyAttack row = base;
                row.id = variant.id;
                row.enemy_kind = static_cast<int>(EnemyDefs::Kind::BossFireGunner);
                row.action_id = variant.actionId;
                variant.change(row);
                rows.push_back(row);
            }
    return rows;
}

class BossTest : public zakokinds::ZakoKindTest {
  protected:
    static constexpr int kBossRow = 301;
    // The sample's lich.
    static constexpr int kLich = 302;
    static constexpr int kBossPoolCapacity = 4;

    // The regular monsters' tables with the boss variants among the enemies.
    static const KorvoMasterData::MasterDataListLookups& BossTables() {
        static const KorvoMasterData::MasterDataWrittenTables tables = [] {
            KorvoMasterData::MasterDataWrittenTables written;
            written.lists = static_cast<const KorvoMasterData::MasterDataWrittenTables&>(ZakoTables()).lists;
            KorvoMasterData::MasterEnemy boss;
            for (const auto& sample : *written.lists.masterDataEnemies)
                if (sample.id == kBossRow) boss = sample;
            for (const BossVariant& variant : BossVariants()) {
                KorvoMasterData::MasterEnemy row = boss;
                row.id = variant.id;
                variant.change(row);
                row.Initialize();
                written.lists.masterDataEnemies->push_back(row);
            }
            auto& attacks = *written.lists.masterEnemyAttacks;
            KorvoMasterData::MasterEnemyAttack unbuilt;
            for (const auto& sample : attacks)
                if (sample.id == 101) unbuilt = sample;
            unbuilt.id = 109;
            unbuilt.action_id = 9;
            unbuilt.attack_kind = static_cast<int>(EnemyAttackDefs::Kind::Pressure);
            attacks.push_back(unbuilt);
            for (KorvoMasterData::MasterEnemyAttack row : CloseAttackVariants(attacks))
                attacks.push_back(row);
            KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> byId;
            for (const auto& row : attacks)
                byId.emplace(row.id, &row);
            for (auto& row : attacks)
                row.Initialize(byId);
            return written;
        }();
        return tables;
    }

    void SetUp() override {
        ZakoKindTest::SetUp();
        if (HasFatalFailure()) return;
        maps->UseMasterData(&BossTables());
        enemies->SetupMasterTables(BossTables());
        using Kind = EnemyDefs::Kind;
        // The monsters' pools keep their templates; the loader now holds the boss's too.
        std::vector<Kind> kinds = {Kind::FireSlime,       Kind::WaterBird,        Kind::WoodRabbit,
                                   Kind::FirePoisonCobra, Kind::WaterPoisonCobra, Kind::BossFireGunner};
        for (Kind kind : MoreBossKinds())
            kinds.push_back(kind);
        engine::Task<void> load = enemies->LoadEnemyKindsAsync(kinds);
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        enemies->CollectEnemyObjectInfomations();
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(Kind::BossFireGunner),
                                                 Kind::BossFireGunner, kBossPoolCapacity);
        for (Kind kind : MoreBossKinds())
            catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(kind), kind, 1);
    }

    // Boss kinds loaded and pooled (one each) beside 301's.
    virtual std::vector<EnemyDefs::Kind> MoreBossKinds() const { return {}; }

    // A boss of the row taken from its pool by the map at `position` (its feet), played; its
    // entrance skipped unless `appear`.
    EnemySpineMiddleBossObject* SpawnBoss(engine::Vector3 position, int row = kBossRow, bool appear = false) {
        EnemyObject::SetupParam param = Param(row, map, 1, kSpawnerId);
        param.spawnerMaster = nullptr;
        param.newEnemyId = nextBossId_++;
        auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
        if (!boss) return nullptr;
        boss->transform()->SetPosition(position);
        boss->SkipAppearState = !appear;
        boss->Play();
        return boss;
    }

    // A boss spawned and stepped into AIMove, its first cool time over.
    EnemySpineMiddleBossObject* BossInAIMove(engine::Vector3 position, int row = kBossRow) {
        EnemySpineMiddleBossObject* boss = SpawnBoss(position, row);
        if (!boss) return nullptr;
        for (int i = 0; i < 10 && !boss->IsMoving(); ++i)
            Step();
        boss->coolTime = 0.0f;
        return boss->IsMoving() ? boss : nullptr;
    }

    // Steps until the boss's event is `event` (at most `frames` steps); true when it is.
    bool StepUntilEvent(const EnemySpineMiddleBossObject& boss, Event event, int frames = 600) {
        for (int i = 0; i < frames && boss.LastEventId() != BossEnemyObject::Id(event); ++i)
            Step();
        return boss.LastEventId() == BossEnemyObject::Id(event);
    }

    const KorvoMasterData::MasterEnemyAttack& BossAttack(int actionId) const {
        return enemies->GetEnemyAttack(EnemyDefs::Kind::BossFireGunner, actionId);
    }

    // The effects' templates loaded; their kinds without pools lend a new object each.
    void LoadEffectTemplates(std::initializer_list<IngameManagerDefs::LoadedObjects> kinds) {
        std::vector<std::string> addresses;
        for (IngameManagerDefs::LoadedObjects kind : kinds)
            addresses.push_back(std::string(kIngameAssetRoot) + "/" +
                                std::string(IngameManagerBase::IngameCommonResources()[kind].address));
        auto load = AssetCrateManager::Instance()->LoadAssetsAsync<engine::ObjectTemplate>(
            std::move(addresses), AssetCrateReleaseLabel::Ingame);
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        for (const auto& [address, asset] : load.GetResult())
            catalogue->RegisterActualLoadedObject(asset);
    }

    // The standing AI (C) of range 3 of the boss, its centre at `bossCentre` and the player at
    // `playerAt`, progressed once with the cool time over: whether it found the player in range.
    bool StandingAIFindsPlayer(EnemySpineMiddleBossObject& boss, engine::Vector3 bossCentre,
                               engine::Vector3 playerAt) {
        boss.SetPositionAsCenter(bossCentre);
        PlacePlayer(player, playerAt);
        auto standing = EnemySpineMiddleBossObject::EnemyAIMoveProcesserBase::Create(MoveAIType::C);
        if (!standing) {
            ADD_FAILURE() << "no standing AI";
            return false;
        }
        standing->Setup(boss, MoveAIType::C, 2, 3.0f, Timing::BeforeAttack);
        boss.coolTime = 0.0f;
        standing->Progress();
        return standing->IsInRangeOfAttack();
    }

    // Above the start: open ground without walls or ditches between it and the start.
    engine::Vector3 Above(float distance) const { return start() + engine::Vector3(0.0f, distance, 0.0f); }

  private:
    std::uint16_t nextBossId_ = 100;
};

// This device as a guest: actor 2 of a room whose master client is actor 1 (no players, the map
// opened as the host opened it), the boss's template and the attack objects' pools, and a boss
// that waits for the host's records.
class BossGuestTest : public enemytest::EnemyTest {
  protected:
    static constexpr int kAttackPoolCapacity = 16;

    void SetUp() override {
        EnemyTest::SetUp();
        if (HasFatalFailure()) return;
        players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<zakokinds::ZakoCatalogue>();
        Step();
        map = StartQuestWithTemplates();
        ASSERT_NE(map, nullptr);
        room->Join(1);
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        photon->SetRoomService(room->Join(2));
        using Kind = EnemyDefs::Kind;
        engine::Task<void> load = enemies->LoadEnemyKindsAsync({Kind::BossFireGunner});
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        ASSERT_TRUE(CreatePoolSet(*catalogue, zakokinds::WithAttackObjects(DefaultPoolKinds())));
        zakokinds::RegisterAttackPools(*catalogue, kAttackPoolCapacity);
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(Kind::BossFireGunner),
                                                 Kind::BossFireGunner, 2);
        enemies->StartIngame();
        Step();
        Step();
        ASSERT_FALSE(players->IsHost());
        EnemyObject::SetupParam param = Param(301, map, 1, 1);
        param.spawnerMaster = nullptr;
        boss = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
        ASSERT_NE(boss, nullptr);
        boss->transform()->SetPosition(maps->GetMapStartPosition(1) + engine::Vector3(0.0f, 8.0f, 0.0f));
        Step();
    }

    // The host's record of the boss: event, sequence id and stamp.
    RPCBossEnemyStateNetworkObject Record(Event event, std::uint16_t sequence, std::int32_t stamp) const {
        RPCBossEnemyStateNetworkObject state = boss->GetBossEnemyRPCState();
        state.StateEventId = BossEnemyObject::Id(event);
        state.EventStateSequenceId = sequence;
        state.StateTimeStamp = stamp;
        return state;
    }

    int LentAttacks(IngameManagerDefs::LoadedObjects kind) const {
        return kAttackPoolCapacity - catalogue->Pool()->attackSkillPools().CountInactive(kind);
    }

    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
    PlayerManager* players = nullptr;
    zakokinds::ZakoCatalogue* catalogue = nullptr;
    MapObject* map = nullptr;
    EnemySpineMiddleBossObject* boss = nullptr;
};

}  // namespace bosstest
