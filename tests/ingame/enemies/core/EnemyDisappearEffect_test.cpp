// The burst a defeated enemy leaves: lent from the pool of its row's effect type at the enemy's
// centre, played, and returned to that pool when its delay and life have run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EnemyHitFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/enemies/core/EnemyDisappearEffect.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using EffectType = EnnemyDisappearEffectDefs::EffectType;

class EnemyDisappearEffectTest : public enemytest::EnemyHitTest {
  protected:
    std::vector<Loaded> CatalogueKinds() const override {
        std::vector<Loaded> kinds = EnemyHitTest::CatalogueKinds();
        kinds.push_back(Loaded::EnemyDisappearEffect_Robo);
        return kinds;
    }

    int Idle(Loaded kind) const { return catalogue->Pool()->loadedObjectPools().CountInactive(kind); }

    // The bursts out of their pools.
    static std::vector<EnnemyDisappearEffect*> Shown() {
        std::vector<EnnemyDisappearEffect*> shown;
        for (EnnemyDisappearEffect* effect : engine::FindObjectsByType<EnnemyDisappearEffect>())
            if (effect->gameObject()->activeInHierarchy()) shown.push_back(effect);
        return shown;
    }

    // Frames until the kind's pool holds `idle` objects again (at most `limit`).
    int FramesUntilIdle(Loaded kind, int idle, int limit = 200) {
        int frames = 0;
        while (Idle(kind) != idle && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

// The enemy rows by effect type: the slime's general-purpose burst, the red cap's robot burst at
// its scale 1.5; both wait 0.5 s before the template's 30 frames.
struct Death {
    const char* name;
    int enemyId;
    Loaded kind;
    float scale;
};

class EnemyDeathBurstTest : public EnemyDisappearEffectTest, public ::testing::WithParamInterface<Death> {};

TEST_P(EnemyDeathBurstTest, ADeadEnemyLendsTheBurstOfItsTypeAtItsCentreUntilTheBurstEnds) {
    const Death& death = GetParam();
    EnemyObject* enemy = Enemy(death.enemyId, 4, {3.0f, -2.0f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(Shown().empty());
    const int idle = Idle(death.kind);
    const engine::Vector3 centre = enemy->GetCenterPosition();
    Hit(*enemy, 3201, 1000000);
    ASSERT_TRUE(enemy->IsDead());
    const std::vector<EnnemyDisappearEffect*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    // The robot burst's pool is not warmed: it makes its first object.
    const int lentIdle = Idle(death.kind);
    EXPECT_EQ(lentIdle, std::max(idle - 1, 0)) << "lent from the type's pool";
    const engine::Vector3 at = shown[0]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, centre.x);
    EXPECT_FLOAT_EQ(at.y, centre.y);
    const engine::Vector3 scale = shown[0]->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, death.scale);
    EXPECT_FLOAT_EQ(scale.y, death.scale);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
    const int frames = FramesUntilIdle(death.kind, lentIdle + 1);
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
    EXPECT_FALSE(shown[0]->gameObject()->activeInHierarchy()) << "returned to its pool";
    EXPECT_TRUE(Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, EnemyDeathBurstTest,
                         ::testing::Values(Death{"FireSlime", 101,
                                                 Loaded::EnemyDisappearEffect_GeneralPurpose, 1.0f},
                                           Death{"RedCap", 105, Loaded::EnemyDisappearEffect_Robo, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The factory turns the burst by the angle about z and scales it in x and y; without a delay it
// lives the template's 30 frames. None lends nothing.
TEST_F(EnemyDisappearEffectTest, TheFactoryTurnsScalesAndReturnsTheBurstAndLendsNothingForNone) {
    const int idle = Idle(Loaded::EnemyDisappearEffect_GeneralPurpose);
    EnemyDisappearEffectFactory::SpawnEffect(EffectType::None, {1.0f, 1.0f, 0.0f}, 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Shown().empty());
    EnemyDisappearEffectFactory::SpawnEffect(EffectType::GeneralPurpose, {-4.0f, 5.0f, 0.0f}, 2.0f, 90.0f,
                                             0.0f);
    const std::vector<EnnemyDisappearEffect*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    const engine::Transform* transform = shown[0]->transform();
    EXPECT_FLOAT_EQ(transform->position().x, -4.0f);
    EXPECT_FLOAT_EQ(transform->position().y, 5.0f);
    EXPECT_NEAR(transform->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(transform->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(transform->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(transform->localScale().z, 1.0f);
    const int frames = FramesUntilIdle(Loaded::EnemyDisappearEffect_GeneralPurpose, idle);
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    EXPECT_TRUE(Shown().empty());
}

// A burst's wait runs its delay, then its particle's life, both in frames of action time: a 1 s
// particle after a delay of 30 returns 90 frames after it was spawned.
TEST_F(EnemyDisappearEffectTest, ABurstReturnsAfterItsDelayAndItsParticlesLife) {
    struct Case {
        EffectType type;
        Loaded kind;
        float delayFrame, lifeFrame;
        int frames;
    };
    const Case cases[] = {
        {EffectType::Robo, Loaded::EnemyDisappearEffect_Robo, 30.0f, 60.0f, 90},
        {EffectType::GeneralPurpose, Loaded::EnemyDisappearEffect_GeneralPurpose, 30.0f, 30.0f, 60},
        {EffectType::Robo, Loaded::EnemyDisappearEffect_Robo, 0.0f, 60.0f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delayFrame << ", life " << c.lifeFrame);
        const int idle = Idle(c.kind);
        EnemyDisappearEffectFactory::SpawnEffect(c.type, {0.0f, 0.0f, 0.0f}, 1.0f, 0.0f, c.delayFrame);
        const std::vector<EnnemyDisappearEffect*> shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        // The template's particle stands in for its duration; it is read once the delay has run.
        shown[0]->lifeFrame = c.lifeFrame;
        const int frames = FramesUntilIdle(c.kind, std::max(idle, 1));
        EXPECT_GE(frames, c.frames - 1);
        EXPECT_LE(frames, c.frames + 2);
        EXPECT_TRUE(Shown().empty());
    }
}

}  // namespace
