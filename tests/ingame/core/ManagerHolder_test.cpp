// The manager holder's weak handles, taken once; the update timings read the clock through it.
#include "ingame/core/ManagerHolder.h"

#include <gtest/gtest.h>

#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/Updation.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

class ManagerHolderTest : public looptest::LoopTest {};

TEST_F(ManagerHolderTest, AManagerMissingAtCreationStaysMissing) {
    const ManagerHolder early;
    EXPECT_EQ(early.GameManager(), nullptr);
    EXPECT_EQ(early.MasterDataManager(), nullptr);
    EXPECT_EQ(early.AssetCrateManager(), nullptr);
    EXPECT_EQ(early.AudioManager(), nullptr);
    EXPECT_EQ(early.KorvoPhotonManager(), nullptr);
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
    Frame();
    EXPECT_EQ(holder.GameManager(), nullptr);
    EXPECT_EQ(FixedUpdation().GetActionDt(holder), 0.0f);
}

TEST_F(ManagerHolderTest, HoldsTheRoomGateway) {
    KorvoPhotonManager* gateway =
        engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    const ManagerHolder holder;
    EXPECT_EQ(holder.KorvoPhotonManager(), gateway);
    engine::Destroy(gateway->gameObject());
    Frame();
    EXPECT_EQ(holder.KorvoPhotonManager(), nullptr);
}

TEST_F(ManagerHolderTest, EachTimingReadsItsDelta) {
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->actionDT = 2.0f;
    game->actionFixedDT = 3.0f;
    const ManagerHolder holder;
    EXPECT_EQ(Updation().GetActionDt(holder), 2.0f);
    EXPECT_EQ(FixedUpdation().GetActionDt(holder), 3.0f);
}

}  // namespace
