/*
 * Builds the attack-object table entries for the floors that buffs lay down. Four of them differ
 * only in class, kinds and one switch, so a template makes their entries. The heal floor is
 * written out by hand because it has another base chain, an extra animator field and a shorter
 * set-up. As in the other tables, an entry pairs a registration callback with a set-up callback
 * that receives the skill row.
 */
#include "ingame/skills/kinds/BuffFloors/BuffFloorAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/BuffFloors/BuffSkillObjectFloors.h"

namespace {

using FloorKind = AttackObjectTable::Kind;
using FloorSkill = SkillDefs::Kind;

const std::vector<std::string_view>& StationalBases() {
    // Ordered from the nearest base to the furthest. It is a function-local static, so it is built
    // once, on first use, and the returned reference stays valid.
    static const std::vector<std::string_view> chain = {"AttackSkillCommonStational", "AttackSkillCommonBase",
                                                        "AttackSkillObject", "ActionObject"};
    return chain;
}

// A floor of the walks and hits: self-destroying, staying hits, a tap-skill object (full alpha).
template <class T>
AttackObjectTable::Entry FloorEntry(FloorKind kind, FloorSkill skillKind, bool selfDestroy) {
    // T has to offer kTypeName, the common base's fields and its long Setup. The same name serves
    // the entry and the registration, so the two cannot drift apart.
    return {T::kTypeName,
            StationalBases(),
            {{kind, skillKind}},
            [](engine::ComponentRegistry& registry) {
                registry.Register<T>(std::string(T::kTypeName), AttackSkillCommonBaseFields<T>());
            },
            [selfDestroy](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                          const Skill::LevelParams& params) {
                // selfDestroy fills two neighbouring parameters, the tap-skill switch and then the
                // self-destroy switch, so a floor gets both or neither. It is captured by value
                // because the callback outlives the call to FloorEntry. The true before it turns
                // on staying hits, and the false before that keeps walls from destroying the
                // floor.
                static_cast<T&>(object).Setup(playerId, &params, attackPower, shieldDamageRate, 0.0f, false,
                                              true, selfDestroy, selfDestroy, nullptr, nullptr, false);
            },
            {},
            {}};
}

}  // namespace

std::vector<AttackObjectTable::Entry> BuffFloorAttackObjectEntries() {
    // The slow-down field's object kind is singular and its skill kind plural; they are different
    // enums and both spellings are needed.
    return {
        FloorEntry<BuffSkillObjectSlowDownFloor>(FloorKind::BuffSkillObjectSlowDownFloor,
                                                 FloorSkill::BuffSkillObjectSlowDownFloor, true),
        FloorEntry<BuffSkillObjectIcedFloor>(FloorKind::BuffSkillObjectIcedFloor,
                                             FloorSkill::BuffSkillObjectIcedFloor, true),
        // The field goes along with its player for good: not self-destroying, not a tap skill.
        FloorEntry<BuffSkillObjectSlowDownField>(FloorKind::BuffSkillObjectSlowDownField,
                                                 FloorSkill::BuffSkillObjectSlowDownFields, false),
        FloorEntry<BuffSkillObjectElectricFloor>(FloorKind::BuffSkillObjectElectricFloor,
                                                 FloorSkill::BuffSkillObjectElectricFloor, true),
        {BuffSkillObjectHealHpFloor::kTypeName,
         AttackObjectBases::CommonBase(),
         {{FloorKind::BuffSkillObjectHealHpFloor, FloorSkill::BuffSkillObjectHealHpFloor}},
         [](engine::ComponentRegistry& registry) {
             // The animator is the one field added to the common set; it drives the floor's ending
             // animation.
             registry.Register<BuffSkillObjectHealHpFloor>(
                 std::string(BuffSkillObjectHealHpFloor::kTypeName),
                 AttackSkillCommonBaseFields<BuffSkillObjectHealHpFloor>().Field(
                     "animator", &BuffSkillObjectHealHpFloor::animator));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // No switches are passed, unlike for the four floors above: this class's own Setup
             // takes just the player, the row and the two power values.
             static_cast<BuffSkillObjectHealHpFloor&>(object).Setup(playerId, &params, attackPower,
                                                                    shieldDamageRate);
         },
         {},
         {}},
    };
}
