/*
 * Checks how rows for enemy attacks, damage types, blow-up params and knockbacks turn stored
 * integers and texts into rates, frames, enum values and links to other rows. A test fills the
 * public columns of a row, calls Initialize where a getter depends on a parsed result, then
 * compares the getters. Attack rows also need an index by id: Initialize uses it to resolve the
 * colon-separated sub attack ids into pointers to rows of the same table. The table therefore has
 * to be complete before it is indexed and must stay in place while those pointers are used. The
 * closing test takes the same path over the sample tables and checks that the rows they refer to
 * exist.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SampleTableReader.h"

#include "core/errors/StandardErrors.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

using namespace KorvoMasterData;

namespace {

// The default empty text gives an attack without sub attacks; otherwise the ids are joined by
// colons, as in "12:15".
MasterEnemyAttack Attack(int id, std::string subAttackIds = "") {
    MasterEnemyAttack row;
    row.id = id;
    row.sub_attack_ids = std::move(subAttackIds);
    return row;
}

}  // namespace

// Rates and seconds are stored times 10000, and a frame getter multiplies the seconds by 60:
// sign_sec 15000 is 1.5 s and so 90 frames. These getters work straight from the columns, so the
// row needs no Initialize. The second versatile value can be read both ways, raw as 300000 or as
// the rate 30.
TEST(MasterEnemyAttack, ConvertsSecondsToFramesAndRates) {
    MasterEnemyAttack row;
    row.sign_sec = 15000;
    row.life_time = 20000;
    row.attack_distance = 25000;
    row.attack_rate = 12000;
    row.speed = 80000;
    row.scale = 5000;
    row.hit_repeat_sec = 2500;
    row.versatile_value2 = 300000;
    EXPECT_FLOAT_EQ(row.SignFrame(), 90.0f);
    EXPECT_FLOAT_EQ(row.LifeSec(), 2.0f);
    EXPECT_FLOAT_EQ(row.LifeFrame(), 120.0f);
    EXPECT_FLOAT_EQ(row.AttackDistance(), 2.5f);
    EXPECT_FLOAT_EQ(row.AttackRate(), 1.2f);
    EXPECT_FLOAT_EQ(row.Speed(), 8.0f);
    EXPECT_FLOAT_EQ(row.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(row.HitRepeatSec(), 0.25f);
    EXPECT_FLOAT_EQ(row.VersatileRate2(), 30.0f);
    EXPECT_EQ(row.Versatile2(), 300000);
}

// A stored 0 reads as rate 1.0, the same as a stored 10000, so a row that leaves the column at 0
// does not bring the rate down to nothing. Other values scale as usual, 5000 giving 0.5. Both
// columns follow the same rule.
TEST(MasterEnemyAttack, NpcDamageAdjustRatesOfZeroMeanOne) {
    struct Case {
        int stored;
        float expected;
    };
    for (Case c : {Case{0, 1.0f}, Case{5000, 0.5f}, Case{10000, 1.0f}, Case{15000, 1.5f}}) {
        MasterEnemyAttack row;
        row.npc_damage_adjust_rate = c.stored;
        row.autoplaying_npc_damage_adjust_rate = c.stored;
        // The row names no sub attacks, so an empty index is enough for Initialize to succeed.
        const MasterList<MasterEnemyAttack> none;
        row.Initialize(masterdatatest::IndexById(none));
        EXPECT_FLOAT_EQ(row.NpcDamageAdjustRate(), c.expected) << c.stored;
        EXPECT_FLOAT_EQ(row.AutoPlayingNpcDamageAdjustRate(), c.expected) << c.stored;
    }
}

// Row 4 names attack 12, which stands before it, and attack 15, which stands after it. The lookup
// thus has to go through the index by id and cannot depend on neighbouring positions or on which
// rows were initialised first.
TEST(MasterEnemyAttack, SubAttacksAreLookedUpInOrderAnywhereInTheTable) {
    MasterList<MasterEnemyAttack> rows = {Attack(12), Attack(4, "12:15"), Attack(15), Attack(20, "")};
    // The index is built once the list is full. The sub attack pointers expected below are
    // addresses of elements of rows, so the list must not grow or be reordered from here on.
    const auto index = masterdatatest::IndexById(rows);
    for (MasterEnemyAttack& row : rows)
        row.Initialize(index);

    const MasterEnemyAttack& main = rows[1];
    EXPECT_EQ(main.SubAttackCount(), 2);
    EXPECT_EQ(main.GetSubAttackMaster(0), &rows[0]);
    EXPECT_EQ(main.GetSubAttackMaster(1), &rows[2]);
    // A position outside 0 to count - 1 gives null instead of throwing, on both sides of the range
    // and also for a row with no sub attacks.
    EXPECT_EQ(main.GetSubAttackMaster(2), nullptr);
    EXPECT_EQ(main.GetSubAttackMaster(-1), nullptr);
    EXPECT_EQ(rows[3].SubAttackCount(), 0);
    EXPECT_EQ(rows[3].GetSubAttackMaster(0), nullptr);

    // The static lookup takes the row and the index and returns the same pointers, in the order of
    // the ids in the text.
    const std::vector<const MasterEnemyAttack*> subs = MasterEnemyAttack::GetSubAttackMasters(main, index);
    EXPECT_EQ(subs, (std::vector<const MasterEnemyAttack*>{&rows[0], &rows[2]}));
}

// One bad id fails the whole row, even when the ids before it are good: "12:x" and "12:" both
// start with the existing attack 12. The empty part after the last colon counts as an id too. The
// table holds no attack 0, so such a part ends in the same exception as the unknown id 99.
TEST(MasterEnemyAttack, ASubAttackThatNamesNoAttackFailsTheInitialize) {
    for (const char* ids : {"99", "12:x", "12:"}) {  // a text that is not a number names attack 0
        MasterList<MasterEnemyAttack> rows = {Attack(12), Attack(4, ids)};
        const auto index = masterdatatest::IndexById(rows);
        EXPECT_THROW(rows[1].Initialize(index), KeyNotFoundException) << ids;
        EXPECT_THROW(MasterEnemyAttack::GetSubAttackMasters(rows[1], index), KeyNotFoundException) << ids;
    }
}

// A text is matched as a whole against the member names, then accepted as a number if all of it is
// one. "476" therefore gives the same object as its name does, while "12abc" and "1.5" give None.
// A number is kept even when no member has that value, so code that switches on these enums has to
// cope with values outside the named ones.
TEST(MasterEnemyAttack, AssetAndSoundNamesAreParsedExactlyOrAsNumbers) {
    using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
    using Object = IngameManagerDefs::LoadedObjects;
    struct Case {
        std::string asset;
        Object expectedAsset;
        std::string sound;
        Sound expectedSound;
    };
    const std::vector<Case> cases = {
        {"EnemyAttackPoisonCobraBullet", Object::EnemyAttackPoisonCobraBullet, "SteeltitanSlash",
         Sound::SteeltitanSlash},
        {"EnemyArrow", Object::EnemyArrow, "Sphinx_ShootBullet", Sound::Sphinx_ShootBullet},
        {"enemyarrow", Object::None, "steeltitanslash", Sound::None},  // case-sensitive
        {"NoSuchObject", Object::None, "NoSuchSound", Sound::None},
        {"", Object::None, "", Sound::None},
        {"476", Object::EnemyAttackPoisonCobraBullet, "210000", Sound::MinotaurThrowAxe},
        {"650", static_cast<Object>(650), "7", static_cast<Sound>(7)},  // numbers without a member
        {"12abc", Object::None, "1.5", Sound::None},
    };
    for (const Case& c : cases) {
        MasterEnemyAttack row;
        row.attack_asset_id = c.asset;
        row.attack_se_kind = c.sound;
        const MasterList<MasterEnemyAttack> none;
        row.Initialize(masterdatatest::IndexById(none));
        EXPECT_EQ(row.AttackAssetId(), c.expectedAsset) << c.asset;
        EXPECT_EQ(row.AttackSoundKind(), c.expectedSound) << c.sound;
    }
}

TEST(MasterEnemyAttack, ANameThatNamesNoMemberIsNoneWithAWarningNamingTheRow) {
    MasterEnemyAttack row;
    row.id = 7;
    row.attack_asset_id = "NoSuchObject";
    // The escape ends after 1b because N is not a hex digit, so the text holds one control
    // character between Bad and Name. The warning is expected to show it as the visible characters
    // \x1B, which keeps raw control codes out of the log.
    row.attack_se_kind = "Bad\x1bName";
    // The capture has to exist before Initialize, since that call is what writes the warnings.
    testsupport::LogCapture log(std::vector<std::string>{});  // no error expected
    const MasterList<MasterEnemyAttack> none;
    row.Initialize(masterdatatest::IndexById(none));
    EXPECT_EQ(row.AttackAssetId(), IngameManagerDefs::LoadedObjects::None);
    const auto warnings = log.OfType(engine::LogType::Warning);
    // The count is asserted because the checks below index into the list. The asset warning comes
    // before the sound warning.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].message.find("master_enemy_attacks id 7: attack_asset_id \"NoSuchObject\""),
              std::string::npos)
        << warnings[0].message;
    EXPECT_NE(warnings[1].message.find("id 7: attack_se_kind \"Bad\\x1BName\""), std::string::npos)
        << warnings[1].message;

    // Drops the two warnings of the first row, so that the emptiness check below speaks for the
    // second row alone.
    log.Clear();
    MasterEnemyAttack named;
    named.attack_asset_id = "EnemyArrow";
    named.attack_se_kind = "";
    named.Initialize(masterdatatest::IndexById(none));
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty()) << "a member or an empty text is no fault";
}

// With no index passed, the lookup depends on a manager, and the test sets none up. The result is
// InvalidOperationException, which callers can tell apart from the KeyNotFoundException of an id
// that has no row.
TEST(MasterEnemyAttack, WithoutAManagerTheSubAttacksCannotBeLookedUp) {
    EXPECT_THROW(MasterEnemyAttack::GetSubAttackMasters(Attack(4, "12")), InvalidOperationException);
}

// The enum getters convert their column directly, so the numbers here are the stored values of the
// members expected below, and no Initialize is needed.
TEST(MasterEnemyAttack, KindsAndSwitchesReadTheirColumns) {
    MasterEnemyAttack row;
    row.process_type = 1;
    row.enemy_kind = 160;
    row.zako_ai_kind = 16;
    row.attack_kind = 46;
    row.ai_type = 3;
    row.element = 2;
    row.bullet_wall_action = 2;
    row.in_game_buff_id = 7;
    row.num = 5;
    row.bullet_penetration = 1;
    // A switch column is on at 1, not at just any nonzero value: 2 reads as false below, whereas
    // the 1 in bullet_penetration reads as true.
    row.disappear_in_barrier = 2;
    EXPECT_EQ(row.AttackProcessType(), MasterEnemyAttack::ProcessType::Boss);
    EXPECT_EQ(row.EnemyKind(), EnemyDefs::Kind::BossFireRedCap);
    EXPECT_EQ(row.ZakoAIKind(), EnemyZakoProcessDefs::Kind::PoisonCobra);
    EXPECT_EQ(row.AttackKind(), EnemyAttackDefs::Kind::StraightBeam);
    EXPECT_EQ(row.AttackAIType(), EnemyAIDefinitionDefs::MoveAIType::C);
    EXPECT_EQ(row.ElementType(), ElementDefs::Type::Water);
    EXPECT_EQ(row.BulletWallAction(), MasterEnemyAttack::WallAction::Bound);
    EXPECT_EQ(row.InGameBuffId(), InGameBuffDefs::Kind::Burned);
    EXPECT_EQ(row.Num(), 5);
    EXPECT_TRUE(row.CanPenetrate());
    EXPECT_FALSE(row.DisappearInBarrier());
}

// The blow-up param id alone decides. The first two cases vary reduce_type and the override switch
// with id 0 and stay false; the third has both at 0 and is still a blow-up because its id is 1.
TEST(MasterEnemyDamageType, IsABlowUpOnlyWithABlowUpParam) {
    struct Case {
        int blowupParamId;
        int reduceType;
        int allowOverride;
        bool blowUp;
    };
    for (Case c : {Case{0, 1, 1, false}, Case{0, 2, 0, false}, Case{1, 0, 0, true}, Case{7, 1, 1, true}}) {
        MasterEnemyDamageType row;
        row.blowup_param_id = c.blowupParamId;
        row.reduce_type = c.reduceType;
        row.allow_override_damage_reaction = c.allowOverride;
        EXPECT_EQ(row.IsBlowUpDamage(), c.blowUp) << c.blowupParamId;
        EXPECT_EQ(row.BlowUpParamID(), c.blowupParamId);
        EXPECT_EQ(row.AllowOverrideDamageReaction(), c.allowOverride == 1);
    }
}

// The row's own id doubles as its damage type, so id 10 reads as HitStop, while the reference type
// comes from a column of its own. An empty text leaves the parser optional empty, so callers must
// test it before use.
TEST(MasterEnemyDamageType, InitializeStoresTheParserOfAText) {
    MasterEnemyDamageType row;
    row.id = 10;
    row.reference_damage_type = 3;
    row.versatile_value1 = 6;
    row.Initialize();
    EXPECT_FALSE(row.VersatileParser().has_value());
    EXPECT_EQ(row.DamageType(), DamageDefs::Enemy::HitStop);
    EXPECT_EQ(row.ReferenceDamageType(), DamageDefs::Enemy::BlowUpByBomb);
    EXPECT_FLOAT_EQ(row.VersatileRate1(), 0.0006f);
    // Initialize may run again on the same row and then picks up the new text, here with two
    // values.
    row.versatile_string_value = "6:10000";
    row.Initialize();
    ASSERT_TRUE(row.VersatileParser().has_value());
    EXPECT_EQ(row.VersatileParser()->Count, 2);
}

// Both frame getters return 30 by different routes: jump_frame is returned as stored, whereas the
// wait of 5000 is 0.5 s and becomes 0.5 * 60 frames.
TEST(MasterEnemyBlowupParam, JumpFrameIsStoredInFramesAndTheWaitInSeconds) {
    MasterEnemyBlowupParam row;
    row.id = 2;
    row.jump_frame = 30;
    row.fisnish_wait_sec = 5000;
    row.jump_height = 20000;
    row.move_distance = 30000;
    row.rot_speed = 7200000;
    // 65541 is 65536 + 5, so 5 is left after the cut to 16 bits.
    row.limit_count = 65541;
    row.in_game_buff_id = 21;
    EXPECT_FLOAT_EQ(row.JumpFrame(), 30.0f);
    EXPECT_FLOAT_EQ(row.FinishWaitFrame(), 30.0f);
    EXPECT_FLOAT_EQ(row.JumpHeight(), 2.0f);
    EXPECT_FLOAT_EQ(row.MoveDistance(), 3.0f);
    EXPECT_FLOAT_EQ(row.RotationSpeed(), 720.0f);
    EXPECT_EQ(row.LimitCount(), 5);  // cut to 16 bits
    EXPECT_EQ(row.InGameBuffId(), 21);
    EXPECT_EQ(row.BlowUpParamID(), 2);
}

// As with damage types, the row id is the enum value: row 4 is KnockbackByBomb. The type and the
// rates are read after Initialize, which stores them.
TEST(MasterKnockback, InitializeStoresTheTypeAndTheRates) {
    MasterKnockback row;
    row.id = 4;
    row.time = 3000;
    row.speed = 150000;
    row.dec_speed = 500000;
    row.Initialize();
    EXPECT_EQ(row.KnockbackType(), EnemyObjectDefs::KnockbackType::KnockbackByBomb);
    EXPECT_FLOAT_EQ(row.Time(), 0.3f);
    EXPECT_FLOAT_EQ(row.Speed(), 15.0f);
    EXPECT_FLOAT_EQ(row.DecSpeed(), 50.0f);
}

// Every sample attack initialises against the index of all attacks, and every blow-up damage type
// names a blow-up row.
TEST(SampleEnemyAttacks, InitializeAndReferToRowsThatExist) {
    MasterList<MasterEnemyAttack> attacks =
        masterdatatest::ReadSampleTable<MasterEnemyAttack>("master_enemy_attacks");
    ASSERT_FALSE(attacks.empty());
    // All rows are indexed before the first one is initialised, because an attack may name a sub
    // attack that comes later in the table.
    const auto index = masterdatatest::IndexById(attacks);
    int subAttacks = 0;
    for (MasterEnemyAttack& attack : attacks) {
        ASSERT_NO_THROW(attack.Initialize(index)) << attack.id;
        // An empty name is allowed and means None. For a filled one, None would mean that the text
        // matches no member, so those are the rows checked.
        if (!attack.attack_asset_id.empty()) {
            EXPECT_NE(attack.AttackAssetId(), IngameManagerDefs::LoadedObjects::None) << attack.id;
        }
        if (!attack.attack_se_kind.empty()) {
            EXPECT_NE(attack.AttackSoundKind(), KorvoAudioDefinition::InGameEnemySoundDefs::Kind::None)
                << attack.id;
        }
        // The inner loop also counts sub attacks over the whole table. The check after the loop
        // needs that count to be above zero; otherwise the is_sub_attack test could pass without
        // having looked at a row.
        for (int i = 0; i < attack.SubAttackCount(); ++i, ++subAttacks)
            EXPECT_EQ(attack.GetSubAttackMaster(i)->is_sub_attack, 1) << attack.id;
    }
    EXPECT_GT(subAttacks, 0);

    const MasterList<MasterEnemyBlowupParam> blowups =
        masterdatatest::ReadSampleTable<MasterEnemyBlowupParam>("master_enemy_blowup_params");
    MasterList<MasterEnemyDamageType> damageTypes =
        masterdatatest::ReadSampleTable<MasterEnemyDamageType>("master_enemy_damage_types");
    for (MasterEnemyDamageType& type : damageTypes) {
        type.Initialize();
        // Other damage types carry blow-up param id 0, which refers to no row.
        if (!type.IsBlowUpDamage()) continue;
        bool found = false;
        for (const MasterEnemyBlowupParam& blowup : blowups)
            found = found || blowup.BlowUpParamID() == type.BlowUpParamID();
        EXPECT_TRUE(found) << "damage type " << type.id;
    }
    MasterList<MasterKnockback> knockbacks =
        masterdatatest::ReadSampleTable<MasterKnockback>("master_knockbacks");
    EXPECT_EQ(knockbacks.size(), 4u);
}
