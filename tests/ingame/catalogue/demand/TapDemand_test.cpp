// The tap-skill, tap-item and equipment-buff demand.
#include <gtest/gtest.h>

#include <algorithm>

#include "ingame/catalogue/demand/DemandFixture.h"
#include "masterdata/tables/BuffTables.h"

namespace demandtest {
namespace {

// An area row of a quest with its tap-item lottery.
KorvoMasterData::MasterQuestAreaResource AreaRow(int questId, int area, int tapItemLottery) {
    // A tapItemLottery of 0 adds no lottery items, so such a row leaves the breakables of the
    // quest and area as the source of the table.
    KorvoMasterData::MasterQuestAreaResource row;
    row.quest_id = questId;
    row.area = area;
    row.tap_item_lot_id = tapItemLottery;
    return row;
}

// The rows are taken by value so that they live until the call returns. The loop must bind them by
// reference: with a copy per turn, the stored pointers would outlive what they point to.
Table TapItems(const IngameManagerBase& manager, std::vector<KorvoMasterData::MasterQuestAreaResource> rows) {
    std::vector<const KorvoMasterData::MasterQuestAreaResource*> areas;
    for (const auto& row : rows)
        areas.push_back(&row);
    return manager.CalcWillUseTapItemLoadedObject(manager.decks, areas);
}

using TapDemandTest = DemandTest;

TEST_F(TapDemandTest, ATapSkillTwoMembersShareCountsTwiceAndIsNamedTwiceInThePaths) {
    manager->decks[0] = Slot(1, 1, 10000);  // Elsk shouts
    const Table one = manager->CalcWillUseTapSkillLoadedObject(manager->decks);
    EXPECT_EQ(one, (Table{{Kind::TapSkillShoutShockwave, 5}})) << "the sign is no attack object";
    // The second member brings the same tap skill, so its five shockwaves are added to the first
    // five: 5 + 5 = 10 in one row, not two rows of 5.
    manager->decks[3] = Slot(4, 1, 10000);
    EXPECT_EQ(manager->CalcWillUseTapSkillLoadedObject(manager->decks),
              (Table{{Kind::TapSkillShoutShockwave, 10}}));
    // The path list is not merged as the table is. Two members with two paths each give four
    // entries, and the second pair repeats the first in the same order.
    const std::vector<std::string> paths = manager->TapSkillObjectPaths(kSkillBase);
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0], paths[2]);
    EXPECT_EQ(paths[1], paths[3]);
}

TEST_F(TapDemandTest, TheSampleDecksTapSkillsInSlotOrder) {
    SampleDeck();
    EXPECT_EQ(
        manager->CalcWillUseTapSkillLoadedObject(manager->decks),
        (Table{{Kind::TapSkillShoutShockwave, 5}, {Kind::TapSkillLaser, 1}, {Kind::TapSkillHealField, 1}}));
}

// Lottery 1 gives all five tap items; quest 10002's first area has a breakable object that drops
// the bomb (lottery 1) and its second one that drops the torch (lottery 2).
TEST_F(TapDemandTest, TheCrystalTurretNeedsTwentyOfItsObjectsAndNoneOfItsDestroyEffect) {
    // Quest 99 adds no breakables of its own (with lottery 2 its table is empty), so these counts
    // come from lottery 1 alone.
    const Table table = TapItems(*manager, {AreaRow(99, 1, 1)});
    EXPECT_EQ(CapacityOf(table, Kind::TapItemCrystalTurret), 20);
    EXPECT_EQ(CapacityOf(table, Kind::TapItemCrystalTurretBullet), 20);
    // Looks for the row itself, because a row with a count of 0 would also be wrong here.
    EXPECT_EQ(std::count_if(table.begin(), table.end(),
                            [](const auto& e) { return e.first == Kind::TapItemCrystalTurretDestroy; }),
              0);
}

TEST_F(TapDemandTest, AnItemBothALotteryAndABreakableCanGiveCountsOnce) {
    // The bomb is reachable twice here, through lottery 1 of the row and through the breakable in
    // area 1. Summing both sources would give 40 instead of 20.
    const Table table = TapItems(*manager, {AreaRow(10002, 1, 1)});
    EXPECT_EQ(CapacityOf(table, Kind::TapItemBomb), 20);
    EXPECT_EQ(CapacityOf(table, Kind::TapItemBombExplosion), 20);
}

TEST_F(TapDemandTest, BreakablesOfAnotherQuestOrAnotherAreaAddNothing) {
    // A breakable counts when both quest and area match. The first row has a known area number
    // under another quest, the second the right quest with an area that has no breakables. The
    // third matches both and shows that lottery 0 does not suppress them.
    EXPECT_TRUE(TapItems(*manager, {AreaRow(10003, 1, 0)}).empty());
    EXPECT_TRUE(TapItems(*manager, {AreaRow(10002, 3, 0)}).empty());
    EXPECT_EQ(TapItems(*manager, {AreaRow(10002, 2, 0)}), (Table{{Kind::TapItemTorchFlames, 20}}));
}

TEST_F(TapDemandTest, ThePowerUpDrinkAndAnAreaListWithoutAreasAddNothing) {
    EXPECT_TRUE(TapItems(*manager, {AreaRow(99, 1, 2)}).empty()) << "lottery 2 gives only the drink";
    EXPECT_TRUE(TapItems(*manager, {}).empty());
}

TEST_F(TapDemandTest, TheTapItemTableDoesNotDependOnTheDeck) {
    // The name means an empty deck, not an empty table: with lottery 1 this holds the tap items'
    // rows, so the later comparison is not between two empty results.
    const Table empty = TapItems(*manager, {AreaRow(99, 1, 1)});
    SampleDeck();
    EXPECT_EQ(TapItems(*manager, {AreaRow(99, 1, 1)}), empty);
}

// Installs a deck buff source that the tests fill by character id. The master rows are owned here
// because a BuffInfo holds just a raw pointer to its row.
class BuffDemandTest : public DemandTest {
  protected:
    BuffInfo BuffOf(BuffSkillEffectMode mode) {
        // Each row has its own allocation, so the pointers handed out earlier stay valid when the
        // vector grows.
        auto& row = rows_.emplace_back(std::make_unique<KorvoMasterData::MasterBuffSkill>());
        row->effect_mode = static_cast<int>(mode);
        BuffInfo buff;
        buff.MasterBuffSkill = row.get();
        return buff;
    }
    FixedDeckBuffs buffs;
    // Declared after buffs, so the scope ends before the source it refers to is destroyed.
    Installed<const IDeckBuffSource>::Scope buffsScope{buffs};
    std::vector<std::unique_ptr<KorvoMasterData::MasterBuffSkill>> rows_;
};

TEST_F(BuffDemandTest, TwoIceTrailsGiveTheirFloorsSummed) {
    // Each of the two characters has one ice trail worth 15 floors, which sum to 30. The attack
    // buff has no object and adds no row, while the large slow-down field adds one.
    buffs.byCharacter[1] = {BuffOf(BuffSkillEffectMode::IceTrails),
                            BuffOf(BuffSkillEffectMode::AttackPowerUp)};
    buffs.byCharacter[2] = {BuffOf(BuffSkillEffectMode::ZakoSpeedDownFieldLarge),
                            BuffOf(BuffSkillEffectMode::IceTrails)};
    SampleDeck();
    EXPECT_EQ(manager->CalcWillUseEquipmentBuffLoadedObjecgt(manager->decks),
              (Table{{Kind::BuffSkillObjectIcedFloor, 30}, {Kind::BuffSkillObjectSlowDownField, 1}}));
}

TEST_F(BuffDemandTest, EveryEntryOfTheBuffObjectTable) {
    // The two slow-down field modes share one object kind. The floors with a count of 15 and those
    // with 1 are both covered, so a swapped count shows up.
    const struct {
        BuffSkillEffectMode mode;
        Kind kind;
        int count;
    } cases[] = {{BuffSkillEffectMode::IceTrails, Kind::BuffSkillObjectIcedFloor, 15},
                 {BuffSkillEffectMode::AppearDeceleratedFloor, Kind::BuffSkillObjectSlowDownFloor, 1},
                 {BuffSkillEffectMode::ZakoSpeedDownField, Kind::BuffSkillObjectSlowDownField, 1},
                 {BuffSkillEffectMode::ZakoSpeedDownFieldLarge, Kind::BuffSkillObjectSlowDownField, 1},
                 {BuffSkillEffectMode::AppearElectoricFloor, Kind::BuffSkillObjectElectricFloor, 15},
                 {BuffSkillEffectMode::AppearHealHpFloor, Kind::BuffSkillObjectHealHpFloor, 15}};
    for (const auto& c : cases) {
        // One buff at a time goes straight to the free function, without deck or buff source, so a
        // failure points at a single table entry. The mode is printed as its number.
        const BuffInfo buff = BuffOf(c.mode);
        EXPECT_EQ(CalcWillUseEquipmentBuffLoadedObject(std::span(&buff, 1)), (Table{{c.kind, c.count}}))
            << static_cast<int>(c.mode);
    }
    // A buff whose MasterBuffSkill was never set has no effect mode to look up and must be passed
    // over.
    const BuffInfo withoutRow;
    EXPECT_TRUE(CalcWillUseEquipmentBuffLoadedObject(std::span(&withoutRow, 1)).empty());
}

TEST_F(BuffDemandTest, EmptySlotsGiveNoBuffObjects) {
    // The buff is filed under character 0 and the deck is left unfilled, so a calculation that
    // looked up buffs for empty slots as character 0 would return iced floors here.
    buffs.byCharacter[0] = {BuffOf(BuffSkillEffectMode::IceTrails)};
    EXPECT_TRUE(manager->CalcWillUseEquipmentBuffLoadedObjecgt(manager->decks).empty());
}

}  // namespace
}  // namespace demandtest
