/*
 * Tells the attack-object table how to register and set up the objects of this weapon. Each entry
 * ties a component name and its base to the kinds it serves, and its set-up callback casts the
 * generic object to the concrete class before passing on the attack values. That cast holds only
 * while the entry's name and the registered class stay matched. The big arrow and the rains take
 * their numbers from a sub-effect of the evolved row through ArrowSubEffectOf.
 */
#include "ingame/skills/weapons/PenetratingArrow/PenetratingArrowAttackObjects.h"

#include "engine/anim/AnimationCurveField.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrow.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowRain.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowVacuum.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingTargetFollowArrowRain.h"
#include "ingame/skills/weapons/PenetratingArrow/PlayerSkillProcessPenetratingArrow.h"

namespace {

// The sub-effect of the evolved row (the row itself where it has none).
const Skill::LevelParams& ArrowSubEffectOf(const Skill::LevelParams& params,
                                           PlayerSkillProcessPenetratingArrow::SubEffecctIndex index) {
    // No copy is made, and callers pass the address on to Setup, so the row has to outlive that
    // use.
    const Skill::LevelParams* sub = PlayerSkillProcessBase::SubEffect(params, static_cast<int>(index));
    return sub ? *sub : params;
}

}  // namespace

std::vector<AttackObjectTable::Entry> PenetratingArrowAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Arrow = EquipmentSkillPenetratingArrow;
    using Rain = EquipmentSkillPenetratingArrowRain;
    using FollowRain = EquipmentSkillPenetratingTargetFollowArrowRain;
    using Sub = PlayerSkillProcessPenetratingArrow::SubEffecctIndex;
    return {
        // An arrow of the sweep flies to the right.
        {"EquipmentSkillPenetratingArrow",
         AttackObjectBases::StraightFlier(),
         {{Kind::ESPenetratingArrow, SkillKind::ExPenetratingArrow},
          {Kind::ESEPenetratingArrow, SkillKind::ExEvolvedPenetratingArrow}},
         [](engine::ComponentRegistry& registry) {
             // This registration also covers the big arrow, whose entry names the same component
             // and therefore gives nullptr for this callback.
             registry.Register<Arrow>("EquipmentSkillPenetratingArrow",
                                      AttackSkillCommonBaseFields<Arrow>().Field("vacuum", &Arrow::vacuum));
             // The vacuum is a component of its own that the arrow's vacuum field refers to, so
             // its type and its collider field are registered along with the arrow.
             registry.Register<EquipmentSkillPenetratingArrowVacuum>(
                 "EquipmentSkillPenetratingArrowVacuum",
                 engine::ComponentFields<EquipmentSkillPenetratingArrowVacuum>().Field(
                     "collider", &EquipmentSkillPenetratingArrowVacuum::collider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Both kinds of this entry share the call: the row passed in makes the difference
             // between them, and false keeps the arrow a small one.
             static_cast<Arrow&>(object).Setup(playerId, &params, attackPower, shieldDamageRate, 0.0f, false);
         },
         {},
         {}},
        {"EquipmentSkillPenetratingArrow",
         AttackObjectBases::StraightFlier(),
         {{Kind::ESEPenetratingArrowBig, SkillKind::ExEvolvedPenetratingArrow}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The last argument makes this the big arrow, and its numbers come from the Big
             // sub-effect instead of the main row.
             static_cast<Arrow&>(object).Setup(playerId, &ArrowSubEffectOf(params, Sub::Big), attackPower,
                                               shieldDamageRate, 0.0f, true);
         },
         {},
         {{static_cast<int>(Sub::Big), "Big"}}},
        {"EquipmentSkillPenetratingArrowRain",
         AttackObjectBases::Object(),
         {{Kind::ESEPenetratingArrowRain, SkillKind::ExEvolvedPenetratingArrow}},
         [](engine::ComponentRegistry& registry) {
             // The fade length is a plain value that Field can handle, while the curve needs a
             // read step of its own and a setter for copying.
             registry.Register<Rain>(
                 "EquipmentSkillPenetratingArrowRain",
                 AttackSkillObjectFields<Rain>()
                     .Field("disappearingSec", &Rain::disappearingSec)
                     .Reader([](Rain& rain, const engine::FieldReader& fields) {
                         rain.disappearingAlpha =
                             engine::ReadAnimationCurve(fields, "disappearingAlpha", rain.disappearingAlpha);
                     })
                     .Copied(&Rain::disappearingAlpha, [](Rain& rain, engine::AnimationCurve curve) {
                         // The curve arrives by value and is moved in, so each rain holds its own.
                         rain.disappearingAlpha = std::move(curve);
                     }));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The patch counts down the LifeTime of the row it gets here, so the Rain sub-effect
             // decides how long it stays.
             static_cast<Rain&>(object).Setup(playerId, &ArrowSubEffectOf(params, Sub::Rain), attackPower,
                                              shieldDamageRate);
         },
         {},
         {{static_cast<int>(Sub::Rain), "Rain"}}},
        // A following rain of the sweep has no target and no process: it stays where it was lent.
        {"EquipmentSkillPenetratingTargetFollowArrowRain",
         AttackObjectBases::CommonBase(),
         {{Kind::ESEPenetratingTargetFollowArrowRain, SkillKind::ExEvolvedPenetratingArrow}},
         [](engine::ComponentRegistry& registry) {
             // Approaching and pausing act on the rain through rigidBody; with the field unset
             // SetMoveVelocity does nothing and the rain cannot approach.
             registry.Register<FollowRain>(
                 "EquipmentSkillPenetratingTargetFollowArrowRain",
                 AttackSkillCommonBaseFields<FollowRain>().Field("rigidBody", &FollowRain::rigidBody));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // With a null process GetMostNearSkillTargetInfo returns nothing, so the rain cannot
             // pick up a target by itself later.
             static_cast<FollowRain&>(object).Setup(playerId,
                                                    &ArrowSubEffectOf(params, Sub::TargetFollowArrowRain),
                                                    attackPower, shieldDamageRate, nullptr, {});
         },
         {},
         {{static_cast<int>(Sub::TargetFollowArrowRain), "TargetFollowArrowRain"}}},
    };
}
