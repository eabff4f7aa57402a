#pragma once
// The out-game buffs of one party member as battle numbers: the permanent rates and values per
// effect mode, the current tables rebuilt from them, and the derived values that damage, healing,
// speed, critical, tap-skill and skill computations read.
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "masterdata/definitions/BuffSkillEffectMode.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/SkillDefs.h"
#include "multiplayer/buffs/BuffRecords.h"
#include "stats/BuffDefinitions.h"

namespace KorvoMasterData {
class MasterCharacter;
class MasterBuffSkill;
}  // namespace KorvoMasterData
class PlayerPartyBuffParams;

class PlayerBuffParams {
  public:
    using Mode = BuffSkillEffectMode;

    // One buff of one player with what it has granted under its cap.
    class BuffEffectParams {
      public:
        explicit BuffEffectParams(const ::BuffInfo& buffInfo) : buffInfo_(buffInfo) {}

        const ::BuffInfo& BuffInfo() const { return buffInfo_; }
        const KorvoMasterData::MasterBuffSkill* MasterBuffSkill() const { return buffInfo_.MasterBuffSkill; }
        Mode EffectMode() const;
        BuffSkillGainType GainType() const;
        // The granting reads: the buff's rate (value), or under a cap what is left of it; every
        // call counts against the cap.
        float GetEffectRate();
        int GetEffectValue();
        int Value1() const { return buffInfo_.Value1; }
        int Value2() const { return buffInfo_.Value2; }
        int Value3() const { return buffInfo_.Value3; }
        int Condition() const { return buffInfo_.Condition; }
        float Value1Rate() const { return ::BuffInfo::GetFloatByInt10000(buffInfo_.Value1); }
        float Value2Rate() const { return ::BuffInfo::GetFloatByInt10000(buffInfo_.Value2); }
        float Value3Rate() const { return ::BuffInfo::GetFloatByInt10000(buffInfo_.Value3); }

      private:
        ::BuffInfo buffInfo_;
        int totalEffectValue = 0;
        float totalEffectRate = 0.0f;
    };

    // The base of the effects that feed the current tables only while they are effective (timed,
    // no-damage, HP-condition): the granted rate or value under the mode the effect feeds.
    class IndirectEffectParams {
      public:
        virtual ~IndirectEffectParams() = default;
        virtual bool IsEffective() const = 0;

        // Takes the granted rate (gain type Percent) or value (any other) through the granting
        // reads, and the effect-mode row's indirect mode, or the buff's own mode when that is 0.
        void Setup(BuffEffectParams& effectParams);
        std::pair<Mode, float> GetEffectRate() const {
            return {indirectEffectMode, IsEffective() ? EffectRate : 0.0f};
        }
        std::pair<Mode, int> GetEffectValue() const {
            return {indirectEffectMode, IsEffective() ? EffectValue : 0};
        }
        Mode EffectMode() const { return indirectEffectMode; }

        float EffectRate = 0.0f;
        int EffectValue = 0;

      protected:
        Mode indirectEffectMode = Mode::None;
    };

    // The member's own buffs (its AllCharacterBuff entries dropped), the owner's treasure and
    // all-character buffs filtered by target, then the assist buffs; start buffs are applied at
    // once, battle-timing buffs are listed by their event. A buff without its buff-skill row is
    // skipped with a warning naming its id. The party contributions are registered on
    // partyBuffParams (may be null) under playerId.
    void Setup(int playerId, bool isAI, const std::vector<::BuffInfo>& charBuffInfoList,
               const std::vector<::BuffInfo>& treasureBuffInfoList,
               const std::vector<::BuffInfo>& allCharaBuffInfoList,
               const KorvoMasterData::MasterCharacter& masterCharacter,
               const std::vector<::BuffInfo>& assistBuffs, PlayerPartyBuffParams* partyBuffParams);

    // The current table entry; 0 when the mode is no key.
    float GetEffectRate(Mode mode) const;
    int GetEffectValue(Mode mode) const;
    // The mode is a key of either current table (it stays one after its effect ran out).
    bool IsEffective(Mode mode) const;
    bool IsEffectiveAssistEvolution(SkillDefs::Kind kind) const;
    bool IsEffectiveResonanceAttack(SkillDefs::Kind kind) const;
    static Mode BuffSkillEffectModeRequiredForAssistEvolutionSkill(SkillDefs::Kind kind);
    // The buffs that reach this character by their target, in order.
    static std::vector<::BuffInfo> CalcCharacterMatchingBuffList(
        const std::vector<::BuffInfo>& buffInfoList, const KorvoMasterData::MasterCharacter& masterCharacter,
        bool isAI);

    // Keeps an effect whose rate (gain type Percent) or value (any other) half is added to the
    // current tables at every rebuild while it is effective; it lives as long as this object.
    IndirectEffectParams& AddIndirectEffect(std::unique_ptr<IndirectEffectParams> effect,
                                            BuffSkillGainType gainType);

    // Rebuilds the current tables from the permanent ones and the effective indirect effects, and
    // derives every value.
    void UpdateEffectDictionaries();
    void OnEffectUpdate() { effectUpdated = true; }
    bool EffectUpdated() const { return effectUpdated; }

    // The battle-timing buffs of an event, in list order (empty when none).
    std::vector<BuffEffectParams>& BattleTimingBuffEffectParamsList(BuffSkillBattleTiming timing);

    float CalculatedReduceBulletDamageRate() const { return calculatedReduceBulletDamageRate; }
    float CalculatedReduceDirectDamageRate() const { return calculatedReduceDirectDamageRate; }
    float CalculatedReduceAllDamageRate() const { return calculatedReduceAllDamageRate; }
    int CalculatedReduceBulletDamageValue() const { return calculatedReduceBulletDamageValue; }
    int CalculatedReduceDirectDamageValue() const { return calculatedReduceDirectDamageValue; }
    int CalculatedReduceNonattributeDamageValue() const { return calculatedReduceNonattributeDamageValue; }
    float CalculatedShieldDamageRate() const { return calculatedShieldDamageRate; }
    float CalculatedCriticalHitRate() const { return calculatedCriticalHitRate; }
    float CalculatedCriticalDamageRate() const { return calculatedCriticalDamageRate; }
    float CalculatedAllHealEffectRate() const { return calculatedAllHealEffectRate; }
    float CalculatedTapSkillHealEffectRate() const { return calculatedTapSkillHealEffectRate; }
    float CalculatedHealItemEffectRate() const { return calculatedHealItemEffectRate; }
    float CalculatedTapSkillChargeReduceSecond() const { return calculatedTapSkillChargeReduceSecond; }
    float CalculatedTapSkillChargeReduceRate() const { return calculatedTapSkillChargeReduceRate; }
    float CalculatedPlayerMoveSpeedRate() const { return calculatedPlayerMoveSpeedRate; }
    float CalculatedAvoidRate() const { return calculatedAvoidRate; }
    bool EnableBuffInvincible() const { return enableBuffInvincible; }
    float CalculatedCounterAttackRate() const { return calculatedCounterAttackRate; }
    float CalculatedAttackPowerUpRate() const { return calculatedAttackPowerUpRate; }
    float CalculatedHpUpRate() const { return calculatedHpUpRate; }
    float CalculatedSkillCDTimeDownRate() const { return calculatedSkillCDTimeDownRate; }
    float CalculatedItemPickupScaleUpRate() const { return calculatedItemPickupScaleUpRate; }
    float CalculatedAllSkillDamageUpRate() const { return calculatedAllSkillDamageUpRate; }
    float CalculatedEquipmentSkillDamageUpRate() const { return calculatedEquipmentSkillDamageUpRate; }
    float CalculatedSubSkillDamageUpRate() const { return calculatedSubSkillDamageUpRate; }
    float CalculatedTapSkillDamageUpRate() const { return calculatedTapSkillDamageUpRate; }
    float CalculatedAllTapItemDamageUpRate() const { return calculatedAllTapItemDamageUpRate; }
    float CalculatedTapItemBombDamageUpRate() const { return calculatedTapItemBombDamageUpRate; }
    float CalculatedTapItemTatsumakiDamageUpRate() const { return calculatedTapItemTatsumakiDamageUpRate; }
    float CalculatedTapItemTorchDamageUpRate() const { return calculatedTapItemTorchDamageUpRate; }
    float CalculatedTapItemCrystalTurretDamageUpRate() const {
        return calculatedTapItemCrystalTurretDamageUpRate;
    }
    float CalculatedEquipmentSkillSizeUpRate() const { return calculatedEquipmentSkillSizeUpRate; }
    float CalculatedTapSkillSizeUpRate() const { return calculatedTapSkillSizeUpRate; }
    float CalculatedTapItemLifeTimeUppRate() const { return calculatedTapItemLifeTimeUppRate; }
    int CalculatedTapSkillLifeTimeSecondValue() const { return calculatedTapSkillLifeTimeSecondValue; }
    float CalculatedSkillDamageUpForMiddleBossRate() const {
        return calculatedSkillDamageUpForMiddleBossRate;
    }
    float CalculatedSkillDamageUpForMapBossRate() const { return calculatedSkillDamageUpForMapBossRate; }
    float CalculatedSkillDamageUpForGreenGaugeRate() const {
        return calculatedSkillDamageUpForGreenGaugeRate;
    }
    int CalculatedTapSkillStockUpValue() const { return calculatedTapSkillStockUpValue; }
    int CalculatedFirstSupportSkillLevelUpValue() const { return calculatedFirstSupportSkillLevelUpValue; }
    int CalculatedLastSupportSkillLevelUpValue() const { return calculatedLastSupportSkillLevelUpValue; }
    int CalculatedEquipmentSKillKnockbackLevelUpValue() const {
        return calculatedEquipmentSKillKnockbackLevelUpValue;
    }
    int CalculatedEquipmentSkillCountUpValue() const { return calculatedEquipmentSkillCountUpValue; }
    int CalculatedTapSkillHateTimeSecondValue() const { return calculatedTapSkillHateTimeSecondValue; }
    // Per assist-evolved skill kind, the rate of its evolution buff while effective.
    const std::unordered_map<SkillDefs::Kind, float>& CalculatedSkillAttackUpRateDictionary() const {
        return calculatedSkillAttackUpRateDictionary;
    }
    float CalculatedElementDamageDealtUpRate(ElementDefs::Type type) const;
    float CalculatedElementDamageResistRate(ElementDefs::Type type) const;

  private:
    template <class T>
    struct KeyedTable {
        std::unordered_map<Mode, T> values;
        std::vector<Mode> keys;
        void Add(Mode mode, T amount);
        void Reset();
        T Get(Mode mode) const;
    };

    void Apply(BuffEffectParams& params);

    int playerId = 0;
    PlayerPartyBuffParams* partyBuffParams = nullptr;
    float baseShieldDamageRate = 0.0f;
    float baseCriticalHitRate = 0.0f;
    bool effectUpdated = false;
    // Permanent rates (gain type Percent) and values (any other), then the current tables; each
    // keeps its keys in first-insertion order.
    KeyedTable<float> accumulatedEffectRateDictionary;
    KeyedTable<int> accumulatedEffectValueDictionary;
    KeyedTable<float> currentEffectRateDictionary;
    KeyedTable<int> currentEffectValueDictionary;
    std::map<BuffSkillBattleTiming, std::vector<BuffEffectParams>> battleTimingBuffEffectParamsListDictionary;
    std::vector<std::unique_ptr<IndirectEffectParams>> indirectRateEffects;
    std::vector<std::unique_ptr<IndirectEffectParams>> indirectValueEffects;

    float calculatedReduceBulletDamageRate = 0.0f;
    float calculatedReduceDirectDamageRate = 0.0f;
    float calculatedReduceAllDamageRate = 0.0f;
    int calculatedReduceBulletDamageValue = 0;
    int calculatedReduceDirectDamageValue = 0;
    int calculatedReduceNonattributeDamageValue = 0;
    float calculatedShieldDamageRate = 0.0f;
    float calculatedCriticalHitRate = 0.0f;
    float calculatedCriticalDamageRate = 0.0f;
    float calculatedAllHealEffectRate = 0.0f;
    float calculatedTapSkillHealEffectRate = 0.0f;
    float calculatedHealItemEffectRate = 0.0f;
    float calculatedTapSkillChargeReduceSecond = 0.0f;
    float calculatedTapSkillChargeReduceRate = 0.0f;
    float calculatedPlayerMoveSpeedRate = 0.0f;
    float calculatedAvoidRate = 0.0f;
    bool enableBuffInvincible = false;
    float calculatedCounterAttackRate = 0.0f;
    float calculatedAttackPowerUpRate = 0.0f;
    float calculatedHpUpRate = 0.0f;
    float calculatedSkillCDTimeDownRate = 0.0f;
    float calculatedItemPickupScaleUpRate = 0.0f;
    float calculatedAllSkillDamageUpRate = 0.0f;
    float calculatedEquipmentSkillDamageUpRate = 0.0f;
    float calculatedSubSkillDamageUpRate = 0.0f;
    float calculatedTapSkillDamageUpRate = 0.0f;
    float calculatedAllTapItemDamageUpRate = 0.0f;
    float calculatedTapItemBombDamageUpRate = 0.0f;
    float calculatedTapItemTatsumakiDamageUpRate = 0.0f;
    float calculatedTapItemTorchDamageUpRate = 0.0f;
    float calculatedTapItemCrystalTurretDamageUpRate = 0.0f;
    float calculatedEquipmentSkillSizeUpRate = 0.0f;
    float calculatedTapSkillSizeUpRate = 0.0f;
    float calculatedTapItemLifeTimeUppRate = 0.0f;
    int calculatedTapSkillLifeTimeSecondValue = 0;
    float calculatedSkillDamageUpForMiddleBossRate = 0.0f;
    float calculatedSkillDamageUpForMapBossRate = 0.0f;
    float calculatedSkillDamageUpForGreenGaugeRate = 0.0f;
    int calculatedTapSkillStockUpValue = 0;
    int calculatedFirstSupportSkillLevelUpValue = 0;
    int calculatedLastSupportSkillLevelUpValue = 0;
    int calculatedEquipmentSKillKnockbackLevelUpValue = 0;
    int calculatedEquipmentSkillCountUpValue = 0;
    int calculatedTapSkillHateTimeSecondValue = 0;
    std::unordered_map<SkillDefs::Kind, float> calculatedSkillAttackUpRateDictionary;
    std::map<ElementDefs::Type, float> calculatedElementDamageDealtUpRate;
    std::map<ElementDefs::Type, float> calculatedElementDamageResistRate;
};
