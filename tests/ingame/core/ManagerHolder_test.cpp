// The manager holder's weak handles, taken once from the slots the managers fill; the update
// timings read the clock through it.
#include "ingame/core/ManagerHolder.h"

#include <gtest/gtest.h>

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/Updation.h"
#include "masterdata/MasterDataManager.h"

namespace {

// A manager of a library above this one, as it fills its slot.
class UpperBulletManager : public SingletonScenode<UpperBulletManager> {
  protected:
    // A second copy fails CheckInstance and returns before Fill, so it cannot replace the first
    // manager in the slot.
    void Awake() override {
        if (!CheckInstance()) return;
        ManagerHolder::Fill(this);
    }
};

}  // namespace

// Ties the type to its slot, which is how Get finds a manager by type alone. It must be declared
// before the first Get for this type.
template <>
struct ManagerSlot<UpperBulletManager> {
    static constexpr ManagerId id = ManagerId::EnemyBulletManager;
};

namespace {

class ManagerHolderTest : public looptest::LoopTest {};

// The holder reads the slots in its constructor. A GameManager created afterwards therefore shows
// in a new holder, while the early one still gives null.
TEST_F(ManagerHolderTest, AManagerMissingAtCreationStaysMissing) {
    const ManagerHolder early;
    EXPECT_EQ(early.GameManager(), nullptr);
    EXPECT_EQ(early.MasterDataManager(), nullptr);
    EXPECT_EQ(early.AssetCrateManager(), nullptr);
    EXPECT_EQ(early.AudioManager(), nullptr);
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(early.GameManager(), nullptr);
    const ManagerHolder later;
    EXPECT_EQ(later.GameManager(), game);
}

TEST_F(ManagerHolderTest, ADestroyedManagerReadsAsNone) {
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    const ManagerHolder holder;
    ASSERT_EQ(holder.GameManager(), game);
    engine::Destroy(game->gameObject());
    // The frame lets the destruction complete before the handle is read.
    Frame();
    EXPECT_EQ(holder.GameManager(), nullptr);
    // Without a manager the delta is 0, so code that multiplies by it stands still instead of
    // reading through null.
    EXPECT_EQ(FixedUpdation().GetActionDt(holder), 0.0f);
}

TEST_F(ManagerHolderTest, AManagerAboveTheCoreFillsItsSlotInAwakeAndIsReadByItsType) {
    const ManagerHolder early;
    engine::GameObject* object = engine::GameObject::Create("EnemyBulletManager");
    // An inactive object puts off Awake, which separates adding the component from filling the
    // slot.
    object->SetActive(false);
    UpperBulletManager* bullets = object->AddComponent<UpperBulletManager>();
    EXPECT_EQ(ManagerHolder().Get<UpperBulletManager>(), nullptr) << "no slot before its Awake";
    object->SetActive(true);
    const ManagerHolder holder;
    EXPECT_EQ(holder.Get<UpperBulletManager>(), bullets);
    // The named accessor and Get read the same slot; the caller names the type because the core
    // does not know it.
    EXPECT_EQ(holder.EnemyBulletManager<UpperBulletManager>(), bullets);
    // This holder was made before the slot was filled, so it stays empty even while the manager
    // lives.
    EXPECT_EQ(early.Get<UpperBulletManager>(), nullptr);
    engine::Destroy(object);
    Frame();
    EXPECT_EQ(holder.Get<UpperBulletManager>(), nullptr);
}

TEST_F(ManagerHolderTest, ASecondCopyOfAManagerLeavesTheSlotToTheFirst) {
    GameManager* first = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create("GameManager copy")->AddComponent<GameManager>();
    EXPECT_EQ(ManagerHolder().GameManager(), first);
    // Checked again after a frame, so that nothing the copy does later can take the slot either.
    Frame();
    EXPECT_EQ(ManagerHolder().GameManager(), first);
}

TEST_F(ManagerHolderTest, EachTimingReadsItsDelta) {
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The two deltas differ so that a timing reading the wrong one would fail. No frame runs
    // before they are read.
    game->actionDT = 2.0f;
    game->actionFixedDT = 3.0f;
    const ManagerHolder holder;
    EXPECT_EQ(Updation().GetActionDt(holder), 2.0f);
    EXPECT_EQ(FixedUpdation().GetActionDt(holder), 3.0f);
}

}  // namespace
