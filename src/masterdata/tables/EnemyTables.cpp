/*
 * Decodes the columns of one enemy row into the stored members that its getters return, and
 * answers whether a buff may be applied to that enemy. Initialize has to run before those getters
 * mean anything, since the members start at zero or absent. IsEffectiveBuffSkill then depends only
 * on the ignore list that Initialize built.
 */
#include "masterdata/tables/EnemyTables.h"

#include <algorithm>

namespace KorvoMasterData {

namespace {

float Rate(int v) {
    return MasterDataParamReaders::GetFloatByInt10000(v);
}

// A column of 5000 is half a second, so 30 frames.
float Frames(int seconds10000) {
    return MasterDataParamReaders::GetFloatByInt10000(seconds10000) * 60.0f;
}

}  // namespace

void MasterEnemy::Initialize() {
    scale_ = Rate(scale);
    BaseMoveSpeed = Rate(move_speed);
    disappearingEffectDelayFrame_ = Frames(disappearing_effect_delay_sec);
    directDamageReduceRate_ = Rate(direct_damage_reduce_rate);
    shotDamageReduceRate_ = Rate(shot_damage_reduce_rate);
    minHateTime_ = Frames(min_chase_time);
    maxHateTime_ = Frames(max_chase_time);
    versatileRate1_ = Rate(versatile_value1);
    versatileRate2_ = Rate(versatile_value2);
    versatileRate3_ = Rate(versatile_value3);
    playerBarrierReduceRate_ = Rate(player_barrier_reduce_rate);
    zakoColliderRadius_ = Rate(zako_enemy_collider_radius);
    mass_ = Rate(mass);
    linearDrag_ = Rate(linear_drag);
    touchingDamageRateToNpc_ = Rate(touching_damage_rate_to_npc);
    touchingDamageRateToAutoPlayingNpc_ = Rate(touching_damage_rate_to_autoplaying_npc);

    // The reset matters when the column is empty: a repeated Initialize then leaves no parser from
    // an earlier run.
    versatileParser_.reset();
    if (!versatile_string_value.empty()) versatileParser_.emplace(versatile_string_value);

    // Entries that are 0 or not numbers are dropped.
    specialAttackActivateHpRates_.reset();
    if (!boss_special_attack_hp.empty()) {
        const MasterDataParamReaders::ColonParamsParser parser(boss_special_attack_hp);
        // The list is created before the entries are filtered, so a non-empty column whose entries
        // are all dropped gives a present but empty list, not an absent one.
        std::vector<float>& rates = specialAttackActivateHpRates_.emplace();
        rates.reserve(static_cast<std::size_t>(parser.Count));
        for (int i = 0; i < parser.Count; ++i) {
            const float rate = parser.GetFloatRate(i);
            if (rate > 0.0f) rates.push_back(rate);
        }
    }

    // Entries that are not numbers become buff id 0.
    ignoreBuffIdArray_.reset();
    const MasterDataParamReaders::ColonParamsParser ignored(ignore_in_game_buff_ids);
    // A count of zero leaves the optional absent, which IsEffectiveBuffSkill reads as nothing
    // ignored.
    if (ignored.Count > 0) {
        std::vector<std::uint16_t>& ids = ignoreBuffIdArray_.emplace();
        ids.reserve(static_cast<std::size_t>(ignored.Count));
        for (int i = 0; i < ignored.Count; ++i)
            ids.push_back(static_cast<std::uint16_t>(ignored.GetInt(i)));
    }
}

bool MasterEnemy::IsEffectiveBuffSkill(std::uint16_t inGameBuffId) const {
    if (!ignoreBuffIdArray_) return true;
    return std::find(ignoreBuffIdArray_->begin(), ignoreBuffIdArray_->end(), inGameBuffId) ==
           ignoreBuffIdArray_->end();
}

}  // namespace KorvoMasterData
