/*
 * Builds the table entries that tie each thunder component name to its attack-object kinds. Each
 * entry carries two callbacks: the first registers the component's template fields, and the second
 * casts a generic attack object to the concrete class and hands it the level row. The name in an
 * entry and the name passed to Register must stay the same.
 */
#include "ingame/skills/kinds/Thunder/ThunderAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Thunder/AttackSkillThunder.h"

namespace {

using Kind = AttackObjectTable::Kind;
using SkillKind = SkillDefs::Kind;

// Both entries below copy this list, so a change to the chain reaches the strike and the assist
// thunder alike.
const std::vector<std::string_view> kCommonBase = {"AttackSkillCommonBase", "AttackSkillObject",
                                                   "ActionObject"};

}  // namespace

std::vector<AttackObjectTable::Entry> ThunderAttackObjectEntries() {
    return {
        {"AttackSkillThunder",
         kCommonBase,
         {{Kind::AttackSkillThunder, SkillKind::Thunder},
          {Kind::AttackSkillThunderStorm, SkillKind::ThunderStorm}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillThunder>("AttackSkillThunder",
                                                   AttackSkillCommonBaseFields<AttackSkillThunder>().Field(
                                                       "animator", &AttackSkillThunder::animator));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The cast is unchecked: it holds only while the kinds listed in this entry are built
             // from the component registered just above.
             static_cast<AttackSkillThunder&>(object).Setup(playerId, &params, attackPower, shieldDamageRate);
         },
         {},
         {}},
        {"AttackAssistSkillEvolvedThunder",
         kCommonBase,
         {{Kind::AttackAssistSkillEvolvedThunderMegaThunder, SkillKind::AssistEvolvedThunder},
          {Kind::AttackAssistSkillEvolvedThunderMiniThunder, SkillKind::AssistEvolvedThunder}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackAssistSkillEvolvedThunder>(
                 "AttackAssistSkillEvolvedThunder",
                 AttackSkillCommonBaseFields<AttackAssistSkillEvolvedThunder>()
                     .Field("effectAnimator", &AttackAssistSkillEvolvedThunder::effectAnimator)
                     .Field("attackCollider", &AttackAssistSkillEvolvedThunder::attackCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Both assist kinds share this component and callback, so LoadedObjects tells mini
             // from mega. CanUseSubEffectIndex(0) is tested before SubEffectParams is
             // dereferenced, and the short circuit keeps front() away from a row without
             // sub-effects.
             const Skill::LevelParams& row =
                 object.LoadedObjects() == Kind::AttackAssistSkillEvolvedThunderMiniThunder &&
                         params.CanUseSubEffectIndex(0)
                     ? params.SubEffectParams()->front()
                     : params;
             static_cast<AttackAssistSkillEvolvedThunder&>(object).Setup(playerId, &row, attackPower,
                                                                         shieldDamageRate);
         },
         {},
         {}},
    };
}
