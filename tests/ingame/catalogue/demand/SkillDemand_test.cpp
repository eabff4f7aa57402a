// The main, sub and resonance demand: capacities, path lists, sources and refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/errors/StandardErrors.h"
#include "ingame/catalogue/demand/DemandFixture.h"
#include "support/LogCapture.h"
#include "support/Refusal.h"

namespace demandtest {
namespace {

// Builds the path as the path lists spell it, base folder, slash and address, so that std::count
// can compare whole strings.
std::string PathOf(Kind kind) {
    return kSkillBase + "/" + std::string(IngameManagerBase::IngameCommonResources()[kind].address);
}

// Characters whose learnable attack skills the cases below need.
class SkillDemandTest : public DemandTest {
  protected:
    // Gives each character the skill a case needs: the firework for 1, the force field with a
    // support skill for 2, and the sub-zero bow twice for 3, the ids separated by a colon.
    // Equipment 20001 receives the bow as its resonance skill.
    std::string Patch() const override {
        return R"(
UPDATE master_characters SET ingame_use_skill_ids = '42', ingame_use_support_skill_ids = '' WHERE id = 1;
UPDATE master_characters SET ingame_use_skill_ids = '17', ingame_use_support_skill_ids = '6' WHERE id = 2;
UPDATE master_characters SET ingame_use_skill_ids = '119:119', ingame_use_support_skill_ids = '' WHERE id = 3;
UPDATE master_equipments SET in_game_resonance_skill_kind = 119 WHERE id = 20001;
)";
    }
};

// The fixture starts with empty deck slots. Every calculation and path list has to pass over them
// and return an empty result rather than look up character or weapon 0.
TEST_F(SkillDemandTest, AnEmptyDeckNeedsNothingAndLoadsNothing) {
    EXPECT_TRUE(manager->CalcWillUseMainSkillLoadedObject(manager->decks).empty());
    EXPECT_TRUE(manager->CalcWillUseSubSkillLoadedObject(manager->decks).empty());
    EXPECT_TRUE(manager->CalcWillUseResonanceSkillLoadedObject(manager->decks).empty());
    EXPECT_TRUE(manager->DeckMainSkillObjectPaths(kSkillBase).empty());
    EXPECT_TRUE(manager->DeckSubSkillObjectPaths(kSkillBase).empty());
    EXPECT_TRUE(manager->DeckResonanceSkillPaths(kSkillBase).empty());
    EXPECT_TRUE(manager->CalcWillUseTapSkillLoadedObject(manager->decks).empty());
    EXPECT_TRUE(manager->TapSkillObjectPaths(kSkillBase).empty());
    EXPECT_TRUE(manager->CalcWillUseEquipmentBuffLoadedObjecgt(manager->decks).empty());
}

// The spear's evolution runs in its own class: one list per member, doubled in capacity by the
// second member and named once in the paths.
TEST_F(SkillDemandTest, TwoMembersWithOneWeaponDoubleItsCapacityAndLoadItOnce) {
    manager->decks[0] = Slot(1, 1, 10000);
    const Table one = manager->CalcWillUseMainSkillLoadedObject(manager->decks);
    manager->decks[2] = Slot(3, 3, 10001);
    const Table two = manager->CalcWillUseMainSkillLoadedObject(manager->decks);
    ASSERT_FALSE(one.empty());
    // The second member must add no new kinds, only capacity. Equal kinds are also what makes the
    // row-by-row comparison in the loop meaningful.
    EXPECT_EQ(KindsOf(one), KindsOf(two));
    for (std::size_t i = 0; i < one.size(); ++i)
        EXPECT_EQ(two[i].second, 2 * one[i].second) << NameOf(one[i].first);
    // One spear needs 30 of these, as the test with the missing weapon row shows, so two members
    // need 2 * 30 = 60.
    EXPECT_EQ(CapacityOf(two, Kind::ESESpearFireRoad), 60);
    const std::vector<std::string> paths = manager->DeckMainSkillObjectPaths(kSkillBase);
    EXPECT_EQ(paths.size(), 8u) << "the spear row once, signs and effects included";
    EXPECT_EQ(std::count(paths.begin(), paths.end(), PathOf(Kind::ESSpearSlash)), 1);
}

TEST_F(SkillDemandTest, TheFireworksRepeatedPairCountsTwice) {
    manager->decks[0] = Slot(1, 1, 10000);
    const Table sub = manager->CalcWillUseSubSkillLoadedObject(manager->decks);
    // The firework's list names this pair twice with 5 each, and the table adds them to 10. The
    // plain bullet is named once and stays at 5.
    EXPECT_EQ(CapacityOf(sub, Kind::AttackSkillEvolvedFireworkBullet), 10);
    EXPECT_EQ(CapacityOf(sub, Kind::AttackSkillFireworkBullet), 5);
    const std::vector<std::string> paths = manager->DeckSubSkillObjectPaths(kSkillBase);
    // The path list does not merge a pair repeated within one skill's list, so the path appears
    // twice. Merging happens per skill: a second member with the same skill would add no further
    // paths.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), PathOf(Kind::AttackSkillEvolvedFireworkBullet)), 2);
}

// The force field evolves into the D field (another class) and assist-evolves into the blaze (a
// third); the sub-zero bow's assist evolution runs in the class of its evolution and adds nothing.
TEST_F(SkillDemandTest, EvolutionsInOtherClassesAddTheirListsOnce) {
    // The second argument of Slot is the character, here 2 with the force field. The slot number
    // comes first and the weapon last.
    manager->decks[1] = Slot(2, 2, 10002);
    const Table forceField = manager->CalcWillUseSubSkillLoadedObject(manager->decks);
    EXPECT_EQ(CapacityOf(forceField, Kind::AttackSkillForceField), 1);
    EXPECT_EQ(CapacityOf(forceField, Kind::AttackSkillEvoDForceField), 1);
    EXPECT_EQ(CapacityOf(forceField, Kind::AttackSkillBlazeBullet), 6);

    // The slot is emptied so that the next table holds the bow's demand alone.
    manager->decks[1] = {};
    manager->decks[2] = Slot(3, 3, 10001);
    const Table bow = manager->CalcWillUseSubSkillLoadedObject(manager->decks);
    // One bow needs 35 arrows and 22 evolved ones, the numbers the resonance test gets for a
    // single bow. Named twice it gives 70 and 44; counting the assist evolution as well would push
    // the 44 higher.
    EXPECT_EQ(CapacityOf(bow, Kind::ESExSubZeroIceArrow), 70) << "the attack list names the bow twice";
    EXPECT_EQ(CapacityOf(bow, Kind::ESEExSubZeroIceArrow), 44)
        << "its evolution once per bow, not per assist";
    const std::vector<std::string> paths = manager->DeckSubSkillObjectPaths(kSkillBase);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), PathOf(Kind::ESEExSubZeroIceArrow)), 1);
}

TEST_F(SkillDemandTest, ResonanceSlotsGiveTheirEquipmentsSkillAndSkipUnknownIds) {
    manager->decks[0] = Slot(1, 1, 10000);
    // Id 20001 has an equipment row and brings one bow, hence 35 and 22. Id 77777 has none and is
    // skipped, and it must not disturb the slot that is valid.
    manager->decks[0].ResonanceEquipmentArmor.Slot1 = {20001, 1};
    manager->decks[0].ResonanceEquipmentBoots.Slot3 = {77777, 1};
    const Table resonance = manager->CalcWillUseResonanceSkillLoadedObject(manager->decks);
    EXPECT_EQ(CapacityOf(resonance, Kind::ESExSubZeroIceArrow), 35);
    EXPECT_EQ(CapacityOf(resonance, Kind::ESEExSubZeroIceArrow), 22);
    EXPECT_FALSE(manager->DeckResonanceSkillPaths(kSkillBase).empty());
}

TEST_F(SkillDemandTest, AWeaponWithoutAnEquipmentRowIsSkippedWithOneErrorNamingSlotAndWeapon) {
    manager->decks[0] = Slot(1, 1, 10000);
    manager->decks[1] = Slot(2, 2, 99999);
    // Opened before the calculation so that it catches the message. The expected text names the
    // slot counted from one: decks[1] is slot 2.
    testsupport::LogCapture log({"deck slot 2: weapon 99999"});
    const Table main = manager->CalcWillUseMainSkillLoadedObject(manager->decks);
    EXPECT_EQ(CapacityOf(main, Kind::ESESpearFireRoad), 30) << "the other member's weapon counts";
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

TEST_F(SkillDemandTest, TheTutorialTablesAreItsFixedSkillsAndItsResonanceTableIsEmpty) {
    // The quest id switches the source of the pair tables to the tutorial's fixed skills. The deck
    // is filled all the same, to show that its spear and skills do not leak into them.
    manager->startQuestId = 10001;
    SampleDeck();
    const Table main = manager->GetMainSkillLoadedAndMaxPairs();
    // The whole table is compared, so a change in order, kind or capacity fails here.
    const Table expectedMain = {{Kind::ESWaterCrossbow, 9},
                                {Kind::ESEWaterCrossbowSunFish, 5},
                                {Kind::ESEWaterCrossbowRedShark, 5},
                                {Kind::ESEWaterCrossbowShark, 5},
                                {Kind::ESEWaterCrossbowBiteRedShark, 1},
                                {Kind::ESEWaterCrossbowBiteShark, 1},
                                {Kind::ESEWaterCrossbowWhale, 1},
                                {Kind::ESEWaterCrossbowWhalesBlow, 1},
                                {Kind::ESEWaterCrossbowWhalesBlowTop, 1}};
    EXPECT_EQ(main, expectedMain);
    const Table sub = manager->GetSubSkillLoadedAndMaxPairs();
    const Table expectedSub = {{Kind::AttackSkillEvolvedSalamander, 5},
                               {Kind::AttackSkillSalamander, 5},
                               {Kind::AttackSkillEvolvedSalamanderBomb, 5},
                               {Kind::AttackAssistSkillEvolvedSalamander, 5},
                               {Kind::AttackAssistSkillEvolvedSalamanderBomb, 5},
                               {Kind::AttackSkillZenhouiKakusan, 40},
                               {Kind::AttackSkillEvolvedZenhouiKakusan, 8},
                               {Kind::AttackSkillEvolvedZenhouiKakusanExplosion, 5},
                               {Kind::AttackAssistSkillEvolvedZenhouiKakusan, 8},
                               {Kind::AttackAssistSkillEvolvedZenhouiKakusanExplosion, 5},
                               {Kind::AttackSkillThunderStorm, 5},
                               {Kind::AttackSkillThunder, 5},
                               {Kind::AttackAssistSkillEvolvedThunderMegaThunder, 5},
                               {Kind::AttackAssistSkillEvolvedThunderMiniThunder, 20},
                               {Kind::AttackSkillGatlinggun, 15},
                               {Kind::AttackSkillEvolvedGatlinggun, 30}};
    EXPECT_EQ(manager->GetSubSkillLoadedAndMaxPairs(), expectedSub);
    EXPECT_TRUE(manager->GetResonanceSkillLoadedAndMaxPairs().empty());
    EXPECT_FALSE(manager->DeckMainSkillObjectPaths(kSkillBase).empty()) << "the loaders still use the deck";
}

TEST_F(SkillDemandTest, TheDamageRankingSourceUsesTheEquipmentAndAttackSkillsAndTheDecksResonance) {
    // The flag moves the main and sub demand from the deck to the damage ranking settings. The
    // deck still gets a spear, which must be ignored, and a resonance piece, which must count.
    manager->isDamageRankingQuest = true;
    manager->decks[0] = Slot(1, 1, 10000);
    manager->decks[0].ResonanceEquipmentArmor.Slot1 = {20001, 1};
    // Until settings are assigned all three tables stay empty, even the resonance table, although
    // its rows come from the deck that is already filled.
    EXPECT_TRUE(manager->GetMainSkillLoadedAndMaxPairs().empty()) << "no settings, no demand";
    EXPECT_TRUE(manager->GetSubSkillLoadedAndMaxPairs().empty());
    EXPECT_TRUE(manager->GetResonanceSkillLoadedAndMaxPairs().empty());
    EXPECT_TRUE(manager->DamageRankingMainSkillObjectPaths(kSkillBase).empty());

    // The three skills differ so that each source can be recognised in the result: the firework as
    // equipment skill feeds the main table, the force field the sub table, and the blaze stands in
    // the support list.
    auto settings = std::make_shared<std::map<int, InGameBridgeManager::PlayerDamageRankingSkillSetting>>();
    (*settings)[1].EquipmentSkillKindAndLevel = {Skill::Firework, 1};
    (*settings)[1].AttackSkillKindAndLevelList = {{Skill::ForceField, 1}};
    (*settings)[1].SupportSkillKindAndLevelList = {{Skill::Blaze, 1}};
    manager->PlayerDamageRankingSkillDictionary = settings;
    const Table main = manager->GetMainSkillLoadedAndMaxPairs();
    EXPECT_EQ(CapacityOf(main, Kind::AttackSkillEvolvedFireworkBullet), 10);
    EXPECT_EQ(CapacityOf(main, Kind::ESSpearSlash), 0) << "the deck's weapon is not asked";
    const Table sub = manager->GetSubSkillLoadedAndMaxPairs();
    EXPECT_EQ(CapacityOf(sub, Kind::AttackSkillForceField), 1);
    // The force field alone already brings 6 of these through its assist evolution. Had the
    // support list been read too, the number would be higher.
    EXPECT_EQ(CapacityOf(sub, Kind::AttackSkillBlazeBullet), 6)
        << "through the force field's assist, not the support list";
    EXPECT_EQ(CapacityOf(manager->GetResonanceSkillLoadedAndMaxPairs(), Kind::ESExSubZeroIceArrow), 35);
    const std::vector<std::string> paths = manager->DamageRankingMainSkillObjectPaths(kSkillBase);
    // Here the paths are taken from the finished table, where the firework's repeated pair is
    // already one row with 10. The deck's path list names the same object twice.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), PathOf(Kind::AttackSkillEvolvedFireworkBullet)), 1)
        << "one path per kind of the table";
}

TEST_F(SkillDemandTest, AWeaponOrResonanceSkillOfKindZeroContributesNothing) {
    // The armour does have a resonance skill in this fixture, but here it sits in the weapon's
    // place, where only its in-game skill is asked for. The resonance table below looks at the
    // resonance slots alone and so stays empty too.
    manager->decks[0] = Slot(1, 1, 20001);  // the armour: no in-game skill
    EXPECT_TRUE(manager->CalcWillUseMainSkillLoadedObject(manager->decks).empty());
    manager->decks[0].ResonanceEquipmentWeapon.Slot1 = {10000, 1};  // the spear: no resonance skill
    EXPECT_TRUE(manager->CalcWillUseResonanceSkillLoadedObject(manager->decks).empty());
}

// A skill kind without a master row, and an evolution without a process class, are refused with
// the kind and the slot it came from.
class SkillDemandRefusalTest : public DemandTest {
  protected:
    // Character 1 gets a skill kind that has no master row. Character 2 gets the rock, whose
    // evolution is pointed at kind 6, a skill without a process class. Each of the two leads to a
    // different refusal.
    std::string Patch() const override {
        return R"(
UPDATE master_characters SET ingame_use_skill_ids = '175' WHERE id = 1;
UPDATE master_characters SET ingame_use_skill_ids = '30' WHERE id = 2;
UPDATE master_skills SET evolove_skill_id = 6 WHERE id = 30;
)";
    }
};

TEST_F(SkillDemandRefusalTest, NamesTheKindAndTheSlot) {
    // Character 1 sits in decks[1], and the message has to say slot 2. That shows the number is
    // the slot's and not the character's or the array index.
    manager->decks[1] = Slot(2, 1, 10000);
    EXPECT_EQ(testsupport::RefusalOf<KeyNotFoundException>(
                  [&] { manager->CalcWillUseSubSkillLoadedObject(manager->decks); }),
              "Skill kind ExShadowHandAxeSpear (deck slot 2) has no master skill row");
    // The first faulty member has to go, or its refusal would come up again and hide the one
    // expected from slot 3.
    manager->decks[1] = {};
    manager->decks[2] = Slot(3, 2, 10000);
    EXPECT_EQ(testsupport::RefusalOf<InvalidOperationException>(
                  [&] { manager->CalcWillUseSubSkillLoadedObject(manager->decks); }),
              "Skill kind " + NameOf(static_cast<Skill>(6)) +
                  " (evolutions of Rock, deck slot 3) has no process class");
}

}  // namespace
}  // namespace demandtest
