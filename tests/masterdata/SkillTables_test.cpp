/*
 * Checks how skill and skill effect rows classify themselves, link to related rows and convert
 * stored integers to working values. The tests build lists of rows, index them by kind or id, and
 * call Initialize, which stores pointers to other rows. The indexes and links are addresses of
 * list elements, so a list has to be complete before it is indexed and must stay in place while
 * they are used. The last test runs the same steps on the sample database, skills first and
 * effects second, and then checks that the tables fit together.
 */
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include "core/errors/StandardErrors.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/SkillTables.h"

using namespace KorvoMasterData;

namespace {

// evolve is the skill this row turns into, needed is the skill that must be held for it, and
// assist is the skill it turns into through an assist. 0 in any of the three means there is no
// such link.
MasterSkill SkillRow(int id, int type, int evolve = 0, int needed = 0, int assist = 0) {
    MasterSkill row;
    row.id = id;
    row.type = type;
    row.evolove_skill_id = evolve;
    row.evolution = needed;
    row.assist_evolove_skill_id = assist;
    return row;
}

// The index points at the rows in the list, not at copies. emplace keeps the first row of a
// repeated kind, and the repeat is reported as a test failure.
MasterDictionary<SkillDefs::Kind, MasterSkill> ByKind(const MasterList<MasterSkill>& rows) {
    MasterDictionary<SkillDefs::Kind, MasterSkill> index;
    for (const MasterSkill& row : rows)
        EXPECT_TRUE(index.emplace(row.Kind(), &row).second) << row.id;
    return index;
}

// The defaults describe a main effect at level 1 without sub-effects; sub-effect ids are written
// as one text separated by colons, as in "3150:3151".
MasterSkillEffect EffectRow(int id, int skillId, int level = 1, std::string subEffectIds = "",
                            int isSub = 0) {
    MasterSkillEffect row;
    row.id = id;
    row.skill_id = skillId;
    row.level = level;
    row.sub_effect_ids = std::move(subEffectIds);
    row.is_sub_effect = isSub;
    return row;
}

// The tables whose kinds decide an effect's category.
struct OtherTables {
    MasterList<MasterSkill> skills;
    MasterList<MasterTapSkill> tapSkills;
    MasterList<MasterTapItem> tapItems;
    MasterList<MasterBuffSkillObject> buffObjects;
    MasterList<MasterBurstAttack> bursts;
    MasterList<MasterDropItemLottery> drops;
    // Holds pointers into drops, so Group() has to run again whenever drops is changed.
    MasterGroups<int, MasterDropItemLottery> dropsByLottery;

    void Group() {
        // Clearing first lets Group() be called again without keeping pointers from an earlier
        // fill.
        dropsByLottery.clear();
        for (const MasterDropItemLottery& row : drops)
            dropsByLottery[row.lottery_id].push_back(&row);
    }
    void Initialize(MasterSkillEffect& effect, const MasterDictionary<int, MasterSkillEffect>& byId) const {
        effect.Initialize(byId, skills, tapSkills, tapItems, buffObjects, bursts, dropsByLottery);
    }
};

template <class Row>
Row WithId(int id) {
    Row row;
    row.id = id;
    return row;
}

}  // namespace

TEST(MasterSkill, TypeTestsFollowTheSkillType) {
    // Columns: evolved normal, assist, any, growth attack, support, equipment, sub, equipment buff,
    // resonance cartridge, main or sub.
    struct Case {
        int type;
        bool normal, assist, any, growth, support, equipment, sub, equipmentBuff, resonance, mainOrSub;
    };
    // In each row, any is normal or assist, and mainOrSub is equipment or sub. Type 4, for
    // example, is an evolved normal skill carried as equipment, so normal, any, growth, equipment
    // and mainOrSub are all true. Types 0 and 9 satisfy no test at all.
    for (const Case& c : {
             Case{0, false, false, false, false, false, false, false, false, false, false},
             Case{1, false, false, false, true, false, false, true, false, false, true},
             Case{2, false, false, false, false, true, false, false, false, false, false},
             Case{3, false, false, false, true, false, true, false, false, false, true},
             Case{4, true, false, true, true, false, true, false, false, false, true},
             Case{5, true, false, true, true, false, false, true, false, false, true},
             Case{6, false, false, false, false, false, false, false, true, false, false},
             Case{7, false, false, false, false, false, false, false, false, true, false},
             Case{8, false, true, true, true, false, false, true, false, false, true},
             Case{9, false, false, false, false, false, false, false, false, false, false},
         }) {
        const MasterSkill row = SkillRow(5, c.type);
        const auto type = static_cast<SkillDefs::Type>(c.type);
        EXPECT_EQ(row.IsNormalEvolved(), c.normal) << c.type;
        EXPECT_EQ(row.IsAssistEvolved(), c.assist) << c.type;
        EXPECT_EQ(row.IsEvolvedAny(), c.any) << c.type;
        EXPECT_EQ(row.IsGrowthAttacking(), c.growth) << c.type;
        EXPECT_EQ(row.IsSupporting(), c.support) << c.type;
        EXPECT_EQ(row.IsEquipment(), c.equipment) << c.type;
        EXPECT_EQ(row.IsSub(), c.sub) << c.type;
        EXPECT_EQ(row.IsEquipmentBuff(), c.equipmentBuff) << c.type;
        EXPECT_EQ(row.IsResonanceCartridge(), c.resonance) << c.type;
        EXPECT_EQ(row.IsMainOrSub(), c.mainOrSub) << c.type;
        // The static forms take a bare type instead of a row and must give the same answers as the
        // members above.
        EXPECT_EQ(MasterSkill::IsNormalEvolivedSKill(type), c.normal) << c.type;
        EXPECT_EQ(MasterSkill::IsAssistEvolivedSKill(type), c.assist) << c.type;
        EXPECT_EQ(MasterSkill::IsGrowthAttackSkill(type), c.growth) << c.type;
        EXPECT_EQ(MasterSkill::IsSupportSkill(type), c.support) << c.type;
        EXPECT_EQ(MasterSkill::IsEquipmentSkill(type), c.equipment) << c.type;
        EXPECT_EQ(MasterSkill::IsSubSkill(type), c.sub) << c.type;
        EXPECT_EQ(MasterSkill::IsEquipmentBuffSkill(type), c.equipmentBuff) << c.type;
        EXPECT_EQ(MasterSkill::IsResonanceWeaponCartridge(type), c.resonance) << c.type;
    }
}

TEST(MasterSkill, InitializeLinksTheEvolutionRows) {
    // Rock evolves into Big Rock with Attack Up held; Thunder evolves through an assist.
    MasterList<MasterSkill> rows = {SkillRow(30, 1, 31, 8), SkillRow(31, 5), SkillRow(8, 2),
                                    SkillRow(5, 1, 0, 0, 172), SkillRow(172, 8)};
    const auto index = ByKind(rows);
    for (MasterSkill& row : rows)
        row.Initialize(index);

    // The links are compared by address, so they must lead to the elements of rows themselves and
    // not to equal copies.
    EXPECT_EQ(rows[0].EvolvedSkillMaster(), &rows[1]);
    EXPECT_EQ(rows[0].NeededEvolutionSkillMaster(), &rows[2]);
    EXPECT_EQ(rows[0].AssistEvolvedSkillMaster(), nullptr);
    EXPECT_TRUE(rows[0].HasEvolvedSkill());
    EXPECT_TRUE(rows[0].HasNeededEvolvedSkill());
    EXPECT_FALSE(rows[0].HasAssistEvolvedSkill());
    // The kinds are the linked ids read as SkillDefs::Kind, so 31 is EvolvedBigRock, 8 is
    // SupportSkillAttackPowerUp and, below, 172 is AssistEvolvedThunder.
    EXPECT_EQ(rows[0].EvolvedSkillKind(), SkillDefs::Kind::EvolvedBigRock);
    EXPECT_EQ(rows[0].NeededEvolutionSkillKind(), SkillDefs::Kind::SupportSkillAttackPowerUp);
    EXPECT_EQ(rows[3].AssistEvolvedSkillMaster(), &rows[4]);
    EXPECT_EQ(rows[3].AssistEvolvedSkillKind(), SkillDefs::Kind::AssistEvolvedThunder);
    EXPECT_EQ(rows[3].EvolvedSkillMaster(), nullptr);

    // RootMaster is the link in the other direction: 31 leads back to 30 and 172 back to 5. Row 8
    // is named by row 30 as well, but only as a requirement, so it has no root.
    EXPECT_EQ(rows[1].RootMaster(), &rows[0]);
    EXPECT_EQ(rows[4].RootMaster(), &rows[3]);
    for (int i : {0, 2, 3})
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].RootMaster(), nullptr) << rows[i].id;
}

TEST(MasterSkill, RootIsTheFirstRowInTableOrderThatEvolvesIntoIt) {
    // A (normal) and C (assist) both evolve into B; whichever comes first in the table is B's root.
    for (bool normalFirst : {true, false}) {
        MasterList<MasterSkill> rows;
        rows.push_back(SkillRow(5, 8));  // B
        if (normalFirst) {
            rows.push_back(SkillRow(30, 1, 5));
            rows.push_back(SkillRow(36, 1, 0, 0, 5));
        } else {
            rows.push_back(SkillRow(36, 1, 0, 0, 5));
            rows.push_back(SkillRow(30, 1, 5));
        }
        const auto index = ByKind(rows);
        for (MasterSkill& row : rows)
            row.Initialize(index);
        // B has two rows leading to it and keeps one. Position decides: with the assist row first,
        // 36 wins over 30, so neither the normal link nor the lower id takes precedence.
        EXPECT_EQ(rows[0].RootMaster(), &rows[1]) << normalFirst;
        EXPECT_EQ(rows[0].RootMaster()->id, normalFirst ? 30 : 36);
        EXPECT_EQ(rows[1].RootMaster(), nullptr);
        EXPECT_EQ(rows[2].RootMaster(), nullptr);
    }
}

TEST(MasterSkill, AnEvolutionColumnThatNamesNoSkillFailsTheInitialize) {
    // Each broken row names a missing skill in a different column: 31 as the evolution, 8 as the
    // requirement, 172 as the assist evolution. An id other than 0 must exist in the index.
    for (MasterSkill broken : {SkillRow(30, 1, 31), SkillRow(30, 1, 0, 8), SkillRow(30, 1, 0, 0, 172)}) {
        MasterList<MasterSkill> rows = {broken, SkillRow(5, 1)};
        const auto index = ByKind(rows);
        EXPECT_THROW(rows[0].Initialize(index), KeyNotFoundException);
        // The failure belongs to the row with the bad column; a row without links still
        // initialises against the same index.
        EXPECT_NO_THROW(rows[1].Initialize(index));
    }
}

TEST(MasterSkillEffect, CategoryFollowsTheFirstTableThatHoldsTheKind) {
    OtherTables tables;
    // Ids are repeated across the tables so that the order of the lookups shows. 84 is a skill, a
    // tap skill and a burst; 50 is a tap skill and a tap item; 94 is a skill, a tap item and a
    // buff object. The expected categories put tap skills before tap items and bursts, and tap
    // items before buff objects.
    tables.skills = {SkillRow(5, 1), SkillRow(84, 3), SkillRow(94, 2)};
    tables.tapSkills = {WithId<MasterTapSkill>(84), WithId<MasterTapSkill>(50)};
    tables.tapItems = {WithId<MasterTapItem>(94), WithId<MasterTapItem>(50)};
    tables.buffObjects = {WithId<MasterBuffSkillObject>(98), WithId<MasterBuffSkillObject>(94)};
    MasterBurstAttack burst;
    burst.id = 1;  // the class, not the kind
    burst.skill_id = 102;
    MasterBurstAttack sharing = burst;
    sharing.skill_id = 84;
    tables.bursts = {burst, sharing};
    MasterDropItemLottery drink;
    drink.lottery_id = 3;
    drink.kind = 3;
    drink.item_id = 179;
    MasterDropItemLottery tapItemDrop = drink;  // kind 2: a tap item, not a drop-item effect
    tapItemDrop.kind = 2;
    tapItemDrop.item_id = 97;
    // Both drops belong to lottery 3 and the tap item comes first, so item 179 is found only if
    // the search goes past the first row of the group.
    tables.drops = {tapItemDrop, drink};
    tables.Group();

    using Category = MasterSkillEffect::SkillCategory;
    struct Case {
        int skillId;
        Category category;
        SkillDefs::Type type;
        bool hasSkillMaster;
    };
    // A skill master and a real type are expected only when the category is Skill and the row
    // exists. 84 and 94 have skill rows but belong to another category, so they get None and no
    // master. 77 is in no table and falls back to Skill, also with None and no master, without an
    // exception.
    for (Case c : {
             Case{84, Category::TapSkill, SkillDefs::Type::None,
                  false},  // also a burst skill and a skill row
             Case{50, Category::TapSkill, SkillDefs::Type::None, false},  // also a tap item
             Case{94, Category::TapItem, SkillDefs::Type::None, false},  // also a buff object and a skill row
             Case{98, Category::BuffSkillObject, SkillDefs::Type::None, false},
             Case{102, Category::BurstAttack, SkillDefs::Type::None, false},
             Case{1, Category::Skill, SkillDefs::Type::None, false},  // a burst's id is its class
             Case{179, Category::SkillEffectableDropItem, SkillDefs::Type::None, false},
             Case{97, Category::Skill, SkillDefs::Type::None, false},
             Case{5, Category::Skill, SkillDefs::Type::Attack, true},
             Case{77, Category::Skill, SkillDefs::Type::None, false},  // names no skill: nothing fails
         }) {
        MasterList<MasterSkillEffect> effects = {EffectRow(1, c.skillId)};
        tables.Initialize(effects[0], masterdatatest::IndexById(effects));
        EXPECT_EQ(effects[0].Category(), c.category) << c.skillId;
        EXPECT_EQ(effects[0].SkillType(), c.type) << c.skillId;
        EXPECT_EQ(effects[0].SkillMaster() != nullptr, c.hasSkillMaster) << c.skillId;
        EXPECT_EQ(effects[0].IsTapSkill(), c.category == Category::TapSkill) << c.skillId;
        EXPECT_EQ(effects[0].IsTapItem(), c.category == Category::TapItem) << c.skillId;
        if (c.hasSkillMaster) {
            // Skill 5 is the only case that gets here, and its row is the first one in
            // tables.skills, hence the fixed index.
            EXPECT_EQ(effects[0].SkillMaster(), &tables.skills[0]);
        }
    }
}

TEST(MasterSkillEffect, SubEffectsAreLookedUpInOrder) {
    OtherTables tables;
    MasterList<MasterSkillEffect> effects = {EffectRow(3101, 31, 1, "3150:3151"),
                                             EffectRow(3151, 31, 1, "", 1), EffectRow(3150, 31, 1, "", 1)};
    const auto index = masterdatatest::IndexById(effects);
    for (MasterSkillEffect& effect : effects)
        tables.Initialize(effect, index);

    // The order comes from the text "3150:3151", not from the list, where 3151 stands before 3150.
    const std::vector<std::pair<int, const MasterSkillEffect*>> expected = {{3150, &effects[2]},
                                                                            {3151, &effects[1]}};
    EXPECT_EQ(effects[0].SubMastersById(), expected);
    EXPECT_EQ(effects[0].FindSubMaster(3151), &effects[1]);
    // 3101 is the effect's own id. It is in the index but not among the sub-effects, so the search
    // must return null.
    EXPECT_EQ(effects[0].FindSubMaster(3101), nullptr);
    EXPECT_TRUE(effects[1].SubMastersById().empty());
}

TEST(MasterSkillEffect, ASubEffectThatNamesNoEffectOrIsNamedTwiceFailsTheInitialize) {
    OtherTables tables;
    struct Case {
        const char* ids;
        bool duplicate;
    };
    // A part that is empty or not a number is not skipped; it ends in KeyNotFoundException just
    // like the unknown id 99. Naming 3150 twice finds the effect both times, but the second entry
    // repeats a key, which is reported as ArgumentException instead.
    for (Case c :
         {Case{"99", false}, Case{"3150:abc", false}, Case{"3150:", false}, Case{"3150:3150", true}}) {
        MasterList<MasterSkillEffect> effects = {EffectRow(3101, 31, 1, c.ids),
                                                 EffectRow(3150, 31, 1, "", 1)};
        const auto index = masterdatatest::IndexById(effects);
        if (c.duplicate)
            EXPECT_THROW(tables.Initialize(effects[0], index), ArgumentException) << c.ids;
        else
            EXPECT_THROW(tables.Initialize(effects[0], index), KeyNotFoundException) << c.ids;
    }
}

TEST(MasterSkillEffect, ConvertsSecondsToFramesAndRates) {
    struct Case {
        int hitRepeatSec;
        int repeatHitFrame;
    };
    // 10000 stands for one second and a second has 60 frames, so 2500 is 0.25 s or 15 frames. The
    // result is cut, not rounded: 2499 gives 14.994 and becomes 14, and 1 becomes 0.
    for (Case c : {Case{2500, 15}, Case{2499, 14}, Case{0, 0}, Case{10000, 60}, Case{1, 0}}) {
        MasterSkillEffect row;
        row.hit_repeat_sec = c.hitRepeatSec;
        EXPECT_EQ(row.RepeatHitFrame(), c.repeatHitFrame) << c.hitRepeatSec;
    }
    MasterSkillEffect row;
    row.cool_time = 30000;
    row.repeat_time = 5000;
    row.life_time = 20000;
    row.effective_rate = 15000;
    row.speed_rate = 8000;
    row.range_rate = 12000;
    row.scale_rate = 20000;
    row.wall_hit_size_rate = 5000;
    row.forward_position_offset = -2500;
    row.hit_stop_second = 800;
    row.support_effect = 500;
    // Times and rates share the scale of 10000 to 1. CoolTime, RepeatTime and LifeTime are in
    // frames, while the Sec forms stay in seconds: 30000 is 3 s and therefore 180 frames.
    EXPECT_FLOAT_EQ(row.CoolTime(), 180.0f);
    EXPECT_FLOAT_EQ(row.CoolTimeSec(), 3.0f);
    EXPECT_FLOAT_EQ(row.RepeatTime(), 30.0f);
    EXPECT_FLOAT_EQ(row.RepeatTimeSec(), 0.5f);
    EXPECT_FLOAT_EQ(row.LifeTime(), 120.0f);
    EXPECT_FLOAT_EQ(row.EffectiveRate(), 1.5f);
    EXPECT_FLOAT_EQ(row.SpeedRate(), 0.8f);
    EXPECT_FLOAT_EQ(row.RangeRate(), 1.2f);
    EXPECT_FLOAT_EQ(row.ScaleRate(), 2.0f);
    EXPECT_FLOAT_EQ(row.WallHitSizeRate(), 0.5f);
    // The sign survives the division, so -2500 becomes -0.25.
    EXPECT_FLOAT_EQ(row.ForwardPositionOffset(), -0.25f);
    // Despite the missing Sec in its name this value is in seconds, not frames: 800 / 10000 is
    // 0.08.
    EXPECT_FLOAT_EQ(row.HitStopSecond(), 0.08f);
    EXPECT_FLOAT_EQ(row.SupportEffectRate(), 0.05f);
}

TEST(MasterSkillEffect, KindsFlagsAndBuffIdsReadTheirColumns) {
    MasterSkillEffect row = EffectRow(1, 5);
    row.damage_type = 9;
    row.element = 3;
    row.effect_kind = 2;
    row.range_category = 3;
    row.damage_angle_type = 2;
    row.knockback_target = 4;
    row.knockback_type = 3;
    // 65536 is 2 to the power of 16, so keeping the low 16 bits of this value leaves just the 9.
    row.in_game_buff_id = 65536 + 9;
    row.player_in_game_buff_id = 37;
    row.can_self_hit = 1;
    // Set to 2 because the flag must then read false: a value other than 0 is not enough to turn
    // it on, unlike the 1 used for the two flags around it.
    row.increase_skill_num_by_buff = 2;
    row.can_receive_knockback_buff = 1;
    EXPECT_EQ(row.SkillId(), SkillDefs::Kind::Thunder);
    EXPECT_EQ(row.DamageType(), DamageDefs::Enemy::BlowUpByRock);
    EXPECT_EQ(row.ElementType(), ElementDefs::Type::Wood);
    EXPECT_EQ(row.EffectKind(), SkillDefs::EffectKind::Heal);
    EXPECT_EQ(row.RangeType(), SkillDefs::RangeType::Long);
    EXPECT_EQ(row.DamageAngleType(), AttackSkillObjectDefs::DamageAngleType::CalcFromPlayer);
    EXPECT_EQ(row.KnockbackTarget(), EnemyDefs::Category::EliteZako);
    EXPECT_EQ(row.KnockbackType(), EnemyObjectDefs::KnockbackType::Large);
    EXPECT_EQ(row.InGameBuffId(), 9);  // cut to 16 bits
    EXPECT_EQ(row.PlayerInGameBuffId(), 37);
    EXPECT_TRUE(row.CanSelfHit());
    EXPECT_FALSE(row.IncreaseSkillNumByBuff());
    EXPECT_TRUE(row.CanReceiveKnockbackBuff());
}

TEST(MasterSkillEffect, VersatileParamsExistOnlyForAText) {
    OtherTables tables;
    MasterList<MasterSkillEffect> effects = {EffectRow(1, 5), EffectRow(2, 5, 2)};
    effects[1].versatile_string_value = "6:120000";
    const auto index = masterdatatest::IndexById(effects);
    for (MasterSkillEffect& effect : effects)
        tables.Initialize(effect, index);
    EXPECT_FALSE(effects[0].VersatileParams().has_value());
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(effects[1].VersatileParams().has_value());
    // Parts are counted from 0, so index 1 is 120000, and the rate scale of 10000 turns it into
    // 12.
    EXPECT_FLOAT_EQ(effects[1].VersatileParams()->GetFloatRate(1), 12.0f);
}

// The sample skills and effects initialise in load order; every skill has one main effect for
// each level up to its maximum, and every effect of the other kinds has its category.
TEST(SampleSkills, HaveAMainEffectForEveryLevelAndInitialize) {
    // ReadSampleTable leaves out disabled rows by default, so an enabled skill or effect that
    // names a disabled one makes Initialize throw below. The lists of skills and effects are not
    // const because Initialize writes to their rows.
    MasterList<MasterSkill> skills = masterdatatest::ReadSampleTable<MasterSkill>("master_skills");
    MasterList<MasterSkillEffect> effects =
        masterdatatest::ReadSampleTable<MasterSkillEffect>("master_skill_effects");
    const auto tapSkills = masterdatatest::ReadSampleTable<MasterTapSkill>("master_tap_skills");
    const auto tapItems = masterdatatest::ReadSampleTable<MasterTapItem>("master_tap_items");
    const auto buffObjects =
        masterdatatest::ReadSampleTable<MasterBuffSkillObject>("master_buff_skill_objects");
    const auto bursts = masterdatatest::ReadSampleTable<MasterBurstAttack>("master_burst_attacks");
    const auto drops = masterdatatest::ReadSampleTable<MasterDropItemLottery>("master_drop_item_lotteries");
    // Empty tables would let the loops below pass without checking a single row.
    ASSERT_FALSE(skills.empty());
    ASSERT_FALSE(effects.empty());

    const auto skillsByKind = ByKind(skills);
    for (MasterSkill& skill : skills)
        ASSERT_NO_THROW(skill.Initialize(skillsByKind)) << skill.id;

    MasterGroups<int, MasterDropItemLottery> dropsByLottery;
    for (const MasterDropItemLottery& drop : drops)
        dropsByLottery[drop.lottery_id].push_back(&drop);
    const auto effectsById = masterdatatest::IndexById(effects);
    // Keyed by skill id and level. The pointers lead into effects, which must not grow or be
    // reassigned after this.
    std::map<std::pair<int, int>, const MasterSkillEffect*> mainEffects;
    for (MasterSkillEffect& effect : effects) {
        ASSERT_NO_THROW(
            effect.Initialize(effectsById, skills, tapSkills, tapItems, buffObjects, bursts, dropsByLottery))
            << effect.id;
        // A sub-effect may carry the same skill and level as its main effect, so it is left out;
        // two main effects for one pair fail the emplace.
        if (effect.is_sub_effect == 0) {
            EXPECT_TRUE(mainEffects.emplace(std::make_pair(effect.skill_id, effect.level), &effect).second)
                << "skill " << effect.skill_id << " level " << effect.level;
        }
    }
    for (const MasterSkill& skill : skills) {
        // The levels must run from 1 to max_level without a gap and stop there. With a max_level
        // of 5, levels 1 to 5 must exist and level 6 must not.
        for (int level = 1; level <= skill.max_level; ++level)
            EXPECT_TRUE(mainEffects.count({skill.id, level})) << "skill " << skill.id << " level " << level;
        EXPECT_FALSE(mainEffects.count({skill.id, skill.max_level + 1})) << "skill " << skill.id;
        // An evolved skill without a root would be one that no enabled skill evolves into.
        if (skill.IsEvolvedAny()) {
            EXPECT_NE(skill.RootMaster(), nullptr) << skill.id;
        }
    }
    using Category = MasterSkillEffect::SkillCategory;
    // at() throws when a skill has no main effect at level 1, which ends the test, so a row in one
    // of these tables without an effect does not go unnoticed.
    auto categoryOf = [&](int skillId) { return mainEffects.at({skillId, 1})->Category(); };
    for (const MasterTapSkill& row : tapSkills)
        EXPECT_EQ(categoryOf(row.id), Category::TapSkill) << row.id;
    for (const MasterTapItem& row : tapItems)
        EXPECT_EQ(categoryOf(row.id), Category::TapItem) << row.id;
    for (const MasterBuffSkillObject& row : buffObjects)
        EXPECT_EQ(categoryOf(row.id), Category::BuffSkillObject) << row.id;
    for (const MasterBurstAttack& row : bursts) {
        // Bursts are looked up by skill_id because their id is the class. The direct and indirect
        // levels below both select effects of that same skill, so each must exist as a main
        // effect.
        EXPECT_EQ(categoryOf(row.skill_id), Category::BurstAttack) << row.skill_id;
        EXPECT_TRUE(mainEffects.count({row.skill_id, row.direct_skill_effect_level})) << row.skill_id;
        EXPECT_TRUE(mainEffects.count({row.skill_id, row.indirect_skill_effect_level})) << row.skill_id;
    }
    EXPECT_EQ(categoryOf(179), Category::SkillEffectableDropItem);
}
