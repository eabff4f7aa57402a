#pragma once
// Row classes of the tables of skills and skill effects.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterSkillColumns.gen.h"
#include "masterdata/columns/MasterSkillEffectColumns.gen.h"
#include "masterdata/definitions/AttackSkillObjectDefs.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {

class MasterTapSkill;
class MasterTapItem;
class MasterBuffSkillObject;
class MasterBurstAttack;
class MasterDropItemLottery;

// One skill kind with its type, highest level and evolution links.
class MasterSkill : public MasterSkillColumns {
  public:
    // Called once per row with the index of all enabled skills by kind. The rows of the index
    // live in one list, so their address order is the table order. Throws KeyNotFoundException
    // when an evolution column names no enabled skill.
    void Initialize(const MasterDictionary<SkillDefs::Kind, MasterSkill>& skillTable);

    SkillDefs::Kind Kind() const { return static_cast<SkillDefs::Kind>(id); }
    SkillDefs::Type SkillType() const { return static_cast<SkillDefs::Type>(type); }

    static bool IsNormalEvolivedSKill(SkillDefs::Type type);
    static bool IsAssistEvolivedSKill(SkillDefs::Type type);
    static bool IsEvolvedAny(SkillDefs::Type type);
    static bool IsGrowthAttackSkill(SkillDefs::Type type);
    static bool IsSupportSkill(SkillDefs::Type type);
    static bool IsEquipmentSkill(SkillDefs::Type type);
    static bool IsSubSkill(SkillDefs::Type type);
    static bool IsEquipmentBuffSkill(SkillDefs::Type type);
    static bool IsResonanceWeaponCartridge(SkillDefs::Type type);
    static bool IsMainOrSub(SkillDefs::Type type);

    bool IsNormalEvolved() const { return IsNormalEvolivedSKill(SkillType()); }
    bool IsAssistEvolved() const { return IsAssistEvolivedSKill(SkillType()); }
    bool IsEvolvedAny() const { return IsEvolvedAny(SkillType()); }
    bool IsGrowthAttacking() const { return IsGrowthAttackSkill(SkillType()); }
    bool IsSupporting() const { return IsSupportSkill(SkillType()); }
    bool IsEquipment() const { return IsEquipmentSkill(SkillType()); }
    bool IsSub() const { return IsSubSkill(SkillType()); }
    bool IsEquipmentBuff() const { return IsEquipmentBuffSkill(SkillType()); }
    bool IsResonanceCartridge() const { return IsResonanceWeaponCartridge(SkillType()); }
    bool IsMainOrSub() const { return IsMainOrSub(SkillType()); }

    SkillDefs::Kind EvolvedSkillKind() const { return static_cast<SkillDefs::Kind>(evolove_skill_id); }
    SkillDefs::Kind NeededEvolutionSkillKind() const { return static_cast<SkillDefs::Kind>(evolution); }
    SkillDefs::Kind AssistEvolvedSkillKind() const {
        return static_cast<SkillDefs::Kind>(assist_evolove_skill_id);
    }
    bool HasEvolvedSkill() const { return evolove_skill_id != 0; }
    bool HasNeededEvolvedSkill() const { return evolution != 0; }
    bool HasAssistEvolvedSkill() const { return assist_evolove_skill_id != 0; }

    // Set by Initialize: the rows the evolution columns name (null for 0), and the first row in
    // table order that evolves into this one (normally or through an assist), or null.
    const MasterSkill* EvolvedSkillMaster() const { return evolvedSkillMaster_; }
    const MasterSkill* NeededEvolutionSkillMaster() const { return neededEvolutionSkillMaster_; }
    const MasterSkill* AssistEvolvedSkillMaster() const { return assistEvolvedSkillMaster_; }
    const MasterSkill* RootMaster() const { return rootMaster_; }

  private:
    const MasterSkill* evolvedSkillMaster_ = nullptr;
    const MasterSkill* neededEvolutionSkillMaster_ = nullptr;
    const MasterSkill* assistEvolvedSkillMaster_ = nullptr;
    const MasterSkill* rootMaster_ = nullptr;
};

// The parameters of one skill kind at one level (a main effect), or one part of an effect (a
// sub-effect, reached through another row's sub_effect_ids). Rates are stored x 10000; seconds
// x 10000 become 60 Hz frames.
class MasterSkillEffect : public MasterSkillEffectColumns {
  public:
    // What the skill_id of the effect is; decided by Initialize.
    enum class SkillCategory : int {
        None = 0,
        Skill = 1,
        TapSkill = 2,
        TapItem = 3,
        BuffSkillObject = 4,
        BurstAttack = 5,
        SkillEffectableDropItem = 6,
    };

    // Called once per row after every table named here has been read. Throws
    // KeyNotFoundException for a sub_effect_ids entry that names no enabled effect (an entry that
    // is not a number names id 0) and ArgumentException for an id named twice.
    void Initialize(const MasterDictionary<int, MasterSkillEffect>& effectsById,
                    const MasterList<MasterSkill>& skills, const MasterList<MasterTapSkill>& tapSkills,
                    const MasterList<MasterTapItem>& tapItems,
                    const MasterList<MasterBuffSkillObject>& buffSkillObjects,
                    const MasterList<MasterBurstAttack>& burstAttacks,
                    const MasterGroups<int, MasterDropItemLottery>& masterDropItemLotteriesByLotteryId);

    SkillDefs::Kind SkillId() const { return static_cast<SkillDefs::Kind>(skill_id); }
    DamageDefs::Enemy DamageType() const { return static_cast<DamageDefs::Enemy>(damage_type); }
    ElementDefs::Type ElementType() const { return static_cast<ElementDefs::Type>(element); }
    SkillDefs::EffectKind EffectKind() const { return static_cast<SkillDefs::EffectKind>(effect_kind); }
    SkillDefs::RangeType RangeType() const { return static_cast<SkillDefs::RangeType>(range_category); }
    int RangeSetting() const { return range_setting; }
    AttackSkillObjectDefs::DamageAngleType DamageAngleType() const {
        return static_cast<AttackSkillObjectDefs::DamageAngleType>(damage_angle_type);
    }
    EnemyDefs::Category KnockbackTarget() const { return static_cast<EnemyDefs::Category>(knockback_target); }
    EnemyObjectDefs::KnockbackType KnockbackType() const {
        return static_cast<EnemyObjectDefs::KnockbackType>(knockback_type);
    }
    int EraseEnemyBulletSetting() const { return erase_enemy_bullet_setting; }
    std::uint16_t InGameBuffId() const { return static_cast<std::uint16_t>(in_game_buff_id); }
    std::uint16_t PlayerInGameBuffId() const { return static_cast<std::uint16_t>(player_in_game_buff_id); }

    float EffectiveRate() const { return MasterDataParamReaders::GetFloatByInt10000(effective_rate); }
    float SpeedRate() const { return MasterDataParamReaders::GetFloatByInt10000(speed_rate); }
    float RangeRate() const { return MasterDataParamReaders::GetFloatByInt10000(range_rate); }
    float ScaleRate() const { return MasterDataParamReaders::GetFloatByInt10000(scale_rate); }
    float WallHitSizeRate() const { return MasterDataParamReaders::GetFloatByInt10000(wall_hit_size_rate); }
    float ForwardPositionOffset() const {
        return MasterDataParamReaders::GetFloatByInt10000(forward_position_offset);
    }
    float HitStopSecond() const { return MasterDataParamReaders::GetFloatByInt10000(hit_stop_second); }
    float SupportEffectRate() const { return MasterDataParamReaders::GetFloatByInt10000(support_effect); }
    float CoolTimeSec() const { return MasterDataParamReaders::GetFloatByInt10000(cool_time); }
    float RepeatTimeSec() const { return MasterDataParamReaders::GetFloatByInt10000(repeat_time); }
    // In frames.
    float CoolTime() const { return CoolTimeSec() * 60.0f; }
    float LifeTime() const { return MasterDataParamReaders::GetFloatByInt10000(life_time) * 60.0f; }
    float RepeatTime() const { return RepeatTimeSec() * 60.0f; }
    // hit_repeat_sec in frames, truncated toward zero.
    int RepeatHitFrame() const {
        return static_cast<int>(MasterDataParamReaders::GetFloatByInt10000(hit_repeat_sec) * 60.0f);
    }
    bool IncreaseSkillNumByBuff() const { return increase_skill_num_by_buff == 1; }
    bool CanReceiveKnockbackBuff() const { return can_receive_knockback_buff == 1; }
    bool CanSelfHit() const { return can_self_hit == 1; }

    // Set by Initialize. SkillType and SkillMaster come from the skill row of skill_id for the
    // Skill category only (None and null otherwise, and when no skill row has that kind).
    SkillCategory Category() const { return category_; }
    SkillDefs::Type SkillType() const { return skillType_; }
    const MasterSkill* SkillMaster() const { return skillMaster_; }
    bool IsTapSkill() const { return category_ == SkillCategory::TapSkill; }
    bool IsTapItem() const { return category_ == SkillCategory::TapItem; }
    // Absent when versatile_string_value is empty.
    const std::optional<MasterDataParamReaders::ColonParamsParser>& VersatileParams() const {
        return versatileParams_;
    }
    // The sub-effects by id, in the order of sub_effect_ids.
    const std::vector<std::pair<int, const MasterSkillEffect*>>& SubMastersById() const {
        return subMastersById_;
    }
    // The sub-effect of that id, or null.
    const MasterSkillEffect* FindSubMaster(int effectId) const;

  private:
    SkillCategory category_ = SkillCategory::None;
    SkillDefs::Type skillType_ = SkillDefs::Type::None;
    const MasterSkill* skillMaster_ = nullptr;
    std::optional<MasterDataParamReaders::ColonParamsParser> versatileParams_;
    std::vector<std::pair<int, const MasterSkillEffect*>> subMastersById_;
};

}  // namespace KorvoMasterData
