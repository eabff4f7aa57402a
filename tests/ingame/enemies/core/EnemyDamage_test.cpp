#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "EnemyHitFixture.h"
#include "LogCapture.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/DamageNumbers.h"
#include "ingame/enemies/core/EnemyDamageHistories.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyShield.h"

namespace {

using enemytest::EnemyHitTest;
using Type = DamageDefs::Enemy;

int CountDamageNumbers() {
    return static_cast<int>(engine::FindObjectsByType<DamageNumbers>().size());
}

// Raw damage 10 of four skill effect rows on the sample monsters: element 0.7 / 1.3 / 1.0, the
// cobra's 0.8 of a Shot, the red cap's 0.9 of a Direct, each at least 1.
TEST_F(EnemyHitTest, TheDamageOfAHitFollowsTheRowsRates) {
    struct Case {
        const char* name;
        int effect;
        int enemy;
        Type overridden;
        int expected;
    };
    const Case cases[] = {
        {"wood thunder on the fire slime is resisted", 501, 101, Type::None, 7},
        {"fire spear on the fire slime is even", 3201, 101, Type::None, 10},
        {"fire spear on the wood rabbit is strong", 3201, 103, Type::None, 13},
        {"fire spear on the water bird is resisted", 3201, 102, Type::None, 7},
        {"a shot of the spear on the fire cobra loses 0.2", 3201, 104, Type::Shot, 8},
        {"a direct spear on the red cap loses 0.1", 3201, 105, Type::None, 9},
        {"the rock's blow-up plays the direct reduction", 3001, 105, Type::None, 9},
        {"the laser has no element", 9101, 102, Type::None, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyObject* enemy = Enemy(c.enemy);
        ASSERT_NE(enemy, nullptr);
        const std::int64_t before = enemy->GetHp();
        Hit(*enemy, c.effect, 10, 0, c.overridden);
        EXPECT_EQ(before - enemy->GetHp(), c.expected);
    }
}

TEST(EnemyDamageFormula, CriticalRoundsUpAndEveryRateZeroStillCostsOne) {
    EXPECT_EQ(EnemyObject::CalcCriticalDamage(7, 1.5f), 11);
    EXPECT_EQ(EnemyObject::CalcFinalDamage(7, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}), 1);
    EXPECT_EQ(EnemyObject::CalcFinalDamage(0, {}), 1);
    // shield 0.5 of (1.3 + 0.2 bonus) x (0.9 x 10) rounded up, then the target's 1.5 rounded up.
    EXPECT_EQ(EnemyObject::CalcFinalDamage(10, {0.5f, 1.3f, 0.2f, 0.9f, 1.0f, 1.5f}), 11);
}

TEST(EnemyDamageFormula, ASuppressedReactionKeepsDirectShotAndFlames) {
    EXPECT_EQ(EnemyObject::SuppressedReactionType(Type::PushUp), Type::Direct);
    EXPECT_EQ(EnemyObject::SuppressedReactionType(Type::Flames), Type::Flames);
    EXPECT_EQ(EnemyObject::SuppressedReactionType(Type::Shot), Type::Shot);
    EXPECT_EQ(EnemyObject::SuppressedReactionType(Type::BlowUpByBomb), Type::Direct);
    EXPECT_EQ(EnemyObject::SuppressedReactionType(Type::WaterBarrier), Type::Direct);
}

// Spawner 6's fire shield (level 1, from the start) halves the cobra's HP damage and takes the
// shield damage; the record of the hit goes to the peers in network play with the remapped type
// of a reaction-suppressed hit.
TEST_F(EnemyHitTest, AnActiveShieldHalvesTheHpDamageAndTakesTheShieldDamage) {
    const KorvoMasterData::MasterEnemySpawner& row = Row(6);
    EnemyShield shield;
    shield.elementType = static_cast<Element::Type>(row.shield_element);
    shield.level = row.shield_level;
    shield.appearType = static_cast<EnemyShield::AppearType>(row.shield_appear_type);
    shield.durationTime = static_cast<float>(row.shield_duration) / 10000.0f * 60.0f;
    EnemyObject* cobra = MakeEnemy(EnemyDefs::Kind::FirePoisonCobra);
    EnemyObject::SetupParam param = Param(104, map, 1, 6);
    param.shieldInfo = &shield;
    ASSERT_TRUE(cobra->Setup(param));
    ASSERT_TRUE(cobra->IsShieldEffective());
    EnemyObject::ShieldState& state = *cobra->GetShieldState();
    const int endurance = state.Hp();
    const std::int64_t before = cobra->GetHp();
    Hit(*cobra, 3201, 10, 4);
    EXPECT_EQ(before - cobra->GetHp(), 5);
    EXPECT_EQ(endurance - state.Hp(), 4) << "fire on a fire shield: even rate 1";
    Hit(*cobra, 3201, 10, 0);
    EXPECT_EQ(endurance - state.Hp(), 5) << "0 shield damage still takes 1";
}

TEST_F(EnemyHitTest, ASuppressedHitReportsItsRemappedTypeToThePeers) {
    players->SetMultiPlayFlag(true, true, 0);
    EnemyObject* slime = Enemy(101);
    ASSERT_FALSE(slime->EnemyData()->EnableDamageActionByAnySkill());
    Hit(*slime, 3201, 3, 0, Type::Flames);
    Hit(*slime, 3201, 3, 0, Type::BlowUpByBomb);
    ASSERT_EQ(enemies->DamageRing().Pending(), 2);
    // Hits of different types on one enemy are never merged.
    const std::vector<EnemyDamageInfo> records = enemies->PullOutRPCEnemyDamageInfos();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].damageType, Type::Flames);
    EXPECT_EQ(records[1].damageType, Type::Direct);
    EXPECT_EQ(records[0].knockbackType, EnemyObject::KnockbackType::None) << "suppressed: no knockback";
    EXPECT_EQ(records[0].damage, 3);
    EXPECT_EQ(records[0].spawnerId, 4);
    EXPECT_EQ(enemies->DamageRing().Pending(), 0);
}

TEST_F(EnemyHitTest, SoloPlayQueuesNothingForPeers) {
    EnemyObject* slime = Enemy(101);
    Hit(*slime, 3201, 3);
    EXPECT_EQ(enemies->DamageRing().Pending(), 0);
}

// A flames hit without damage changes no HP, shows no number and sets the slime burning; a hit
// with damage shows one number for the current player.
TEST_F(EnemyHitTest, AZeroDamageFlamesHitOnlySetsTheEnemyBurning) {
    EnemyObject* slime = Enemy(101);
    const std::int64_t before = slime->GetHp();
    Hit(*slime, 3201, 0, 0, Type::Flames);
    EXPECT_EQ(slime->GetHp(), before);
    EXPECT_EQ(CountDamageNumbers(), 0);
    EXPECT_TRUE(slime->IsBurning());
    Hit(*slime, 3201, 5);
    EXPECT_EQ(CountDamageNumbers(), 1);
}

TEST_F(EnemyHitTest, AHitOfAnotherDevicesPlayerIsNotComputedHere) {
    attacker->PhotonActorId = 7;
    EnemyObject* slime = Enemy(101);
    const std::int64_t before = slime->GetHp();
    Hit(*slime, 3201, 5);
    EXPECT_EQ(slime->GetHp(), before);
}

// A type without a damage-type row deals its damage at rate 1 and reacts in no way, with one error
// for that type and skill kind in the battle. The fire slime's row here takes reactions to skill
// hits and halves direct and shot hits: a direct spear (its type has a row) is halved, records its
// hit stop and knocks back; a charging-horse blow-up (no row) and a spear row of type None deal the
// whole 10.
TEST_F(EnemyHitTest, ATypeWithoutRowDealsItsDamageAndStartsNoReaction) {
    static std::list<fieldtest::WrittenTables> kept;
    fieldtest::WrittenTables& tables = kept.emplace_back();
    CopySampleEnemyTables(tables);
    for (auto& row : *tables.lists.masterDataEnemies)
        if (row.id == 101) {
            row.enable_skill_damage_action = 1;
            row.direct_damage_reduce_rate = row.shot_damage_reduce_rate = 5000;
            row.Initialize();
        }
    enemies->SetupMasterTables(tables);

    const KorvoMasterData::MasterSkillEffect& spear = skills->GetSkillEffectMaster(3201);
    KorvoMasterData::MasterSkillEffect untyped = spear;
    untyped.damage_type = static_cast<int>(Type::None);
    struct Case {
        const char* name;
        const KorvoMasterData::MasterSkillEffect* row;
        Type overridden;
        int damagePerHit;
        const char* error;  // none: the hit reacts
    };
    const Case cases[] = {
        {"a direct spear reacts", &spear, Type::None, 5, nullptr},
        {"a charging-horse blow-up has no row", &spear, Type::BlowupByChargingHorse, 10,
         "The damage type 17 of skill kind 32 has no row"},
        {"a spear row of type None", &untyped, Type::None, 10,
         "The damage type 0 of skill kind 32 has no row"},
    };
    std::uint16_t instance = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyObject* slime = SlimeApart(++instance);
        ASSERT_NE(slime, nullptr);
        ASSERT_TRUE(slime->EnemyData()->EnableDamageActionByAnySkill());
        ASSERT_FLOAT_EQ(slime->EnemyData()->DirectDamageReduceRate(), 0.5f);
        const std::unique_ptr<Skill::LevelParams> params = SkillManager::GetLevelParams(
            attacker, *c.row, static_cast<Skill::Kind>(c.row->skill_id), c.row->level);
        std::optional<testsupport::LogCapture> log;
        if (c.error)
            log.emplace(std::vector<std::string>{c.error});
        else
            log.emplace();
        const std::int64_t before = slime->GetHp();
        for (int hit = 0; hit < 2; ++hit)
            slime->Damage(*params, 10, 0, 0.0f, 0, skills->GetAttackUid(), true, std::nullopt, c.overridden);
        EXPECT_EQ(before - slime->GetHp(), 2 * c.damagePerHit);
        if (!c.error) {
            EXPECT_EQ(slime->actionByDamageType, Type::Direct);
            EXPECT_FLOAT_EQ(slime->HitStopFrame, 3.0f) << "the spear's 0.05 s";
            EXPECT_FLOAT_EQ(slime->GetKnockback().Time, 9.0f);
            EXPECT_TRUE(log->OfType(engine::LogType::Error).empty());
            continue;
        }
        EXPECT_EQ(slime->actionByDamageType, Type::None);
        EXPECT_EQ(slime->referenceActionByDamageType, Type::None);
        EXPECT_FALSE(slime->enemyInhaleParams);
        EXPECT_FLOAT_EQ(slime->HitStopFrame, 0.0f);
        EXPECT_FLOAT_EQ(slime->GetKnockback().Time, 0.0f);
        EXPECT_EQ(log->OfType(engine::LogType::Error).size(), 1u) << "once per type and skill kind";
    }
}

// The spear's 30 repeat frames: the uid is refused until the pool has counted 30 whole frames off
// with its strict above-1 advance (2 frames every second step: 29 or 30 steps, by the fraction the
// pool carried into the hit), then accepted.
TEST_F(EnemyHitTest, TheSameAttackMayHitAgainOnlyAfterItsRepeatFrames) {
    EnemyObject* rabbit = Enemy(103);
    const std::unique_ptr<Skill::LevelParams> spear = Params(3201);
    ASSERT_EQ(spear->RepeatHitFrame(), 30);
    const std::uint8_t uid = skills->GetAttackUid();
    ASSERT_TRUE(rabbit->IsPossibleDamage(uid));
    rabbit->Damage(*spear, 1, 0, 0.0f, 0, uid, false, std::nullopt, Type::None);
    int steps = 0;
    while (!rabbit->IsPossibleDamage(uid) && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_GE(steps, 29);
    EXPECT_LE(steps, 30);
    rabbit->SetDamageHistory(uid, 300);
    EXPECT_FALSE(rabbit->IsPossibleDamage(uid));
    rabbit->KillWithoutCount();
    EXPECT_FALSE(rabbit->IsPossibleDamage(static_cast<std::uint8_t>(uid + 1))) << "dead";
}

}  // namespace

namespace {

// At the battle start a skill effect row whose damage type (other than None) has no damage-type
// row refuses the start, naming the row; the sample rows all pass.
TEST_F(EnemyHitTest, TheBattleStartRefusesASkillTypeWithoutRow) {
    std::vector<const KorvoMasterData::MasterSkillEffect*> rows;
    for (int id : {501, 3001, 3201, 9101})
        rows.push_back(&skills->GetSkillEffectMaster(id));
    EXPECT_NO_THROW(enemies->CheckSkillDamageTypes(rows));
    KorvoMasterData::MasterSkillEffect charging = skills->GetSkillEffectMaster(3201);
    charging.id = 3299;
    charging.damage_type = static_cast<int>(Type::BlowupByChargingHorse);
    rows.push_back(&charging);
    try {
        enemies->CheckSkillDamageTypes(rows);
        ADD_FAILURE() << "refused";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("skill effect row 3299 has the damage type 17"),
                  std::string::npos);
    }
}

// Received records: one naming an unknown type, knockback or buff (31 to 35 are no buff), a
// negative damage or an angle that is not finite, is skipped with an error naming the field; the
// others apply.
TEST_F(EnemyHitTest, AMalformedReceivedRecordIsSkippedWithAnError) {
    EnemyObject* slime = Enemy(101);
    const auto onMap = [this](int mapId) -> IEnemySpawnerMapHost* {
        return mapId == map->GetMapId() ? map : nullptr;
    };
    enemies->ReflectEnemyDamageInfos({}, onMap, 2);
    EnemyDamageInfo good{map->GetMapId(), 4, 1, 3};
    good.damageType = Type::Direct;
    EnemyDamageInfo badType = good, badKnockback = good, badDamage = good, badBuff = good, gapBuff = good,
                    badAngle = good;
    badType.damageType = static_cast<Type>(77);
    badKnockback.knockbackType = static_cast<EnemyObject::KnockbackType>(9);
    badDamage.damage = -5;
    badBuff.inGameBuffId = static_cast<InGameBuffDefs::Kind>(999);
    gapBuff.inGameBuffId = static_cast<InGameBuffDefs::Kind>(33);
    badAngle.damageAngle = std::nanf("");
    testsupport::LogCapture log({"is malformed"});
    const std::int64_t before = slime->GetHp();
    // The slime is not registered on the map: the map's lookup finds nothing; it is reached through
    // its own reflect.
    EXPECT_EQ(enemies->ReflectEnemyDamageInfos(
                  {badType, badKnockback, badDamage, badBuff, gapBuff, badAngle, good}, onMap, 2),
              0);
    // One warning per field and sender: the two bad buffs share one.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 5u);
    EXPECT_TRUE(log.Contains(
        engine::LogType::Warning,
        "Refused record 5 of \"RPCEnemyDamageInfo\" from actor 2: its damage angle is malformed"));
    enemies->ReflectEnemyDamageInfos({badAngle}, onMap, 2);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 5u) << "told once per field and sender";
    enemies->ReflectEnemyDamageInfos({badAngle}, onMap, 3);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 6u) << "another sender is told";
    EXPECT_EQ(MalformedField(good), nullptr);
    slime->ReflectRPCDamage(nullptr, good.damage, false, good.damageType, 0.0f, good.knockbackType,
                            good.inGameBuffId);
    EXPECT_EQ(before - slime->GetHp(), 3);
}

}  // namespace
