/*
 * Builds the attack-object table entries for the bubbles and their bombs. The three bubble forms
 * share one component and differ by object kind and skill kind, while the bomb entry lists only
 * the two evolved kinds. In both entries one callback registers the component and the other sets
 * up an instance from a skill row. The bubble is set up from the row itself, the bomb from a
 * sub-effect inside that row, which its entry therefore also names in its last list.
 */
#include "ingame/skills/kinds/BoundBubble/BoundBubbleAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/BoundBubble/AttackSkillBoundBubble.h"
#include "ingame/skills/kinds/BoundBubble/PlayerSkillProcessBoundBubble.h"

std::vector<AttackObjectTable::Entry> BoundBubbleAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Sub = PlayerSkillProcessBoundBubble::SubEffectIndex;
    return {
        // A bubble of the sweep flies right.
        {"AttackSkillBoundBubble",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillBoundBubble, SkillKind::BoundBubble},
          {Kind::AttackSkillEvolvedBoundBubble, SkillKind::EvolvedBoundBubble},
          {Kind::AttackAssistSkillEvolvedBoundBubble, SkillKind::AssistEvolvedBoundBubble}},
         [](engine::ComponentRegistry& registry) {
             // The body and the bounciness come from the template under these keys. Setup reads
             // both, so they have to be filled before the set-up callback runs.
             registry.Register<AttackSkillBoundBubble>(
                 "AttackSkillBoundBubble", AttackSkillObjectFields<AttackSkillBoundBubble>()
                                               .Field("rig", &AttackSkillBoundBubble::rig)
                                               .Field("bounciness", &AttackSkillBoundBubble::bounciness));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Angle 0, no destruction by walls and no callback on disappearing. The unchecked
             // cast relies on the object being the component this entry names.
             static_cast<AttackSkillBoundBubble&>(object).Setup(playerId, &params, attackPower,
                                                                shieldDamageRate, 0.0f, false, nullptr);
         },
         {},
         {}},
        {"AttackSkillBoundBubbleBomb",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillEvolvedBoundBubbleBomb, SkillKind::EvolvedBoundBubble},
          {Kind::AttackAssistSkillEvolvedBoundBubbleBomb, SkillKind::AssistEvolvedBoundBubble}},
         [](engine::ComponentRegistry& registry) {
             // The bomb adds no template fields of its own to those of the common base.
             registry.Register<AttackSkillBoundBubbleBomb>(
                 "AttackSkillBoundBubbleBomb", AttackSkillCommonBaseFields<AttackSkillBoundBubbleBomb>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // A row without a bomb leaves the object without set-up: unlike the blaze's fire, the
             // bomb does not fall back on the main row, whose numbers describe the bubble.
             if (const Skill::LevelParams* bomb =
                     PlayerSkillProcessBase::SubEffect(params, static_cast<int>(Sub::Bomb)))
                 static_cast<AttackSkillBoundBubbleBomb&>(object).Setup(playerId, bomb, attackPower,
                                                                        shieldDamageRate, false, nullptr);
         },
         {},
         {{static_cast<int>(Sub::Bomb), "Bomb"}}},
    };
}
