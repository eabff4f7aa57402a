/*
 * Prepares buff rows after loading: stored integers become rates, frames and a color, and a buff
 * skill is linked to its effect mode. Run each Initialize before reading the values it sets.
 */
#include "masterdata/tables/BuffTables.h"

#include <string>

#include "core/errors/StandardErrors.h"

namespace KorvoMasterData {

void MasterInGameBuffEffectSet::Initialize() {
    EffectiveRate = MasterDataParamReaders::GetFloatByInt10000(effect_value);
    EffectiveRate2 = MasterDataParamReaders::GetFloatByInt10000(effect_value2);
    // An interval_time of 5000 is 0.5 seconds, so 30 frames.
    IntervalActionFrame = MasterDataParamReaders::GetFloatByInt10000(interval_time) * 60.0f;
}

void MasterInGameBuffEffectDetail::Initialize() {
    DebuffColor = engine::Color(MasterDataParamReaders::GetFloatByInt10000(debuff_color_r),
                                MasterDataParamReaders::GetFloatByInt10000(debuff_color_g),
                                MasterDataParamReaders::GetFloatByInt10000(debuff_color_b), 1.0f);
}

void MasterBuffSkill::Initialize(
    const MasterDictionary<int, MasterBuffSkillEffectMode>& effectModeDictionary) {
    const auto found = effectModeDictionary.find(effect_mode);
    if (found == effectModeDictionary.end())
        throw KeyNotFoundException("master_buff_skills row " + std::to_string(id) + ": effect mode " +
                                   std::to_string(effect_mode) +
                                   " has no enabled master_buff_skill_effect_modes row");
    // Keeps a pointer to the mode row, not a copy, so that row must outlive this one.
    effectMode_ = found->second;
}

BuffSkillGainType MasterBuffSkill::EffectGainType() const {
    // Before Initialize there is no mode, so index 0 is passed and value_format1 is chosen.
    return GainTypeOfParamIndex(effectMode_ != nullptr ? effectMode_->effect_param_index : 0, value_format1,
                                value_format2, value_format3);
}

}  // namespace KorvoMasterData
