#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "LogCapture.h"
#include "ZakoFixture.h"
#include "core/utility/EnumExtensions.h"
#include "engine/math/Random.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using ZakoKind = EnemyZakoProcessDefs::Kind;

KorvoMasterData::MasterEnemy MonsterRow(int id, int zakoKind, int category = 1) {
    KorvoMasterData::MasterEnemy row = fieldtest::Enemy(id, category);
    row.zako_ai_kind = zakoKind;
    row.Initialize();
    return row;
}

KorvoMasterData::MasterEnemyAttack AttackRow(int id, int minCoolTime, int maxCoolTime) {
    KorvoMasterData::MasterEnemyAttack row;
    row.id = id;
    row.enable = 1;
    row.min_cool_time = minCoolTime;
    row.max_cool_time = maxCoolTime;
    return row;
}

// All 42 kinds in ascending order, each with its factory.
TEST(EnemyZakoProcessTable, NamesAllFortyTwoKindsInOrder) {
    const auto& entries = EnemyZakoProcess::Entries();
    ASSERT_EQ(entries.size(), 42u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(static_cast<int>(entries[i].kind), static_cast<int>(i) + 1) << NameOf(entries[i].kind);
        EXPECT_NE(EnemyZakoProcess::CreateProcesser(entries[i].kind), nullptr) << NameOf(entries[i].kind);
        EXPECT_TRUE(EnemyZakoProcess::IsExistProcesser(entries[i].kind)) << NameOf(entries[i].kind);
    }
    for (int kind : {0, 43, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(EnemyZakoProcess::CreateProcesser(static_cast<ZakoKind>(kind)), nullptr);
        EXPECT_FALSE(EnemyZakoProcess::IsExistProcesser(static_cast<ZakoKind>(kind)));
    }
    for (const auto& entry : entries)
        EXPECT_EQ(EnemyZakoProcess::IsFlyingEnemyProcess(entry.kind), entry.kind == ZakoKind::MoveStraight);
}

// Equal cool times give their frames on every call; different ones an integer draw in
// [min, max) of the engine's random numbers, / 10000 x 60.
TEST(EnemyZakoProcessHelpers, CalcCoolTimeByEnemyAttack) {
    const auto fixed = AttackRow(1, 15000, 15000);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(EnemyZakoProcessBase::CalcCoolTimeByEnemyAttack(fixed), 90.0f);
    const auto ranged = AttackRow(2, 10000, 20000);
    bool belowMiddle = false, aboveMiddle = false;
    for (int i = 0; i < 200; ++i) {
        const float frames = EnemyZakoProcessBase::CalcCoolTimeByEnemyAttack(ranged);
        EXPECT_GE(frames, 60.0f);
        EXPECT_LT(frames, 120.0f);
        belowMiddle = belowMiddle || frames < 90.0f;
        aboveMiddle = aboveMiddle || frames >= 90.0f;
    }
    EXPECT_TRUE(belowMiddle && aboveMiddle) << "drawn over the range";
    engine::Random::InitState(5);
    const float first = EnemyZakoProcessBase::CalcCoolTimeByEnemyAttack(ranged);
    engine::Random::InitState(5);
    EXPECT_EQ(EnemyZakoProcessBase::CalcCoolTimeByEnemyAttack(ranged), first) << "follows the seed";
}

// The requirements of a kind against code-built rows: each unmet one names enemy id, kind and
// field; a kind without a class names row and kind; kinds outside 1-42 pass the check and stand
// still with a warning; a lent object's attack_asset_id must name a catalogue kind.
TEST(EnemyZakoProcessValidator, RefusesAnUnmetRequirementNamingEnemyKindAndField) {
    using Field = EnemyZakoMonsterField;
    using AttackField = EnemyZakoAttackField;
    using Colon = EnemyZakoColonEntry;
    EnemyZakoProcessEntry entry{ZakoKind::Boomer, &EnemyZakoProcess::New<enemytest::RecordingBehaviour>};
    entry.requirements.needsAttackRow = true;
    entry.requirements.monsterFields = {
        Field{"versatile_value1", &KorvoMasterData::MasterEnemy::versatile_value1, 0, 5}};
    entry.requirements.attackFields = {
        AttackField{"versatile_value2", &KorvoMasterData::MasterEnemyAttack::versatile_value2, 1, 100}};
    entry.requirements.colonEntries = {Colon{Colon::Row::Attack, 1, 0, 20000}};
    entry.requirements.subAttacks = {EnemyZakoSubAttack{0, {}}};
    entry.requirements.attackAssetLent = true;

    KorvoMasterData::MasterEnemy row = MonsterRow(901, 3);
    KorvoMasterData::MasterEnemyAttack attack = AttackRow(77, 0, 0);
    attack.versatile_value2 = 50;
    attack.versatile_string_value = "5:10000";
    attack.versatile_value3 = 0;
    struct Case {
        const char* expected;
        std::function<void(KorvoMasterData::MasterEnemy&, KorvoMasterData::MasterEnemyAttack&, bool&)> spoil;
    };
    const std::vector<Case> cases = {
        {"enemy 901 (Boomer): zako_action_id 0 names no attack row",
         [](auto&, auto&, bool& none) { none = true; }},
        {"enemy 901 (Boomer): versatile_value1 7 is outside [0, 5]",
         [](auto& r, auto&, bool&) { r.versatile_value1 = 7; }},
        {"enemy 901 (Boomer): attack 77 versatile_value2 0 is outside [1, 100]",
         [](auto&, auto& a, bool&) { a.versatile_value2 = 0; }},
        {"enemy 901 (Boomer): attack 77 versatile_string_value entry 1 is missing",
         [](auto&, auto& a, bool&) { a.versatile_string_value = "5"; }},
        {"enemy 901 (Boomer): attack 77 versatile_string_value entry 1 30000 is outside [0, 20000]",
         [](auto&, auto& a, bool&) { a.versatile_string_value = "5:30000"; }},
        {"enemy 901 (Boomer): attack 77 attack_asset_id 'NoSuchObject' names no catalogue kind",
         [](auto&, auto& a, bool&) { a.attack_asset_id = "NoSuchObject"; }},
        {"enemy 901 (Boomer): attack 77 sub_attack_ids entry 0 names no row", [](auto&, auto&, bool&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        KorvoMasterData::MasterEnemy spoiled = row;
        KorvoMasterData::MasterEnemyAttack spoiledAttack = attack;
        bool noAttack = false;
        c.spoil(spoiled, spoiledAttack, noAttack);
        spoiled.Initialize();
        spoiledAttack.Initialize({});
        const auto unmet = EnemyZakoProcess::Check(entry, spoiled, noAttack ? nullptr : &spoiledAttack);
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find(c.expected), std::string::npos) << *unmet;
    }
    // An entry without a class.
    const EnemyZakoProcessEntry bare{ZakoKind::LuckyMonster};
    const auto unbuilt = EnemyZakoProcess::Check(bare, MonsterRow(901, 42), &attack);
    ASSERT_TRUE(unbuilt.has_value());
    EXPECT_NE(unbuilt->find("enemy 901 (LuckyMonster): zako_ai_kind 42 has no behaviour class yet"),
              std::string::npos);
    // The cobra's own line needs its attack row.
    const auto cobra = EnemyZakoProcess::Check(MonsterRow(904, 16), nullptr);
    ASSERT_TRUE(cobra.has_value());
    EXPECT_NE(cobra->find("enemy 904 (PoisonCobra): zako_action_id"), std::string::npos) << *cobra;
    EXPECT_FALSE(EnemyZakoProcess::StandStillWarning(MonsterRow(904, 16)).has_value());
    for (int kind : {0, 43}) {
        SCOPED_TRACE(kind);
        const auto still = MonsterRow(902, kind);
        EXPECT_FALSE(EnemyZakoProcess::Check(still, nullptr).has_value());
        const auto warning = EnemyZakoProcess::StandStillWarning(still);
        ASSERT_TRUE(warning.has_value());
        EXPECT_NE(warning->find("enemy 902"), std::string::npos);
        EXPECT_NE(warning->find("stands still"), std::string::npos);
    }
    EXPECT_FALSE(EnemyZakoProcess::StandStillWarning(MonsterRow(903, 1)).has_value());
    EXPECT_FALSE(EnemyZakoProcess::Check(MonsterRow(903, 1), nullptr).has_value());
}

class ZakoFrameworkTest : public enemytest::ZakoTest {
  protected:
    // A fire slime (kind 1) started on the map.
    EnemySpriteSmallObject* Started(engine::Vector3 offset = {}) {
        EnemySpriteSmallObject* monster = Lend(101, start + offset);
        if (monster) monster->Play();
        return monster;
    }
};

// Kind 1 walks at its target and records it as chased; without one it stands still chasing 0.
TEST_F(ZakoFrameworkTest, MoveToPlayerChasesItsTargetAndStandsStillWithoutOne) {
    EnemySpriteSmallObject* alone = Started();
    ASSERT_NE(alone, nullptr);
    ASSERT_NE(alone->ActionProcesser(), nullptr);
    const engine::Vector3 before = alone->transform()->position();
    Steps(30);
    EXPECT_EQ(alone->GetChasingPlayerId(), 0);
    EXPECT_EQ(alone->transform()->position(), before);
    EXPECT_TRUE(alone->ActionProcesser()->IsProcessing);

    AddPlayer(1, start + engine::Vector3(4.0f, 0.0f, 0.0f));
    Steps(30);
    EXPECT_EQ(alone->GetChasingPlayerId(), 1);
    EXPECT_GT(alone->transform()->position().x, before.x + 0.2f);
    EXPECT_FALSE(alone->FlipLeft()) << "faces its target on the right";
}

// A monster without behaviour (as a row of a kind without a class gives; here the water cobra's
// behaviour taken away): it stands still in its action phase beside a player and still dies and
// returns to its pool.
TEST_F(ZakoFrameworkTest, AMonsterWithoutBehaviourStandsStillAndDies) {
    AddPlayer(1, start + engine::Vector3(3.0f, 0.0f, 0.0f));
    Step();
    EnemySpriteSmallObject* monster = Lend(106, start);
    ASSERT_NE(monster, nullptr);
    monster->SetActionProcesser(nullptr);
    EXPECT_EQ(monster->ActionProcesser(), nullptr);
    monster->Play();
    const engine::Vector3 before = monster->transform()->position();
    Steps(20);
    EXPECT_EQ(monster->GetPhase(), ActionPhase);
    EXPECT_EQ(monster->transform()->position(), before);
    EXPECT_EQ(monster->GetTargetPlayer()->PlayerId, 1) << "it still chooses its target";
    monster->KillWithoutCount();
    Step();
    EXPECT_TRUE(monster->IsReleased());
}

// WaitForCoolTimeAsync(0) ends after exactly one fixed step; 3 frames after three.
TEST_F(ZakoFrameworkTest, WaitForCoolTimeWaitsAtLeastOneStep) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    Step();
    EnemyZakoProcessBase* behaviour = monster->ActionProcesser();
    engine::Task<void> none = behaviour->WaitForCoolTimeAsync(0.0f, {});
    engine::Task<void> three = behaviour->WaitForCoolTimeAsync(3.0f, {});
    EXPECT_FALSE(none.IsCompleted());
    Step();
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(three.IsCompleted());
    Step();
    EXPECT_FALSE(three.IsCompleted());
    Step();
    EXPECT_TRUE(three.IsCompleted());
}

// A loop started in Enter runs on the entry's process token: a hit stop ends it at its next wait,
// the next entry starts it again from its first step, and the release ends it for good.
TEST_F(ZakoFrameworkTest, ALoopEndsWithItsEntryAndStartsAgainAtTheNext) {
    EnemySpriteSmallObject* monster = Lend(101, start);
    ASSERT_NE(monster, nullptr);
    auto loop = std::make_shared<enemytest::CountingLoopBehaviour>();
    monster->SetActionProcesser(loop);
    monster->Play();
    Steps(6);
    EXPECT_EQ(loop->starts, 1);
    EXPECT_EQ(loop->steps, 5);
    monster->actionByDamageType = monster->referenceActionByDamageType = DamageDefs::Enemy::Direct;
    monster->HitStopFrame = 4.0f;
    Steps(8);
    EXPECT_EQ(loop->starts, 2) << "started again after the hit stop";
    const int during = loop->totalSteps - loop->steps;
    EXPECT_LE(during, 6) << "the first loop ended with the hit stop";
    EXPECT_LT(loop->steps, 5) << "the second one counts from its first step";
    ASSERT_TRUE(map->DisappearEnemy(12, 1));
    const int total = loop->totalSteps;
    Steps(5);
    EXPECT_EQ(loop->totalSteps, total) << "released: the loop never runs again";
    EXPECT_EQ(loop.use_count(), 1) << "nothing else keeps the behaviour";
}

// WalkToPlayer moves at the given speed (else MoveSpeed) and records the player, only in the
// action phase.
TEST_F(ZakoFrameworkTest, WalkToPlayerMovesOnlyInTheActionPhase) {
    Player* player = AddPlayer(1, start + engine::Vector3(5.0f, 0.0f, 0.0f));
    EnemySpriteSmallObject* monster = Lend(101, start);
    ASSERT_NE(monster, nullptr);
    auto behaviour = std::make_shared<enemytest::RecordingBehaviour>();
    monster->SetActionProcesser(behaviour);
    const engine::Vector3 before = monster->transform()->position();
    behaviour->WalkToPlayer(player, engine::Vector3(1.0f, 0.0f, 0.0f), 3.0f);
    Steps(3);
    EXPECT_EQ(monster->GetChasingPlayerId(), 0) << "not started: not in the action phase";
    EXPECT_EQ(monster->transform()->position(), before);
    monster->Play();
    ASSERT_TRUE(behaviour->CanMove());
    for (int i = 0; i < 10; ++i) {
        behaviour->WalkToPlayer(player, engine::Vector3(2.0f, 0.0f, 0.0f), 3.0f);
        Step();
    }
    EXPECT_EQ(monster->GetChasingPlayerId(), 1);
    EXPECT_GT(monster->transform()->position().x, before.x + 0.1f);
    EXPECT_FALSE(monster->FlipLeft());
}

// FindPlayerAndDiffAsync keeps waiting without a target, completes in the first later step with
// one, and ends without a result when cancelled.
TEST_F(ZakoFrameworkTest, FindPlayerAndDiffWaitsForATarget) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    Step();
    EnemyZakoProcessBase* behaviour = monster->ActionProcesser();
    engine::CancellationTokenSource cancel;
    engine::Task<EnemyZakoProcessBase::PlayerAndDiff> cancelled =
        behaviour->FindPlayerAndDiffAsync(cancel.Token());
    engine::Task<EnemyZakoProcessBase::PlayerAndDiff> found = behaviour->FindPlayerAndDiffAsync({});
    Steps(5);
    EXPECT_FALSE(found.IsCompleted());
    cancel.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.GetResult(), engine::OperationCanceledException);
    AddPlayer(1, start + engine::Vector3(4.0f, 1.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return found.IsCompleted(); }, 10));
    const auto result = found.GetResult();
    ASSERT_NE(result.player, nullptr);
    EXPECT_EQ(result.player->PlayerId, 1);
    const engine::Vector3 expected = result.player->GetCenterPosition() - monster->GetCenterPosition();
    EXPECT_NEAR(result.diff.x, expected.x, 0.5f);
    EXPECT_NEAR(result.diff.y, expected.y, 0.5f);
}

}  // namespace

namespace {

// The quest's regular-monster rows checked at its preload: rows that stand still are warned once
// each (bosses are not regular monsters and are not read); a kind without a class refuses the
// load with one error naming the row and the kind.
class ZakoRowsAtPreload : public enemytest::EnemyTest {
  protected:
    static KorvoMasterData::MasterEnemySpawner Spawner(int id, int enemyId) {
        KorvoMasterData::MasterEnemySpawner row;
        row.id = id;
        row.enable = 1;
        row.quest_id = 100;
        row.area = 1;
        row.wave = 1;
        row.enemy_id = enemyId;
        return row;
    }

    // The sample enemies and the extra rows, with spawners naming the extra ones on quest 100.
    void Write(const std::vector<KorvoMasterData::MasterEnemy>& extra) {
        tables.lists.masterDataEnemies = *Sample().GetEnemies();
        tables.lists.masterEnemyAttacks = *Sample().GetEnemyAttacks();
        tables.lists.masterDataExpPieces = *Sample().GetExpPieces();
        tables.lists.masterDataAdjustBattleBalances = *Sample().GetAdjustBattleBalances();
        tables.lists.masterEnemyShieldLevels = *Sample().GetEnemyShieldLevels();
        tables.lists.masterEnemyShieldDamageRates = *Sample().GetEnemyShieldDamageRates();
        tables.lists.masterMapLights = {fieldtest::Light(1, false)};
        tables.lists.masterQuestAreaResources = {fieldtest::Area(1, 100, 1, "T:1")};
        tables.lists.masterDataEnemySpawners.emplace();
        int spawner = 1;
        for (const KorvoMasterData::MasterEnemy& row : extra) {
            tables.lists.masterDataEnemies->push_back(row);
            tables.lists.masterDataEnemySpawners->push_back(Spawner(spawner++, row.id));
        }
    }

    // Validates quest 100 on a fresh enemy manager and a map manager of the written tables.
    void Validate() {
        MapManager* manager = Manager(tables);
        manager->SetupQuestAreaResourceList(100);
        auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<EnemyManager>();
        fresh->SetupMasterTables(tables);
        try {
            fresh->ValidateZakoRows(manager->GetSelectedQuestAreaResourceList(), *manager);
        } catch (...) {
            engine::Destroy(fresh->gameObject());
            throw;
        }
        engine::Destroy(fresh->gameObject());
    }

    fieldtest::WrittenTables tables;
};

TEST_F(ZakoRowsAtPreload, WarnsRowsThatStandStillAndSkipsBosses) {
    ASSERT_NO_FATAL_FAILURE(
        Write({MonsterRow(902, 0), MonsterRow(903, 43, 4), MonsterRow(904, 3, 2), MonsterRow(905, 44)}));
    testsupport::LogCapture log;
    EXPECT_NO_THROW(Validate());
    const auto warnings = log.OfType(engine::LogType::Warning);
    std::vector<std::string> named;
    for (const auto& entry : warnings)
        for (const char* id : {"enemy 902", "enemy 903", "enemy 904", "enemy 905"})
            if (entry.message.find(id) != std::string::npos) named.push_back(id);
    EXPECT_EQ(named, (std::vector<std::string>{"enemy 902", "enemy 903", "enemy 905"}));
}

TEST_F(ZakoRowsAtPreload, RefusesAnUnmetFieldNamingRowKindAndField) {
    KorvoMasterData::MasterEnemy backwards = MonsterRow(901, 42);
    backwards.versatile_value1 = -10000;
    ASSERT_NO_FATAL_FAILURE(Write({MonsterRow(902, 0), backwards}));
    testsupport::LogCapture log({"enemy 901 (LuckyMonster)"});
    try {
        Validate();
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(
            std::string(error.what()).find("enemy 901 (LuckyMonster): versatile_value1 -10000 is outside"),
            std::string::npos)
            << error.what();
    }
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

// The kinds lent by code-built entries: each once, the larger count, in the order first met; an
// absent entry (a kind without one) lends nothing.
TEST(EnemyZakoProcessPools, CollectsEachLentKindOnceWithItsLargestCount) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    EnemyZakoProcessEntry first{EnemyZakoProcessDefs::Kind::MoveToPlayer};
    first.requirements.lentKinds = {{Loaded::EnemyAttackPoisonCobraBullet, 4},
                                    {Loaded::EnemyAttackMyconideBullet, 2}};
    EnemyZakoProcessEntry second{EnemyZakoProcessDefs::Kind::MoveStraight};
    second.requirements.lentKinds = {{Loaded::EnemyAttackMyconideBullet, 6},
                                     {Loaded::EnemyAttackPoisonCobraBullet, 1}};
    EnemyZakoProcessEntry none{EnemyZakoProcessDefs::Kind::UpDownMove};
    const std::vector<const EnemyZakoProcessEntry*> entries = {&first, nullptr, &none, &second};
    const std::vector<EnemyZakoLentKind> lent = EnemyZakoProcess::CollectLentKinds(entries);
    ASSERT_EQ(lent.size(), 2u);
    EXPECT_EQ(lent[0].kind, Loaded::EnemyAttackPoisonCobraBullet);
    EXPECT_EQ(lent[0].defaultCount, 4);
    EXPECT_EQ(lent[1].kind, Loaded::EnemyAttackMyconideBullet);
    EXPECT_EQ(lent[1].defaultCount, 6);
    EXPECT_TRUE(EnemyZakoProcess::CollectLentKinds({}).empty());
}

// The quest's regular-monster rows lend what their kinds' entries name, the larger count of two
// kinds lending one object (a boss row's kind is not read).
TEST_F(ZakoRowsAtPreload, TheQuestsMonsterRowsLendTheirKindsObjects) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    ASSERT_NO_FATAL_FAILURE(
        Write({MonsterRow(910, 16), MonsterRow(911, 31), MonsterRow(912, 15), MonsterRow(913, 42, 4)}));
    MapManager* manager = Manager(tables);
    manager->SetupQuestAreaResourceList(100);
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<EnemyManager>();
    fresh->SetupMasterTables(tables);
    std::vector<std::pair<Loaded, int>> lent;
    for (const EnemyZakoLentKind& kind :
         fresh->GetZakoLentKinds(manager->GetSelectedQuestAreaResourceList(), *manager))
        lent.emplace_back(kind.kind, kind.defaultCount);
    engine::Destroy(fresh->gameObject());
    // Poison cobra: shot and explosion at 8; venom cobra: both at 16; myconide: spores at 10.
    const std::vector<std::pair<Loaded, int>> expected = {{Loaded::EnemyAttackPoisonCobraBullet, 16},
                                                          {Loaded::EnemyAttackPoisonCobraExplosion, 16},
                                                          {Loaded::EnemyAttackMyconideBullet, 10}};
    EXPECT_EQ(lent, expected);
}

}  // namespace
