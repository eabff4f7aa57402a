#pragma once
// Row classes of the tables of enemies and bosses.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/columns/MasterBossEnemyColumns.gen.h"
#include "masterdata/columns/MasterEnemyColumns.gen.h"
#include "masterdata/columns/MasterEnemyRaceColumns.gen.h"
#include "masterdata/columns/MasterEnemyShieldDamageRateColumns.gen.h"
#include "masterdata/columns/MasterEnemyShieldLevelColumns.gen.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyZakoProcessDefs.h"
#include "masterdata/definitions/EnnemyDisappearEffectDefs.h"

namespace KorvoMasterData {

// One enemy type. Rates are stored x 10000; seconds x 10000 become 60 Hz frames. The stored
// members are set by Initialize, which the load calls once per row after indexing the table.
class MasterEnemy : public MasterEnemyColumns {
  public:
    // Which attacks blow the enemy up (bits of blowup_setting_flags).
    enum class BlowupSettingFlag : int {
        None = 0,
        BlowupByTapSkill_ChargingHorse = 1,
        BlowupByTapSkill_RevolvingSlash = 2,
        BlowupBySubSkill_Flash = 4,
        BlowupByBurst = 8,
    };

    void Initialize();

    EnemyDefs::Kind EnemyKind() const { return static_cast<EnemyDefs::Kind>(kind); }
    EnemyDefs::EnemyRace EnemyRace() const { return static_cast<EnemyDefs::EnemyRace>(race_id); }
    EnemyDefs::EnemyRace RaceID() const { return static_cast<EnemyDefs::EnemyRace>(race_id); }
    EnemyDefs::Category Category() const { return static_cast<EnemyDefs::Category>(category); }
    ElementDefs::Type Element() const { return static_cast<ElementDefs::Type>(element); }
    EnemyZakoProcessDefs::Kind ZakoAIKind() const {
        return static_cast<EnemyZakoProcessDefs::Kind>(zako_ai_kind);
    }
    EnnemyDisappearEffectDefs::EffectType DisappearingEffectType() const {
        return static_cast<EnnemyDisappearEffectDefs::EffectType>(disappearing_effect_type);
    }

    bool CanMove() const { return move_speed > 0; }

    float Scale() const { return scale_; }
    float DisappearingEffectDelayFrame() const { return disappearingEffectDelayFrame_; }
    float DirectDamageReduceRate() const { return directDamageReduceRate_; }
    float ShotDamageReduceRate() const { return shotDamageReduceRate_; }
    // Chase times of one player, in frames.
    float MinHateTime() const { return minHateTime_; }
    float MaxHateTime() const { return maxHateTime_; }

    int Versatile1() const { return versatile_value1; }
    int Versatile2() const { return versatile_value2; }
    int Versatile3() const { return versatile_value3; }
    float VersatileRate1() const { return versatileRate1_; }
    float VersatileRate2() const { return versatileRate2_; }
    float VersatileRate3() const { return versatileRate3_; }
    // Absent when versatile_string_value is empty.
    const std::optional<MasterDataParamReaders::ColonParamsParser>& VersatileParser() const {
        return versatileParser_;
    }

    float PlayerBarrierReduceRate() const { return playerBarrierReduceRate_; }
    float ZakoColliderRadius() const { return zakoColliderRadius_; }
    float Mass() const { return mass_; }
    float LinearDrag() const { return linearDrag_; }
    float TouchingDamageRateToNpc() const { return touchingDamageRateToNpc_; }
    float TouchingDamageRateToAutoPlayingNpc() const { return touchingDamageRateToAutoPlayingNpc_; }

    // The HP rates (above 0) at which a boss fires its special attack; absent when
    // boss_special_attack_hp is empty.
    const std::optional<std::vector<float>>& SpecialAttackActivateHpRates() const {
        return specialAttackActivateHpRates_;
    }

    bool EnableBlowupByBomb() const { return blow_up_by_bomb == 1; }
    bool EnableKnockbackByBomb() const { return knockback_by_bomb == 1; }
    bool EnableBurnByTorch() const { return burn_by_torch == 1; }
    bool EnableHitStop() const { return enable_hit_stop == 1; }
    bool EnableFear() const { return enable_fear == 1; }
    bool EnableDamageActionByAnySkill() const { return enable_skill_damage_action == 1; }

    BlowupSettingFlag BlowupSetting() const { return static_cast<BlowupSettingFlag>(blowup_setting_flags); }
    bool EnableBlowupByChargingHorse() const { return (blowup_setting_flags & 1) != 0; }
    bool EnableBlowupByRevolvingSlash() const { return (blowup_setting_flags & 2) != 0; }
    bool EnableBlowupByFlash() const { return (blowup_setting_flags & 4) != 0; }
    bool EnableBlowupByBurst() const { return (blowup_setting_flags & 8) != 0; }
    bool EnableInhaleByTatsumaki() const { return (tatsumaki_action & 1) != 0; }
    bool EnableBlowupByTatsumaki() const { return (tatsumaki_action & 2) != 0; }

    // Whether an in-game buff of that id may be applied to this enemy: false for the ids of
    // ignore_in_game_buff_ids.
    bool IsEffectiveBuffSkill(std::uint16_t inGameBuffId) const;

    // Movement speed (move_speed / 10000), set by Initialize.
    float BaseMoveSpeed = 0.0f;

  private:
    float scale_ = 0.0f;
    float disappearingEffectDelayFrame_ = 0.0f;
    float directDamageReduceRate_ = 0.0f;
    float shotDamageReduceRate_ = 0.0f;
    float minHateTime_ = 0.0f;
    float maxHateTime_ = 0.0f;
    float versatileRate1_ = 0.0f;
    float versatileRate2_ = 0.0f;
    float versatileRate3_ = 0.0f;
    float playerBarrierReduceRate_ = 0.0f;
    float zakoColliderRadius_ = 0.0f;
    float mass_ = 0.0f;
    float linearDrag_ = 0.0f;
    float touchingDamageRateToNpc_ = 0.0f;
    float touchingDamageRateToAutoPlayingNpc_ = 0.0f;
    std::optional<MasterDataParamReaders::ColonParamsParser> versatileParser_;
    std::optional<std::vector<float>> specialAttackActivateHpRates_;
    std::optional<std::vector<std::uint16_t>> ignoreBuffIdArray_;
};

// Presentation data of a boss kind; the load indexes the rows by EnemyKind.
class MasterBossEnemy : public MasterBossEnemyColumns {
  public:
    EnemyDefs::Kind EnemyKind() const { return static_cast<EnemyDefs::Kind>(kind); }
    const std::string& FaceIconName() const { return face_icon_name; }
    const std::string& DamageRanking_FaceIconName() const { return damage_ranking_face_icon_name; }
    const std::string& CutInImageName() const { return cutin_image_name; }
};

// How the enemies of a race move and appear.
class MasterEnemyRace : public MasterEnemyRaceColumns {
  public:
    EnemyDefs::MovementKind MovementKind() const {
        return static_cast<EnemyDefs::MovementKind>(movement_kind);
    }
    EnemyDefs::AppearKind AppearKind() const { return static_cast<EnemyDefs::AppearKind>(appear_kind); }
};

class MasterEnemyShieldLevel : public MasterEnemyShieldLevelColumns {};
class MasterEnemyShieldDamageRate : public MasterEnemyShieldDamageRateColumns {};

}  // namespace KorvoMasterData
