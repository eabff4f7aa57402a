/*
 * Supplies a single attack-object entry that serves both the normal and the evolved balloon. Its
 * first function registers the pattern unit and the balloon with their template fields; its second
 * sets up a lent balloon from a level row alone, without a disappearance callback.
 */
#include "ingame/skills/kinds/Balloon/BalloonAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Balloon/AttackSkillBalloon.h"

std::vector<AttackObjectTable::Entry> BalloonAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Unit = AttackSkillBalloonPatternUnit;
    return {
        // A balloon of a peer's cast takes the row's first pattern.
        {"AttackSkillBalloon",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillBalloon, SkillKind::Balloon},
          {Kind::AttackSkillEvolvedBalloon, SkillKind::EvolvedBalloon}},
         [](engine::ComponentRegistry& registry) {
             // Each string is tied to a member only by this list, so renaming a member leaves the
             // template's name for it unchanged, and a field left out here is not bound.
             registry.Register<Unit>("AttackSkillBalloonPatternUnit",
                                     engine::ComponentFields<Unit>()
                                         .Field("particle", &Unit::particle)
                                         .Field("bodyColliders", &Unit::bodyColliders)
                                         .Field("explosions", &Unit::explosions)
                                         .Field("explosionPerticless", &Unit::explosionPerticless));
             registry.Register<AttackSkillBalloon>(
                 "AttackSkillBalloon", AttackSkillObjectFields<AttackSkillBalloon>()
                                           .Field("rig", &AttackSkillBalloon::rig)
                                           .Field("patternUnits", &AttackSkillBalloon::patternUnits));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Sub-effect 0 goes together with pattern index 0 in the Setup call, so look and
             // parameters belong to the same pattern. A row without that sub-effect falls back to
             // its own parameters.
             const Skill::LevelParams* pattern = PlayerSkillProcessBase::SubEffect(params, 0);
             static_cast<AttackSkillBalloon&>(object).Setup(playerId, pattern ? pattern : &params,
                                                            attackPower, shieldDamageRate, 0, nullptr);
         },
         {},
         {{0, "Pattern"}}},
    };
}
