#pragma once
// The attack-object table lines of the items' field objects, in the two forms they take: an object
// on the tap-item base (set up from a row as this device's player's own cast at the origin), and an
// object on the common base that a process or an item object lends (set up by
// Setup(player id, row, attack power, shield rate, fixed damage), fixed damage 0 from a row).
#include <string_view>
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/tap/framework/TapItemOwnerType.h"

namespace ItemObjectEntries {

using Register = void (*)(engine::ComponentRegistry& registry);

template <class T>
AttackObjectTable::Entry ItemObject(std::string_view className, AttackObjectTable::Kind kind,
                                    SkillDefs::Kind item, Register registerComponent,
                                    std::vector<AttackObjectTable::SubEffectPosition> subEffects) {
    return {className,
            {"TapItemObject", "AttackSkillObject", "ActionObject"},
            {{kind, item}},
            registerComponent,
            [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
                static_cast<T&>(object).Setup(params.SkillKind(), playerId,
                                              TapItemObjectDefs::OwnerType::LocalCurrentPlayer, {}, 0.0f, 0);
            },
            {},
            std::move(subEffects)};
}

template <class T>
AttackObjectTable::Entry LentObject(std::string_view className, AttackObjectTable::Kind kind,
                                    SkillDefs::Kind item, Register registerComponent) {
    return {className,
            {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
            {{kind, item}},
            registerComponent,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Skill::LevelParams& params) {
                static_cast<T&>(object).Setup(playerId, params, attackPower, shieldDamageRate, 0);
            },
            {},
            {}};
}

}  // namespace ItemObjectEntries
