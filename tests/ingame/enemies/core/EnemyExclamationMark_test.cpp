// The "!" a taunt raises over a regular monster: lent from its pool at the monster's head, following
// it for 35 frames of the enemy clock and back in its pool; at once when the monster dies; a second
// return does nothing.
#include <gtest/gtest.h>

#include <vector>

#include "EnemyHitFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/enemies/core/marks/EnemyExclamationMark.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

class EnemyExclamationMarkTest : public enemytest::EnemyHitTest {
  protected:
    // The base fixture's kinds stay in the list and the mark's kind is added, so the enemies and
    // the mark both have pools in the catalogue.
    std::vector<Loaded> CatalogueKinds() const override {
        std::vector<Loaded> kinds = EnemyHitTest::CatalogueKinds();
        kinds.push_back(Loaded::EnemyExclamationMark);
        return kinds;
    }

    int Idle() const {
        return catalogue->Pool()->loadedObjectPools().CountInactive(Loaded::EnemyExclamationMark);
    }

    // Objects waiting in the pool are inactive, so the activeInHierarchy check leaves just the
    // marks currently lent out.
    static std::vector<EnemyExclamationMark*> Shown() {
        std::vector<EnemyExclamationMark*> shown;
        for (EnemyExclamationMark* mark : engine::FindObjectsByType<EnemyExclamationMark>())
            if (mark->gameObject()->activeInHierarchy()) shown.push_back(mark);
        return shown;
    }

    // A stable monster of row 101 on the map, taunted by player 1.
    EnemyObject* Taunted(engine::Vector3 position) {
        EnemyObject* slime = OnMap(101, position);
        if (!slime) return nullptr;
        // The taunt is held back until the monster reports stable, with at most 120 steps of
        // waiting. Null comes back if it could not be placed or never settled, so callers assert
        // on the result first.
        for (int i = 0; i < 120 && !slime->GetIsStable(); ++i)
            Step();
        if (!slime->GetIsStable()) return nullptr;
        slime->SetForceHatePlayer(1, 600.0f);
        return slime;
    }
};

TEST_F(EnemyExclamationMarkTest, ATauntShowsTheMarkOverTheHeadForThirtyFiveFrames) {
    const int idle = Idle();
    EnemyObject* slime = Taunted({2.0f, 1.0f, 0.0f});
    ASSERT_NE(slime, nullptr);
    const std::vector<EnemyExclamationMark*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EnemyExclamationMark* mark = shown[0];
    const int lentIdle = Idle();
    // With 3 idle marks, lending one leaves 2. With an empty pool the count stays at 0, which is
    // why the expectation is clamped instead of going to -1.
    EXPECT_EQ(lentIdle, std::max(idle - 1, 0)) << "lent from its pool";
    // The monster is moved after the mark was lent, so a mark that merely kept its starting
    // position would fail the comparison with the head below.
    slime->transform()->SetPosition(engine::Vector3(5.0f, -2.0f, 0.0f));
    Step();
    const engine::Vector3 head = slime->GetCenterPosition() + EnemyObject::defalultExclamationMarkOffset;
    EXPECT_FLOAT_EQ(mark->transform()->position().x, head.x);
    EXPECT_FLOAT_EQ(mark->transform()->position().y, head.y);
    // Counting starts at 1 because the step after the move already used one frame of the mark's
    // life. The cap of 100 ends the loop if the mark never returns.
    int frames = 1;
    while (Idle() == lentIdle && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 34);
    EXPECT_LE(frames, 36);
    EXPECT_TRUE(Shown().empty());
    const int back = Idle();
    mark->ReleaseForObjectPool();
    EXPECT_EQ(Idle(), back) << "a second return does nothing";
}

TEST_F(EnemyExclamationMarkTest, TheMarkOfAMonsterThatDiesAfterTenFramesGoesAtOnce) {
    EnemyObject* slime = Taunted({-1.0f, 2.0f, 0.0f});
    ASSERT_NE(slime, nullptr);
    ASSERT_EQ(Shown().size(), 1u);
    const int lentIdle = Idle();
    // Ten steps are well short of the mark's 35 frames, so its disappearance after the next step
    // comes from the death and not from its time running out.
    Steps(10);
    ASSERT_EQ(Shown().size(), 1u);
    slime->KillWithoutCount();
    Step();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Idle(), lentIdle + 1);
    // A dead monster raises none.
    slime->HoistToExclamationMark();
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
