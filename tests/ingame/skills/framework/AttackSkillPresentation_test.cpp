// How attack objects look on this device (player 1's).
#include "AttackFixture.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ParticleAlpha.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"

namespace attacktest {
namespace {

using SkillKind = SkillDefs::Kind;

class AttackSkillPresentationTest : public AttackTest {
  protected:
    // Relies on a child named Sprite that carries the renderer. The result of Find is used
    // unchecked, so this fits only objects whose template has such a child.
    engine::SpriteRenderer* Sprite(AttackSkillObject& object) const {
        return object.transform()->Find("Sprite")->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
};

struct AlphaCase {
    int playerId;
    SkillKind kind;
    float alpha;
};

TEST_F(AttackSkillPresentationTest, TheAlphaOnPlayerOnesDeviceFollowsTheOwnerAndTheSkillsRow) {
    // Player 1's own skill shows fully. Player 2's depends on the skill: Rock is hidden and
    // ExSpear shows at 0.3, but its resonance form is hidden again. An id that belongs to no
    // player, such as 99, gives 1 and not 0.
    for (const AlphaCase& c :
         {AlphaCase{1, SkillKind::Rock, 1.0f}, AlphaCase{2, SkillKind::Rock, 0.0f},
          AlphaCase{2, SkillKind::ExSpear, 0.3f}, AlphaCase{2, SkillKind::ResonanceSkillExSpear, 0.0f},
          AlphaCase{99, SkillKind::Rock, 1.0f}})
        EXPECT_FLOAT_EQ(AttackSkillObject::CalcAlphaOnDistanceFromPlayer(c.playerId, c.kind), c.alpha)
            << "player " << c.playerId << " skill " << static_cast<int>(c.kind);
    // Tap skills are judged by the owner alone, without a skill kind, and another player's show at
    // 0.3.
    EXPECT_FLOAT_EQ(AttackSkillObject::CalcAlphaTapSkillFromPlayer(2), 0.3f);
    EXPECT_FLOAT_EQ(AttackSkillObject::CalcAlphaTapSkillFromPlayer(1), 1.0f);
    EXPECT_FLOAT_EQ(AttackSkillObject::CalcAlphaTapSkillFromPlayer(99), 1.0f);
}

TEST_F(AttackSkillPresentationTest,
       ASpriteOfTemplateAlphaHalfShownAtPointThreeEndsAtPointFifteenOrPointThree) {
    auto* bullet = Lend<AttackSkillCommonBullet>(kBulletKind);
    bullet->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                  nullptr, false);
    Step();
    engine::SpriteRenderer* sprite = Sprite(*bullet);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f) << "own skill at base alpha 1";
    // With true the given alpha is multiplied by the template's own, 0.5 x 0.3 = 0.15; with false
    // it replaces it and 0.3 is stored as it is.
    bullet->SetAlphaForSpriteRenderer(*sprite, 0.3f, true);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.15f);
    bullet->SetAlphaForSpriteRenderer(*sprite, 0.3f, false);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.3f);
    bullet->Disappear();
}

TEST_F(AttackSkillPresentationTest, AnotherPlayersSubSkillHidesItsRenderersAndOwnSkillsShowThem) {
    // The other player's bullet comes first on purpose. If the pool then lends the same instance
    // for player 1, the renderer that was switched off has to be switched on again.
    for (int owner : {2, 1}) {
        auto* bullet = Lend<AttackSkillCommonBullet>(kBulletKind);
        bullet->Setup(owner, &Params(SkillKind::Rock, 1, owner), 10.0f, 1.0f, 0.0f, false, false, false,
                      false, nullptr, nullptr, false);
        Step();
        EXPECT_EQ(Sprite(*bullet)->enabled(), owner == 1) << "owner " << owner;
        bullet->Disappear();
    }
}

TEST_F(AttackSkillPresentationTest, TheSortingOffsetOfTheSkillIsAppliedOncePerInstance) {
    const int offset = skills->GetSkillSortingOrderOffset(SkillKind::Rock);
    // With an offset of 0, applying it twice would look the same as applying it once and the test
    // would prove nothing.
    ASSERT_GT(offset, 0);
    auto* first = Lend<AttackSkillCommonBullet>(kBulletKind);
    // Read between lending and Setup, because Setup adds the offset.
    const int templateOrder = Sprite(*first)->sortingOrder();
    first->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                 nullptr, false);
    EXPECT_EQ(Sprite(*first)->sortingOrder(), templateOrder + offset);
    first->Disappear();
    auto* again = Lend<AttackSkillCommonBullet>(kBulletKind);
    // The second Setup must act on the same instance: adding the offset at each use would give the
    // template's order plus twice the offset, and the order would climb with every lending.
    ASSERT_EQ(again, first);
    again->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                 nullptr, false);
    EXPECT_EQ(Sprite(*again)->sortingOrder(), templateOrder + offset);
    again->Disappear();
}

TEST_F(AttackSkillPresentationTest, UnderALowFrameRateTheSingleParticleLoopKeepsItsRateAndOthersAreCut) {
    // The low rate comes first, so a particle system that is used again afterwards must also
    // return to its full values.
    for (bool lowFps : {true, false}) {
        game->battleContext.isLowFps = lowFps;
        auto* object = Lend<AttackSkillCommonStational>(kParticleKind);
        object->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                      nullptr, false);
        engine::ParticleSystem* rate2 = object->alphaParticles[0].Get();
        engine::ParticleSystem* rate3 = object->alphaParticles[1].Get();
        // This system keeps its 2 per time in both cases, but its rate over distance is cut like
        // the others. The cut leaves three tenths: 3 becomes 0.9 and 4 becomes 1.2.
        EXPECT_FLOAT_EQ(rate2->emission.rateOverTime, 2.0f) << lowFps;
        EXPECT_FLOAT_EQ(rate3->emission.rateOverTime, lowFps ? 0.9f : 3.0f) << lowFps;
        EXPECT_FLOAT_EQ(rate2->emission.rateOverDistance, lowFps ? 1.2f : 4.0f) << lowFps;
        object->Disappear();
        Step();
    }
}

// Over 0.5 s the fade samples the curve from 1/30 to 1 in 30 unpaused action frames and ends
// after the 31st; paused frames neither advance it nor end it.
TEST_F(AttackSkillPresentationTest, TheParticleFadeFollowsItsCurveOverThirtyActionFramesAndHoldsWhilePaused) {
    ASSERT_FLOAT_EQ(game->actionFixedDT, 1.0f) << "one action frame per step";
    auto* object = Lend<AttackSkillCommonStational>(kParticleKind);
    object->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                  nullptr, false);
    Step();
    engine::ParticleSystem* plain = object->alphaParticles[0].Get();
    engine::ParticleSystem* withAlpha = object->alphaParticles[1].Get();
    // Only the second system gets this component. There the fade is written to its Alpha, while
    // the first system has the fade multiplied into the alpha of its start colour.
    auto* own = withAlpha->gameObject()->AddComponent<ParticleAlpha>();
    const float templateAlpha = plain->main.startColor.color.a;
    ASSERT_FLOAT_EQ(object->baseAlpha, 1.0f);
    // A base alpha other than 1 shows that the fade scales it: the curve's end value of 1 leads to
    // 0.5 and not to full alpha.
    object->baseAlpha = 0.5f;
    // Equal slopes of 1 at both keys make the value equal to the time, so the expected alpha can
    // be worked out from the frame number alone.
    const engine::AnimationCurve linear({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    engine::Task<void> fade =
        object->AnimeParticlesAlphaAsync(linear, 0.5f, object->CancelByReleaseSelfOrDestroyPlayerToken());
    const auto expectAt = [&](int frames) {
        // At frame 10 this is 0.5 x 10 / 30, about 0.167. The plain system then shows that value
        // times its template alpha.
        const float alpha = 0.5f * std::min(1.0f, static_cast<float>(frames) / 30.0f);
        EXPECT_NEAR(plain->main.startColor.color.a, templateAlpha * alpha, 1e-5f) << "frame " << frames;
        EXPECT_NEAR(own->Alpha, alpha, 1e-5f) << "frame " << frames;
    };
    for (int frame = 1; frame <= 10; ++frame) {
        Step();
        expectAt(frame);
    }
    // The request and the action state are set together here and cleared together below. The loop
    // asserts at each step that the pause really holds, since otherwise the frozen values would
    // mean nothing.
    game->RequestPauseStatus(true);
    game->SetActionPauseStateByFirstProcessManager(true);
    // Forty paused steps are more than the whole fade takes, so a fade that counted them would
    // already be complete.
    for (int i = 0; i < 40; ++i) {
        Step();
        ASSERT_TRUE(game->IsActionPause());
        expectAt(10);
    }
    EXPECT_FALSE(fade.IsCompleted());
    game->RequestPauseStatus(false);
    game->SetActionPauseStateByFirstProcessManager(false);
    for (int frame = 11; frame <= 30; ++frame) {
        Step();
        expectAt(frame);
    }
    EXPECT_FALSE(fade.IsCompleted()) << "t is 1, not past it";
    // Frame 30 already shows the end value, but the task ends only when the time has gone past 1,
    // one step later. Code that waits for the fade resumes in that extra step.
    Step();
    EXPECT_TRUE(fade.IsCompleted());
    object->Disappear();
}

// Over 0.5 s the shrink takes the recorded scale to 0 in 30 unpaused action frames and ends with
// the 30th; paused frames hold it.
TEST_F(AttackSkillPresentationTest, TheShrinkReachesZeroAfterThirtyActionFramesAndHoldsWhilePaused) {
    ASSERT_FLOAT_EQ(game->actionFixedDT, 1.0f) << "one action frame per step";
    auto* object = Lend<AttackSkillCommonStational>(kStationalKind);
    object->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                  nullptr, false);
    Step();
    // Set before the shrink starts and different from 1, so the test also sees that the shrink
    // begins at the object's own scale.
    object->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    engine::Task<void> shrink =
        object->ReduceScaleAsync(0.5f, object->CancelByReleaseSelfOrDestroyPlayerToken());
    const auto expectAt = [&](int frames) {
        // At frame 12 this is 2 x (1 - 12 / 30) = 1.2, the value that has to hold during the
        // pause.
        const float scale = 2.0f * std::max(0.0f, 1.0f - static_cast<float>(frames) / 30.0f);
        EXPECT_NEAR(object->transform()->localScale().x, scale, 1e-5f) << "frame " << frames;
    };
    for (int frame = 1; frame <= 12; ++frame) {
        Step();
        expectAt(frame);
    }
    game->RequestPauseStatus(true);
    game->SetActionPauseStateByFirstProcessManager(true);
    // With the 12 frames already run, 20 counted steps would make 32, past the end of the shrink,
    // so a pause that did not hold it would show.
    for (int i = 0; i < 20; ++i) {
        Step();
        expectAt(12);
    }
    game->RequestPauseStatus(false);
    game->SetActionPauseStateByFirstProcessManager(false);
    // Stops one frame short, so that the task can be seen unfinished at 29. Unlike the particle
    // fade, it completes in the same step that writes the last value.
    for (int frame = 13; frame <= 29; ++frame) {
        Step();
        expectAt(frame);
    }
    EXPECT_FALSE(shrink.IsCompleted());
    Step();
    expectAt(30);
    EXPECT_TRUE(shrink.IsCompleted());
    object->Disappear();
}

// A skeleton the template names through the base's skeleton fields starts with the object at
// its base alpha, and its mesh renderer takes the skill's sorting offset.
TEST_F(AttackSkillPresentationTest, ATemplatesSkeletonShowsAtTheBaseAlphaWithTheSortingOffset) {
    const Kind kind = Kind::ESExShadowHandAxeSpearDarkBullet;
    RegisterTemplate(
        AssetName(kind),
        TemplateText(kind,
                     R"({"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
                        {"type": "AttackSkillCommonStational", "fields": {
                            "skeletonAnimation": {"ref": "Model", "component": "SkeletonAnimation"},
                            "spineAnimationRoot": {"ref": "Model", "component": "Transform"},
                            "meshRendererBySpine": {"ref": "Model", "component": "MeshRenderer"}}})",
                     R"({"name": "Model", "components": [
                            {"type": "SkeletonAnimation", "fields": {"color": [1, 1, 1, 1]}},
                            {"type": "MeshRenderer"}]})"));
    const int offset = skills->GetSkillSortingOrderOffset(SkillKind::Rock);
    // The same skill for both owners: player 2's Rock is hidden on this device and player 1's is
    // fully shown. The sorting offset is expected either way, as it does not depend on the owner.
    for (const auto& [owner, alpha] : {std::pair{2, 0.0f}, std::pair{1, 1.0f}}) {
        auto* object = Lend<AttackSkillCommonStational>(kind);
        auto* skeleton = object->spineAccessHelper.skeletonAnimation.Get();
        // These assertions show that the references named in the template text were resolved to
        // the Model child. They also stop the test before a missing skeleton would be
        // dereferenced.
        ASSERT_NE(skeleton, nullptr);
        ASSERT_EQ(object->spineAccessHelper.spineAnimationRoot.Get(), skeleton->transform());
        auto* mesh = object->spineAccessHelper.meshRendererBySpine.Get();
        ASSERT_EQ(mesh, skeleton->gameObject()->GetComponent<engine::MeshRenderer>());
        // Has to be read before Setup, which moves the renderer's order by the skill's offset.
        const int templateOrder = mesh->sortingOrder();
        object->Setup(owner, &Params(SkillKind::Rock, 1, owner), 10.0f, 1.0f, 0.0f, false, false, false,
                      false, nullptr, nullptr, false);
        Step();
        EXPECT_FLOAT_EQ(skeleton->color().a, alpha) << "owner " << owner;
        EXPECT_EQ(mesh->sortingOrder(), templateOrder + offset) << "owner " << owner;
        object->Disappear();
        Step();
    }
}

}  // namespace
}  // namespace attacktest
