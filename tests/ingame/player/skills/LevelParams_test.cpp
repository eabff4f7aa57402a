// Skill::LevelParams over the sample effect rows: the units, the buff rule of each category read
// twice around a change of the owner's rates, the sub-effects, the form flags and ToMaster.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/skills/Skill.h"
#include "ingame/player/skills/SkillKindExtensions.h"
#include "ingame/player/support/SkillFixture.h"
#include "masterdata/MasterDataManager.h"

using KorvoMasterData::MasterSkillEffect;
using skilltest::SkillMasterData;
using Kind = Skill::Kind;
using Type = Skill::Type;
using Category = MasterSkillEffect::SkillCategory;

namespace {

// Times are stored in ten-thousandths of a second and read in frames at 60 per second: 1234 is
// 0.1234 s, or 7.404 frames.
double Frames(int stored) {
    return stored / 10000.0 * 60.0;
}

}  // namespace

TEST_F(SkillMasterData, EveryEffectRowReadsItsColumnsInTheirUnitsWithANeutralOwner) {
    const auto* effects = manager->GetSkillEffects();
    ASSERT_NE(effects, nullptr);
    // The exact count keeps the loop below from passing on an empty or partly loaded table. The
    // terms add up to 527, with the first one, 178, being 76 + 70 + 32; a new group of rows needs
    // its own term and its name in the message.
    ASSERT_EQ(effects->size(), 178u + 9u + 1u + 3u + 5u + 21u + 18u + 9u + 20u + 14u + 33u + 8u + 31u + 7u +
                                   10u + 3u + 1u + 2u + 3u + 8u + 12u + 19u + 24u + 12u + 6u + 11u + 6u +
                                   14u + 12u + 7u + 12u + 8u)
        << "every sample effect row (76, the 70 of the common skills I, the 32 of the friendly fire, "
           "the buff floors' 9, the burning enemies' fire, the tap items' bomb explosion, turret "
           "bullet and torch flames, the tornado's five sub-effects, the volleys' 21, the balloons' 18, "
           "the eggs' 9, the fireworks' 20, the salamanders' 14, the chains' and placed objects' 33, the "
           "four tap skills' 8, the kettles' 31, the decoy's, time-stop bomb's, rain's, slash's and "
           "barrier's 7, the pineapple wand's 10, the petrify's 3, the horse's 1, the healing bomb's 2, "
           "the demon's 3, the flame scythe's 8, the penetrating arrow's 12, the magnetic devices' 19, "
           "the lock-on missiles' 24, the flashes' 12, the focus lasers' 6, the water sword's 11, the "
           "focus heals' 6, the wood battle axe's 14, the wood thunder rod's 12, the scratches' 7, the "
           "water crossbow's 12 and the water gods chakram's 8)";
    for (const MasterSkillEffect& row : *effects) {
        SCOPED_TRACE("effect " + std::to_string(row.id));
        // Built straight from the row and not through the manager, so what is read comes from the
        // row and the neutral owner alone.
        const Skill::LevelParams params(&owner, &row, row.SkillId(), row.level);
        EXPECT_NEAR(params.EffectiveRate(), row.effective_rate / 10000.0, 1e-5);
        EXPECT_NEAR(params.SpeedRate(), row.speed_rate / 10000.0, 1e-5);
        EXPECT_NEAR(params.ScaleRate(), row.scale_rate / 10000.0, 1e-5);
        EXPECT_NEAR(params.RangeRate(), row.range_rate / 10000.0, 1e-5);
        EXPECT_NEAR(params.ForwardPositionOffset(), row.forward_position_offset / 10000.0, 1e-5);
        // One column serves two reads, as a rate and as a plain integer: a stored 5000 would give
        // 0.5 here and 5000 on the next line.
        EXPECT_NEAR(params.SupportEffectRate(), row.support_effect / 10000.0, 1e-5);
        EXPECT_EQ(params.SupportEffectInt(), row.support_effect);
        // The frame values get a wider tolerance than the rates because they are much larger
        // numbers, and float rounding grows with them.
        EXPECT_NEAR(params.RepeatTime(), Frames(row.repeat_time), 1e-3);
        EXPECT_NEAR(params.LifeTime(), Frames(row.life_time), 1e-3);
        EXPECT_NEAR(params.CoolTime(), Frames(row.cool_time), 1e-3);
        EXPECT_NEAR(params.HitStopFrame(), Frames(row.hit_stop_second), 1e-3);
        // The repeat interval is cut to whole frames, not rounded. The added 1e-9 keeps a product
        // that lands a hair below a whole number in double from losing a full frame.
        EXPECT_EQ(params.RepeatHitFrame(), static_cast<int>(std::trunc(Frames(row.hit_repeat_sec) + 1e-9)));
        EXPECT_EQ(params.SkillNum(), row.skill_num);
        EXPECT_EQ(params.ShieldDamage(), row.shield_damage);
        EXPECT_EQ(params.PenetrationCount(), row.penetration_count);
        EXPECT_EQ(params.BurstGaugeValue(), row.burst_gauge_value);
        EXPECT_EQ(static_cast<int>(params.KnockbackType()), row.knockback_type);
        EXPECT_EQ(static_cast<int>(params.InGameBuffId()), row.in_game_buff_id);
        EXPECT_EQ(static_cast<int>(params.PlayerInGameBuffId()), row.player_in_game_buff_id);
        EXPECT_EQ(static_cast<int>(params.DamageType()), row.damage_type);
        EXPECT_EQ(static_cast<int>(params.ElementType()), row.element);
        EXPECT_EQ(params.EraseEnemyBulletSetting(), row.erase_enemy_bullet_setting);
        // An empty string column gives a null pointer and not an empty object, so callers have to
        // check before reading a parameter.
        EXPECT_EQ(params.VersatileParams() == nullptr, row.versatile_string_value.empty());
        EXPECT_EQ(params.SkillKind(), row.SkillId());
        EXPECT_EQ(params.Level(), row.level);
        EXPECT_EQ(params.SubEffectParams(), nullptr) << "only the manager attaches sub-effects";
    }
}

TEST_F(SkillMasterData, AHitRepeatOf1234IsSevenWholeFramesAndAHitStopOf1234Is7Point404) {
    const auto params = skills->GetSkillLevelParams(&owner, Kind::ThunderStorm, 1);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->Master().id, 2001);
    // The same stored number gives two results: the hit repeat drops the fraction of 7.404, while
    // the hit stop keeps it.
    EXPECT_EQ(params->RepeatHitFrame(), 7);
    EXPECT_FLOAT_EQ(params->HitStopFrame(), 7.404f);
}

// Which reads carry a buff, by category; every read is taken before and after the owner changes.
struct BuffCase {
    // The category is written out beside the id because the expectations are chosen by it; the
    // test first compares it with the row, so changed sample data fails there and not in a
    // confusing factor.
    int effectId;
    Category category;
};

TEST_F(SkillMasterData, EachCategoryTakesItsOwnBuffsAtTheNextRead) {
    const BuffCase cases[] = {
        {501, Category::Skill},
        {3001, Category::Skill},
        {3201, Category::Skill},
        {3301, Category::Skill},
        {17201, Category::Skill},
        {8401, Category::TapSkill},
        {8801, Category::TapSkill},
        {9101, Category::TapSkill},
        {9301, Category::TapItem},
        {9401, Category::TapItem},
        {9501, Category::TapItem},
        {9601, Category::TapItem},
        {9701, Category::TapItem},
        {15401, Category::TapItem},
        {9801, Category::BuffSkillObject},
        {14802, Category::BuffSkillObject},
        {10201, Category::BurstAttack},
        {17901, Category::SkillEffectableDropItem},
    };
    for (const BuffCase& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.effectId));
        // A fresh owner for each case keeps the first reads neutral; the rates set for the
        // previous row would otherwise already be in them.
        skilltest::TableOwner table;
        const MasterSkillEffect& row = skills->GetSkillEffectMaster(c.effectId);
        ASSERT_EQ(row.Category(), c.category);
        const auto params = skills->GetSkillLevelParams(&table, row.SkillId(), row.level);
        ASSERT_NE(params, nullptr);
        // These reads are taken before the owner changes, and the same `params` object is read
        // again afterwards. A value cached at construction or at the first read would fail the
        // second round.
        const float effective = params->EffectiveRate();
        const int shots = params->SkillNum();
        const float cool = params->CoolTime();
        const float life = params->LifeTime();
        const float repeat = params->RepeatTime();
        const float scale = params->ScaleRate();
        const int knockback = static_cast<int>(params->KnockbackType());

        // The rates of all categories are set in every case, whatever the row's category, so a
        // read that takes another category's buff shows up as a wrong factor.
        table.attackRateByType[row.SkillType()] = 1.5f;
        // Three different factors, so a lookup with the wrong effect kind, or a fallback to
        // `None`, gives a visibly different rate.
        table.tapSkillRateByEffect = {{SkillDefs::EffectKind::None, 4.0f},
                                      {SkillDefs::EffectKind::Attack, 2.0f},
                                      {SkillDefs::EffectKind::Heal, 3.0f}};
        table.tapItemRateByKind[row.SkillId()] = 2.5f;
        table.countUpByType[row.SkillType()] = 2;
        table.coolTimeRate = 0.5f;
        table.repeatRate = 0.8f;
        table.scaleFactor = 1.25f;
        table.knockbackBonus = 1;
        table.tapLifeTimeRate = 1.5f;
        table.tapLifeTimeSeconds = 2;

        // Stays 1 for buff skill objects, burst attacks and drop items: their effective rate must
        // ignore the rates set above.
        float effectFactor = 1.0f;
        if (c.category == Category::Skill) effectFactor = 1.5f;
        if (c.category == Category::TapSkill)
            effectFactor = table.tapSkillRateByEffect.at(static_cast<SkillDefs::EffectKind>(row.effect_kind));
        if (c.category == Category::TapItem) effectFactor = 2.5f;
        const bool skill = c.category == Category::Skill;
        const bool tapSkill = c.category == Category::TapSkill;
        EXPECT_FLOAT_EQ(params->EffectiveRate(), effective * effectFactor);
        // Being a skill is not enough for extra shots: the row's own flag has to be 1 as well, and
        // then the owner's 2 is added to the count.
        EXPECT_EQ(params->SkillNum(), shots + (skill && row.increase_skill_num_by_buff == 1 ? 2 : 0));
        EXPECT_FLOAT_EQ(params->CoolTime(), cool * (skill ? 0.5f : 1.0f));
        // The rate is applied first and the 2 seconds, 120 frames, are added unscaled. A life time
        // of 300 gives 300 x 1.5 + 120 = 570; adding first would give 630. Tap items keep their
        // life time unchanged.
        EXPECT_FLOAT_EQ(params->LifeTime(), tapSkill ? life * 1.5f + 120.0f : life);
        // Repeat time and scale have no category condition: the owner's factors apply to all the
        // rows listed above.
        EXPECT_FLOAT_EQ(params->RepeatTime(), repeat * 0.8f);
        EXPECT_FLOAT_EQ(params->ScaleRate(), scale * 1.25f);
        // The bonus moves the knockback type up by one step in its numeric order, so the enum's
        // numbering matters here. Rows without the flag keep their type.
        EXPECT_EQ(static_cast<int>(params->KnockbackType()),
                  knockback + (skill && row.can_receive_knockback_buff == 1 ? 1 : 0));
    }
}

TEST_F(SkillMasterData, TheCategoryCasesHoldRowsThatShowEachRule) {
    // The cases above would pass vacuously on rows whose buffed columns are 0 or flags unset.
    EXPECT_EQ(skills->GetSkillEffectMaster(3001).increase_skill_num_by_buff, 1);
    // One row with the knockback flag and one without make sure both sides of the flag condition
    // are tested.
    EXPECT_EQ(skills->GetSkillEffectMaster(3201).can_receive_knockback_buff, 1);
    EXPECT_EQ(skills->GetSkillEffectMaster(501).can_receive_knockback_buff, 0);
    // A cool time of 0 would still be 0 after halving, so the row needs a positive one; the same
    // goes for the life time below.
    EXPECT_GT(skills->GetSkillEffectMaster(501).cool_time, 0);
    EXPECT_GT(skills->GetSkillEffectMaster(8801).life_time, 0);
    // The two tap skill rows have different effect kinds, so more than one entry of the owner's
    // rate table is used.
    EXPECT_EQ(skills->GetSkillEffectMaster(8801).effect_kind, 2);
    EXPECT_EQ(skills->GetSkillEffectMaster(9101).effect_kind, 1);
}

TEST_F(SkillMasterData, TheBigRockCarriesItsShardsAsItsOneSubEffect) {
    const auto rock = skills->GetSkillLevelParams(&owner, Kind::EvolvedBigRock, 1);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->Master().id, 3101);
    ASSERT_NE(rock->SubEffectParams(), nullptr);
    ASSERT_EQ(rock->SubEffectParams()->size(), 1u);
    const Skill::LevelParams& shards = rock->SubEffectParams()->at(0);
    EXPECT_EQ(shards.Master().id, 3150);
    // The shards have their own effect row but keep the rock's kind and level, so code that tells
    // skills apart by kind sees both as the same skill.
    EXPECT_EQ(shards.SkillKind(), Kind::EvolvedBigRock);
    EXPECT_EQ(shards.Level(), 1);
    // The sub-effect refers to the same owner, which is how its reads follow that owner's rates as
    // well.
    EXPECT_EQ(shards.Player(), &owner);
    ASSERT_NE(shards.VersatileParams(), nullptr);
    EXPECT_FLOAT_EQ(shards.VersatileParams()->GetFloatRate(1), 12.0f);
    // The rock's own parameters are its row's, not its shards'.
    ASSERT_NE(rock->VersatileParams(), nullptr);
    EXPECT_EQ(rock->VersatileParams()->GetInt(5), 9);
    // With one sub-effect, 0 is the sole valid index. The -1 below must be refused too, which a
    // bare comparison after conversion to an unsigned size would also have to handle.
    EXPECT_TRUE(rock->CanUseSubEffectIndex(0));
    EXPECT_FALSE(rock->CanUseSubEffectIndex(1));
    EXPECT_FALSE(rock->CanUseSubEffectIndex(-1));

    const auto thunder = skills->GetSkillLevelParams(&owner, Kind::Thunder, 1);
    ASSERT_NE(thunder, nullptr);
    EXPECT_EQ(thunder->SubEffectParams(), nullptr);
    // Without sub-effects the list is null and not empty, so the index check has to cope with that
    // and refuse even 0.
    EXPECT_FALSE(thunder->CanUseSubEffectIndex(0));
}

TEST_F(SkillMasterData, FormFlagsComeFromTheSkillRowAndAreFalseWithoutOne) {
    struct FormCase {
        Kind kind;
        bool normal, assist, any;
    };
    // The kinds after `ExSpear` cover tap skills, tap items, buff objects, burst attacks and drop
    // items, where all flags have to read false and not fail.
    const FormCase cases[] = {
        {Kind::Thunder, false, false, false},
        {Kind::ThunderStorm, true, false, true},
        {Kind::AssistEvolvedThunder, false, true, true},
        {Kind::EvolvedBigRock, true, false, true},
        {Kind::ExEvolvedSpear, true, false, true},
        {Kind::ExSpear, false, false, false},
        {Kind::TapSkillShout, false, false, false},
        {Kind::TapSkillHealCircle, false, false, false},
        {Kind::TapSkillLaser, false, false, false},
        {Kind::TapItemBomb, false, false, false},
        {Kind::BuffSkillObjectSlowDownFloor, false, false, false},
        {Kind::TankBurstAttack, false, false, false},
        {Kind::DropItemPowerUpDrink, false, false, false},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        const auto params = skills->GetSkillLevelParams(&owner, c.kind, 1);
        // Parameters exist for each of these kinds, since they need an effect row and not a skill
        // row.
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->IsNormalEvolved(), c.normal);
        EXPECT_EQ(params->IsAssistEvolved(), c.assist);
        EXPECT_EQ(params->IsEvolvedAny(), c.any);
        // None of the cases is a resonance skill, so the combined flags below have to equal the
        // plain ones; a resonance flag set by mistake would show in both.
        EXPECT_FALSE(params->IsResonance());
        EXPECT_EQ(params->IsNormalEvolvedOrResonance(), c.normal);
        EXPECT_EQ(params->IsEvolvedAnyOrResonance(), c.any);
    }
}

TEST_F(SkillMasterData, TheBattleContractReadsTheSkillRowBehindTheEffectRowOrNone) {
    for (const Kind kind : {Kind::Thunder, Kind::ExSpear, Kind::TapSkillShout, Kind::TankBurstAttack}) {
        SCOPED_TRACE(NameOf(kind));
        const auto params = skills->GetSkillLevelParams(&owner, kind, 1);
        ASSERT_NE(params, nullptr);
        // Read through the interface, as code that knows just `ISkillLevelParams` would do, and
        // not through the concrete type.
        const ISkillLevelParams& contract = *params;
        const bool hasRow = kind == Kind::Thunder || kind == Kind::ExSpear;
        // This has to be an ASSERT: it ends the test when an expected row is absent, before the
        // pointer is dereferenced below.
        ASSERT_EQ(contract.SkillMaster() != nullptr, hasRow);
        if (hasRow) {
            EXPECT_EQ(contract.SkillMaster()->Kind(), kind);
        }
        EXPECT_FALSE(contract.IsResonance());
    }
}

TEST_F(SkillMasterData, LevelParamsRefuseAMissingOwnerOrRow) {
    // The missing owner is refused while the parameters are being made, so the error appears here
    // and not at a later read that asks the owner for a rate.
    EXPECT_THROW(skills->GetSkillLevelParams(nullptr, Kind::Thunder, 1), ArgumentNullException);
    EXPECT_THROW(Skill::LevelParams(&owner, nullptr, Kind::Thunder, 1), ArgumentNullException);
}

TEST_F(SkillMasterData, ToMasterFindsTheRowThroughAHolderOrTheInstanceAndNullWithoutOne) {
    const ManagerHolder holder;
    // The cast gives both elements the same type; a braced list of a bare `nullptr` and a pointer
    // would not compile in a range-for. The null entry takes the path through the manager's
    // instance.
    for (const ManagerHolder* through : {static_cast<const ManagerHolder*>(nullptr), &holder}) {
        const auto* thunder = SkillKindExtensions::ToMaster(Kind::Thunder, through);
        ASSERT_NE(thunder, nullptr);
        EXPECT_EQ(thunder->Kind(), Kind::Thunder);
        // `None` and a kind without a skill row both give null instead of throwing, so callers
        // have to check the result.
        EXPECT_EQ(SkillKindExtensions::ToMaster(Kind::None, through), nullptr);
        EXPECT_EQ(SkillKindExtensions::ToMaster(Kind::TapSkillHealingFollowBarrier, through), nullptr);
    }
}
