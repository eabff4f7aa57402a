#pragma once
// Row classes of the tables of enemy attacks and damage reactions.
#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterEnemyAttackColumns.h"
#include "masterdata/columns/MasterEnemyBlowupParamColumns.h"
#include "masterdata/columns/MasterEnemyDamageTypeColumns.h"
#include "masterdata/columns/MasterKnockbackColumns.h"
#include "masterdata/columns/MasterPlayerDamageTypeColumns.h"
#include "masterdata/definitions/Damage.h"
#include "masterdata/definitions/Element.h"
#include "masterdata/definitions/Enemy.h"
#include "masterdata/definitions/EnemyAIDefinition.h"
#include "masterdata/definitions/EnemyAttack.h"
#include "masterdata/definitions/EnemyObject.h"
#include "masterdata/definitions/EnemyZakoProcess.h"
#include "masterdata/definitions/InGameBuff.h"
#include "masterdata/definitions/InGameEnemySound.h"
#include "masterdata/definitions/IngameManager.h"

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

    Enemy::Kind EnemyKind() const { return static_cast<Enemy::Kind>(enemy_kind); }
    EnemyZakoProcess::Kind ZakoAIKind() const { return static_cast<EnemyZakoProcess::Kind>(zako_ai_kind); }
    EnemyAttack::Kind AttackKind() const { return static_cast<EnemyAttack::Kind>(attack_kind); }
    ProcessType AttackProcessType() const { return static_cast<ProcessType>(process_type); }
    EnemyAIDefinition::MoveAIType AttackAIType() const {
        return static_cast<EnemyAIDefinition::MoveAIType>(ai_type);
    }
    Element::Type ElementType() const { return static_cast<Element::Type>(element); }
    WallAction BulletWallAction() const { return static_cast<WallAction>(bullet_wall_action); }
    InGameBuff::Kind InGameBuffId() const { return static_cast<InGameBuff::Kind>(in_game_buff_id); }
    int Num() const { return num; }
    int EraseEnemyBulletSetting() const { return erase_enemy_bullet_setting; }
    int Versatile1() const { return versatile_value1; }
    int Versatile2() const { return versatile_value2; }
    int Versatile3() const { return versatile_value3; }

    float AttackDistance() const { return MasterDataManager::GetFloatByInt10000(attack_distance); }
    float AttackRate() const { return MasterDataManager::GetFloatByInt10000(attack_rate); }
    float Speed() const { return MasterDataManager::GetFloatByInt10000(speed); }
    float Scale() const { return MasterDataManager::GetFloatByInt10000(scale); }
    float HitRepeatSec() const { return MasterDataManager::GetFloatByInt10000(hit_repeat_sec); }
    float LifeSec() const { return MasterDataManager::GetFloatByInt10000(life_time); }
    float VersatileRate1() const { return MasterDataManager::GetFloatByInt10000(versatile_value1); }
    float VersatileRate2() const { return MasterDataManager::GetFloatByInt10000(versatile_value2); }
    float VersatileRate3() const { return MasterDataManager::GetFloatByInt10000(versatile_value3); }
    float SignFrame() const { return MasterDataManager::GetFloatByInt10000(sign_sec) * 60.0f; }
    float LifeFrame() const { return MasterDataManager::GetFloatByInt10000(life_time) * 60.0f; }
    bool CanPenetrate() const { return bullet_penetration == 1; }
    bool DisappearInBarrier() const { return disappear_in_barrier == 1; }

    // The column / 10000, or 1 when the column is 0.
    float NpcDamageAdjustRate() const { return npcDamageAdjustRate_; }
    float AutoPlayingNpcDamageAdjustRate() const { return autoPlayingNpcDamageAdjustRate_; }
    // The member named by attack_asset_id / attack_se_kind (or its number); None when the text
    // names none.
    IngameManager::LoadedObjects AttackAssetId() const { return attackAssetId_; }
    KorvoAudioDefinition::InGameEnemySound::Kind AttackSoundKind() const { return attackSoundKind_; }
    // Absent when versatile_string_value is empty.
    const std::optional<MasterDataManager::ColonParamsParser>& VersatileParser() const {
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
    IngameManager::LoadedObjects attackAssetId_ = IngameManager::LoadedObjects::None;
    KorvoAudioDefinition::InGameEnemySound::Kind attackSoundKind_ =
        KorvoAudioDefinition::InGameEnemySound::Kind::None;
    std::optional<MasterDataManager::ColonParamsParser> versatileParser_;
    std::vector<const MasterEnemyAttack*> subMasters_;
    float npcDamageAdjustRate_ = 1.0f;
    float autoPlayingNpcDamageAdjustRate_ = 1.0f;
};

// The reaction of an enemy to one damage type.
class MasterEnemyDamageType : public MasterEnemyDamageTypeColumns {
  public:
    void Initialize();

    Damage::Enemy DamageType() const { return static_cast<Damage::Enemy>(id); }
    // The type whose reaction this one plays; None: its own.
    Damage::Enemy ReferenceDamageType() const { return static_cast<Damage::Enemy>(reference_damage_type); }
    int BlowUpParamID() const { return blowup_param_id; }
    bool AllowOverrideDamageReaction() const { return allow_override_damage_reaction == 1; }
    bool IsBlowUpDamage() const { return blowup_param_id != 0; }
    int Versatile1() const { return versatile_value1; }
    int Versatile2() const { return versatile_value2; }
    int Versatile3() const { return versatile_value3; }
    float VersatileRate1() const { return MasterDataManager::GetFloatByInt10000(versatile_value1); }
    float VersatileRate2() const { return MasterDataManager::GetFloatByInt10000(versatile_value2); }
    float VersatileRate3() const { return MasterDataManager::GetFloatByInt10000(versatile_value3); }
    // Absent when versatile_string_value is empty.
    const std::optional<MasterDataManager::ColonParamsParser>& VersatileParser() const {
        return versatileParser_;
    }

  private:
    std::optional<MasterDataManager::ColonParamsParser> versatileParser_;
};

// The flight of an enemy that is blown up. jump_frame is already in frames.
class MasterEnemyBlowupParam : public MasterEnemyBlowupParamColumns {
  public:
    int BlowUpParamID() const { return id; }
    float JumpFrame() const { return static_cast<float>(jump_frame); }
    float JumpHeight() const { return MasterDataManager::GetFloatByInt10000(jump_height); }
    float MoveDistance() const { return MasterDataManager::GetFloatByInt10000(move_distance); }
    float RotationSpeed() const { return MasterDataManager::GetFloatByInt10000(rot_speed); }
    float FinishWaitFrame() const { return MasterDataManager::GetFloatByInt10000(fisnish_wait_sec) * 60.0f; }
    std::uint16_t InGameBuffId() const { return static_cast<std::uint16_t>(in_game_buff_id); }
    // 0: no limit.
    std::uint16_t LimitCount() const { return static_cast<std::uint16_t>(limit_count); }
};

// One knockback motion; the load indexes the rows by KnockbackType after Initialize.
class MasterKnockback : public MasterKnockbackColumns {
  public:
    void Initialize();

    EnemyObject::KnockbackType KnockbackType() const { return knockbackType_; }
    float Time() const { return time_; }
    float Speed() const { return speed_; }
    float DecSpeed() const { return decSpeed_; }

  private:
    EnemyObject::KnockbackType knockbackType_ = EnemyObject::KnockbackType::None;
    float time_ = 0.0f;
    float speed_ = 0.0f;
    float decSpeed_ = 0.0f;
};

// Whether a player damage type counts as a direct hit (reduce_type 1) or a shot (2).
class MasterPlayerDamageType : public MasterPlayerDamageTypeColumns {};

}  // namespace KorvoMasterData
