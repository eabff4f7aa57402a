// The demand InitializePools registers: the quest's source and the developer settings' extra tables.
#include <gtest/gtest.h>

#include "ingame/catalogue/demand/DemandFixture.h"

namespace demandtest {
namespace {

using PoolDemandTest = DemandTest;
using SkillList = GameManager::IngameDebugSetting::SkillList;

// The main and sub tables are compared whole with the manager's tutorial tables, so the deck's own
// skills must not leak into them. The deck still counts for tap skills: its shout brings 5
// shockwaves.
TEST_F(PoolDemandTest, TheFirstTutorialQuestTakesItsFixedSkillsAndTheDecksTapSkills) {
    manager->startQuestId = 10001;
    SampleDeck();
    const IngameManagerBase::PoolDemand demand = manager->CalcPoolDemand({});
    EXPECT_EQ(demand.mainSkills, manager->TutorialMainSkillLoadedAndMaxPairs());
    EXPECT_EQ(demand.subSkills, manager->TutorialSubSkillLoadedAndMaxPairs());
    EXPECT_TRUE(demand.resonanceSkills.empty());
    EXPECT_EQ(CapacityOf(demand.tapSkills, Kind::TapSkillShoutShockwave), 5);
}

// Player 1 attacks with the firework first, then the force field; player 2 has an empty attack
// list; the support, resonance and tap-item lists add the blaze, the sub-zero bow and the turret.
TEST_F(PoolDemandTest, TheDeveloperSettingsExtendEachTableAndAddToKindsItHasAlready) {
    manager->decks[0] = Slot(1, 1, 10000);
    // Taken before the developer settings are assigned, from the same deck, so any difference in
    // the second demand comes from those settings.
    const IngameManagerBase::PoolDemand ordinary = manager->CalcPoolDemand({});
    auto debug = std::make_shared<GameManager::IngameDebugSetting>();
    // One inner list per player; the empty second one keeps the spear in player 3's place.
    debug->debugAttackSkillList =
        std::vector<SkillList>{{{Skill::Firework, 1}, {Skill::ForceField, 2}}, {}, {{Skill::ExSpear, 1}}};
    debug->debugSupportSkillList = std::vector<SkillList>{{{Skill::Blaze, 1}, {Skill::None, 1}}};
    debug->debugResonanceSkillList = std::vector<SkillList>{{{Skill::ExSubZeroIceBow, 1}}};
    debug->debugTapItemList = std::vector<std::vector<std::pair<int, int>>>{
        {{0, 3}, {static_cast<int>(Skill::TapItemCrystalTurret), 1}}};
    manager->DebugSetting = debug;
    const IngameManagerBase::PoolDemand demand = manager->CalcPoolDemand({});

    // Capacities of a kind present in both sources are summed, not replaced, hence twice the
    // ordinary figure.
    EXPECT_EQ(CapacityOf(demand.mainSkills, Kind::ESESpearFireRoad),
              2 * CapacityOf(ordinary.mainSkills, Kind::ESESpearFireRoad))
        << "the deck's spear and player 3's";
    EXPECT_EQ(CapacityOf(demand.mainSkills, Kind::AttackSkillEvolvedFireworkBullet), 10);
    EXPECT_EQ(demand.mainSkills.front().first, ordinary.mainSkills.front().first)
        << "the ordinary table first";
    // CapacityOf gives 0 for a kind without an entry. The firework comes first in its list and so
    // counts as a main skill, while the force field after it lands in the sub table.
    EXPECT_EQ(CapacityOf(demand.subSkills, Kind::AttackSkillFireworkBullet), 0) << "a main kind is left out";
    EXPECT_EQ(CapacityOf(demand.subSkills, Kind::AttackSkillForceField), 1);
    EXPECT_EQ(CapacityOf(demand.subSkills, Kind::AttackSkillBlazeBullet), 12)
        << "the force field's assist evolution and the support list's blaze";
    EXPECT_EQ(CapacityOf(demand.resonanceSkills, Kind::ESExSubZeroIceArrow), 35);
    // Comparing the whole table also shows that the entry with id 0 adds nothing and that the
    // turret's break-up effect, which is no attack object, stays out.
    EXPECT_EQ(demand.tapItems,
              (Table{{Kind::TapItemCrystalTurret, 5}, {Kind::TapItemCrystalTurretBullet, 5}}));
}

}  // namespace
}  // namespace demandtest
