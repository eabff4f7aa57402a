// The shield's picture on a fire slime of the map: it follows the slime, answers the shield's
// damage, ends with "end" and the shield-break notice at a break, with "delete" and no notice when
// the shield expires or the slime dies; it is destroyed when its last motion has run. The notice
// follows the slime and goes when its own motion has run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EnemyHitFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/ObjectFind.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyShieldEffect.h"
#include "ingame/enemies/core/marks/EnemyShieldBreakUI.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Phase = EnemyShieldEffect::Phase;

class EnemyShieldEffectTest : public enemytest::EnemyHitTest {
  protected:
    std::vector<Loaded> CatalogueKinds() const override {
        std::vector<Loaded> kinds = EnemyHitTest::CatalogueKinds();
        kinds.insert(kinds.end(), {Loaded::EnemyShieldFireEffect, Loaded::EnemyShieldWaterEffect,
                                   Loaded::EnemyShieldWoodEffect, Loaded::EnemyShieldBreakUI});
        return kinds;
    }

    // A slime of the map with a water shield of the appear type, active from its first step.
    EnemyObject* ShieldedSlime(EnemyShield::AppearType appear, float duration = 600.0f,
                               std::uint16_t instance = 1) {
        shield.elementType = Element::Type::Water;
        shield.level = 1;
        shield.appearType = appear;
        shield.appearTime = 0.0f;
        shield.durationTime = duration;
        EnemyObject* slime = OnMap(101, {2.0f, 1.0f * instance, 0.0f}, instance);
        if (!slime) return nullptr;
        slime->SetupShield(&shield);
        Steps(3);
        return slime;
    }

    static EnemyShieldEffect* Picture() {
        const auto all = engine::FindObjectsByType<EnemyShieldEffect>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    static std::string StateOf(const EnemyShieldEffect& effect) {
        return effect.animator.Get() ? effect.animator.Get()->GetCurrentAnimatorStateInfo(0).name : "none";
    }
    static std::size_t Notices() { return engine::FindObjectsByType<EnemyShieldBreakUI>().size(); }

    // Steps until no picture is left (at most `limit`); the steps taken.
    int StepsUntilPictureGone(int limit = 200) {
        int steps = 0;
        while (!engine::FindObjectsByType<EnemyShieldEffect>().empty() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }

    EnemyShield shield;
};

TEST_F(EnemyShieldEffectTest, APictureFollowsItsEnemyAndAnswersItsDamage) {
    EnemyObject* slime = ShieldedSlime(EnemyShield::AppearType::Beginning);
    ASSERT_NE(slime, nullptr);
    EnemyShieldEffect* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->gameObject()->name(), "EnemyShieldWaterEffect");
    EXPECT_EQ(picture->CurrentPhase(), Phase::Active);
    EXPECT_EQ(StateOf(*picture), "EF_MON_shield_boot");
    EXPECT_EQ(picture->transform()->position(), slime->GetCenterPosition());
    slime->transform()->SetPosition({4.0f, 3.0f, 0.0f});
    Step();
    EXPECT_EQ(picture->transform()->position(), slime->GetCenterPosition());
    Hit(*slime, 3201, 1, 1);
    Step();
    EXPECT_EQ(StateOf(*picture), "EF_MON_shield_hit");
    EXPECT_EQ(picture->CurrentPhase(), Phase::Active);
}

// A break: "end" (0.5 s), the notice over the slime (1 s), then both gone.
TEST_F(EnemyShieldEffectTest, ABreakEndsThePictureWithTheNotice) {
    EnemyObject* slime = ShieldedSlime(EnemyShield::AppearType::Beginning);
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(Picture(), nullptr);
    Hit(*slime, 3201, 1, 100000);
    ASSERT_EQ(slime->GetShieldState()->CurrentStatus(), EnemyObject::ShieldState::ShieldStatus::Broken);
    Step();
    EnemyShieldEffect* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->CurrentPhase(), Phase::End);
    EXPECT_EQ(StateOf(*picture), EnemyShieldEffect::EndStateName);
    const auto notices = engine::FindObjectsByType<EnemyShieldBreakUI>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front()->Owner(), slime);
    slime->transform()->SetPosition({5.0f, 2.0f, 0.0f});
    Step();
    EXPECT_EQ(notices.front()->transform()->position(), slime->GetCenterPosition()) << "follows its owner";
    EXPECT_NEAR(StepsUntilPictureGone(), 29, 2);
    EXPECT_EQ(Notices(), 1u);
    int steps = 0;
    while (Notices() > 0 && steps < 200) {
        Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 30, 2) << "the notice's 1 s motion";
}

// Expired, or its enemy dead: "delete", no notice.
TEST_F(EnemyShieldEffectTest, AnExpiredShieldOrADeadEnemyDeletesThePictureWithoutANotice) {
    EnemyObject* timed = ShieldedSlime(EnemyShield::AppearType::SpecifiedTime, 30.0f);
    ASSERT_NE(timed, nullptr);
    ASSERT_NE(Picture(), nullptr);
    StepUntil(
        [&] {
            return timed->GetShieldState()->CurrentStatus() == EnemyObject::ShieldState::ShieldStatus::Expire;
        },
        100);
    Step();
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(StateOf(*Picture()), EnemyShieldEffect::DeleteStateName);
    EXPECT_NEAR(StepsUntilPictureGone(), 30, 2);
    EXPECT_EQ(Notices(), 0u);

    EnemyObject* slime = ShieldedSlime(EnemyShield::AppearType::Beginning, 600.0f, 2);
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(Picture(), nullptr);
    slime->ReduceHpByDamage(static_cast<int>(slime->GetHp()), 0.0f, false);
    StepUntil([&] { return !Picture() || StateOf(*Picture()) == EnemyShieldEffect::DeleteStateName; }, 5);
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(StateOf(*Picture()), EnemyShieldEffect::DeleteStateName);
    EXPECT_LT(StepsUntilPictureGone(), 40);
    EXPECT_EQ(Notices(), 0u);
}

}  // namespace
