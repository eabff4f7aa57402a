/*
 * Builds the table entries for the ring shared by both evolved wands and for the pineapple wand's
 * bullets and explosions. The ring and the bullet each pair their loaded objects with skill kinds,
 * register their component with its template fields and supply a callback that sets up an instance
 * from a level row. The callbacks work out the extra input from that row: the sub-effect for the
 * ring, the rotation rate for the bullet.
 */
#include "ingame/skills/weapons/FireWand/FireWandAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/FireWand/EquipmentSkillEvolvedFireWandRadialShockwave.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"
#include "ingame/skills/weapons/PineappleWand/EquipmentSkillPineappleWandBullet.h"
#include "ingame/skills/weapons/PineappleWand/PlayerSkillProcessPineappleWand.h"

namespace {

using Kind = AttackObjectTable::Kind;
using SkillKind = SkillDefs::Kind;
using Ring = EquipmentSkillEvolvedFireWandRadialShockwave;
using Bullet = EquipmentSkillPineappleWandBullet;
using Pineapple = PlayerSkillProcessPineappleWand;

// The ring's sub-effect in each evolved wand's row.
int RingSubEffect(SkillKind kind) {
    // Each wand numbers its sub-effects in its own enum, so the position has to come from the enum
    // that matches the row. Any kind other than the evolved pineapple wand gets the fire wand's
    // position.
    return kind == SkillKind::EvolvedPineappleWand
               ? static_cast<int>(Pineapple::SubEffectIndex::RadialShockwave)
               : static_cast<int>(PlayerSkillProcessFireWand::SubEffectIndex::RadialShockwave);
}

}  // namespace

std::vector<AttackObjectTable::Entry> FireWandAttackObjectEntries() {
    return {
        {"EquipmentSkillEvolvedFireWandRadialShockwave",
         AttackObjectBases::CommonBase(),
         {{Kind::ESEFireWandRadialShockwave, SkillKind::EvolvedFireWand},
          {Kind::ESEPineappleRadialShockwave, SkillKind::EvolvedPineappleWand}},
         [](engine::ComponentRegistry& registry) {
             // Both added fields are references the ring checks before use, so a template without
             // one of them loses only that part: the closing animation or the collider's hits.
             registry.Register<Ring>("EquipmentSkillEvolvedFireWandRadialShockwave",
                                     AttackSkillCommonBaseFields<Ring>()
                                         .Field("effectAnimator", &Ring::effectAnimator)
                                         .Field("shockwaveCollider", &Ring::shockwaveCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // One entry serves two wands, so the row's own skill kind decides which position is
             // looked up.
             const Skill::LevelParams* ring =
                 PlayerSkillProcessBase::SubEffect(params, RingSubEffect(params.SkillKind()));
             // The fallback keeps the parameters non-null here. The wand's process differs:
             // without the sub-effect it starts no ring at all.
             static_cast<Ring&>(object).Setup(playerId, ring ? ring : &params, attackPower, shieldDamageRate);
         },
         {},
         {}},
        {"EquipmentSkillPineappleWandBullet",
         AttackObjectBases::CommonBullet(),
         {{Kind::ESPineappleWandBullet, SkillKind::PineappleWand},
          {Kind::ESEPineappleWandBullet, SkillKind::EvolvedPineappleWand}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<Bullet>("EquipmentSkillPineappleWandBullet",
                                       AttackSkillCommonBaseFields<Bullet>()
                                           .Field("rig", &AttackSkillCommonBullet::rig)
                                           .Field("offsetTransform", &Bullet::offsetTransform));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The rotation rate is not a plain column of the row but one of its versatile
             // parameters, so they are parsed first, with the pineapple wand's own reader.
             const auto extra = Pineapple::CreateExtraParam(params.VersatileParams());
             static_cast<Bullet&>(object).Setup(playerId, &params, attackPower, shieldDamageRate, 0.0f,
                                                extra.RotationDegreePerFrame, nullptr);
         },
         {},
         {}},
        CommonStationalEntry({{Kind::ESPineappleWandBomb, SkillKind::PineappleWand},
                              {Kind::ESEPineappleWandBomb, SkillKind::EvolvedPineappleWand}},
                             static_cast<int>(Pineapple::SubEffectIndex::Explosion), "Explosion", true, true),
    };
}
