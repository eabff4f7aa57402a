/*
 * Places one healing barrier on the caster and ends. The start picks a centre, lends the barrier
 * there and passes on the cast's values; from then on the barrier follows the caster by itself.
 * The table entry connects the skill's kind to this process, its sign and the barrier.
 */
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrierProcess.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrier.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillTable::Entry TapSkillHealingFollowBarrierProcess::TableEntry() {
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillHealingFollowBarrier;
    return {
        "TapSkillHealingFollowBarrierProcess",
        kind,
        &TapSkillTable::New<TapSkillHealingFollowBarrierProcess>,
        Loaded::TapSkillHealingFollowBarrierSign,
        TapSkillTable::SetupForm::BaseWithoutShield,
        TapSkillTable::RecordForm::CentreAndAngle,
        {},
        {{"TapSkillHealingFollowBarrier",
          {"TapSkillPlayerField", "AttackSkillFriendlyFireBulletBase", "AttackSkillObject", "ActionObject"},
          {{Loaded::TapSkillHealingFollowBarrier, kind}},
          [](engine::ComponentRegistry& registry) {
              // Both template keys differ from the members they fill, so the strings have to stay
              // when a member is renamed. The animator is bound here as well as the collider,
              // since this field has an end animation.
              registry.Register<TapSkillHealingFollowBarrier>(
                  "TapSkillHealingFollowBarrier",
                  AttackSkillObjectFields<TapSkillHealingFollowBarrier>()
                      .Field("effectAnimator", &TapSkillHealingFollowBarrier::fieldAnimator)
                      .Field("detectCollider", &TapSkillHealingFollowBarrier::fieldCollider));
          },
          [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
              // Starts the barrier where the object already stands, with no fixed heal and the
              // server's present time, so it counts as just cast.
              static_cast<TapSkillHealingFollowBarrier&>(object).Setup(
                  playerId, &params, object.transform()->position(), 0.0f,
                  TapSkillAttackObject::ServerTimeStamp());
          },
          {},
          {}}}};
}

void TapSkillHealingFollowBarrierProcess::StartProcess() {
    // A centre within about 0.00001 of the origin counts as not given: (0.000001, 0, 0) is
    // replaced by the caster's centre, (0.001, 0, 0) is kept. If the caster is gone too, the
    // near-zero centre stays.
    engine::Vector3 centre = initialPosition;
    // The engine's vector equality: no centre was given.
    if (centre.sqrMagnitude() < 9.9999994e-11f)
        if (const Player* caster = MyPlayer()) centre = caster->GetCenterPosition();
    if (levelParams)
        if (auto* barrier =
                LendAttackObject<TapSkillHealingFollowBarrier>(Loaded::TapSkillHealingFollowBarrier, centre))
            barrier->Setup(playerId, levelParams, centre, static_cast<float>(fixedDamageValue),
                           startTimeStamp);
    Disappear();
}
