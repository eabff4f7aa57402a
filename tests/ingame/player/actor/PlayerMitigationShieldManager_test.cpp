// The shields' way to a player's shield durability by player id.
#include <gtest/gtest.h>

#include "DamageFixture.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/PlayerMitigationShieldManager.h"

namespace {

using damagetest::DamageTest;

// UpdateDurability is called with ids 1, 2 and 9, and each result is read back two ways: from the
// player's own shield and by id through the manager.
TEST_F(DamageTest, TheShieldManagerReachesEachPlayersDurabilityByIdAndIgnoresAnUnknownId) {
    PlayerMitigationShieldManager* shields = players->MitigationShieldManager();
    ASSERT_NE(shields, nullptr) << "made when the players are instanced";
    struct Case {
        int playerId;
        int durability;
        int userAfter;
        int partnerAfter;
    };
    // The rows run in order on the same two shields, so each row also carries what the earlier
    // ones left. Player 1 is set to 40 and keeps it while player 2 gets 25, id 9 moves neither,
    // and the last 0 clears player 1 alone.
    const Case cases[] = {
        {1, 40, 40, 0},
        {2, 25, 40, 25},
        {9, 70, 40, 25},
        {1, 0, 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.playerId << " to " << c.durability);
        shields->UpdateDurability(c.playerId, c.durability);
        EXPECT_EQ(user->MitigationShield()->GetCurrentMitigationShieldDurability(), c.userAfter);
        EXPECT_EQ(partner->MitigationShield()->GetCurrentMitigationShieldDurability(), c.partnerAfter);
        EXPECT_EQ(shields->GetCurrentDurability(1), c.userAfter);
        EXPECT_EQ(shields->GetCurrentDurability(2), c.partnerAfter);
        EXPECT_EQ(shields->GetCurrentDurability(9), 0);
    }
}

}  // namespace
