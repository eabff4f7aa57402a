#pragma once
// Skill: the constants and enumerations of every skill-like kind of a battle (attack, support and
// weapon skills, tap skills and items, buff objects, burst attacks), and Skill::LevelParams, the
// parameters of one (owner, kind, level) read from its effect row and the owner's current buffs.
#include <memory>
#include <optional>
#include <vector>

#include "ingame/core/ISkillLevelParams.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/AttackSkillObjectDefs.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {
class MasterSkillEffect;
}
class ISkillOwner;

class Skill {
  public:
    using Kind = SkillDefs::Kind;
    using Type = SkillDefs::Type;
    using EffectKind = SkillDefs::EffectKind;
    using PriceType = SkillDefs::PriceType;
    using RangeType = SkillDefs::RangeType;

    static constexpr int MinLevel = 1;
    static constexpr int NumTapItems = 6;
    static constexpr int FixedTapSkillLevel = 1;
    static constexpr int FixedTapItemLevel = 1;

    // Every parameter is computed on each read from the effect row and the owner's buffs at that
    // moment; nothing is cached. Rates are stored x 10000, seconds x 10000 become 60 Hz frames.
    // The owner and the row are not owned and must outlive the object (ArgumentNullException for
    // either missing). Built by SkillManager.
    class LevelParams : public ISkillLevelParams {
      public:
        LevelParams(const ISkillOwner* player, const KorvoMasterData::MasterSkillEffect* master, Kind kind,
                    int level);
        LevelParams(LevelParams&&) noexcept = default;
        LevelParams& operator=(LevelParams&&) noexcept = default;
        ~LevelParams() override;

        const ISkillOwner* Player() const { return player_; }
        const KorvoMasterData::MasterSkillEffect& Master() const { return *master_; }
        Kind SkillKind() const { return skillKind_; }
        int Level() const { return level_; }
        // One object per sub-effect row of the main row, in the order of sub_effect_ids; null when
        // the row lists none.
        const std::vector<LevelParams>* SubEffectParams() const { return subEffectParams_.get(); }
        void SetSubEffectParams(std::vector<LevelParams> subEffects);
        bool CanUseSubEffectIndex(int index) const;

        float EffectiveRate() const;
        int ShieldDamage() const;
        int SkillNum() const;
        int PenetrationCount() const;
        float RepeatTime() const;
        float LifeTime() const;
        float SpeedRate() const;
        float ScaleRate() const;
        float RangeRate() const;
        InGameBuffDefs::Kind InGameBuffId() const;
        InGameBuffDefs::Kind PlayerInGameBuffId() const;
        DamageDefs::Enemy DamageType() const;
        ElementDefs::Type ElementType() const;
        AttackSkillObjectDefs::DamageAngleType DamageAngleType() const;
        EnemyDefs::Category KnockbackTarget() const;
        EnemyObjectDefs::KnockbackType KnockbackType() const;
        int BurstGaugeValue() const;
        float ForwardPositionOffset() const;
        float HitStopFrame() const;
        int RepeatHitFrame() const;
        float CoolTime() const;
        float SupportEffectRate() const;
        int SupportEffectInt() const;
        // Null when versatile_string_value is empty.
        const MasterDataParamReaders::ColonParamsParser* VersatileParams() const;
        int EraseEnemyBulletSetting() const;

        // From the skill row behind the effect row; all false without one (tap skills, tap items,
        // buff objects, burst attacks, drop items).
        bool IsNormalEvolved() const;
        bool IsAssistEvolved() const;
        bool IsEvolvedAny() const;
        bool IsResonance() const override;
        const KorvoMasterData::MasterSkill* SkillMaster() const override;
        bool IsNormalEvolvedOrResonance() const { return IsNormalEvolved() || IsResonance(); }
        bool IsEvolvedAnyOrResonance() const { return IsEvolvedAny() || IsResonance(); }

      private:
        const ISkillOwner* player_;
        const KorvoMasterData::MasterSkillEffect* master_;
        Kind skillKind_;
        int level_;
        std::unique_ptr<std::vector<LevelParams>> subEffectParams_;
    };
};
