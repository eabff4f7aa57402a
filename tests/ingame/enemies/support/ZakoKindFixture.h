#pragma once
// The regular monsters' behaviours on the real parts: Map00001 of quest 10002 (the enemy fixture)
// on the sample master data plus code-built monster rows for the kinds no sample row names, the
// monsters' pools in an in-game manager, the enemy clock running, and player 1 of the sample deck
// (its template, set up solo, in control on the map, its stick untouched).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/EnemyPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSeams.h"
#include "masterdata/MasterDataTables.h"
#include "multiplayer/slot/SampleDeck.h"

namespace zakokinds {

// A monster row made from a sample row: the id, the behaviour kind and the columns to change.
struct CodeRow {
    int id;
    int baseId;
    EnemyZakoProcessDefs::Kind kind;
    std::function<void(KorvoMasterData::MasterEnemy&)> change;
};

using RowChange = std::function<void(KorvoMasterData::MasterEnemy&)>;
// A life of `frames`.
inline RowChange Life(int frames) {
    return [frames](KorvoMasterData::MasterEnemy& row) { row.life_time = frames; };
}
// A crosser's pattern, d2 and d3 (map units x 100) and life.
inline RowChange Formation(int pattern, int d2, int d3, int frames) {
    return [=](KorvoMasterData::MasterEnemy& row) {
        row.versatile_value1 = pattern;
        row.versatile_value2 = d2;
        row.versatile_value3 = d3;
        row.life_time = frames;
    };
}

// A falling arrival's speed and height (units x 10000).
inline RowChange Fall(int speed, int height) {
    return [=](KorvoMasterData::MasterEnemy& row) {
        row.versatile_value1 = speed;
        row.versatile_value2 = height;
    };
}

// Rows of kinds 5, 6, 7, 8, 9 and 27, which no sample row names (205-227, the sweep's), and rows of
// the kinds' edge cases (short lives, other patterns, a farther pass).
inline const std::vector<CodeRow>& CodeRows() {
    using K = EnemyZakoProcessDefs::Kind;
    using Row = KorvoMasterData::MasterEnemy;
    static const std::vector<CodeRow> rows = {
        {205, 101, K::SlowAndSteadyMoveToPlayer,
         [](Row& r) {
             r.versatile_value1 = 20000;  // fast at 2.0 x the master speed
             r.versatile_value2 = 10000;  // for 1.0 s
             r.versatile_value3 = 20000;  // after 2.0 s slow
         }},
        {206, 101, K::UpDownMove, Life(900)},
        {207, 101, K::Between, Formation(0, 300, 100, 900)},
        {208, 101, K::ClosedCircle, Life(900)},
        {209, 101, K::AcrossGap, Formation(4, 300, 0, 900)},
        {227, 101, K::MoveToPlayerAndPass, [](Row& r) { r.move_speed = 40000; }},
        {201, 102, K::MoveStraight, Life(300)},
        {236, 101, K::UpDownMove, Life(150)},
        {217, 101, K::Between, Formation(1, 300, 100, 900)},
        {237, 101, K::Between, Formation(0, 300, 100, 150)},
        {238, 101, K::ClosedCircle, Life(150)},
        {219, 101, K::AcrossGap, Formation(4, 0, 0, 120)},
        {228, 101, K::MoveToPlayerAndPass,
         [](Row& r) {
             r.move_speed = 40000;
             r.versatile_value1 = 100000;  // 10 units past the target
         }},
        // The myconide and the venom cobra of the code-built attack rows 8 and 9.
        {215, 101, K::Myconide, [](Row& r) { r.zako_action_id = 1; }},
        {231, 106, K::VenomCobra, [](Row& r) { r.zako_action_id = 1; }},
        // A venom cobra of attack row 10, whose motion its animator does not have.
        {232, 106, K::VenomCobra, [](Row& r) { r.zako_action_id = 2; }},
        // --- Regular monsters II: the chasing shooters of attack rows 11-14 (the hedgehog on the
        // cobra's body, whose attack motion plays out), a hedgehog of row 45 (no needles).
        {251, 101, K::Boomer, [](Row& r) { r.zako_action_id = 1; }},
        {252, 101, K::Archer, [](Row& r) { r.zako_action_id = 1; }},
        {253, 101, K::Lizardman,
         [](Row& r) {
             r.zako_action_id = 1;
             r.enable_hit_stop = 1;
         }},
        {254, 106, K::Hedgehoge, [](Row& r) { r.zako_action_id = 1; }},
        {255, 106, K::Hedgehoge, [](Row& r) { r.zako_action_id = 2; }},
        // The falling arrivals: 0.1 units a frame from 3 units up, or from the ground.
        {256, 101, K::StoneGolem, Fall(1000, 30000)},
        {257, 101, K::StoneGolem, Fall(1000, 0)},
        {258, 101, K::FrostPiranha, Fall(1000, 30000)},
        {259, 101, K::FrostPiranha, Fall(1000, 0)},
        // The wild boar of attack row 17.
        {260, 101, K::WildBoar, [](Row& r) { r.zako_action_id = 1; }},
        // The ranged loopers, the close fighters and the shooters of attack rows 15, 16 and 18-22
        // (the armor on the cobra's body, whose attack motion it times its slash on).
        {261, 101, K::Treant, [](Row& r) { r.zako_action_id = 1; }},
        {262, 101, K::Drake, [](Row& r) { r.zako_action_id = 1; }},
        {263, 101, K::KillerAnt, [](Row& r) { r.zako_action_id = 1; }},
        {264, 106, K::LesserArmor, [](Row& r) { r.zako_action_id = 1; }},
        {265, 101, K::GrimReaper, [](Row& r) { r.zako_action_id = 1; }},
        {266, 101, K::HellHound, [](Row& r) { r.zako_action_id = 1; }},
        {267, 101, K::GrandDragon, [](Row& r) { r.zako_action_id = 1; }},
        // A killer ant of attack row 44, which never dashes (the sweep's: it stays on the map).
        {268, 101, K::KillerAnt, [](Row& r) { r.zako_action_id = 2; }},
        // --- Regular monsters III: a jackalope of attack row 46, which attacks within 0.1 units.
        {269, 101, K::Jackalope, [](Row& r) { r.zako_action_id = 2; }},
        // The kinds of the sample rows 125-132 on the slime's body, of attack rows 31-39 (the seahorse
        // with its muzzle; 275 the physalia).
        {270, 101, K::Jackalope, [](Row& r) { r.zako_action_id = 1; }},
        {271, 101, K::Minotaur, [](Row& r) { r.zako_action_id = 1; }},
        {272, 101, K::Cactus, [](Row& r) { r.zako_action_id = 1; }},
        {273, 101, K::Seahorse,
         [](Row& r) {
             r.zako_action_id = 1;
             r.versatile_value1 = 4000;
             r.versatile_value2 = 1000;
         }},
        {274, 101, K::GiantMummy, [](Row& r) { r.zako_action_id = 1; }},
        {275, 101, K::TerriblePhysalia, [](Row& r) { r.zako_action_id = 1; }},
        // The bouncers on the slime's body, of attack rows 35 and 42: the sphinx with its nose,
        // the anemone falling 3 units at 0.1 a frame (the evil star has its own body, row 131).
        {276, 101, K::Sphinx,
         [](Row& r) {
             r.zako_action_id = 1;
             r.versatile_value1 = 3000;
             r.versatile_value2 = 5000;
         }},
        {278, 101, K::Anemone,
         [](Row& r) {
             r.zako_action_id = 1;
             r.versatile_value1 = 1000;
             r.versatile_value2 = 30000;
         }},
        // The vicious pudding of attack row 40 (its blast row 41) on the slime's body.
        {279, 101, K::ViciousPudding, [](Row& r) { r.zako_action_id = 1; }},
        // --- Regular monsters IV: a merman of attack row 47 (no thrusts), a hammer of row 48 (no
        // string), on their own bodies.
        {281, 141, K::EliteMerman, [](Row& r) { r.zako_action_id = 2; }},
        {282, 145, K::EliteHammer, [](Row& r) { r.zako_action_id = 2; }},
        // Lucky slimes: 600 frames before the escape and the default pass, no time at all, no
        // escape speed.
        {283, 147, K::LuckyMonster,
         [](Row& r) {
             r.life_time = 600;
             r.versatile_value2 = 0;
         }},
        {284, 147, K::LuckyMonster, Life(0)},
        {285, 147, K::LuckyMonster,
         [](Row& r) {
             r.life_time = 0;
             r.versatile_value1 = 0;
         }},
    };
    return rows;
}

// Attack rows for the kinds no sample attack row names: 8 the myconide's spores (4 units of
// attack distance, 2 s cool time, 3 units of flight at 3 units/s), 9 the venom cobra's fan (3
// shots over 60 degrees, 0.5 units ahead, 4 units of flight, bursting into attack 7), 10 the same
// fan waiting for a motion named "NoSuchMotion".
inline std::vector<KorvoMasterData::MasterEnemyAttack> CodeAttackRows() {
    KorvoMasterData::MasterEnemyAttack spores;
    spores.id = 8;
    spores.enable = 1;
    spores.process_type = 2;
    spores.zako_ai_kind = 15;
    spores.action_id = 1;
    spores.attack_kind = 29;
    spores.attack_distance = 40000;
    spores.attack_rate = 10000;
    spores.num = 1;
    spores.speed = 30000;
    spores.scale = 10000;
    spores.life_time = 30000;
    spores.bullet_wall_action = 1;
    spores.hit_repeat_sec = 5000;
    spores.versatile_value1 = 20000;
    spores.versatile_value2 = 30000;
    KorvoMasterData::MasterEnemyAttack fan = spores;
    fan.id = 9;
    fan.zako_ai_kind = 31;
    fan.attack_distance = 60000;
    fan.speed = 50000;
    fan.min_cool_time = 20000;
    fan.max_cool_time = 40000;
    fan.num = 3;
    fan.sub_attack_ids = "7";
    fan.attack_asset_id = "EnemyAttackPoisonCobraBullet";
    fan.motion_name = "Attack";
    fan.versatile_value1 = 60;
    fan.versatile_value2 = 5000;
    fan.versatile_value3 = 40000;
    KorvoMasterData::MasterEnemyAttack unplayed = fan;
    unplayed.id = 10;
    unplayed.action_id = 2;
    unplayed.motion_name = "NoSuchMotion";
    return {spores, fan, unplayed};
}

// Regular monsters II: the kinds fire from the sample attack rows 11-22; variants of them as
// action 2 of their kind: 45 the hedgehog's without needles (of 14), 44 the killer ant's that never
// dashes (of 18), 46 the jackalope's that attacks within 0.1 units (of 31), 47 the elite merman's
// without thrusts (of 51), 48 the elite hammer's without a string (of 57).
inline std::vector<KorvoMasterData::MasterEnemyAttack> VariantAttackRows(
    const std::vector<KorvoMasterData::MasterEnemyAttack>& sample) {
    auto copyOf = [&](int id) {
        for (const auto& row : sample)
            if (row.id == id) return row;
        throw std::out_of_range("no sample attack row " + std::to_string(id));
    };
    KorvoMasterData::MasterEnemyAttack none = copyOf(14);
    none.id = 45;
    none.action_id = 2;
    none.num = 0;
    KorvoMasterData::MasterEnemyAttack walker = copyOf(18);
    walker.id = 44;
    walker.action_id = 2;
    walker.attack_distance = 0;
    KorvoMasterData::MasterEnemyAttack close = copyOf(31);
    close.id = 46;
    close.action_id = 2;
    close.versatile_value1 = 1000;
    KorvoMasterData::MasterEnemyAttack noThrust = copyOf(51);
    noThrust.id = 47;
    noThrust.action_id = 2;
    noThrust.num = 0;
    KorvoMasterData::MasterEnemyAttack bareHammer = copyOf(57);
    bareHammer.id = 48;
    bareHammer.action_id = 2;
    bareHammer.versatile_string_value = "";
    return {none, walker, close, noThrust, bareHammer};
}

// A validator's answer: an unmet requirement holding `expected`, or none when expected is null.
inline void ExpectUnmet(const std::optional<std::string>& unmet, const char* expected) {
    if (!expected) {
        EXPECT_EQ(unmet, std::nullopt);
        return;
    }
    ASSERT_TRUE(unmet.has_value());
    EXPECT_NE(unmet->find(expected), std::string::npos) << *unmet;
}

// The stick of the HUD, never pushed.
class StillStick final : public IVirtualStick {
  public:
    bool IsPushed() const override { return false; }
    engine::Vector2 Offset() const override { return {}; }
};

class ZakoCatalogue final : public IngameManagerBase {};

// The templates of a pool set with the player's hurt box, which enemy shots hit, and every attack
// object's.
inline std::vector<IngameManagerDefs::LoadedObjects> WithAttackObjects(
    std::vector<IngameManagerDefs::LoadedObjects> kinds) {
    kinds.push_back(IngameManagerDefs::LoadedObjects::PlayerDamageCollision);
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
        kinds.push_back(entry.kind);
    // The boar's dust.
    kinds.push_back(IngameManagerDefs::LoadedObjects::EnemyBoarDashEffect);
    // The bosses' dash and heal effects.
    kinds.push_back(IngameManagerDefs::LoadedObjects::EnemySteeltitanDashEffect);
    kinds.push_back(IngameManagerDefs::LoadedObjects::EnemyMiddleBossMonkMagicCastEffect);
    kinds.push_back(IngameManagerDefs::LoadedObjects::EnemyMiddleBossMonkHealMagicEffect);
    // The archer's arrows' launch effect.
    kinds.push_back(IngameManagerDefs::LoadedObjects::EnemyAttackMArcherArrowEffect);
    // The lucky monster's aura, the dog costume and its smoke.
    kinds.push_back(IngameManagerDefs::LoadedObjects::EnemyLuckyMonsterAuraEffect);
    kinds.push_back(IngameManagerDefs::LoadedObjects::TapSkillPetRifyDogCostume);
    kinds.push_back(IngameManagerDefs::LoadedObjects::TapSkillPetRifySmokeEffect);
    return kinds;
}

// Every pooled attack object `capacity` deep in the catalogue's pools.
inline void RegisterAttackPools(IngameManagerBase& catalogue, int capacity) {
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
        if (entry.pooled) catalogue.Pool()->RegisterAttackPool(entry.kind, capacity);
}

class ZakoKindTest : public enemytest::EnemyTest {
  protected:
    static constexpr int kPoolCapacity = 8;
    static constexpr int kAttackPoolCapacity = 16;

    // The sample tables with the code-built rows among the enemies.
    static const KorvoMasterData::MasterDataListLookups& ZakoTables() {
        static const KorvoMasterData::MasterDataWrittenTables tables = [] {
            KorvoMasterData::MasterDataWrittenTables written;
            written.lists = Sample().Tables();
            for (const CodeRow& code : CodeRows()) {
                KorvoMasterData::MasterEnemy row;
                for (const auto& sample : *written.lists.masterDataEnemies)
                    if (sample.id == code.baseId) row = sample;
                row.id = code.id;
                row.zako_ai_kind = static_cast<int>(code.kind);
                code.change(row);
                row.Initialize();
                written.lists.masterDataEnemies->push_back(row);
            }
            auto& attacks = *written.lists.masterEnemyAttacks;
            for (const KorvoMasterData::MasterEnemyAttack& row : CodeAttackRows())
                attacks.push_back(row);
            for (const KorvoMasterData::MasterEnemyAttack& row : VariantAttackRows(attacks))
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
        EnemyTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterInGameCoreComponents(registry_);
        RegisterPlayerComponents(registry_);
        enemies->SetupMasterTables(ZakoTables());
        players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<ZakoCatalogue>();
        stick = engine::GameObject::Create("VirtualStick")->AddComponent<StillStick>();
        Step();
        Step();
        map = StartQuestWithTemplates(ZakoTables());
        ASSERT_NE(map, nullptr);
        using Kind = EnemyDefs::Kind;
        const std::vector<Kind> bodies = {
            Kind::FireSlime,          Kind::WaterBird,        Kind::WoodRabbit,
            Kind::FirePoisonCobra,    Kind::WaterPoisonCobra, Kind::FireEvilStar,
            Kind::WaterEliteMerman,   Kind::WoodEliteSpider,  Kind::FireEliteScorpion,
            Kind::WaterEliteYeti,     Kind::FireEliteHammer,  Kind::WaterEliteCoelacanth,
            Kind::FireEliteLuckySlime};
        // The evil star's, the elites' and the lucky slime's own bodies (the star's charge is on its
        // template) beside the common ones.
        engine::Task<void> load = enemies->LoadEnemyKindsAsync(bodies);
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        enemies->CollectEnemyObjectInfomations();
        ASSERT_TRUE(CreatePoolSet(*catalogue, WithAttackObjects(DefaultPoolKinds())));
        RegisterAttackPools(*catalogue, kAttackPoolCapacity);
        for (EnemyDefs::Kind kind : bodies)
            catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(kind), kind,
                                                     kPoolCapacity);
        player = StartSamplePlayer();
        ASSERT_NE(player, nullptr);
        enemies->StartIngame();
        Step();
        Step();
    }

    // Player 1 of the sample deck in control at the map's start; the next ones of PlayerCount()
    // there too, in their own control.
    Player* StartSamplePlayer() {
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<InitialPlayerParamNetworkObject> decks = SampleDeck();
        engine::Task<void> load = players->PrepareObjectsAsync(decks);
        if (!StepUntil([&] { return load.IsCompleted(); })) return nullptr;
        load.GetResult();
        players->InstancePlayers(decks, 0, PlayerCount());
        Player* made = players->GetPlayerById(1);
        if (!made) return nullptr;
        made->SetVirtualStick(stick);
        for (int id = 1; id <= PlayerCount(); ++id) {
            Player* each = players->GetPlayerById(id);
            if (!each) return nullptr;
            each->StartupAtNewMap(map->GetMapId());
            each->SetStateEvent(Player::StateEventId::Control);
            PlacePlayer(each, start());
        }
        return made;
    }

    // The players of the sample deck made at the start (1 to 3).
    virtual int PlayerCount() const { return 1; }

    engine::Vector3 start() const { return maps->GetMapStartPosition(map->GetMapId()); }

    // The player's centre at `centre` (its body goes with it at the next step).
    static void PlacePlayer(Player* target, engine::Vector3 centre) {
        const engine::Vector3 offset = target->GetCenterPosition() - target->transform()->position();
        target->transform()->SetPosition(centre - offset);
    }

    // A monster of the row lent from its pool by the map, placed with its centre at `position`,
    // set up as number `sequence` of its spawner (of no spawner row unless one is given), and
    // played; none when the map refused it.
    EnemySpriteSmallObject* Spawn(int enemyId, engine::Vector3 position, int sequence = 1,
                                  std::uint16_t instanceId = 1,
                                  const KorvoMasterData::MasterEnemySpawner* spawner = nullptr) {
        EnemyObject::SetupParam param = Param(enemyId, map, 1, kSpawnerId);
        param.spawnerMaster = spawner;
        param.newEnemyId = instanceId;
        param.spawnSequenceId = sequence;
        auto* monster = dynamic_cast<EnemySpriteSmallObject*>(map->InstanceMapEnemy(param));
        if (!monster) return nullptr;
        monster->transform()->SetPosition(position);
        monster->Play();
        return monster;
    }

    // Player 1 out of every monster's choice (no HP) or back (full HP).
    void SetTargetable(bool targetable) {
        player->statuses.SetCurrentHp(targetable ? player->statuses.MaxHp : 0);
    }

    // The monster touches player 1 as its contact damage sees it: the centres within the player's
    // damage radius plus the monster's radius.
    bool Touches(const EnemySpriteSmallObject& monster) const {
        return (monster.GetCenterPosition() - player->GetCenterPosition()).magnitude() <=
               player->GetDamageRadius() + monster.GetEnemyRadius();
    }

    template <class Behaviour>
    static Behaviour* BehaviourOf(const EnemySpriteSmallObject* monster) {
        return monster ? dynamic_cast<Behaviour*>(monster->ActionProcesser()) : nullptr;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }

    // The attack objects of a pooled kind lent and not returned.
    int LentAttacks(IngameManagerDefs::LoadedObjects kind) const {
        return kAttackPoolCapacity - catalogue->Pool()->attackSkillPools().CountInactive(kind);
    }

    // The pool's lent count of a kind.
    int Lent(EnemyDefs::Kind kind) const {
        return kPoolCapacity - catalogue->Pool()->enemyPools().CountInactive(kind);
    }

    static constexpr int kSpawnerId = 1;
    PlayerManager* players = nullptr;
    ZakoCatalogue* catalogue = nullptr;
    StillStick* stick = nullptr;
    MapObject* map = nullptr;
    Player* player = nullptr;
};

}  // namespace zakokinds
