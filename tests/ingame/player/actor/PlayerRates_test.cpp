// The player's numbers on the sample party (Elsk of class 1, Gavro of class 3 whose burst row is
// patched to a recovery of 12000): the attack rate's parts adding, the knockback cap, the tap-item
// rates, experience and its gauge, kills, the skill-roulette property and the burst gauge.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "SelectorFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/support/BuffTargets.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/SkillTables.h"
#include "stats/SharedBuffSkillUtility.h"

namespace {

using Kind = SkillDefs::Kind;
using Knockback = EnemyObjectDefs::KnockbackType;
using Category = EnemyDefs::Category;
using PartyKind = PlayerPartyBuffParams::EffectKind;

// A minimal enemy for the kill and damage rate tests, which set its two fields directly. It starts
// as a common enemy with gauge colour index 0, so a test changes just what its case needs.
struct Enemy : IInGameBuffEnemy {
    Category category = Category::Common;
    int gauge = 0;
    Category GetEnemyCategory() const override { return category; }
    int GetGaugeColorIndex() const override { return gauge; }
};

// Builds a character level buff with just its first value filled. How value1 reads depends on the
// buff skill: for a percentage, 10000 is the whole, so 500 adds 0.05 and 1000 adds 0.1, while the
// knockback skill 1090 takes its 2 as a plain number of steps.
BuffInfo LevelBuff(int buffSkillId, int value1) {
    return BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), buffSkillId, value1, 0, 0, 0);
}

// 1090: equipment-skill knockback +{0} (a value); 1091: all tap items +{0}%; 1092: bombs +{0}%;
// 1093 to 1095: attack skills on middle bosses, on a coloured gauge and on map bosses +{0}%.
constexpr const char* kRatesPatch = R"(
UPDATE master_burst_attacks SET recovery_value = 12000 WHERE id = 3;
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (44, 'EquipmentSkillKnockbackUp', 'Knockback up', 1, 0, 1, 0),
    (41, 'AllTapItemDamageUp', 'Tap item damage up', 1, 0, 1, 0),
    (55, 'TapItemBombDamageUp', 'Bomb damage up', 1, 0, 1, 0),
    (24, 'SkillDamageUpForMiddleBoss', 'Damage up on middle bosses', 1, 0, 1, 0),
    (51, 'SkillDamageUpSpecifiedGaugeColor', 'Damage up on a coloured gauge', 1, 0, 1, 0),
    (75, 'SkillDamageUpForMapBoss', 'Damage up on map bosses', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1090, 1, 'g1', 0, 1, 3, 'Knockback +{0}', '', 44, 2, 2, 0, 0, 1, 2, 0),
    (1091, 1, 'g1', 0, 1, 3, 'Tap items +{0}%', '', 41, 1, 1, 0, 0, 1, 2, 0),
    (1092, 1, 'g1', 0, 1, 3, 'Bombs +{0}%', '', 55, 1, 1, 0, 0, 1, 2, 0),
    (1093, 1, 'g1', 0, 1, 3, 'Middle bosses +{0}%', '', 24, 1, 1, 0, 0, 1, 2, 0),
    (1094, 1, 'g1', 0, 1, 3, 'Coloured gauges +{0}%', '', 51, 1, 1, 0, 0, 1, 2, 0),
    (1095, 1, 'g1', 0, 1, 3, 'Map bosses +{0}%', '', 75, 1, 1, 0, 0, 1, 2, 0);
)";

// Runs the tests on player 1, with player 2 for the peer, shared roulette and second burst gauge
// checks. Each test gets a newly built fixture, so buffs set in one do not reach the next.
class Rates : public playertest::PlayerTest {
  protected:
    // The patch is loaded before the manager and the players are made, so they are built on the
    // patched rows. An ASSERT inside a helper leaves just that helper, so the fatal failure checks
    // are what stop the set-up before it uses a null player.
    void SetUp() override {
        PlayerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(LoadMaster(kRatesPatch));
        Manager();
        InstanceTwoInControl();
        if (HasFatalFailure()) return;
        player = players->GetPlayerById(1);
        Step();
    }

    // The player's out-game buffs set up again with `own` as its character buffs.
    void OwnBuffs(Player& p, const std::vector<BuffInfo>& own) {
        // The empty lists leave `own` as the one source of buffs given here. The last argument is
        // the manager's shared party object, so a party rate registered on it later counts for
        // this player without another Setup.
        p.buffParams->Setup(p.PlayerId, false, own, {}, {}, *p.CharacterMaster, {},
                            &players->PartyBuffParams());
    }

    // Looked up from the manager in SetUp and not owned by the fixture.
    Player* player = nullptr;
};

// Separates the rate, worked out on each call, from the attack power, which is stored and
// refreshed by the process. Code that changes a buff and reads the stored power in the same frame
// still gets the old number.
TEST_F(Rates, TheAttackRateAddsTheBuffAndPartyIncrementsAndTheProcessRefreshesThePower) {
    ASSERT_NE(player->buffParams, nullptr);
    ASSERT_NE(player->inGameBuffProcesser, nullptr);
    EXPECT_FLOAT_EQ(player->CalcSkillAttackRate(), 1.0f);
    EXPECT_FLOAT_EQ(player->CalculatedAttackPower, player->baseAttackPower);
    OwnBuffs(*player, {LevelBuff(1018, 500)});
    players->PartyBuffParams().RegisterEffectRate(2, PartyKind::AttackUp, 0.1f);
    // The tolerance is tight enough to tell the sum from a product: 1.05 x 1.1 would be 1.155, not
    // 1.15.
    EXPECT_NEAR(player->CalcSkillAttackRate(), 1.15f, 1e-6f) << "1 + 0.05 + 0.1, added not multiplied";
    EXPECT_FLOAT_EQ(player->CalculatedAttackPower, player->baseAttackPower) << "cached until the next step";
    Step();
    EXPECT_NEAR(player->CalculatedAttackPower, player->baseAttackPower * 1.15f, 1e-3f);
    // Both ways of getting the power agree again once the step has refreshed the stored one.
    EXPECT_NEAR(player->AttackPowerUncached(), player->CalculatedAttackPower, 1e-3f);
}

// Neutral is 1 for a rate that multiplies, but 0 for one that is added, such as the regenerate
// rate and the count-up value.
TEST_F(Rates, WithoutBuffsTheSkillRatesAreNeutral) {
    Step();
    EXPECT_FLOAT_EQ(player->CalcSkillCoolTimeRate(), 1.0f);
    EXPECT_FLOAT_EQ(player->CalcSkillMaxHPRate(), 1.0f);
    EXPECT_FLOAT_EQ(player->CalcSkillRegenerateRate(), 0.0f) << "no regenerate support owned";
    EXPECT_FLOAT_EQ(player->CalcSkillItemRangeRate(), 1.0f);
    // With the item range rate at 1, this is the plain pick-up radius before any buff.
    EXPECT_FLOAT_EQ(player->GetItemPickUpRadius(), 1.3f);
    EXPECT_FLOAT_EQ(player->BuffSkillAttackPowerRate(Kind::None, SkillDefs::Type::Attack), 1.0f);
    EXPECT_FLOAT_EQ(player->GetTapSkillEffectRate(SkillDefs::EffectKind::None), 1.0f);
    // An attacking tap skill takes its rate from the buff params, while the None effect just above
    // stays at 1 without them.
    EXPECT_FLOAT_EQ(player->GetTapSkillEffectRate(SkillDefs::EffectKind::Attack),
                    player->buffParams->CalculatedTapSkillDamageUpRate());
    EXPECT_FLOAT_EQ(player->CalculatedShieldDamageRateForTapItem,
                    player->buffParams->CalculatedShieldDamageRate());
    EXPECT_EQ(player->BuffSkillCountUpValue(SkillDefs::Type::Equipment, false), 0);
}

TEST_F(Rates, TheKnockbackBuffReachesOnlyEquipmentSkillsAndStopsAtThree) {
    OwnBuffs(*player, {LevelBuff(1090, 2)});
    // Compared as an int because the capped result is a step number: Medium is 2, the buff adds 2,
    // and the sum of 4 is held at 3.
    EXPECT_EQ(static_cast<int>(player->BuffKnockbackType(SkillDefs::Type::Equipment, Knockback::Medium)), 3)
        << "2 + 2 stops at 3";
    // The same buff is still set up here, so the unchanged Medium comes from the skill type and
    // not from a missing buff.
    EXPECT_EQ(player->BuffKnockbackType(SkillDefs::Type::Attack, Knockback::Medium), Knockback::Medium);
}

TEST_F(Rates, ATapItemGetsOnePlusTheAllItemRateAndItsKindsOwnRate) {
    // The two rates add to one: 1 + 0.1 + 0.2 = 1.3 for the bomb, where multiplying would give
    // 1.32.
    OwnBuffs(*player, {LevelBuff(1091, 1000), LevelBuff(1092, 2000)});
    EXPECT_NEAR(player->BuffTapItemAttackPowerRate(Kind::TapItemBomb), 1.3f, 1e-6f);
    // These kinds have no buff of their own here, so they get just the all-item part, 1 + 0.1.
    // Even None gets it.
    for (Kind kind : {Kind::TapItemTatsumaki, Kind::TapItemCrystalTurret, Kind::TapItemTorch, Kind::None})
        EXPECT_NEAR(player->BuffTapItemAttackPowerRate(kind), 1.1f, 1e-6f) << static_cast<int>(kind);
}

// The two additions come to 1000015, and the total is expected to stop at MaxExp instead.
TEST_F(Rates, ExperienceIsCappedAndAPeersPlayerIsUnchanged) {
    player->AddExp(999990);
    player->AddExp(25);
    EXPECT_EQ(player->GetExp(), Player::MaxExp);
    EXPECT_TRUE(player->GetStatuses().IsChanged);
    Player* peer = players->GetPlayerById(2);
    // A Photon actor id of 7 makes player 2 one that another device runs, so the 10 added next is
    // dropped and its experience stays 0.
    peer->PhotonActorId = 7;
    peer->AddExp(10);
    EXPECT_EQ(peer->GetExp(), 0) << "only the device that runs a player counts its experience";
}

TEST_F(Rates, TheExperienceGaugeReadsTheTeamsStepAndOneAtTheTeamsCap) {
    // Levels 1 to 3 need 0, 10 and 30.
    player->AddExp(20);
    // An experience of 20 passes the 10 for level 2 but not the 30 for level 3. The gauge is the
    // part of that step already covered: (20 - 10) / (30 - 10) = 0.5.
    EXPECT_EQ(players->CurrentTeamLevel(), 2);
    EXPECT_FLOAT_EQ(player->GetExpRate(), 0.5f);
    player->AddExp(Player::MaxExp);
    ASSERT_EQ(players->CurrentTeamLevel(), players->PlayerMaxLevel());
    EXPECT_FLOAT_EQ(player->GetExpRate(), 1.0f) << "no row above the team's cap: the gauge is full";
    // Just the player's own level changes here, and the gauge drops from 1 to 0. The check on the
    // player's own cap must therefore win over the one on the team's cap.
    player->statuses.Level = players->PlayerMaxLevel();
    EXPECT_FLOAT_EQ(player->GetExpRate(), 0.0f) << "at the player's own cap";
}

TEST_F(Rates, KillsCountByCategory) {
    Enemy common, elite;
    elite.category = Category::EliteZako;
    // The gauge colour has no say in the count: this kill is still expected under the elite
    // category.
    elite.gauge = 1;
    player->KilledEnemy(common);
    player->KilledEnemy(common);
    player->KilledEnemy(elite);
    EXPECT_EQ(player->GetEnemyKillCount(Category::Common), 2);
    EXPECT_EQ(player->GetEnemyKillCount(Category::EliteZako), 1);
    EXPECT_EQ(player->GetEnemyKillCount(Category::MapBoss), 0);
    // A category made from a raw number, with no kill counted under it, must read 0 like the map
    // boss above.
    EXPECT_EQ(player->GetEnemyKillCount(static_cast<Category>(9)), 0);
}

TEST_F(Rates, TheEnemyDamageRateReadsTheEnemysCategoryAndGaugeForAttackSkillsOnly) {
    // The three buffs are worth 0.1 (1093), 0.05 (1094) and 0.2 (1095), and those that apply to an
    // enemy are added to 1.
    OwnBuffs(*player, {LevelBuff(1093, 1000), LevelBuff(1094, 500), LevelBuff(1095, 2000)});
    const KorvoMasterData::MasterSkillEffect& attack =
        master->GetSkillMainEffect(static_cast<Kind>(player->WeaponMaster->in_game_skill_kind), 1);
    // The table below means something just for an effect of the Skill category, so a weapon row of
    // another category stops the test here.
    ASSERT_EQ(attack.Category(), KorvoMasterData::MasterSkillEffect::SkillCategory::Skill);
    // The middle boss rate also covers elites, and the map boss rate also covers slave bosses. The
    // gauge rate shows in the middle boss row with gauge 2, 1 + 0.1 + 0.05 = 1.15; the common
    // enemy and the map boss with gauge 1 get nothing from it.
    const struct {
        Category category;
        int gauge;
        float rate;
    } cases[] = {{Category::Common, 1, 1.0f},         {Category::EliteZako, 0, 1.1f},
                 {Category::MiddleBoss, 0, 1.1f},     {Category::MiddleBoss, 2, 1.15f},
                 {Category::MapBoss, 1, 1.2f},        {Category::SlaveBoss, 0, 1.2f},
                 {Category::HiddenAdminBoss, 0, 1.0f}};
    for (const auto& c : cases) {
        Enemy enemy;
        enemy.category = c.category;
        enemy.gauge = c.gauge;
        EXPECT_NEAR(player->DamageUpRateByEnemy(enemy, attack), c.rate, 1e-6f)
            << static_cast<int>(c.category) << " gauge " << c.gauge;
    }
    const KorvoMasterData::MasterSkillEffect& tapSkill =
        master->GetSkillMainEffect(player->TapSkillKind(), 1);
    ASSERT_EQ(tapSkill.Category(), KorvoMasterData::MasterSkillEffect::SkillCategory::TapSkill);
    // The same category gave an attack skill 1.2 in the table, and the buffs are still in place,
    // so the effect's own category is what brings the rate back to 1.
    Enemy boss;
    boss.category = Category::MapBoss;
    EXPECT_FLOAT_EQ(player->DamageUpRateByEnemy(boss, tapSkill), 1.0f) << "only attack skills";
}

TEST_F(Rates, TalonsAwakeningGivesTheThunderEvolutionToTheSkillData) {
    const auto assists = SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(
        std::vector<AssistCharacterInfo>{{2, 1, 1, 0}});
    // Checked before the Setup so that the change below can be put down to the assist list.
    EXPECT_FALSE(player->IsEffectiveAssistEvolution(Kind::AssistEvolvedThunder));
    // The character buffs are left empty this time, so the evolution and its rate can come from
    // the assist list alone.
    player->buffParams->Setup(player->PlayerId, false, {}, {}, {}, *player->CharacterMaster, assists,
                              &players->PartyBuffParams());
    EXPECT_TRUE(player->IsEffectiveAssistEvolution(Kind::AssistEvolvedThunder));
    EXPECT_TRUE(player->IsEffectiveBuffSkill(BuffSkillEffectMode::AssistEvolutionForThunder));
    EXPECT_NEAR(player->BuffSkillAttackPowerRate(Kind::AssistEvolvedThunder, SkillDefs::Type::Attack), 1.1f,
                1e-6f);
    // The 0.1 belongs to the evolved kind; plain Thunder keeps its neutral rate with the same
    // buffs set up.
    EXPECT_FLOAT_EQ(player->BuffSkillAttackPowerRate(Kind::Thunder, SkillDefs::Type::Attack), 1.0f);
}

// The property is a flat list of pairs, the uid first and then the second argument of the pick-up.
// Each pick-up publishes the whole list again, so a reader needs just the latest value.
TEST_F(Rates, PickedRoulettesArePublishedWholeAndAKnownUidIsIgnored) {
    const std::string key = KorvoPhotonCustomProperty::Player::PlayerIdKey::GetKey(
        1, KorvoPhotonCustomProperty::Player::PlayerIdKey::Kind::SkillRoulettes);
    // Reads the stock afresh on each call. A missing key or a value of another type throws, which
    // fails the test rather than comparing an empty list.
    const auto sr = [&] {
        return std::get<std::vector<std::int32_t>>(players->CustomPropertiesStock().at(key));
    };
    player->PickupSkillRouletteObject(7, 3);
    EXPECT_EQ(sr(), (std::vector<std::int32_t>{7, 3}));
    player->PickupSkillRouletteObject(9, 1);
    EXPECT_EQ(sr(), (std::vector<std::int32_t>{7, 3, 9, 1}));
    players->GetPlayerById(2)->PickupSkillRouletteObject(9, 1);
    EXPECT_TRUE(players->GetPlayerById(2)->SkillRouletteAcquisitionLists().Entries().empty())
        << "uid 9 is already known on this device";
    // Uids 7 and 9, once each: the repeated 9 was added neither to player 2's own list nor to the
    // shared one.
    EXPECT_EQ(players->SkillRoulettes().Entries().size(), 2u);
}

TEST_F(Rates, TheBurstGaugeFillsByTheRowsRecoveryEachSecond) {
    Player* gavro = players->GetPlayerById(2);
    ASSERT_NE(player->GetBurstChargeStocker(), nullptr);
    ASSERT_NE(gavro->GetBurstChargeStocker(), nullptr);
    // The gain is measured from here, so the test does not depend on how much energy a gauge holds
    // at the start.
    const float elskStart = player->GetBurstChargeStocker()->CurrentEnergy();
    const float gavroStart = gavro->GetBurstChargeStocker()->CurrentEnergy();
    // Sixty steps make one second. A recovery of 10000 is then worth 1.0 energy and 12000 is worth
    // 1.2.
    Steps(60);
    EXPECT_NEAR(player->GetBurstChargeStocker()->CurrentEnergy() - elskStart, 1.0f, 1e-3f) << "10000";
    EXPECT_NEAR(gavro->GetBurstChargeStocker()->CurrentEnergy() - gavroStart, 1.2f, 1e-3f) << "12000";
    EXPECT_FLOAT_EQ(player->GetBurstChargeStocker()->MaxEnergy(), 100.0f);
    EXPECT_FLOAT_EQ(gavro->burstEnergyAddRate, 1.2f / 10000.0f);
    const float before = gavro->GetBurstChargeStocker()->CurrentEnergy();
    // Damage dealt charges the gauge too: 10000 damage at 1.2 / 10000 for each point gives 1.2, as
    // much as one second of waiting.
    gavro->AddBurstEnergyByEnemyDamage(10000.0f);
    EXPECT_NEAR(gavro->GetBurstChargeStocker()->CurrentEnergy() - before, 1.2f, 1e-3f);
}

// In-game buffs 50 (attack power x1.1) and 51 (cool times and the burst charge at half time);
// Gavro's burst row recovers 12000.
constexpr const char* kInGameRates = R"(
UPDATE master_burst_attacks SET recovery_value = 12000 WHERE id = 3;
INSERT INTO master_in_game_buffs (id, enable, generation, name_label, duration_time, cooltime_second, percentage, buff_debuff, override_interval_time, enable_popup_on_override) VALUES
    (50, 1, 'g1', 'Attack Up 10%', 600000, 0, 10000, 1, 10000, 1),
    (51, 1, 'g1', 'Quick Charge', 600000, 0, 10000, 1, 10000, 1);
INSERT INTO master_in_game_buff_effect_sets (id, enable, generation, in_game_buff_id, buff_kind, effect_value, effect_value2, interval_time) VALUES
    (50, 1, 'g1', 50, 1, 11000, 0, 0),
    (51, 1, 'g1', 51, 3, 5000, 0, 0);
)";

// The rates that need the owned skills and the skill manager's rows.
class OwnedRates : public selectortest::SelectorTest {
  protected:
    // A buff reaches the cache only while the battle's enemy manager exists.
    void SetUp() override {
        SelectorTest::SetUp();
        if (HasFatalFailure()) return;
        enemyManager =
            engine::GameObject::Create("EnemyManager")->AddComponent<bufftest::StandInEnemyManager>();
    }
    // Needs Party to have run with the patch, since the buff and its effects are read from the
    // skill manager. Its ASSERTs return from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void AddInGameBuff(Player& p, int id) {
        ASSERT_NE(p.inGameBuffProcesser, nullptr);
        const auto& buff = skills->GetInGameBuff(static_cast<InGameBuffDefs::Kind>(id));
        // The kind is the row's id cast to the enum, so comparing the id back shows that the
        // wanted row was really found.
        ASSERT_EQ(buff.id, id);
        ASSERT_EQ(skills->GetInGameBuffEffectList(buff.id).size(), 1u);
        EXPECT_TRUE(p.inGameBuffProcesser->AddInGameBuff(nullptr, buff, false, nullptr, true, true, nullptr))
            << "buff " << id;
    }
    bufftest::StandInEnemyManager* enemyManager = nullptr;
};

TEST_F(OwnedRates, TheAttackRateAddsTheSupportSkillTheInGameBuffTheBuffAndTheParty) {
    Player* player = Party(kInGameRates);
    ASSERT_NE(player, nullptr);
    // Four level-ups take the support skill from not owned to level 4, worth 0.2 in all.
    for (int level = 1; level <= 4; ++level)
        player->playerSkills->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    EXPECT_NEAR(player->CalcSkillAttackRate(), 1.2f, 1e-6f) << "Attack Up at level 4";
    ASSERT_NO_FATAL_FAILURE(AddInGameBuff(*player, 50));
    // The new buff counts from the next process, so a step comes before the rate is read. Its
    // 11000 means x1.1 but enters the sum as 0.1: 1.2 + 0.1 = 1.3, not 1.32.
    Step();
    EXPECT_NEAR(player->CalcSkillAttackRate(), 1.3f, 1e-6f);
    player->buffParams->Setup(player->PlayerId, false, {LevelBuff(1018, 500)}, {}, {},
                              *player->CharacterMaster, {}, &players->PartyBuffParams());
    players->PartyBuffParams().RegisterEffectRate(2, PartyKind::AttackUp, 0.1f);
    // No step is needed for the out-game buffs and the party rate, as the call reads them
    // directly. The stored attack power below does need one.
    EXPECT_NEAR(player->CalcSkillAttackRate(), 1.45f, 1e-5f) << "1 + 0.2 + 0.1 + 0.05 + 0.1";
    Step();
    EXPECT_NEAR(player->CalculatedAttackPower, player->baseAttackPower * 1.45f, 1e-2f);
}

TEST_F(OwnedRates, AHalvedChargeTimeFillsTheBurstGaugeTwiceAsFast) {
    ASSERT_NE(Party(kInGameRates), nullptr);
    Player* gavro = players->GetPlayerById(2);
    // Gavro must be in the Control state before the measuring starts, so that all sixty steps
    // count towards the gauge.
    gavro->StartupAtNewMap(1);
    gavro->SetStateEvent(Player::StateEventId::Control);
    Step();
    ChargeStocker* burst = gavro->GetBurstChargeStocker();
    ASSERT_NE(burst, nullptr);
    float before = burst->CurrentEnergy();
    Steps(60);
    EXPECT_NEAR(burst->CurrentEnergy() - before, 1.2f, 1e-3f) << "12000 at ReduceCTRate 1";
    ASSERT_NO_FATAL_FAILURE(AddInGameBuff(*gavro, 51));
    // Lets the buff take hold before the new starting energy is read, so no step at the old speed
    // falls into the second measurement. The effect value 5000 is a time rate of 0.5, and 1.2 /
    // 0.5 = 2.4.
    Step();
    before = burst->CurrentEnergy();
    Steps(60);
    EXPECT_NEAR(burst->CurrentEnergy() - before, 2.4f, 1e-3f) << "12000 at ReduceCTRate 0.5";
}

TEST_F(OwnedRates, TheAreaClearEndsTheDebuffs) {
    Player* player = Party(kInGameRates);
    ASSERT_NE(player, nullptr);
    player->StartupAtNewMap(1);
    player->SetStateEvent(Player::StateEventId::Control);
    Step();
    ASSERT_NO_FATAL_FAILURE(AddInGameBuff(*player, 9));
    Step();
    // Proves that the stun was really on; without it, the check after the area clear could pass
    // with no debuff ever added.
    ASSERT_TRUE(player->inGameBuffProcesser->GetCalcParams().Stuned);
    player->SetStateEvent(Player::StateEventId::AreaClear);
    Step();
    EXPECT_FALSE(player->inGameBuffProcesser->GetCalcParams().Stuned) << "the debuff ends at the area clear";
    EXPECT_TRUE(player->GetMyCollider()->enabled()) << "alive";
}

// A player knocked down (HP 0) who still has a buff or the infinite revive left stands up idle at
// the area clear and keeps its colliders; only a player with no revive left loses them and stays
// down. Its alive posture stays off either way, so the revive itself raises it later.
TEST_F(OwnedRates, TheAreaClearStandsADownedPlayerWithAReviveLeftAndTakesOnlyTheTrulyDeadsColliders) {
    using Action = PlayerAnimationName::ActionType;
    // The first three values set up a case and `dead` is the expected answer: true just when there
    // is neither a buff revive nor the infinite one.
    struct Case {
        const char* name;
        int buffRevives;
        bool infiniteRevive;
        bool dead;
    };
    const Case cases[] = {{"a buff revive left", 1, false, false},
                          {"the infinite revive", 0, true, false},
                          {"no revive left", 0, false, true}};
    // One player goes through all the cases in turn, so each pass has to undo the fall of the one
    // before.
    Player* player = Party(kInGameRates);
    ASSERT_NE(player, nullptr);
    player->StartupAtNewMap(1);
    for (const Case& c : cases) {
        // Control and full HP come first because the player is raised by the Control process.
        // Without them, the second case would start from a player already down.
        player->SetStateEvent(Player::StateEventId::Control);
        player->SetHpWithRate(1.0f);
        Steps(2);  // into Control, then its process raises a fallen player
        ASSERT_TRUE(player->alivePostureState) << c.name;
        // Replaces whatever the last case left with the wanted number of default entries.
        player->buffReviveInfoList.assign(static_cast<std::size_t>(c.buffRevives), {});
        player->EnableInfinityRevive = c.infiniteRevive;
        // HP is set directly, so the fall comes from the process seeing 0 HP in the next step, not
        // from a hit.
        player->statuses.SetCurrentHp(0);
        Step();
        ASSERT_EQ(player->CurrentAnimationActionType(), Action::Down) << c.name;
        ASSERT_FALSE(player->GetMyCollider()->enabled()) << c.name << ": the fall took them";
        ASSERT_EQ(player->IsDead(), c.dead) << c.name;
        // Whatever the fall left, only the area clear decides them here.
        player->ActiveColliders(true);
        player->SetStateEvent(Player::StateEventId::AreaClear);
        Step();
        // The colliders were switched on again just before, so finding them off means the area
        // clear itself took them, which is expected just for the dead case.
        EXPECT_EQ(player->GetMyCollider()->enabled(), !c.dead) << c.name;
        EXPECT_EQ(player->CurrentAnimationActionType(), c.dead ? Action::Down : Action::Idle) << c.name;
        EXPECT_FALSE(player->alivePostureState) << c.name;
        // Standing up idle is not a revive: HP is still 0 and the alive posture is still off, even
        // for the players who stand.
        EXPECT_EQ(player->statuses.CurrentHp(), 0) << c.name << ": no revive during the area clear";
    }
}

}  // namespace
