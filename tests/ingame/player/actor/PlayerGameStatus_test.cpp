// The game status on the sample party: the solo current player's death, the area timer winning
// over deaths in the same step, a multi quest lost only when all are dead, and the target lottery.
#include <gtest/gtest.h>

#include <set>

#include "DamageFixture.h"
#include "ingame/player/PlayerRandomizer.h"

namespace {

using damagetest::DamageTest;
using Status = PlayerManager::GameOverState;

// The two deaths are judged one at a time. A partner's death alone leaves a solo quest running,
// the current player's death ends it, and a decided result stays until it is reset.
TEST_F(DamageTest, TheSoloCurrentPlayersDeathIsPlayerDeadWhilePartnersLive) {
    Kill(*partner);
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::None) << "a partner's death alone";
    // The partner is brought back at full HP, so the next check sees the user's death and nothing
    // else.
    partner->ReviveSpecifiedValue(Player::ReviveReason::Continue, partner->statuses.MaxHp);
    Kill(*user);
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::PlayerDead);
    EXPECT_TRUE(players->IsGameEnd());
    // Judged afresh, this flag would turn the result into AreaTimerOver, as the next test shows.
    maps.gameOver = true;
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::PlayerDead) << "decided once";
    players->ResetGameOverStatus();
    EXPECT_FALSE(players->IsGameOver());
}

TEST_F(DamageTest, TheAreaTimerAndDeathsInOneStepGiveAreaTimerOver) {
    Kill(*user);
    // Both causes stand before the single update, so the result shows which one wins and not which
    // came first.
    maps.gameOver = true;
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::AreaTimerOver);
}

TEST_F(DamageTest, TheRandomizerNeverPicksOnePlayerTwiceWhileAnotherLives) {
    PlayerRandomizer randomizer{MyRandom(7)};
    Player* last = nullptr;
    std::set<int> picked;
    for (int strike = 0; strike < 20; ++strike) {
        Player* target = randomizer.GetRandomPlayer();
        ASSERT_NE(target, nullptr);
        EXPECT_NE(target, last) << "strike " << strike;
        picked.insert(target->PlayerId);
        // The caller reports each pick back, and the next draw must avoid it. With two living
        // players the picks therefore alternate.
        randomizer.ResisterLatestTargettedPlayer(target);
        last = target;
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2}));
    Kill(*partner);
    // With one player left the no-repeat rule gives way, otherwise there would be no target.
    for (int strike = 0; strike < 3; ++strike) {
        EXPECT_EQ(randomizer.GetRandomPlayer(), user) << "the only living player";
        randomizer.ResisterLatestTargettedPlayer(user);
    }
    Kill(*user);
    EXPECT_EQ(randomizer.GetRandomPlayer(), nullptr);
    EXPECT_EQ(randomizer.ToString(), partner->PlayerName + " " + user->PlayerName);
}

// Each randomizer is told its own pick, so random state and history advance in step.
TEST_F(DamageTest, TwoRandomizersOfOneSeedPickAlike) {
    PlayerRandomizer first{MyRandom(11)};
    PlayerRandomizer second{MyRandom(11)};
    for (int strike = 0; strike < 10; ++strike) {
        Player* a = first.GetRandomPlayer();
        Player* b = second.GetRandomPlayer();
        EXPECT_EQ(a, b);
        first.ResisterLatestTargettedPlayer(a);
        second.ResisterLatestTargettedPlayer(b);
    }
}

class MultiStatusTest : public DamageTest {
  protected:
    void SetUp() override {
        // Set before the base set-up, so that whatever it builds sees a multi quest.
        multiQuest = true;
        DamageTest::SetUp();
    }
};

TEST_F(MultiStatusTest, AMultiQuestWithALivingPartnerGoesOn) {
    Kill(*user);
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::None);
    Kill(*partner);
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::PlayerDead) << "everybody is dead";
}

}  // namespace
