// The ring of a boss's special attack (sample boss 301): the element's template at the boss's
// centre or feet with the asked scale; a player inside it at once is hurt, one entering at its 31st
// frame is not; the ring is back in its pool after 90 frames.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBossSpecialShockWave.h"
#include "ingame/player/Player.h"

namespace bosstest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Wave = EnemyAttackBossSpecialShockWave;

TEST_F(BossTest, ASpecialShockWaveTakesItsElementsTemplateAtTheCentreOrFeet) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    struct Case {
        Element::Type element;
        Loaded kind;
        bool useCenter;
    };
    for (const Case& c : {Case{Element::Type::Fire, Loaded::EnemyAttackSpecialShockWaveF, true},
                          Case{Element::Type::Water, Loaded::EnemyAttackSpecialShockWaveW, false},
                          Case{Element::Type::Wood, Loaded::EnemyAttackSpecialShockWaveT, true},
                          Case{Element::Type::None, Loaded::EnemyAttackCommonShockWave, false}}) {
        SCOPED_TRACE(static_cast<int>(c.element));
        Wave* wave = boss->StartSpecialAttackShockWave(c.element, 2.5f, 300, 0.5f, 0.25f, c.useCenter);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(LentAttacks(c.kind), 1);
        EXPECT_EQ(wave->transform()->position(),
                  c.useCenter ? boss->GetCenterPosition() : boss->transform()->position());
        EXPECT_FLOAT_EQ(wave->transform()->localScale().x, 2.5f);
        EXPECT_FLOAT_EQ(wave->transform()->localScale().y, 2.5f);
        EXPECT_EQ(wave->CurrentPhase(), Wave::Phase::Hitting);
        EXPECT_EQ(wave->Owner(), boss);
        EXPECT_EQ(wave->AttackPower(), 300);
    }
}

// Hitting for 30 frames of the action clock, fading to 90. The ring is moved well away from the
// boss, whose own body would hurt the player.
TEST_F(BossTest, ASpecialShockWaveHurtsOnlyInItsFirstThirtyFrames) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 100000.0f;
    const engine::Vector3 away = start();
    const engine::Vector3 ring = start() + engine::Vector3(-8.0f, 0.0f, 0.0f);
    for (int late : {0, 31}) {
        SCOPED_TRACE(late);
        PlacePlayer(player, away);
        Step();
        Wave* wave = boss->StartSpecialAttackShockWave(Element::Type::Fire, 2.0f, 50, 1.0f, 1.0f, true);
        ASSERT_NE(wave, nullptr);
        wave->transform()->SetPosition(ring);
        Steps(late);
        EXPECT_EQ(wave->CurrentPhase(), late > 30 ? Wave::Phase::Fading : Wave::Phase::Hitting);
        const int full = player->statuses.MaxHp;
        player->statuses.SetCurrentHp(full);
        PlacePlayer(player, ring);
        Steps(3);
        if (late == 0)
            EXPECT_LT(player->statuses.CurrentHp(), full) << "inside at once: hurt";
        else
            EXPECT_EQ(player->statuses.CurrentHp(), full) << "entered at frame 31: unhurt";
        int steps = late + 3;
        while (LentAttacks(Loaded::EnemyAttackSpecialShockWaveF) > 0 && steps < 200) {
            Step();
            ++steps;
        }
        EXPECT_NEAR(steps, 91, 2) << "gone after 90 frames";
    }
}

}  // namespace
}  // namespace bosstest
