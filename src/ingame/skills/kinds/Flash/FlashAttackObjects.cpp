/*
 * Describes the flash's objects to the attack-object table: which class serves which kinds, how
 * the class is registered, and how an object is set up from level parameters alone. Flashes and
 * blow-ups are one class in two entries that differ in the parameter row they read. Both go
 * through SetupFlashOf, which uses the same SetupFollowing as the running skill, so objects made
 * through the table also follow their owner. Glows and the spark share a second class and differ
 * only in lifetime.
 */
#include "ingame/skills/kinds/Flash/FlashAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Flash/AttackSkillFlash.h"
#include "ingame/skills/kinds/Flash/PlayerSkillProcessFlash.h"

namespace {

using Kind = AttackObjectTable::Kind;
using FlashSkillKind = SkillDefs::Kind;
using FlashProcess = PlayerSkillProcessFlash;

// A flash of the sweep (or, with the blow-up's row, its blow-up) in front of its owner.
void SetupFlashOf(AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                  const Skill::LevelParams* params, float forwardOffset) {
    // Without an owner or a parameter row the object is left without its setup. The null callback
    // means that a flash set up here lends no blow-up when it ends.
    if (const ::Player* owner = AttackSkillObject::PlayerOf(playerId); owner && params)
        FlashProcess::SetupFollowing(static_cast<AttackSkillFlash&>(object), *owner, playerId, *params,
                                     forwardOffset, attackPower, shieldDamageRate, nullptr);
}

}  // namespace

std::vector<AttackObjectTable::Entry> FlashAttackObjectEntries() {
    // Both flash entries name this sub-effect, at the position from which the blow-up's setup
    // reads its row.
    const std::vector<AttackObjectTable::SubEffectPosition> blowup = {
        {static_cast<int>(FlashProcess::SubEffectIndex::Blowup), "Blowup"}};
    // Adds the collider generator to the common fields, so that a template can fill it; Play needs
    // it to build the fan.
    const auto registerFlash = [](engine::ComponentRegistry& registry) {
        registry.Register<AttackSkillFlash>("AttackSkillFlash",
                                            AttackSkillCommonBaseFields<AttackSkillFlash>().Field(
                                                "colliderGenrator", &AttackSkillFlash::colliderGenrator));
    };
    return {
        {"AttackSkillFlash",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillFlash, FlashSkillKind::Flash},
          {Kind::AttackSkillEvolvedFlash, FlashSkillKind::EvolvedFlash}},
         registerFlash,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // A flash takes both its values and its forward offset from the skill's own row.
             SetupFlashOf(object, playerId, attackPower, shieldDamageRate, &params,
                          params.ForwardPositionOffset());
         },
         {},
         blowup},
        // The blow-ups share the class (registered once above).
        {"AttackSkillFlash",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillFlashFinish, FlashSkillKind::Flash},
          {Kind::AttackSkillEvolvedFlashFinish, FlashSkillKind::EvolvedFlash}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // A blow-up takes its values from the Blowup sub-effect but its forward offset from
             // the skill's row, so it stands at the same distance as the flash before it.
             // SetupFlashOf checks the sub-effect's row for null.
             SetupFlashOf(object, playerId, attackPower, shieldDamageRate,
                          PlayerSkillProcessBase::SubEffect(
                              params, static_cast<int>(FlashProcess::SubEffectIndex::Blowup)),
                          params.ForwardPositionOffset());
         },
         {},
         blowup},
        // A glow of the sweep stays until the sweep ends it; a spark goes after 18 frames.
        {"AttackSkillFlashEffect",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillFlashStartEffect, FlashSkillKind::Flash},
          {Kind::AttackSkillEvolvedFlashStartEffect, FlashSkillKind::EvolvedFlash},
          {Kind::AttackSkillFlashHitEffect, FlashSkillKind::Flash}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillFlashEffect>("AttackSkillFlashEffect",
                                                       AttackSkillObjectFields<AttackSkillFlashEffect>());
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // One setup serves three kinds, so the object's own kind decides: the hit spark gets
             // 18 frames, and the two glows get 0, which starts no timer.
             const bool spark = object.LoadedObjects() == Kind::AttackSkillFlashHitEffect;
             static_cast<AttackSkillFlashEffect&>(object).Setup(
                 playerId, &params, spark ? AttackSkillFlash::HitEffectLifeTimeFlame : 0.0f);
         },
         {},
         {}},
    };
}
