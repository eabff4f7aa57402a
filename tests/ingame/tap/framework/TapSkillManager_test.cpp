// The tap-skill manager on the real parts: the forced-hate list's integer form both ways, the
// stores for the peers that fill only in a room, and the cut-in queue that skips a player who is
// gone.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "support/LogCapture.h"

namespace {

using movestest::SkillKind;
using movestest::Vector3;
using Taunt = TapSkillManager::ForceHatePrams;

// Fills the fields by name, so a test can list taunts in one line. The argument order puts the
// spawner before the enemy, as the packed integer does.
Taunt TauntOf(int playerId, int mapId, int timestamp, int frames, std::uint8_t spawner, std::uint16_t enemy) {
    Taunt taunt;
    taunt.PlayerId = playerId;
    taunt.MapId = mapId;
    taunt.Timestamp = timestamp;
    taunt.EffectFrame = frames;
    taunt.SpawnerId = spawner;
    taunt.EnemyId = enemy;
    return taunt;
}

// Counts only warnings whose text contains the fragment, so a warning about something else does
// not disturb the expected number.
int Warnings(const testsupport::LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        if (entry.message.find(fragment) != std::string::npos) ++count;
    return count;
}

using TapSkillManagerTest = movestest::MovesTest;

TEST_F(TapSkillManagerTest, TheForcedHateListGoesToIntegersAndBackAndDropsASeparatorLikeEntry) {
    // The first three taunts share player, map, stamp and frames and so belong to one group; the
    // fourth differs and opens a second one.
    const std::vector<Taunt> taunts = {TauntOf(1, 2, 5000, 180, 4, 1), TauntOf(1, 2, 5000, 180, 4, 2),
                                       TauntOf(1, 2, 5000, 180, 0, 0), TauntOf(2, 2, 5100, 60, 5, 3)};
    testsupport::LogCapture log;
    const std::optional<std::vector<std::int32_t>> integers =
        TapSkillManager::SerializeForceHateInfoList(taunts);
    ASSERT_TRUE(integers.has_value());
    // A group is player and map in one integer, stamp, frames, then its enemies, with a 0 between
    // groups. Player 1 on map 2 gives 65538. Spawner 0 with enemy 0 would pack to 0 and read as
    // the separator, so that taunt is left out with a warning and does not come back.
    const std::vector<std::int32_t> expected = {2 | (1 << 16), 5000, 180, (4 << 16) | 1, (4 << 16) | 2, 0,
                                                2 | (2 << 16), 5100, 60,  (5 << 16) | 3};
    EXPECT_EQ(*integers, expected);
    EXPECT_EQ(Warnings(log, "names spawner 0 and enemy 0"), 1);
    const auto back = TapSkillManager::DeserializeForceHateInfoList(*integers);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, (std::vector<Taunt>{taunts[0], taunts[1], taunts[3]}));
    EXPECT_FALSE(TapSkillManager::SerializeForceHateInfoList({}).has_value());
    EXPECT_FALSE(
        TapSkillManager::DeserializeForceHateInfoList(std::vector<std::int32_t>{1, 2, 3}).has_value());
    // The 0 ends the first group before it names an enemy, and the lone 9 is too short for a
    // header. The result is therefore present but empty, whereas three integers alone give no
    // result.
    const auto headerOnly =
        TapSkillManager::DeserializeForceHateInfoList(std::vector<std::int32_t>{1, 2, 3, 0, 9});
    ASSERT_TRUE(headerOnly.has_value());
    EXPECT_TRUE(headerOnly->empty()) << "a group cut after its separator reads nothing";
}

TEST_F(TapSkillManagerTest, TheStoresForThePeersFillOnlyInARoom) {
    // The order matters: the pass without a room comes first, and the pass in the room leaves one
    // record in each store for the checks after the loop.
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "in a room" : "alone");
        if (network) JoinRoom(100000);
        tapSkills->RegisterTapSkillForRPCPool(1, SkillKind::TapSkillShout, 100000, Vector3(1.0f, 2.0f, 0.0f),
                                              Vector3::zero, 45.0f);
        tapSkills->RegisterTapSkillCutInForRPCPool(1);
        tapSkills->RegisterForceHateParams(1, 1, 100000, 180, 4, 7);
        const std::size_t expected = network ? 1 : 0;
        EXPECT_EQ(tapSkills->TapSkillRPCPool().size(), expected);
        EXPECT_EQ(tapSkills->TapSkillCutInRPCPool().size(), expected);
        EXPECT_EQ(tapSkills->ForceHateParamsList().size(), expected);
    }
    const RPCTapSkillNetworkObject& cast = tapSkills->TapSkillRPCPool().front();
    EXPECT_EQ(cast.PlayerId, 1);
    EXPECT_EQ(cast.TapSkillKind, static_cast<std::uint16_t>(SkillKind::TapSkillShout));
    EXPECT_FLOAT_EQ(cast.Direction, 45.0f);
    // One reset empties the forced-hate list along with the casts.
    tapSkills->ResetTapSkillRPCPool();
    EXPECT_TRUE(tapSkills->TapSkillRPCPool().empty());
    EXPECT_TRUE(tapSkills->ForceHateParamsList().empty());
}

TEST_F(TapSkillManagerTest, AQueuedCutInOfAPlayerWhoIsGoneIsSkippedWithOneWarningAndTheNextShows) {
    testsupport::LogCapture log;
    // The missing player is queued ahead of player 1, so player 1 can show only if the queue moves
    // past the entry it cannot show.
    tapSkills->StartTapSkillCutIn(9);
    tapSkills->StartTapSkillCutIn(1);
    ASSERT_TRUE(StepUntil([&] { return tapSkills->ShowingCutInPlayerId() == 1; }, 30));
    EXPECT_EQ(Warnings(log, "The cut-in of player 9 is skipped: no such player"), 1);
    EXPECT_EQ(tapSkills->QueuedCutIns(), 0);
    EXPECT_TRUE(StepUntil([&] { return tapSkills->ShowingCutInPlayerId() == 0; }, 600)) << "the cut-in ends";
}

}  // namespace
