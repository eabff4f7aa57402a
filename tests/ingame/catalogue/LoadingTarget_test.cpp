/*
 * Checks the tables that say which objects and sounds a skill's process class needs, and the
 * helpers that compare registered classes with those tables. Three registries map skill kinds to
 * process classes; the attack table then maps a class to pairs of object kind and count, and the
 * sound table maps a class to its sounds. The tests pin totals and sample rows, then cross-check
 * the keys against the registries and the object catalogue. The registration checks return an
 * empty string on agreement and otherwise a message naming the class at odds.
 */
#include "ingame/catalogue/LoadingTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/errors/StandardErrors.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadingTargetChecks.h"

namespace {

using Kind = IngameManagerDefs::LoadedObjects;
using Skill = SkillDefs::Kind;
using Sound = LoadingTarget::SoundKind;
using LoadingTargetDefs::ProcessClassRow;

// ProcessClassRows finds a table by this exact text, and a name it does not know throws.
constexpr std::string_view kSkillTable = "PlayerSkillProcesser.processTypesByKind";
constexpr std::string_view kTapSkillTable = "Player.tapSkillTypesByKind";
constexpr std::string_view kItemTable = "ItemSkillProcesser.ProcessTypesByKind";

// Returns the class of the first row with the kind, or an empty view when the table has no such
// row, which lets a test compare absence with "".
std::string_view ClassOf(std::string_view table, Skill kind) {
    for (const ProcessClassRow& row : ProcessClassRows(table))
        if (row.kind == kind) return row.processClass;
    return {};
}

// Copies a row into comparable pairs, keeping its order and its repeats. A class without a row
// makes at() throw.
std::vector<std::pair<Kind, int>> PairsOf(std::string_view processClass) {
    std::vector<std::pair<Kind, int>> pairs;
    for (const LoadingTarget::Pair& pair : LoadingTarget::attackTable().at(processClass))
        pairs.emplace_back(pair.kind, pair.count);
    return pairs;
}

TEST(ProcessClassTables, HoldEveryKindOfTheThreeRegistriesWithItsClass) {
    struct Case {
        std::string_view table;
        std::size_t kinds;
        std::size_t classes;
    };
    for (const Case& c : {Case{kSkillTable, 124, 57}, Case{kTapSkillTable, 17, 17}, Case{kItemTable, 7, 6}}) {
        // Several kinds can share a class, so the set counts distinct classes: 124 skill kinds
        // come down to 57.
        std::set<std::string_view> classes;
        for (const ProcessClassRow& row : ProcessClassRows(c.table))
            classes.insert(row.processClass);
        EXPECT_EQ(ProcessClassRows(c.table).size(), c.kinds) << c.table;
        EXPECT_EQ(classes.size(), c.classes) << c.table;
    }
    EXPECT_EQ(ClassOf(kSkillTable, Skill::EvolvedKettle), "PlayerSkillProcessKettle");
    EXPECT_EQ(ClassOf(kSkillTable, Skill::ResonanceSkillExSubZeroIceBow),
              "PlayerSkillProcessEvolvedExSubZeroIceBow");
    // A tap item is not part of the skill registry, so the lookup falls through to the empty view.
    EXPECT_EQ(ClassOf(kSkillTable, Skill::TapItemBomb), "");
    EXPECT_EQ(ClassOf(kTapSkillTable, Skill::TapSkillHealCircle), "TapSkillHealFieldProcess");
    // These two kinds share one class, which is why the item table has 7 kinds but 6 classes.
    EXPECT_EQ(ClassOf(kItemTable, Skill::TapItemPowerUpDrink), "DropItemSkillProcessPowerUpDrink");
    EXPECT_EQ(ClassOf(kItemTable, Skill::DropItemPowerUpDrink), "DropItemSkillProcessPowerUpDrink");
    // Joins the owner of one table with the member name of another, and must be refused rather
    // than give an empty table.
    EXPECT_THROW(ProcessClassRows("PlayerSkillProcesser.tapSkillTypesByKind"), KeyNotFoundException);
}

TEST(LoadingTarget, GivesAClassItsObjectsInRowOrderAsTheTablesOwnArray) {
    EXPECT_EQ(
        PairsOf("TapSkillShoutProcess"),
        (std::vector<std::pair<Kind, int>>{{Kind::TapSkillShoutSign, 1}, {Kind::TapSkillShoutShockwave, 5}}));
    // The tenth pair of the row; at() would throw if the row were shorter.
    EXPECT_EQ(PairsOf("PlayerSkillProcessKettle").at(9),
              std::make_pair(Kind::AttackSkillEvolvedKettleOmnidirection, 72));
    const auto firework = PairsOf("PlayerSkillProcessFirework");
    ASSERT_EQ(firework.size(), 9u);
    EXPECT_EQ(firework[4], std::make_pair(Kind::AttackSkillEvolvedFireworkBullet, 5));
    // The same pair stands at positions 4 and 8: a row may repeat a kind, and the table keeps both
    // entries instead of merging them.
    EXPECT_EQ(firework[8], firework[4]);
    // Equal data pointers from two lookups show that at() hands out the stored array and not a
    // fresh copy.
    EXPECT_EQ(LoadingTarget::attackTable().at("TapSkillShoutProcess").data(),
              LoadingTarget::attackTable().at("TapSkillShoutProcess").data());
    // A class that needs nothing has no row at all, so callers have to ask contains() before at().
    EXPECT_FALSE(LoadingTarget::attackTable().contains("DropItemSkillProcessPowerUpDrink"));
    EXPECT_FALSE(LoadingTarget::seTable().contains("PlayerSkillProcessExShadowHandAxeSpear"));
    // The bomb's sounds are filed under TapItemBomb and not under this process class.
    EXPECT_FALSE(LoadingTarget::seTable().contains("PlayerTapItemProcessBomb"));
    const auto bomb = LoadingTarget::seTable().at("TapItemBomb");
    EXPECT_EQ(std::vector<Sound>(bomb.begin(), bomb.end()),
              (std::vector<Sound>{Sound::TapItem_Bomb_Blink, Sound::TapItem_Bomb_Explosion}));
}

TEST(LoadingTarget, HoldsEveryRowOfTheLoadingTargets) {
    // Counting how many pairs have count 1 and count 5 catches a changed count that would leave
    // the number of rows and pairs as it was.
    std::size_t pairs = 0, ones = 0, fives = 0;
    std::set<Kind> kinds;
    std::pair<Kind, int> largest{Kind::None, 0};
    for (const auto& [processClass, row] : LoadingTarget::attackTable())
        for (const LoadingTarget::Pair& pair : row) {
            ++pairs;
            // The comparison adds 1 when true and 0 when false.
            ones += pair.count == 1;
            fives += pair.count == 5;
            kinds.insert(pair.kind);
            if (pair.count > largest.second) largest = {pair.kind, pair.count};
        }
    EXPECT_EQ(LoadingTarget::attackTable().size(), 79u);
    EXPECT_EQ(pairs, 345u);
    // Two fewer than the 345 pairs, because of repeats; one of them is the firework bullet listed
    // twice in its own row.
    EXPECT_EQ(kinds.size(), 343u);
    EXPECT_EQ(ones, 101u);
    EXPECT_EQ(fives, 121u);
    EXPECT_EQ(largest, std::make_pair(Kind::AttackSkillEvolvedKettleOmnidirection, 72));
    EXPECT_EQ(LoadingTarget::seTable().size(), 78u);
    std::size_t longest = 0;
    for (const auto& [processClass, sounds] : LoadingTarget::seTable()) {
        // A class without sounds must be left out of the table, not entered with an empty row.
        EXPECT_FALSE(sounds.empty()) << processClass;
        longest = std::max(longest, sounds.size());
    }
    EXPECT_EQ(longest, 16u);
    EXPECT_EQ(LoadingTarget::seTable().at("PlayerSkillProcessExFireWhiteHorseRapier").size(), 16u);
}

// The rules the demand calculations rely on, over every row the table holds.
TEST(LoadingTarget, KeysItsRowsByProcessClassesAndObjectClassesOfTheCatalogue) {
    // The union of all three registries, since a row may belong to a skill, a tap skill or an
    // item.
    std::set<std::string_view> processClasses;
    for (std::string_view table : {kSkillTable, kTapSkillTable, kItemTable})
        for (const ProcessClassRow& row : ProcessClassRows(table))
            processClasses.insert(row.processClass);
    std::set<std::string_view> componentTypes;
    for (const auto& [kind, entry] : IngameManagerBase::IngameCommonResources())
        componentTypes.insert(entry.componentType);
    for (const auto& [processClass, pairs] : LoadingTarget::attackTable()) {
        EXPECT_TRUE(processClasses.contains(processClass)) << processClass;
        // Each demanded kind needs a catalogue entry: a row naming BossHpGauge, for instance,
        // would fail here because that kind has no template.
        for (const LoadingTarget::Pair& pair : pairs)
            EXPECT_TRUE(IngameManagerBase::IngameCommonResources().ContainsKey(pair.kind)) << processClass;
    }
    // Sound rows have looser keys than attack rows: either a process class or the component type
    // of an object will do.
    for (const auto& [processClass, sounds] : LoadingTarget::seTable())
        EXPECT_TRUE(processClasses.contains(processClass) || componentTypes.contains(processClass))
            << processClass;
}

TEST(ComponentBaseTypes, FollowTheChainOfBasesUpToTheAskedOne) {
    EXPECT_TRUE(IsComponentTypeOf("AttackSkillCommonStational", "AttackSkillObject"));
    EXPECT_TRUE(IsComponentTypeOf("AttackSkillCommonBullet", "ActionObject"));
    // A type counts as its own base, so asking for AttackSkillObject also accepts a plain
    // AttackSkillObject.
    EXPECT_TRUE(IsComponentTypeOf("AttackSkillObject", "AttackSkillObject"));
    // The relation runs only from derived type to base.
    EXPECT_FALSE(IsComponentTypeOf("AttackSkillObject", "AttackSkillCommonBase"));
    EXPECT_FALSE(IsComponentTypeOf("GameObject", "AttackSkillObject"));
}

// The shout's row reduced to attack objects keeps the shockwave and drops the aiming sign.
TEST(ComponentBaseTypes, TellTheAttackObjectsOfARowFromItsSigns) {
    const auto& catalogue = IngameManagerBase::IngameCommonResources();
    // The component type comes from the catalogue, so this covers the path from a kind to its type
    // and on to the base chain.
    EXPECT_TRUE(
        IsComponentTypeOf(catalogue[Kind::TapSkillShoutShockwave].componentType, "AttackSkillObject"));
    EXPECT_FALSE(IsComponentTypeOf(catalogue[Kind::TapSkillShoutSign].componentType, "AttackSkillObject"));
    EXPECT_FALSE(
        IsComponentTypeOf(catalogue[Kind::TapSkillDecoySignLine].componentType, "AttackSkillObject"));
    EXPECT_TRUE(IsComponentTypeOf(catalogue[Kind::ESExSunsStaffFireBall].componentType, "AttackSkillObject"));
}

TEST(ProcessRegistrationCheck, PassesAClassThatRegistersExactlyItsKinds) {
    // Exactly the two kinds that the skill table files under this class; an empty result means
    // agreement.
    const Skill kettle[] = {Skill::Kettle, Skill::EvolvedKettle};
    EXPECT_EQ(CheckProcessRegistration(kSkillTable, "PlayerSkillProcessKettle", kettle), "");
    const Skill shout[] = {Skill::TapSkillShout};
    EXPECT_EQ(CheckProcessRegistration(kTapSkillTable, "TapSkillShoutProcess", shout), "");
}

TEST(ProcessRegistrationCheck, NamesTheClassThatDisagreesWithTheTable) {
    struct Case {
        std::vector<Skill> kinds;
        const char* message;
    };
    // One case for each way to disagree: a kind of the class left out, a kind that belongs to
    // another class, and a kind the table does not hold. The messages are compared whole, so their
    // wording is part of the contract.
    const Case cases[] = {
        {{Skill::Kettle},
         "PlayerSkillProcessKettle in PlayerSkillProcesser.processTypesByKind: does not register "
         "EvolvedKettle, which the table gives it"},
        {{Skill::Kettle, Skill::EvolvedKettle, Skill::Blaze},
         "PlayerSkillProcessKettle in PlayerSkillProcesser.processTypesByKind: registers Blaze, whose class "
         "is "
         "PlayerSkillProcessBlaze"},
        {{Skill::Kettle, Skill::EvolvedKettle, Skill::TapSkillShout},
         "PlayerSkillProcessKettle in PlayerSkillProcesser.processTypesByKind: registers TapSkillShout, "
         "which the "
         "table gives no class"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckProcessRegistration(kSkillTable, "PlayerSkillProcessKettle", c.kinds), c.message);
}

TEST(ProcessRegistrationCheck, FailsOnAPlantedWrongRowNamingTheClass) {
    // Passed as the last argument, these rows stand in for the built-in table. Kettle agrees and
    // EvolvedKettle points to another class, so the message must name the second kind.
    const ProcessClassRow planted[] = {{Skill::Kettle, "PlayerSkillProcessKettle"},
                                       {Skill::EvolvedKettle, "PlayerSkillProcessBlaze"}};
    const Skill kettle[] = {Skill::Kettle, Skill::EvolvedKettle};
    EXPECT_EQ(
        CheckProcessRegistration(kSkillTable, "PlayerSkillProcessKettle", kettle, planted),
        "PlayerSkillProcessKettle in PlayerSkillProcesser.processTypesByKind: registers EvolvedKettle, whose "
        "class is PlayerSkillProcessBlaze");
}

TEST(ComponentRegistrationCheck, PassesTheCataloguesTypeWithTheBasesOfTheTable) {
    // Bases are listed from the nearest to the farthest, each entry being the direct base of the
    // one before.
    const std::string_view bases[] = {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"};
    EXPECT_EQ(CheckComponentRegistration(Kind::ESFireWandBomb, "AttackSkillCommonStational", bases), "");
}

TEST(ComponentRegistrationCheck, NamesTheClassThatDisagreesWithTheCatalogueOrTheBaseTable) {
    // This shorter list ends at AttackSkillObject. It is correct as far as it goes, so the first
    // failure below comes from the component type alone.
    const std::string_view bases[] = {"AttackSkillCommonBase", "AttackSkillObject"};
    EXPECT_EQ(CheckComponentRegistration(Kind::ESFireWandBomb, "AttackSkillCommonBullet", bases),
              "AttackSkillCommonBullet for ESFireWandBomb: the catalogue gives the component type "
              "AttackSkillCommonStational");
    // Without a template there is no type to compare with, so the kind is reported even though no
    // bases are given.
    EXPECT_EQ(CheckComponentRegistration(Kind::BossHpGauge, "BossHpGauge", {}),
              "BossHpGauge for BossHpGauge: the catalogue has no template for the kind");
    // Leaves out the middle class. AttackSkillObject is a true ancestor, but each step is compared
    // with the direct base, so the skipped link is reported.
    const std::string_view wrong[] = {"AttackSkillObject"};
    EXPECT_EQ(CheckComponentRegistration(Kind::ESFireWandBomb, "AttackSkillCommonStational", wrong),
              "AttackSkillCommonStational for ESFireWandBomb: AttackSkillCommonStational derives from "
              "AttackSkillObject, the base table gives AttackSkillCommonBase");
    // Here the given bases are right and the planted table is wrong; the message shows both sides
    // in the same order as before.
    const LoadingTargetDefs::ComponentBaseRow planted[] = {
        {"AttackSkillCommonStational", "AttackSkillCommonBullet"}};
    EXPECT_EQ(CheckComponentRegistration(Kind::ESFireWandBomb, "AttackSkillCommonStational", bases, planted),
              "AttackSkillCommonStational for ESFireWandBomb: AttackSkillCommonStational derives from "
              "AttackSkillCommonBase, the base table gives AttackSkillCommonBullet");
}

}  // namespace
