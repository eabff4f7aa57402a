// The battle start's check of the buff floors the party's buffs can place: a floor kind without its
// effect row at a level one of them asks for refuses the start naming kind and level; the same
// buffs with their rows start, with the floors' pools in the quest's object demand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "stats/BuffDefinitions.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

// The device's treasure buffs: the iced floors of the walk and their upgrade to level 2.
std::vector<BuffInfo> IcedFloorBuffs() {
    const int treasure = static_cast<int>(BuffKind::TreasureBuff);
    return {BuffInfo(treasure, 1031, 1, 0, 0, 0), BuffInfo(treasure, 1040, 1, 0, 0, 0)};
}

class QuestBuffFloorsTest : public QuestTest {
  protected:
    void StartWithIcedFloors() {
        WriteSoloRoom(90001, 7);
        photon_->ApplyBuffInfo(IcedFloorBuffs(), std::vector<BuffInfo>{}, std::nullopt, 0, 0);
        BuildIngameScene();
        ASSERT_TRUE(StepUntil(
            [this] { return Manager() && (Manager()->IsRunning() || Manager()->IsStartFailed()); }));
    }
};

TEST_F(QuestBuffFloorsTest, TheFloorsOfThePartysBuffsGetTheirPools) {
    StartWithIcedFloors();
    ASSERT_TRUE(Manager()->IsRunning());
    EXPECT_TRUE(CriticalRecorder::Messages().empty());
    EXPECT_TRUE(
        Manager()->Pool()->IsRegisterAttackPool(IngameManagerDefs::LoadedObjects::BuffSkillObjectIcedFloor))
        << "3 slots of one device with the ice trails: 45 iced floors";
    EXPECT_EQ(Manager()->Pool()->attackSkillPools().CountInactive(
                  IngameManagerDefs::LoadedObjects::BuffSkillObjectIcedFloor),
              45);
}

class QuestBuffFloorRowMissingTest : public QuestBuffFloorsTest {
  protected:
    std::string Patch() const override { return "DELETE FROM master_skill_effects WHERE id = 9902;"; }
};

TEST_F(QuestBuffFloorRowMissingTest, AFloorWithoutItsRowAtALevelThePartyAsksForRefusesTheStart) {
    const std::string named = "no row for BuffSkillObjectIcedFloor level 2";
    const testsupport::LogCapture log({named});
    StartWithIcedFloors();
    EXPECT_TRUE(Manager()->IsStartFailed());
    ASSERT_EQ(CriticalRecorder::Messages().size(), 1u);
    EXPECT_NE(CriticalRecorder::Messages()[0].find(named), std::string::npos)
        << CriticalRecorder::Messages()[0];
}

}  // namespace
}  // namespace questtest
