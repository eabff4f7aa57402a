/*
 * Checks how enemy rows turn their columns into rates, frames, flags, id lists and enum values,
 * and that the sample enemies refer to existing races, attacks and boss rows. Some getters read a
 * column directly, while others return what Initialize has parsed or scaled, so the tests of the
 * latter call it after the last column is set. Texts with several values are separated by colons,
 * and the tests pin down what happens to empty, non-numeric and oversized parts. The sample test
 * loads the related tables together and follows the ids from each enemy, with extra checks for
 * bosses.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

using namespace KorvoMasterData;

namespace {

// Takes the row by value and returns the initialised copy, so a test can keep the result const and
// leave its own row untouched.
MasterEnemy Initialized(MasterEnemy row) {
    row.Initialize();
    return row;
}

}  // namespace

// Values are stored times 10000, and the time columns become frames at 60 per second: a delay of
// 5000 is 0.5 s or 30 frames, and min_chase_time 30000 is 3 s or 180 frames. The two chase times
// are converted separately and are not put in order, so the minimum here stays above the maximum.
// A negative versatile value keeps its sign.
TEST(MasterEnemy, InitializeStoresRatesAndFramesFromTheirColumns) {
    MasterEnemy row;
    row.scale = 15000;
    row.move_speed = 12500;
    row.disappearing_effect_delay_sec = 5000;
    row.direct_damage_reduce_rate = 1000;
    row.shot_damage_reduce_rate = 2500;
    row.min_chase_time = 30000;
    row.max_chase_time = 15000;
    row.versatile_value1 = 90;
    row.versatile_value2 = 15000;
    row.versatile_value3 = -5000;
    row.player_barrier_reduce_rate = 1000;
    row.zako_enemy_collider_radius = 3000;
    row.mass = 100000;
    row.linear_drag = 50000;
    row.touching_damage_rate_to_npc = 5000;
    row.touching_damage_rate_to_autoplaying_npc = 7000;
    row.Initialize();

    struct Case {
        const char* member;
        float value;
        float expected;
    };
    // The getters are called while this list is built, so it has to come after Initialize. Each
    // case carries its member name, because one shared loop could not otherwise tell which getter
    // failed.
    for (const Case& c : {
             Case{"Scale", row.Scale(), 1.5f},
             Case{"BaseMoveSpeed", row.BaseMoveSpeed, 1.25f},
             Case{"DisappearingEffectDelayFrame", row.DisappearingEffectDelayFrame(), 30.0f},
             Case{"DirectDamageReduceRate", row.DirectDamageReduceRate(), 0.1f},
             Case{"ShotDamageReduceRate", row.ShotDamageReduceRate(), 0.25f},
             Case{"MinHateTime", row.MinHateTime(), 180.0f},
             Case{"MaxHateTime", row.MaxHateTime(), 90.0f},
             Case{"VersatileRate1", row.VersatileRate1(), 0.009f},
             Case{"VersatileRate2", row.VersatileRate2(), 1.5f},
             Case{"VersatileRate3", row.VersatileRate3(), -0.5f},
             Case{"PlayerBarrierReduceRate", row.PlayerBarrierReduceRate(), 0.1f},
             Case{"ZakoColliderRadius", row.ZakoColliderRadius(), 0.3f},
             Case{"Mass", row.Mass(), 10.0f},
             Case{"LinearDrag", row.LinearDrag(), 5.0f},
             Case{"TouchingDamageRateToNpc", row.TouchingDamageRateToNpc(), 0.5f},
             Case{"TouchingDamageRateToAutoPlayingNpc", row.TouchingDamageRateToAutoPlayingNpc(), 0.7f},
         })
        EXPECT_FLOAT_EQ(c.value, c.expected) << c.member;
    // The raw getters return the same columns unscaled, next to the rates 0.009 and -0.5 checked
    // above.
    EXPECT_EQ(row.Versatile1(), 90);
    EXPECT_EQ(row.Versatile3(), -5000);
}

// The smallest stored speed, 1, already counts as moving although it is just 0.0001. A negative
// speed stops CanMove but is not clamped: BaseMoveSpeed still reads -0.0001, so code that uses the
// speed should ask CanMove first.
TEST(MasterEnemy, MovesOnlyWithASpeedAboveZero) {
    for (int speed : {0, -1, 1, 10000}) {
        MasterEnemy row;
        row.move_speed = speed;
        row.Initialize();
        EXPECT_EQ(row.CanMove(), speed > 0) << speed;
        EXPECT_FLOAT_EQ(row.BaseMoveSpeed, speed / 10000.0f) << speed;
    }
}

// An empty text and a text without usable numbers are different results: "" gives no list at all,
// while "0" gives an empty list. Zero, negative and non-numeric parts are dropped without shifting
// the order of the rest, so "7000:0:abc:3000" becomes 0.7, 0.3. Spaces around a number are
// ignored.
TEST(MasterEnemy, SpecialAttackHpRatesKeepTheNumbersAboveZeroInOrder) {
    struct Case {
        std::string text;
        std::optional<std::vector<float>> expected;
    };
    const std::vector<Case> cases = {
        {"7000:0:abc:3000", std::vector<float>{0.7f, 0.3f}},
        {"", std::nullopt},
        {"0", std::vector<float>{}},
        {"-2000:5000", std::vector<float>{0.5f}},
        {" 9000 : 1 ", std::vector<float>{0.9f, 0.0001f}},
    };
    for (const Case& c : cases) {
        MasterEnemy row;
        row.boss_special_attack_hp = c.text;
        const MasterEnemy done = Initialized(row);
        // Must be an ASSERT, since the comparison below dereferences the optional.
        ASSERT_EQ(done.SpecialAttackActivateHpRates().has_value(), c.expected.has_value()) << c.text;
        if (c.expected) {
            // Compares the floats exactly, so the rate has to come out as the very float of the
            // literal; dividing 7000 by 10000.0f does that for 0.7f.
            EXPECT_EQ(*done.SpecialAttackActivateHpRates(), *c.expected) << c.text;
        }
    }
}

// An empty text ignores nothing, not even buff id 0, whereas a non-numeric part is read as 0 and
// does make that id ineffective. Ids are compared as 16-bit values: 65545 is 65536 + 9, so it
// blocks buff 9 and leaves 65535 effective.
TEST(MasterEnemy, IgnoredBuffIdsAreTheOnlyIneffectiveOnes) {
    struct Case {
        std::string text;
        std::vector<std::uint16_t> ineffective;
        std::vector<std::uint16_t> effective;
    };
    const std::vector<Case> cases = {
        {"", {}, {0, 12, 13, 40}},
        {"12:40", {12, 40}, {13, 0, 41}},
        {"x:9", {0, 9}, {12}},    // a text that is not a number ignores buff id 0
        {"65545", {9}, {65535}},  // cut to 16 bits
    };
    for (const Case& c : cases) {
        MasterEnemy row;
        row.ignore_in_game_buff_ids = c.text;
        const MasterEnemy done = Initialized(row);
        for (std::uint16_t id : c.ineffective)
            EXPECT_FALSE(done.IsEffectiveBuffSkill(id)) << c.text << " " << id;
        for (std::uint16_t id : c.effective)
            EXPECT_TRUE(done.IsEffectiveBuffSkill(id)) << c.text << " " << id;
    }
}

// The flags are a bit set: 9 is 8 + 1 and turns on charging horse and burst, 6 is 4 + 2 and turns
// on revolving slash and flash, and 15 turns on all four. The tatsumaki column is separate and
// works the same way, with 1 for inhale, 2 for blow-up and 3 for both.
TEST(MasterEnemy, BlowupFlagsComeFromTheirBitsAndIgnoreTheOldColumns) {
    struct Case {
        int flags;
        int tatsumaki;
        bool chargingHorse, revolvingSlash, flash, burst, inhale, tornadoBlowup;
    };
    for (const Case& c : {
             Case{9, 0, true, false, false, true, false, false},
             Case{6, 2, false, true, true, false, false, true},
             Case{0, 1, false, false, false, false, true, false},
             Case{15, 3, true, true, true, true, true, true},
         }) {
        MasterEnemy row;
        row.blowup_setting_flags = c.flags;
        row.tatsumaki_action = c.tatsumaki;
        // The old columns are set to 1 in every case. The case with flags 0 shows that they have
        // no effect, as it still expects all four flags to be off.
        row.blow_up_by_burst = 1;
        row.blow_up_by_flash = 1;
        row.blow_up_by_revolving_slash = 1;
        EXPECT_EQ(row.EnableBlowupByChargingHorse(), c.chargingHorse) << c.flags;
        EXPECT_EQ(row.EnableBlowupByRevolvingSlash(), c.revolvingSlash) << c.flags;
        EXPECT_EQ(row.EnableBlowupByFlash(), c.flash) << c.flags;
        EXPECT_EQ(row.EnableBlowupByBurst(), c.burst) << c.flags;
        EXPECT_EQ(row.EnableInhaleByTatsumaki(), c.inhale) << c.tatsumaki;
        EXPECT_EQ(row.EnableBlowupByTatsumaki(), c.tornadoBlowup) << c.tatsumaki;
        EXPECT_EQ(static_cast<int>(row.BlowupSetting()), c.flags);
    }
}

// The columns are compared with 1 and not merely tested for nonzero, so 2 and -1 are off.
TEST(MasterEnemy, SwitchColumnsAreOnOnlyAtOne) {
    for (int value : {0, 1, 2, -1}) {
        MasterEnemy row;
        row.blow_up_by_bomb = row.knockback_by_bomb = row.burn_by_torch = value;
        row.enable_hit_stop = row.enable_fear = row.enable_skill_damage_action = value;
        const bool on = value == 1;
        EXPECT_EQ(row.EnableBlowupByBomb(), on) << value;
        EXPECT_EQ(row.EnableKnockbackByBomb(), on) << value;
        EXPECT_EQ(row.EnableBurnByTorch(), on) << value;
        EXPECT_EQ(row.EnableHitStop(), on) << value;
        EXPECT_EQ(row.EnableFear(), on) << value;
        EXPECT_EQ(row.EnableDamageActionByAnySkill(), on) << value;
    }
}

// The parser is an optional that stays empty for an empty text. How a part is read is up to the
// caller: GetInt returns 3 as written, while GetFloatRate divides 5000 by 10000.
TEST(MasterEnemy, VersatileParserExistsOnlyForAText) {
    MasterEnemy empty;
    EXPECT_FALSE(Initialized(empty).VersatileParser().has_value());
    MasterEnemy row;
    row.versatile_string_value = "3:5000";
    const MasterEnemy done = Initialized(row);
    ASSERT_TRUE(done.VersatileParser().has_value());
    EXPECT_EQ(done.VersatileParser()->GetInt(0), 3);
    EXPECT_FLOAT_EQ(done.VersatileParser()->GetFloatRate(1), 0.5f);
}

TEST(MasterEnemy, KindsReadTheirColumns) {
    MasterEnemy row;
    row.kind = 160;
    row.race_id = 51;
    row.category = 2;
    row.element = 3;
    row.zako_ai_kind = 16;
    row.disappearing_effect_type = 1;
    EXPECT_EQ(row.EnemyKind(), EnemyDefs::Kind::BossFireRedCap);
    // EnemyRace and RaceID both read race_id, so they have to agree.
    EXPECT_EQ(row.EnemyRace(), EnemyDefs::EnemyRace::MiddleBossRedCap);
    EXPECT_EQ(row.RaceID(), EnemyDefs::EnemyRace::MiddleBossRedCap);
    EXPECT_EQ(row.Category(), EnemyDefs::Category::MiddleBoss);
    EXPECT_EQ(row.Element(), ElementDefs::Type::Wood);
    EXPECT_EQ(row.ZakoAIKind(), EnemyZakoProcessDefs::Kind::PoisonCobra);
    EXPECT_EQ(row.DisappearingEffectType(), EnnemyDisappearEffectDefs::EffectType::Robo);

    MasterEnemyRace race;
    race.movement_kind = 2;
    race.appear_kind = 2;
    EXPECT_EQ(race.MovementKind(), EnemyDefs::MovementKind::Air);
    EXPECT_EQ(race.AppearKind(), EnemyDefs::AppearKind::Fall);
}

// The sample enemies refer to races, attacks and boss rows that exist, and their boss texts read.
TEST(SampleEnemies, ReferToRowsThatExist) {
    MasterList<MasterEnemy> enemies = masterdatatest::ReadSampleTable<MasterEnemy>("master_enemies");
    const MasterList<MasterEnemyRace> races =
        masterdatatest::ReadSampleTable<MasterEnemyRace>("master_enemy_races");
    const MasterList<MasterBossEnemy> bosses =
        masterdatatest::ReadSampleTable<MasterBossEnemy>("master_boss_enemies");
    const MasterList<MasterEnemyAttack> attacks =
        masterdatatest::ReadSampleTable<MasterEnemyAttack>("master_enemy_attacks");
    ASSERT_FALSE(enemies.empty());

    // The map points into races, which stays unchanged for the whole test. The second member of
    // emplace's result is false when the id is already there, so a duplicate race id fails here.
    std::unordered_map<int, const MasterEnemyRace*> raceById;
    for (const MasterEnemyRace& race : races)
        EXPECT_TRUE(raceById.emplace(race.id, &race).second) << race.id;
    // Boss rows are keyed by enemy kind and not by row id, so two rows for one kind would be a
    // failure.
    std::unordered_map<EnemyDefs::Kind, const MasterBossEnemy*> bossByKind;
    for (const MasterBossEnemy& boss : bosses)
        EXPECT_TRUE(bossByKind.emplace(boss.EnemyKind(), &boss).second) << boss.kind;

    int bossesWithSpecialAttacks = 0;
    for (MasterEnemy& enemy : enemies) {
        enemy.Initialize();
        EXPECT_TRUE(raceById.count(enemy.race_id)) << "enemy " << enemy.id << " race " << enemy.race_id;
        // The check on bossByKind works in both directions: a boss needs its boss row, and an
        // enemy of another category must not have one.
        const bool boss = enemy.Category() == EnemyDefs::Category::MiddleBoss ||
                          enemy.Category() == EnemyDefs::Category::MapBoss;
        EXPECT_EQ(bossByKind.count(enemy.EnemyKind()), boss ? 1u : 0u) << "enemy " << enemy.id;
        // Looks for a main attack with the action id; sub attacks are skipped even if their action
        // id matches. Bosses are matched by enemy kind and other enemies by zako AI kind, so the
        // lambda depends on the current enemy and boss values, which it captures by reference.
        auto hasAttack = [&](int actionId) {
            for (const MasterEnemyAttack& attack : attacks) {
                if (attack.is_sub_attack == 1 || attack.action_id != actionId) continue;
                if (boss ? attack.enemy_kind == enemy.kind : attack.zako_ai_kind == enemy.zako_ai_kind)
                    return true;
            }
            return false;
        };
        // Action id 0 means that the enemy has no such action, so there is nothing to look up.
        if (enemy.zako_action_id != 0) {
            EXPECT_TRUE(hasAttack(enemy.zako_action_id)) << "enemy " << enemy.id;
        }
        if (!boss) continue;
        // A boss without activation rates (the drill's middle boss) has no special attack.
        if (enemy.SpecialAttackActivateHpRates().has_value()) {
            ++bossesWithSpecialAttacks;
            EXPECT_TRUE(hasAttack(enemy.boss_special_attack)) << "enemy " << enemy.id;
        }
        // The attack order is a colon-separated list of steps, and a step may hold several action
        // ids separated by slashes. Each of them has to name a main attack of this boss.
        for (const std::string& step :
             MasterDataParamReaders::ColonParamsParser(enemy.boss_attack_order).values) {
            std::size_t start = 0;
            // For "3/5" the first round finds the slash at 1, reads 3 and moves to 2; the second
            // finds none, reads 5 and moves to 4, past the size of 3. The bound includes
            // step.size(), so an empty step or a trailing slash still reaches std::stoi, which
            // throws on the empty text and fails the test.
            while (start <= step.size()) {
                // std::min turns the npos of a missing slash into the end of the step, which keeps
                // slash + 1 from wrapping round to 0 and looping for ever.
                const std::size_t slash = std::min(step.find('/', start), step.size());
                const int actionId = std::stoi(step.substr(start, slash - start));
                EXPECT_TRUE(hasAttack(actionId)) << "enemy " << enemy.id << " action " << actionId;
                start = slash + 1;
            }
        }
    }
    // Makes sure that the special attack check above has run for at least two enemies.
    EXPECT_GE(bossesWithSpecialAttacks, 2);
}
