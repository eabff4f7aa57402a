// The tap-item box on the real parts: its wait during the wave battle, its owner by touch or by
// nearness, its flight and its delivery through the lottery of the map's area.
#include <gtest/gtest.h>

#include "TapFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/player/PlayerItemPicker.h"

namespace taptest {
namespace {

class TapItemBoxTest : public TapTest {
  protected:
    // Steps until the box is gone; the number of steps, or -1 after `limit`.
    int StepsUntilGone(const engine::ObjectRef<TapItemMapObject>& box, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (!box.Get()) return i;
        }
        return -1;
    }
    void FillSlots(int id) {
        for (int i = 0; i < PlayerTapItems::MaxSlots; ++i)
            PlayerOf(id)->playerTapItems.AddTapItem(SkillKind::TapItemBomb, 1, false);
    }
    // The contact of the player's item picker (a trigger circle of its own here: the fixture's
    // players are made without their picker's template).
    void Touch(TapItemMapObject& box, int id) {
        engine::GameObject* object = engine::GameObject::Create("PlayerItemPicker");
        auto* collider = object->AddComponent<engine::CircleCollider2D>();
        collider->SetIsTrigger(true);
        object->AddComponent<PlayerItemPicker>()->Setup(id, 1.0f);
        box.OnTriggerStay2D(*collider);
    }
};

TEST_F(TapItemBoxTest, AfterTheBattleTheBoxFliesToTheNearestPlayerAndGivesAnItemWithTheRoulette) {
    TapItemMapObject* made = DropBox(Center(2) + Vector3(0.0f, 2.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    const engine::ObjectRef<TapItemMapObject> box(made);
    EXPECT_EQ(drops->GetTapItemBoxCount(0), 1);
    EXPECT_EQ(made->myUniqId, (1u << 24) | (4u << 16) | 1u);
    EXPECT_GT(StepsUntilGone(box), 0);
    EXPECT_EQ(PlayerOf(1)->playerTapItems.UsedSlots(), 0);
    const PlayerTapItems::Slot slot = PlayerOf(2)->playerTapItems.GetSlot(1);
    EXPECT_TRUE(slot.Available());
    EXPECT_GE(static_cast<int>(slot.Kind), 93);
    EXPECT_LE(static_cast<int>(slot.Kind), 97);
    EXPECT_GT(slot.RouletteTimer, 50.0f) << "the 60-frame roulette has just begun";
    EXPECT_EQ(drops->GetTapItemBoxCount(0), 0);
}

// At one frame unit a step: 0.11 after the first flying frame, 0.5 from the 40th; far away it
// still delivers once it has flown more than 90 frames.
TEST_F(TapItemBoxTest, TheFlightSpeedsUpToHalfAUnitAndDeliversAfterNinetyFrames) {
    const engine::ObjectRef<TapItemMapObject> box(DropBox(Center(1) + Vector3(-200.0f, 0.0f, 0.0f)));
    ASSERT_NE(box.Get(), nullptr);
    Step();
    ASSERT_EQ(box.Get()->GetPhase(), TapItemMapObject::Phase::Move);
    const float before = (Center(1) - box.Get()->transform()->position()).magnitude();
    Step();
    EXPECT_NEAR(box.Get()->MoveSpeed(), 0.11f, 1e-5f);
    Steps(38);
    EXPECT_NEAR(box.Get()->MoveSpeed(), 0.49f, 1e-5f);
    Step();
    EXPECT_NEAR(box.Get()->MoveSpeed(), 0.5f, 1e-5f);
    // 0.11 + 0.12 + ... + 0.5 units in the first 40 frames of flight.
    const float flown = before - (Center(1) - box.Get()->transform()->position()).magnitude();
    EXPECT_NEAR(flown, 12.2f, 0.05f);
    Steps(49);
    ASSERT_NE(box.Get(), nullptr) << "90 frames of flight";
    Step();
    Step();
    EXPECT_EQ(box.Get(), nullptr);
    EXPECT_EQ(PlayerOf(1)->playerTapItems.UsedSlots(), 1);
}

TEST_F(TapItemBoxTest, DuringTheWaveBattleTheBoxWaitsUnlessAPlayerWithAFreeSlotTouchesIt) {
    map->StartWaveBattle();
    TapItemMapObject* made = DropBox(Center(1) + Vector3(3.0f, 0.0f, 0.0f));
    const engine::ObjectRef<TapItemMapObject> box(made);
    Steps(30);
    ASSERT_NE(box.Get(), nullptr);
    EXPECT_EQ(made->GetPhase(), TapItemMapObject::Phase::Wait);
    EXPECT_FLOAT_EQ(made->GetElapsedFrame(), 30.0f);
    FillSlots(1);
    Touch(*made, 1);
    EXPECT_FALSE(made->HasOwnerPlayer()) << "player 1 has no free slot";
    Touch(*made, 2);
    EXPECT_EQ(made->ownerPlayerId, 2);
    EXPECT_GT(StepsUntilGone(box), 0);
    EXPECT_EQ(PlayerOf(2)->playerTapItems.UsedSlots(), 1);
}

TEST_F(TapItemBoxTest, WithEverySlotFullTheBoxIsDestroyedWithoutAnItem) {
    FillSlots(1);
    FillSlots(2);
    const engine::ObjectRef<TapItemMapObject> box(DropBox(Center(1) + Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(StepsUntilGone(box, 3), 1);
    EXPECT_EQ(drops->GetTapItemBoxCount(0), 0);
    EXPECT_EQ(PlayerOf(1)->playerTapItems.GetSlot(1).Num, 1);
}

TEST_F(TapItemBoxTest, AnOwnerOnAnotherMapGetsNothing) {
    const engine::ObjectRef<TapItemMapObject> box(DropBox(Center(1) + Vector3(-50.0f, 0.0f, 0.0f)));
    Steps(2);
    ASSERT_NE(box.Get(), nullptr);
    const int owner = box.Get()->ownerPlayerId;
    PlayerOf(owner)->SetCurrentMapId(2);
    EXPECT_EQ(StepsUntilGone(box, 3), 1);
    EXPECT_EQ(PlayerOf(owner)->playerTapItems.UsedSlots(), 0);
}

}  // namespace
}  // namespace taptest
