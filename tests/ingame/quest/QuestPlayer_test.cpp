// The players of a started quest: their deaths in the quest's analysis and the stun mark from the
// quest's pools.
#include <gtest/gtest.h>

#include <optional>

#include "QuestFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/field/MapManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDebuffEffect.h"
#include "ingame/player/PlayerManager.h"

namespace questtest {
namespace {

// Deals one hit of 1000000 with no source object, meant to exceed any HP the player has. It
// returns what Damage reports, so the caller still checks IsZeroHp for the death itself.
bool Kill(Player& player) {
    return player.Damage(nullptr, 1000000, 1.0f, 1.0f, DamageDefs::Player::Direct, ElementDefs::Type::None, 0,
                         {}, std::nullopt, std::nullopt, false);
}

TEST_F(QuestTest, APlayersDeathInAStartedQuestIsCountedOnTheCurrentMapUntilTheUnload) {
    ASSERT_TRUE(StartQuest(90001, 7));
    IngameManager* manager = Manager();
    // The installed collector must be the manager's own, since the counts below are read from the
    // manager.
    ASSERT_EQ(Installed<IAnalysisCollector>::Get(), &manager->AnalysisCollector());
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    ASSERT_NE(user, nullptr);
    // Deaths are counted by map, so the id is taken before the hit.
    const int mapId = MapManager::Instance()->GetCurrentMapID();
    EXPECT_EQ(manager->AnalysisCollector().GetPlayerDeadCount(mapId), 0);
    ASSERT_TRUE(Kill(*user));
    ASSERT_TRUE(user->IsZeroHp());
    EXPECT_EQ(manager->AnalysisCollector().GetPlayerDeadCount(mapId), 1);
    EXPECT_EQ(manager->AnalysisCollector().GetNpcDeadCount(mapId), 0);
    manager->Unload();
    EXPECT_EQ(Installed<IAnalysisCollector>::Get(), nullptr);
}

// Single bits of DebuffEffectFlags, which can be set together: stun and frozen give 3.
constexpr int kStun = 1;
constexpr int kFrozen = 2;

TEST_F(QuestTest, TheStunMarkFollowsThePublishedStunBitAndAFreshStunTakesAFreshMark) {
    ASSERT_TRUE(StartQuest(90001, 7));
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->DebuffEffect(), nullptr);
    // Mirrored in x and doubled, so that a mark simply inheriting its parent's scale would fail
    // the size checks below. With no other scaling above it, a world size of 3 needs a local scale
    // of (-1.5, 1.5, 3).
    user->transform()->SetLocalScale(engine::Vector3(-2.0f, 2.0f, 1.0f));

    user->statuses.DebuffEffectFlags = kFrozen;
    Step();
    EXPECT_EQ(user->DebuffEffect()->StunObject(), nullptr) << "only the stun bit shows the mark";

    user->statuses.DebuffEffectFlags = kStun | kFrozen;
    Step();
    engine::GameObject* mark = user->DebuffEffect()->StunObject();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->transform()->parent(), user->transform());
    const engine::Vector3 above = mark->transform()->position() - user->transform()->position();
    EXPECT_NEAR(above.x, 0.0f, 1e-4f);
    EXPECT_NEAR(above.y, 1.75f, 1e-4f);
    const engine::Vector3 size = mark->transform()->lossyScale();
    EXPECT_NEAR(size.x, 3.0f, 1e-4f);
    EXPECT_NEAR(size.y, 3.0f, 1e-4f);
    EXPECT_NEAR(size.z, 3.0f, 1e-4f);

    Step();
    EXPECT_EQ(user->DebuffEffect()->StunObject(), mark) << "one mark while the stun lasts";

    // The frozen bit stays set, so the mark must go when its own bit clears, not only when the
    // flags reach zero.
    user->statuses.DebuffEffectFlags = kFrozen;
    Step();
    EXPECT_EQ(user->DebuffEffect()->StunObject(), nullptr);
    EXPECT_FALSE(mark->activeSelf()) << "the mark went back to its pool";

    user->statuses.DebuffEffectFlags = kStun;
    Step();
    // Not compared with the first mark, because a pool may hand the same object out again; what
    // counts is that it is active and back under the player.
    engine::GameObject* again = user->DebuffEffect()->StunObject();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->parent(), user->transform());
}

}  // namespace
}  // namespace questtest
