// The members' drag buttons on the UI kit: a press and release is a tap; a character's button
// moved 50 pixels follows the finger and, dropped on another cell, asks for the move of its slot;
// a drop on no cell, or an empty slot's drag, only restores the cell; while one button is
// pressed, no other takes a press.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "outgame/party/PartyEditButton.h"
#include "outgame/ui/KitFixture.h"

namespace {

class RecordingReorder : public IDeckReorder {
  public:
    void ReorderPartySlot(int sourceSlot, int targetSlot) override {
        moves.emplace_back(sourceSlot, targetSlot);
    }
    std::vector<std::pair<int, int>> moves;
};

// Four cells of 200 x 200 in a row from (40, 400), top-left origin: cell k's centre is at
// (140 + 240 k, 500). Slots 1 to 3 hold characters, slot 4 is free.
class PartyEditButtonTest : public outgameuitest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        for (int k = 0; k < 4; ++k) {
            const std::string name = "Cell" + std::to_string(k + 1);
            engine::GameObject* object = Panel(name.c_str(), engine::Rect(40.0f + 240.0f * k, 400, 200, 200));
            object->SetActive(false);
            auto* button = object->AddComponent<PartyEditButton>();
            button->CustomOnClickCallBack = Note(name + " tap");
            object->SetActive(true);
            button->Setup(k + 1, &manager_, k < 3, &reorder_);
            buttons_.push_back(button);
        }
    }
    static std::string At(int cell, int dx = 0) { return std::to_string(140 + 240 * cell + dx) + " 500"; }
    engine::Vector2 Place(int cell) const {
        return buttons_[static_cast<std::size_t>(cell)]->rectTransform()->anchoredPosition();
    }

    PartyEditButtonManager manager_;
    RecordingReorder reorder_;
    std::vector<PartyEditButton*> buttons_;
};

TEST_F(PartyEditButtonTest, APressAndReleaseInPlaceIsATap) {
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 " + At(0) + "\n3 up 0 " + At(0) + "\n", 4));
    EXPECT_EQ(journal_, (std::vector<std::string>{"Cell1 tap"}));
    EXPECT_TRUE(reorder_.moves.empty());
}

TEST_F(PartyEditButtonTest, ADragDroppedOnAnotherCellAsksForTheMoveAndRestoresTheCell) {
    const engine::Vector2 rest = Place(0);
    // Slot 1 dragged onto slot 3, passing the threshold on the way.
    ASSERT_NO_FATAL_FAILURE(Script("1 down 0 " + At(0) + "\n2 move 0 " + At(0, 30) + "\n3 move 0 " +
                                   At(0, 120) + "\n4 move 0 " + At(2) + "\n5 up 0 " + At(2) + "\n"));
    Run(4);
    EXPECT_TRUE(buttons_[0]->IsDragging());
    EXPECT_NE(Place(0), rest) << "the cell follows the finger";
    Run(2);
    EXPECT_EQ(reorder_.moves, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(Place(0), rest);
    EXPECT_TRUE(journal_.empty()) << "a drag is no tap";

    // A drop on the free slot is a move too.
    ASSERT_NO_FATAL_FAILURE(Play(
        "1 down 0 " + At(1) + "\n2 move 0 " + At(1, 100) + "\n3 move 0 " + At(3) + "\n4 up 0 " + At(3) + "\n",
        5));
    EXPECT_EQ(reorder_.moves.back(), (std::pair<int, int>{2, 4}));
}

TEST_F(PartyEditButtonTest, ACancelledDragOnlyRestoresTheCell) {
    const engine::Vector2 rest = Place(1);
    // Dropped below every cell; then dropped back on its own place.
    ASSERT_NO_FATAL_FAILURE(
        Play("1 down 0 " + At(1) + "\n2 move 0 " + At(1, 60) + "\n3 move 0 380 1500\n4 up 0 380 1500\n", 5));
    ASSERT_NO_FATAL_FAILURE(Play(
        "1 down 0 " + At(1) + "\n2 move 0 " + At(1, 60) + "\n3 move 0 " + At(1) + "\n4 up 0 " + At(1) + "\n",
        5));
    EXPECT_TRUE(reorder_.moves.empty());
    EXPECT_EQ(Place(1), rest);
    EXPECT_TRUE(journal_.empty());

    // The free slot's button does not move when dragged.
    const engine::Vector2 freeRest = Place(3);
    ASSERT_NO_FATAL_FAILURE(Script("1 down 0 " + At(3) + "\n2 move 0 " + At(3, -120) + "\n3 move 0 " + At(1) +
                                   "\n4 up 0 " + At(1) + "\n"));
    Run(3);
    EXPECT_FALSE(buttons_[3]->IsDragging());
    EXPECT_EQ(Place(3), freeRest);
    Run(2);
    EXPECT_TRUE(reorder_.moves.empty());
}

TEST_F(PartyEditButtonTest, ASecondPressWhileOneIsPressedIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Script("1 down 0 " + At(0) + "\n2 down 1 " + At(1) + "\n4 up 1 " + At(1) +
                                   "\n5 up 0 " + At(0) + "\n"));
    Run(3);
    EXPECT_TRUE(buttons_[0]->IsPointerDown());
    EXPECT_FALSE(buttons_[1]->IsPointerDown());
    Run(3);
    EXPECT_EQ(journal_, (std::vector<std::string>{"Cell1 tap"}));

    // ResetAll ends a drag under way at the rest place, with no move asked.
    const engine::Vector2 rest = Place(2);
    ASSERT_NO_FATAL_FAILURE(
        Play("1 down 0 " + At(2) + "\n2 move 0 " + At(2, 80) + "\n3 move 0 " + At(2, 160) + "\n", 4));
    ASSERT_TRUE(buttons_[2]->IsDragging());
    buttons_[2]->ResetAll();
    EXPECT_FALSE(buttons_[2]->IsPointerDown());
    EXPECT_EQ(Place(2), rest);
    EXPECT_FALSE(manager_.IsAnyPointerDown());
}

}  // namespace
