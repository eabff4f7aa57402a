// How attack objects look on this device (player 1's).
#include "AttackFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/core/GameManager.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"

namespace attacktest {
namespace {

using SkillKind = SkillDefs::Kind;

class AttackSkillPresentationTest : public AttackTest {
  protected:
    // A resonance cartridge skill for the alpha table.
    std::string Patch() const override {
        return "INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, "
               "evolove_skill_id, evolution, assist_evolove_skill_id) VALUES "
               "(161, 1, 'g1', 7, 'Resonance', 'A resonance cartridge.', 1, 0, 0, 0);"
               "INSERT INTO master_skill_effects (id, enable, skill_id, level, is_sub_effect, "
               "sub_effect_ids, "
               "versatile_string_value) VALUES (16101, 1, 161, 1, 0, '', '');";
    }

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
    for (const AlphaCase& c :
         {AlphaCase{1, SkillKind::Rock, 1.0f}, AlphaCase{2, SkillKind::Rock, 0.0f},
          AlphaCase{2, SkillKind::ExSpear, 0.3f}, AlphaCase{2, static_cast<SkillKind>(161), 0.0f},
          AlphaCase{99, SkillKind::Rock, 1.0f}})
        EXPECT_FLOAT_EQ(AttackSkillObject::CalcAlphaOnDistanceFromPlayer(c.playerId, c.kind), c.alpha)
            << "player " << c.playerId << " skill " << static_cast<int>(c.kind);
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
    bullet->SetAlphaForSpriteRenderer(*sprite, 0.3f, true);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.15f);
    bullet->SetAlphaForSpriteRenderer(*sprite, 0.3f, false);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.3f);
    bullet->Disappear();
}

TEST_F(AttackSkillPresentationTest, AnotherPlayersSubSkillHidesItsRenderersAndOwnSkillsShowThem) {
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
    ASSERT_GT(offset, 0);
    auto* first = Lend<AttackSkillCommonBullet>(kBulletKind);
    const int templateOrder = Sprite(*first)->sortingOrder();
    first->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                 nullptr, false);
    EXPECT_EQ(Sprite(*first)->sortingOrder(), templateOrder + offset);
    first->Disappear();
    auto* again = Lend<AttackSkillCommonBullet>(kBulletKind);
    ASSERT_EQ(again, first);
    again->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                 nullptr, false);
    EXPECT_EQ(Sprite(*again)->sortingOrder(), templateOrder + offset);
    again->Disappear();
}

TEST_F(AttackSkillPresentationTest, UnderALowFrameRateTheSingleParticleLoopKeepsItsRateAndOthersAreCut) {
    for (bool lowFps : {true, false}) {
        game->battleContext.isLowFps = lowFps;
        auto* object = Lend<AttackSkillCommonStational>(kParticleKind);
        object->Setup(1, &Params(SkillKind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                      nullptr, false);
        engine::ParticleSystem* rate2 = object->alphaParticles[0].Get();
        engine::ParticleSystem* rate3 = object->alphaParticles[1].Get();
        EXPECT_FLOAT_EQ(rate2->emission.rateOverTime, 2.0f) << lowFps;
        EXPECT_FLOAT_EQ(rate3->emission.rateOverTime, lowFps ? 0.9f : 3.0f) << lowFps;
        EXPECT_FLOAT_EQ(rate2->emission.rateOverDistance, lowFps ? 1.2f : 4.0f) << lowFps;
        object->Disappear();
        Step();
    }
}

}  // namespace
}  // namespace attacktest
