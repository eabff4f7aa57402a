// Death and revive on the sample party: the automatic revive after 600 + 1200 k frames, three
// times faster beside a still supporter closer than 2.5, the buff revive and the tutorial's
// infinite revive 120 frames after death, the post-revive invincibility, and the skill selection's
// 2 s tail of invincibility in a multi quest.
#include <gtest/gtest.h>

#include "DamageFixture.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/PlayerReviveManager.h"

namespace {

using damagetest::Buff;
using damagetest::DamageTest;

// Drives deaths frame by frame and checks both sides of each deadline: the last step on which the
// player is still down and the step that brings it back. The wait before a revive depends on
// ReviveCount, which the tests write directly where they need a known starting point. Loops that
// kill the same player again first step out the invincibility left by the previous revive, so that
// every round starts from a vulnerable player.
TEST_F(DamageTest, TheAutomaticReviveNeeds600FramesAnd1200MoreForEachFurtherOne) {
    const std::pair<int, int> cases[] = {{0, 600}, {1, 1800}, {2, 3000}};
    for (const auto& [count, frames] : cases) {
        partner->statuses.ReviveCount = count;
        EXPECT_EQ(partner->GetFrameNeededPlayerRive(), frames) << count;
    }
    partner->statuses.ReviveCount = 0;
    // The rounds share state: the first revive raises ReviveCount from 0 to 1, so the second death
    // waits 600 + 1200 * 1 = 1800 frames.
    for (int needed : {600, 1800}) {
        SCOPED_TRACE(needed);
        Kill(*partner);
        ASSERT_TRUE(partner->IsDead());
        Steps(needed - 1);
        EXPECT_TRUE(partner->IsDead());
        EXPECT_EQ(partner->GetReviveRemainSecond(), 0) << "less than a second left";
        Step();
        EXPECT_FALSE(partner->IsDead());
        EXPECT_EQ(partner->statuses.CurrentHp(), partner->statuses.MaxHp);
        EXPECT_TRUE(partner->CheckInvincibleState()) << "just revived";
        EXPECT_FALSE(Hit(*partner, 1000000));
        // The length is read from the controller, so the test holds for any configured value; this
        // revive uses the NPC length, unlike the buff and infinite revives below.
        Steps(static_cast<int>(partner->InvincibleController()->NPCReviveInvincibleFrame()));
        EXPECT_FALSE(partner->CheckInvincibleState());
    }
}

TEST_F(DamageTest, AStillSupporterCloserThanTheRescueRadiusTriplesTheReviveSpeed) {
    struct SupportCase {
        const char* name;
        float distance;
        int frames;
    };
    // Three times the speed turns 600 frames into 200. The 2.5 case pins the comparison as strict.
    const SupportCase cases[] = {{"2.0 away supports", 2.0f, 200},
                                 {"exactly 2.5 away does not", 2.5f, 600},
                                 {"far away does not", 10.0f, 600}};
    for (const SupportCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceAt(*user, partner->transform()->position() + engine::Vector3(c.distance, 0.0f, 0.0f));
        // Being placed counts as moving for one step. Without this step the first frame after the
        // death would go unsupported and the 200 frames would not suffice.
        Step();
        Kill(*partner);
        Steps(c.frames - 1);
        EXPECT_TRUE(partner->IsDead());
        const bool supported = c.frames < 600;
        EXPECT_EQ(players->IsExistRiviveSupportPlayer(partner->PlayerId), supported);
        // The flag is a bit mask of the players being helped: player 2 is bit 1, so the value is
        // 2.
        EXPECT_EQ(user->GetStatuses().ReviveSupportFlag, supported ? 1 << (partner->PlayerId - 1) : 0);
        Step();
        EXPECT_FALSE(partner->IsDead());
        // Back to 0, or the next case would need 1800 frames.
        partner->statuses.ReviveCount = 0;
        Steps(static_cast<int>(partner->InvincibleController()->NPCReviveInvincibleFrame()));
    }
}

TEST_F(DamageTest, ASupporterThatMovesStopsSupportingInTheSameStep) {
    PlaceAt(*user, partner->transform()->position() + engine::Vector3(1.0f, 0.0f, 0.0f));
    Step();
    Kill(*partner);
    Step();
    EXPECT_TRUE(players->IsExistRiviveSupportPlayer(2));
    // 1.5 is still inside the radius, so only the movement can end the support.
    PlaceAt(*user, partner->transform()->position() + engine::Vector3(1.5f, 0.0f, 0.0f));
    Step();
    EXPECT_FALSE(players->IsExistRiviveSupportPlayer(2));
    Step();
    EXPECT_TRUE(players->IsExistRiviveSupportPlayer(2)) << "standing still again";
}

TEST_F(DamageTest, TheBuffReviveComesBackAt120FramesAndServesTheFirstDeathOnly) {
    OwnBuffs(*partner, {Buff(1094, 5000)});
    ASSERT_EQ(partner->buffReviveInfoList.size(), 1u);
    Kill(*partner);
    EXPECT_TRUE(partner->IsZeroHp());
    EXPECT_FALSE(partner->IsDead()) << "a buff revive is left";
    Steps(120);
    EXPECT_TRUE(partner->IsZeroHp());
    // Unlike the automatic revive, which lands on its 600th step, this one comes on the step after
    // the 120th.
    Step();
    EXPECT_EQ(partner->statuses.CurrentHp(), partner->statuses.MaxHp / 2);
    EXPECT_EQ(partner->statuses.ReviveCount, 1);
    // A count of 1 gave 1800 frames in the first test, so the wait cannot follow ReviveCount
    // alone.
    EXPECT_EQ(partner->GetFrameNeededPlayerRive(), 600) << "the buff revive does not lengthen the next";
    Steps(static_cast<int>(partner->InvincibleController()->ReviveInvincibleFrame()));
    Kill(*partner);
    EXPECT_TRUE(partner->IsDead()) << "no buff revive left";
}

TEST_F(DamageTest, TheTutorialsInfiniteReviveComesBackWithFullHpEveryTime) {
    partner->EnableInfinityRevive = true;
    for (int death = 1; death <= 3; ++death) {
        SCOPED_TRACE(death);
        Kill(*partner);
        EXPECT_FALSE(partner->IsDead());
        Steps(120);
        EXPECT_TRUE(partner->IsZeroHp());
        Step();
        EXPECT_EQ(partner->statuses.CurrentHp(), partner->statuses.MaxHp);
        Steps(static_cast<int>(partner->InvincibleController()->ReviveInvincibleFrame()));
    }
}

TEST_F(DamageTest, TheReviveDisplayStartsTheRescueOfAFallenPartner) {
    Step();
    const PlayerReviveManager* revive = players->gameObject()->GetComponent<PlayerReviveManager>();
    ASSERT_NE(revive, nullptr);
    ASSERT_NE(revive->GetReviveUI(2), nullptr);
    EXPECT_EQ(revive->GetReviveUI(2)->GetStatus(), PlayerReviveUI::Status::Alive);
    Kill(*partner);
    Step();
    EXPECT_EQ(revive->GetReviveUI(2)->GetStatus(), PlayerReviveUI::Status::Dead);
    EXPECT_TRUE(revive->GetReviveUI(2)->IsShown()) << "a partner of a solo quest can be rescued";
    Kill(*user);
    Step();
    EXPECT_EQ(revive->GetReviveUI(1)->GetStatus(), PlayerReviveUI::Status::Dead);
    EXPECT_FALSE(revive->GetReviveUI(1)->IsShown()) << "the solo quest's current player cannot";
}

class MultiDamageTest : public DamageTest {
  protected:
    void SetUp() override {
        // Set before the base set-up runs, so that everything done there already sees a multi
        // quest.
        multiQuest = true;
        DamageTest::SetUp();
    }
};

TEST_F(MultiDamageTest, ASkillSelectionKeepsThePlayerInvincibleUntil2sAfterItEnds) {
    user->SetSkillSelectState(true);
    EXPECT_TRUE(user->CheckInvincibleState());
    user->SetSkillSelectState(false);
    Steps(110);
    EXPECT_TRUE(user->CheckInvincibleState()) << "inside the 2 s";
    // The first end would expire at frame 120, inside this second selection. The selection ends at
    // frame 140 and moves the limit to 260: frame 250 is still covered, frame 270 is not.
    user->SetSkillSelectState(true);
    Steps(30);
    user->SetSkillSelectState(false);
    Steps(110);
    EXPECT_TRUE(user->CheckInvincibleState()) << "the new selection cancelled the first end";
    Steps(20);
    EXPECT_FALSE(user->CheckInvincibleState());
    EXPECT_TRUE(Hit(*user, 130));
}

}  // namespace
