#pragma once
// Row classes of the tables of buffs.
#include "engine/math/Color.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterBuffSkillColumns.gen.h"
#include "masterdata/columns/MasterBuffSkillEffectModeColumns.gen.h"
#include "masterdata/columns/MasterBuffSkillObjectColumns.gen.h"
#include "masterdata/columns/MasterInGameBuffColumns.gen.h"
#include "masterdata/columns/MasterInGameBuffEffectDetailColumns.gen.h"
#include "masterdata/columns/MasterInGameBuffEffectSetColumns.gen.h"
#include "masterdata/definitions/BuffSkillGainType.h"
#include "masterdata/definitions/BuffSkillTarget.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameBuffEffectDetailDefs.h"

namespace KorvoMasterData {

// A timed buff or debuff of a battle. Seconds are stored x 10000 and read as 60 Hz frames.
class MasterInGameBuff : public MasterInGameBuffColumns {
  public:
    InGameBuffDefs::Kind ID() const { return static_cast<InGameBuffDefs::Kind>(id); }
    float DurationFrame() const { return MasterDataParamReaders::GetFloatByInt10000(duration_time) * 60.0f; }
    float CoolTimeFrame() const {
        return MasterDataParamReaders::GetFloatByInt10000(cooltime_second) * 60.0f;
    }
    float OverrideIntervalTime() const {
        return MasterDataParamReaders::GetFloatByInt10000(override_interval_time) * 60.0f;
    }
    bool IsBuff() const { return buff_debuff == 1; }
    bool IsDebuff() const { return buff_debuff == 2; }
    bool EnablePopupOnOverride() const { return enable_popup_on_override == 1; }
    // Whether the buff takes hold for a draw from 0 to 9999: always at a percentage of 10000 or
    // more, otherwise when the draw is below the percentage.
    bool TakesHold(int draw) const { return percentage >= 10000 || draw < percentage; }
};

// One effect of an in-game buff; the load groups the rows by InGameBuffKind after Initialize.
class MasterInGameBuffEffectSet : public MasterInGameBuffEffectSetColumns {
  public:
    void Initialize();

    InGameBuffDefs::Kind InGameBuffKind() const { return static_cast<InGameBuffDefs::Kind>(in_game_buff_id); }
    InGameBuffEffectDetailDefs::Kind InGameBuffDetailKind() const {
        return static_cast<InGameBuffEffectDetailDefs::Kind>(buff_kind);
    }
    // A repeated action (damage or heal over time) runs when interval_time is above 0.
    bool EnableIntervalAction() const { return interval_time > 0; }

    // Set by Initialize: effect_value / 10000, effect_value2 / 10000 and interval_time in frames.
    float EffectiveRate = 0.0f;
    float EffectiveRate2 = 0.0f;
    float IntervalActionFrame = 0.0f;
};

// The presentation of one buff effect kind: buff or debuff, and the tint of an affected character.
class MasterInGameBuffEffectDetail : public MasterInGameBuffEffectDetailColumns {
  public:
    enum class DebuffColorChangeType : int { None = 0, TimeBaseSwitch = 1, PrimaryColor = 2 };

    void Initialize();

    InGameBuffEffectDetailDefs::Kind Kind() const {
        return static_cast<InGameBuffEffectDetailDefs::Kind>(id);
    }
    bool IsBuff() const { return buff_debuff == 1; }
    bool IsDebuff() const { return buff_debuff == 2; }
    DebuffColorChangeType ColorChangeType() const {
        return static_cast<DebuffColorChangeType>(use_debuff_color);
    }

    // Set by Initialize: (debuff_color_r, _g, _b) / 10000 with alpha 1.
    engine::Color DebuffColor;
};

// The effect of a buff skill: which of the buff's three values carries it and which caps it.
class MasterBuffSkillEffectMode : public MasterBuffSkillEffectModeColumns {};

// A passive bonus of characters, equipment, treasures, assists and NFT ranks.
class MasterBuffSkill : public MasterBuffSkillColumns {
  public:
    // Called once per row with the effect modes by id. Throws KeyNotFoundException naming table,
    // row and mode when effect_mode names no enabled mode.
    void Initialize(const MasterDictionary<int, MasterBuffSkillEffectMode>& effectModeDictionary);

    BuffSkillTarget Target() const { return static_cast<BuffSkillTarget>(target); }
    // The effect-mode row of effect_mode; null before Initialize.
    const MasterBuffSkillEffectMode* EffectMode() const { return effectMode_; }
    // The format of the value that carries the effect: value_format2 for effect_param_index 2,
    // value_format3 for 3, value_format1 for any other index.
    BuffSkillGainType EffectGainType() const;

  private:
    const MasterBuffSkillEffectMode* effectMode_ = nullptr;
};

// A skill kind that is a buff object; its effect rows are the skill effects of that kind.
class MasterBuffSkillObject : public MasterBuffSkillObjectColumns {};

}  // namespace KorvoMasterData
