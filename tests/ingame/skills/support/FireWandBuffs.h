#pragma once
// The fire wand's buff modes (65: larger explosions, 66: burning ones, 108: the evolved wand's ring)
// with buff skills 1301 to 1303 of them, and an owner given buff skills as its own.
#include <memory>
#include <vector>

#include "ingame/player/Player.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "stats/BuffDefinitions.h"

namespace firewandtest {

inline constexpr const char* kFireWandBuffRows = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (65, 'ExpandExplosionSizeForFireRod', 'Larger explosions', 1, 0, 1, 0),
    (66, 'BurningExplosionForEvolvedFireRod', 'Burning explosions', 1, 0, 1, 0),
    (108, 'GodsRareForEvolvedFireWand', 'Ring of fire', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1301, 1, 'g1', 0, 1, 3, 'Larger explosions', '', 65, 2, 2, 0, 0, 1, 2, 0),
    (1302, 1, 'g1', 0, 1, 3, 'Burning explosions', '', 66, 2, 2, 0, 0, 1, 2, 0),
    (1303, 1, 'g1', 0, 1, 3, 'Ring of fire', '', 108, 2, 2, 0, 0, 1, 2, 0);
)";

// The buff skills as the player's own, on a fresh record (a set-up adds to what the record holds).
inline void OwnBuffs(Player& p, const std::vector<int>& buffSkillIds, PlayerPartyBuffParams& party) {
    p.buffParams = std::make_unique<PlayerBuffParams>();
    std::vector<BuffInfo> own;
    for (int id : buffSkillIds)
        own.emplace_back(static_cast<int>(BuffKind::CharacterLevelBuff), id, 1, 0, 0, 0);
    p.buffParams->Setup(p.PlayerId, false, own, {}, {}, *p.CharacterMaster, {}, &party);
}

}  // namespace firewandtest
