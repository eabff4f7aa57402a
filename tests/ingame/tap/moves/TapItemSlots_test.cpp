// The tap-item slots of a player on the real parts: the 60-frame reveal of a box's item, the uses
// of a slot, and the re-use delay of an NPC partner's push.
#include <gtest/gtest.h>

#include "MovesFixture.h"

namespace {

using movestest::SkillKind;

// Pushes tap-item slot 1 of player 1 or 2 through the player's own button handler, then reads the
// result from that player's slots. A test adds an item with a number of uses, optionally behind a
// reveal, and steps frames between pushes. The used count, the uses left and the re-use delay tell
// whether a push was taken.
class TapItemSlotsTest : public movestest::MovesTest {
  protected:
    PlayerTapItems& Slots(int id = 1) const { return PlayerOf(id)->playerTapItems; }
    // The last argument is true for each id but 1, so player 2's push goes in as an NPC's.
    void Push(int id = 1) { PlayerOf(id)->OnPushTapItemButton(1, false, 0.0f, id != 1); }
};

TEST_F(TapItemSlotsTest, APushDuringTheRevealDoesNothingAndTheFirstAfterItFires) {
    Slots().AddTapItem(SkillKind::TapItemBomb, 1, true);
    int frames = 0;
    // The timer is read before each push, so no push in the loop falls after the reveal. The cap
    // of 80 ends a reveal that never runs out, and the bounds below then fail.
    for (; frames < 80 && Slots().GetSlot(1).RouletteTimer > 0.0f; ++frames) {
        Push();
        ASSERT_EQ(Slots().UsedCount(), 0) << "frame " << frames;
        Step();
    }
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    Push();
    EXPECT_EQ(Slots().UsedCount(), 1);
    EXPECT_EQ(Slots().GetSlotCount(), 0) << "its only use is spent";
}

// In a room every activation is recorded for the peers: one record a use.
TEST_F(TapItemSlotsTest, AnItemOfThreeUsesFiresThreeTimesThenItsSlotGoes) {
    JoinRoom(100000);
    Slots().AddTapItem(SkillKind::TapItemBomb, 3, false);
    for (int use = 1; use <= 3; ++use) {
        Push();
        EXPECT_EQ(Slots().UsedCount(), use);
        // Three uses count down 2, 1, 0 as the pushes go by.
        EXPECT_EQ(Slots().GetSlot(1).Num, 3 - use);
        Step();
    }
    EXPECT_EQ(Slots().GetSlotCount(), 0);
    EXPECT_FALSE(Slots().GetSlot(1).Available());
    Push();
    EXPECT_EQ(Slots().UsedCount(), 3) << "an empty slot fires nothing";
    const std::vector<RPCSkillNetworkObject> activations = items->PullOutItemSkillRPCPool();
    ASSERT_EQ(activations.size(), 3u) << "each use reaches the item-skill processer";
    for (const RPCSkillNetworkObject& activation : activations)
        EXPECT_EQ(static_cast<int>(activation.SkillKind), static_cast<int>(SkillKind::TapItemBomb));
}

TEST_F(TapItemSlotsTest, AnNpcPartnersPushKeepsTheReUseDelayItsAiCountsDown) {
    Player& partner = *PlayerOf(2);
    partner.SwitchToNpcControl(false);
    ASSERT_TRUE(partner.IsLocalNPCControl());
    Slots(2).AddTapItem(SkillKind::TapItemBomb, 2, false);
    Push(2);
    EXPECT_FLOAT_EQ(Slots(2).UseTapItemRecastFrame(), PlayerTapItems::NpcRecastFrames);
    // Ten steps would use up the whole delay of 5 if a frame's step counted it down.
    Steps(10);
    EXPECT_FLOAT_EQ(Slots(2).UseTapItemRecastFrame(), 5.0f) << "only the AI's clock counts it down";
    Slots(2).UpdateUseTapItemRecastFrame(3.0f);
    EXPECT_FLOAT_EQ(Slots(2).UseTapItemRecastFrame(), 2.0f);
    // 2 less 3 would be -1: the delay stops at zero.
    Slots(2).UpdateUseTapItemRecastFrame(3.0f);
    EXPECT_FLOAT_EQ(Slots(2).UseTapItemRecastFrame(), 0.0f);
    Slots().AddTapItem(SkillKind::TapItemBomb, 2, false);
    Push(1);
    EXPECT_FLOAT_EQ(Slots().UseTapItemRecastFrame(), 0.0f) << "a user's push keeps no delay";
}

}  // namespace
