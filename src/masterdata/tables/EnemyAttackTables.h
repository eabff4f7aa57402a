#pragma once
// Row classes of the tables of enemy attacks and damage reactions.
#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterEnemyAttackColumns.gen.h"
#include "masterdata/columns/MasterEnemyBlowupParamColumns.gen.h"
#include "masterdata/columns/MasterEnemyDamageTypeColumns.gen.h"
#include "masterdata/columns/MasterKnockbackColumns.gen.h"
#include "masterdata/columns/MasterPlayerDamageTypeColumns.gen.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/EnemyAIDefinitionDefs.h"
#include "masterdata/definitions/EnemyAttackDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/EnemyZakoProcessDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace KorvoMasterData {

// One attack of a boss or regular monster. Rates are stored x 10000; seconds x 10000 become
// 60 Hz frames. The stored members are set by Initialize.
class MasterEnemyAttack : public MasterEnemyAttackColumns {
  public:
    enum class ProcessType : int { None = 0, Boss = 1, Zako = 2 };
    enum class WallAction : int { None = 0, Destroy = 1, Bound = 2 };

    // Called once per row with the index of every enabled attack by id, so a sub-attack may be
    // any enabled row. Throws KeyNotFoundException for a sub_attack_ids entry that names no
    // attack (an entry that is not a number names id 0). A text of attack_asset_id or
    // attack_se_kind that names no member reads as None, with a warning naming the row.
    void Initialize(const MasterDictionary<int, MasterEnemyAttack>& enemyAttacksById);

    EnemyDefs::Kind EnemyKind() const { return static_cast<EnemyDefs::Kind>(enemy_kind); }
    EnemyZakoProcessDefs::Kind ZakoAIKind() const {
        return static_cast<EnemyZakoProcessDefs::Kind>(zako_ai_kind);
    }
    EnemyAttackDefs::Kind AttackKind() const { return static_cast<EnemyAttackDefs::Kind>(attack_kind); }
    ProcessType AttackProcessType() const { return static_cast<ProcessType>(process_type); }
    EnemyAIDefinitionDefs::MoveAIType AttackAIType() const {
        return static_cast<EnemyAIDefinitionDefs::MoveAIType>(ai_type);
    }
    ElementDefs::Type ElementType() const { return static_cast<ElementDefs::Type>(element); }
    WallAction BulletWallAction() const { return static_cast<WallAction>(bullet_wall_action); }
    InGameBuffDefs::Kind InGameBuffId() const { return static_cast<InGameBuffDefs::Kind>(in_game_buff_id); }
    int Num() const { return num; }
    int EraseEnemyBulletSetting() const { return erase_enemy_bullet_setting; }
    int Versatile1() const { return versatile_value1; }
    int Versatile2() const { return versatile_value2; }
    int Versatile3() const { return versatile_value3; }

    float AttackDistance() const { return MasterDataParamReaders::GetFloatByInt10000(attack_distance); }
    float AttackRate() const { return MasterDataParamReaders::GetFloatByInt10000(attack_rate); }
    float Speed() const { return MasterDataParamReaders::GetFloatByInt10000(speed); }
    float Scale() const { return MasterDataParamReaders::GetFloatByInt10000(scale); }
    float HitRepeatSec() const { return MasterDataParamReaders::GetFloatByInt10000(hit_repeat_sec); }
    float LifeSec() const { return MasterDataParamReaders::GetFloatByInt10000(life_time); }
    float VersatileRate1() const { return MasterDataParamReaders::GetFloatByInt10000(versatile_value1); }
    float VersatileRate2() const { return MasterDataParamReaders::GetFloatByInt10000(versatile_value2); }
    float VersatileRate3() const { return MasterDataParamReaders::GetFloatByInt10000(versatile_value3); }
    float SignFrame() const { return MasterDataParamReaders::GetFloatByInt10000(sign_sec) * 60.0f; }
    float LifeFrame() const { return MasterDataParamReaders::GetFloatByInt10000(life_time) * 60.0f; }
    bool CanPenetrate() const { return bullet_penetration == 1; }
    bool DisappearInBarrier() const { return disappear_in_barrier == 1; }

    // The column / 10000, or 1 when the column is 0.
    float NpcDamageAdjustRate() const { return npcDamageAdjustRate_; }
    float AutoPlayingNpcDamageAdjustRate() const { return autoPlayingNpcDamageAdjustRate_; }
    // The member named by attack_asset_id / attack_se_kind (or its number); None when the text
    // names none.
    IngameManagerDefs::LoadedObjects AttackAssetId() const { return attackAssetId_; }
    KorvoAudioDefinition::InGameEnemySoundDefs::Kind AttackSoundKind() const { return attackSoundKind_; }
    // Absent when versatile_string_value is empty.
    const std::optional<MasterDataParamReaders::ColonParamsParser>& VersatileParser() const {
        return versatileParser_;
    }

    // The sub-attack at that position of sub_attack_ids; null outside 0 .. count - 1.
    const MasterEnemyAttack* GetSubAttackMaster(int index) const;
    int SubAttackCount() const { return static_cast<int>(subMasters_.size()); }

    // The rows named by mainMaster.sub_attack_ids, in order, looked up through the loaded
    // MasterDataManager's GetEnemyAttack. Throws KeyNotFoundException for an id it does not hold
    // and InvalidOperationException when no manager is loaded.
    static std::vector<const MasterEnemyAttack*> GetSubAttackMasters(const MasterEnemyAttack& mainMaster);
    // The same looked up in the index. Throws KeyNotFoundException for an id the index does not hold.
    static std::vector<const MasterEnemyAttack*> GetSubAttackMasters(
        const MasterEnemyAttack& mainMaster,
        const MasterDictionary<int, MasterEnemyAttack>& enemyAttacksById);

  private:
    IngameManagerDefs::LoadedObjects attackAssetId_ = IngameManagerDefs::LoadedObjects::None;
    KorvoAudioDefinition::InGameEnemySoundDefs::Kind attackSoundKind_ =
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::None;
    std::optional<MasterDataParamReaders::ColonParamsParser> versatileParser_;
    std::vector<const MasterEnemyAttack*> subMasters_;
    float npcDamageAdjustRate_ = 1.0f;
    float autoPlayingNpcDamageAdjustRate_ = 1.0f;
};

// The reaction of an enemy to one damage type.
class MasterEnemyDamageType : public MasterEnemyDamageTypeColumns {
  public:
    void Initialize();

    DamageDefs::Enemy DamageType() const { return static_cast<DamageDefs::Enemy>(id); }
    // The type whose reaction this one plays; None: its own.
    DamageDefs::Enemy ReferenceDamageType() const {
        return static_cast<DamageDefs::Enemy>(reference_damage_type);
    }
    int BlowUpParamID() const { return blowup_param_id; }
    bool AllowOverrideDamageReaction() const { return allow_override_damage_reaction == 1; }
    bool IsBlowUpDamage() const { return blowup_param_id != 0; }
    int Versatile1() const { return versatile_value1; }
    int Versatile2() const { return versatile_value2; }
    int Versatile3() const { return versatile_value3; }
    float VersatileRate1() const { return MasterDataParamReaders::GetFloatByInt10000(versatile_value1); }
    float VersatileRate2() const { return MasterDataParamReaders::GetFloatByInt10000(versatile_value2); }
    float VersatileRate3() const { return MasterDataParamReaders::GetFloatByInt10000(versatile_value3); }
    // Absent when versatile_string_value is empty.
    const std::optional<MasterDataParamReaders::ColonParamsParser>& VersatileParser() const {
        return versatileParser_;
    }

  private:
    std::optional<MasterDataParamReaders::ColonParamsParser> versatileParser_;
};

// The flight of an enemy that is blown up. jump_frame is already in frames (deliberately read
// as stored).
class MasterEnemyBlowupParam : public MasterEnemyBlowupParamColumns {
  public:
    int BlowUpParamID() const { return id; }
    float JumpFrame() const { return static_cast<float>(jump_frame); }
    float JumpHeight() const { return MasterDataParamReaders::GetFloatByInt10000(jump_height); }
    float MoveDistance() const { return MasterDataParamReaders::GetFloatByInt10000(move_distance); }
    float RotationSpeed() const { return MasterDataParamReaders::GetFloatByInt10000(rot_speed); }
    float FinishWaitFrame() const {
        return MasterDataParamReaders::GetFloatByInt10000(fisnish_wait_sec) * 60.0f;
    }
    std::uint16_t InGameBuffId() const { return static_cast<std::uint16_t>(in_game_buff_id); }
    // 0: no limit.
    std::uint16_t LimitCount() const { return static_cast<std::uint16_t>(limit_count); }
};

// One knockback motion; the load indexes the rows by KnockbackType after Initialize.
class MasterKnockback : public MasterKnockbackColumns {
  public:
    void Initialize();

    EnemyObjectDefs::KnockbackType KnockbackType() const { return knockbackType_; }
    float Time() const { return time_; }
    float Speed() const { return speed_; }
    float DecSpeed() const { return decSpeed_; }

  private:
    EnemyObjectDefs::KnockbackType knockbackType_ = EnemyObjectDefs::KnockbackType::None;
    float time_ = 0.0f;
    float speed_ = 0.0f;
    float decSpeed_ = 0.0f;
};

// Whether a player damage type counts as a direct hit (reduce_type 1) or a shot (2).
class MasterPlayerDamageType : public MasterPlayerDamageTypeColumns {};

}  // namespace KorvoMasterData
