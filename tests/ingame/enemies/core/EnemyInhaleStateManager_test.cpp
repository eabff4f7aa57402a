/*
 * Checks the registry that counts how many enemies each attack instance holds, separately for each
 * inhale kind. The first test drives it directly with hand-made keys: registering, removing and
 * clearing through Initialize. The second installs a registry for the running game and registers
 * two real enemies, then expects the enemies' own death and release to take them out. In both, the
 * counts read back per kind and instance are the evidence.
 */
#include "ingame/enemies/core/EnemyStateManagers.h"

#include <gtest/gtest.h>

#include "EnemyHitFixture.h"
#include "engine/services/Installed.h"

namespace {

using InhaleKind = EnemyInhaleStateManager::InhaleKind;
using Key = EnemyInhaleStateManager::TableKey;
using enemytest::EnemyHitTest;

TEST(EnemyInhaleStateManager, TheFirstHolderStaysAndCountsArePerAttackInstance) {
    EnemyInhaleStateManager registry;
    registry.Initialize();
    // Keys a and b differ only in their last number, and a and c only in the middle one, so these
    // must count as three separate entries.
    const Key a{1, 4, 1}, b{1, 4, 2}, c{1, 5, 1};
    registry.RegisterInhaleState(a, InhaleKind::Tatsumaki, 10);
    registry.RegisterInhaleState(a, InhaleKind::Tatsumaki, 11);  // tornado B: A keeps it
    registry.RegisterInhaleState(b, InhaleKind::Tatsumaki, 11);
    registry.RegisterInhaleState(c, InhaleKind::Bitten, 10);
    // Instance 11 counts b alone. Had the second registration of a been accepted, its count would
    // be 2.
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Tatsumaki, 10), 1);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Tatsumaki, 11), 1);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Bitten, 10), 1);
    registry.RemoveInhaleState(a);
    registry.RemoveInhaleState(a);  // twice lowers once
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Tatsumaki, 10), 0);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Tatsumaki, 11), 1);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::WaterBarrier, 99), 0) << "never registered";
    // Keys b and c are still registered here, so the zeros below show that Initialize empties the
    // registry.
    registry.Initialize();
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Tatsumaki, 11), 0);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Bitten, 10), 0);
}

// An enemy leaves the installed registry at its death and at its release.
TEST_F(EnemyHitTest, AnEnemyLeavesTheInhaleRegistryAtDeathAndRelease) {
    EnemyInhaleStateManager registry;
    registry.Initialize();
    engine::Installed<EnemyInhaleStateManager>::Scope installed(registry);
    EnemyObject* dying = Enemy(101, 4, {}, 1);
    EnemyObject* released = Enemy(101, 4, {2.0f, 0.0f, 0.0f}, 2);
    registry.RegisterInhaleState(*dying, InhaleKind::BlowUp, 7);
    registry.RegisterInhaleState(*released, InhaleKind::BlowUp, 7);
    // Two here means the enemies have different keys, since a shared key would have kept just the
    // first registration.
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::BlowUp, 7), 2);
    // No step runs between the hit and the count, so the entry must be gone by the time the
    // killing hit returns.
    Hit(*dying, 3201, 100000);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::BlowUp, 7), 1);
    released->Release();
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::BlowUp, 7), 0);
}

}  // namespace
