#pragma once
// The out-game buffs of one party member as battle numbers: the permanent rates and values per
// effect mode, the current tables rebuilt from them, and the derived values that damage, healing,
// speed, critical, tap-skill and skill computations read.
//
// The battle-timing buffs wait for their event (Player raises them on the device that drives it)
// and then act as step 6 of the set-up: most add to the permanent tables, the special modes start
// a time-limited, no-damage, HP-condition, repeating-heal or heal-floor effect or place a floor.
// Progress runs the effects once per fixed step and rebuilds the tables when one changed.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/player/buffs/IBuffFloorObjects.h"
#include "ingame/player/skills/Skill.h"
#include "masterdata/definitions/BuffSkillEffectMode.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/definitions/SkillDefs.h"
#include "multiplayer/buffs/BuffRecords.h"
#include "stats/BuffDefinitions.h"

namespace engine {
class Behaviour;
}
namespace KorvoMasterData {
class MasterCharacter;
class MasterBuffSkill;
}  // namespace KorvoMasterData
class Player;
class PlayerPartyBuffParams;
class SkillManager;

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

    // An effect that lasts a number of frames, then may wait out a cool time.
    class TimeLimitBuffEffect : public IndirectEffectParams {
      public:
        bool IsEffective() const override { return lifeTimeFrame > 0.0f; }
        // (Re)set up from the buff when never set up or when the buff grants more (each comparison
        // a granting read), with the cool time cleared; then, unless a cool time runs, the life and
        // cool time from the arguments. True when the effect (re)started.
        bool Start(BuffEffectParams& effectParams, float timeLimitFrame, float coolTimeFrame);
        // Life down by dt, the cool time down while no life is left; true when the life ran out.
        bool Progress(float dt);
        float LifeTimeFrame() const { return lifeTimeFrame; }
        float CoolTimeFrame() const { return coolTimeFrame; }

      private:
        float lifeTimeFrame = 0.0f;
        float coolTimeFrame = 0.0f;
    };

    // An effect that holds until the player's next damage.
    class NoDamageBuffEffect : public IndirectEffectParams {
      public:
        bool IsEffective() const override { return isEffective; }
        void Start(BuffEffectParams& effectParams);
        void DisbaleEffect() { isEffective = false; }

      private:
        bool isEffective = false;
    };

    // An effect that holds while the HP rate is at or above (Above) or at or below (Below) a line.
    class HpConditionBuffEffect : public IndirectEffectParams {
      public:
        enum class ConditionKind : int { None = 0, Above = 1, Below = 2 };
        bool IsEffective() const override { return isEffective; }
        // Set up from the buff, not effective until the first UpdateCondition.
        void Start(BuffEffectParams& effectParams, ConditionKind kind, float conditionHpRate);
        // True when the effect changed.
        bool UpdateCondition(const Player& player);

      private:
        float conditionHpRate = 0.0f;
        ConditionKind conditionKind = ConditionKind::None;
        bool isEffective = false;
    };

    // An effect that acts every repeatTime frames, for good once started.
    class RepeatBuffEffectBase {
      public:
        virtual ~RepeatBuffEffectBase() = default;
        virtual bool IsEffective() const { return isEffective; }
        virtual void Start(const BuffEffectParams& effectParams, float repeatTime);
        // True (the effect acts) when the timer has reached the repeat time, which restarts it;
        // otherwise the timer grows by dt (the firing step adds nothing).
        virtual bool Progress(float dt);
        void ClearTimer() { timer = 0.0f; }
        void ChangeRepeatTime(float newRepeatTime) { repeatTime = newRepeatTime; }
        float RepeatTime() const { return repeatTime; }
        // The buff that started the effect (a copy).
        const BuffEffectParams& Params() const { return *params; }

      protected:
        std::optional<BuffEffectParams> params;
        float timer = 0.0f;
        float repeatTime = 0.0f;
        bool isEffective = false;
    };

    class RepeatBuffEffectHealHp : public RepeatBuffEffectBase {
      public:
        // HealHpRate = Value2 / 10000 of the buff.
        void Start(const BuffEffectParams& effectParams, float repeatTime) override;
        // A shorter Value1 or a larger Value2 than those of the first buff take over; the timer
        // restarts.
        void ReSet(const BuffEffectParams& newParams, float newRepeatTime);
        float HealHpRate = 0.0f;
    };

    // One heal floor of the player: heals this device's players inside its radius every
    // repeatTime frames, maxHealCount times, then plays its ending for endEffectDuration frames
    // and goes back to its pool.
    class HealHpFloorBuffEffect {
      public:
        static constexpr float endEffectDuration = 120.0f;
        bool IsEffective() const { return !IsEmpty; }
        // The floor of the level's parameters at the owner's centre.
        void Start(Player& owner, const Skill::LevelParams& params);
        void Progress(float dt);
        // Sends the floor back to its pool (when it is still out) and empties the slot.
        void Return();
        bool IsEmpty = true;
        bool IsActiveHeal() const { return isActiveHeal; }
        int HealCount() const { return healCount; }
        int MaxHealCount() const { return maxHealCount; }
        float HealRate() const { return healRate; }
        float Radius() const { return radius; }
        engine::Vector3 Position() const { return position; }
        const engine::ObjectRef<engine::Behaviour>& EffectObject() const { return efcObj; }

      private:
        bool isActiveHeal = false;
        float radius = 0.0f;
        float repeatTime = 0.0f;
        int maxHealCount = 0;
        float timer = 0.0f;
        int healCount = 0;
        float healRate = 0.0f;
        engine::Vector3 position;
        engine::ObjectRef<engine::Behaviour> efcObj;
        Player* owner = nullptr;
    };

    // How far the player has walked towards its next footprint.
    struct FootprintsDistance {
        float repeatDistance = 2.0f;
        float walkDistance = 0.0f;
        bool IsOver() const { return repeatDistance <= walkDistance; }
    };

    PlayerBuffParams();
    ~PlayerBuffParams();
    PlayerBuffParams(PlayerBuffParams&&) noexcept;
    PlayerBuffParams& operator=(PlayerBuffParams&&) noexcept;

    // The member's own buffs (its AllCharacterBuff entries dropped), the owner's treasure and
    // all-character buffs filtered by target, then the assist buffs; start buffs are applied at
    // once, battle-timing buffs are listed by their event. A buff without its buff-skill row is
    // skipped with a warning naming its id. The party contributions are registered on
    // partyBuffParams (may be null) under the player's id.
    void Setup(Player& player, bool isAI, const std::vector<::BuffInfo>& charBuffInfoList,
               const std::vector<::BuffInfo>& treasureBuffInfoList,
               const std::vector<::BuffInfo>& allCharaBuffInfoList,
               const KorvoMasterData::MasterCharacter& masterCharacter,
               const std::vector<::BuffInfo>& assistBuffs, PlayerPartyBuffParams* partyBuffParams);
    // The same without an owner: heals, floors and HP conditions have no player to act on.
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

    // Rebuilds the current tables from the permanent ones and the effective timed, no-damage and
    // HP-condition effects, and derives every value.
    void UpdateEffectDictionaries();
    void OnEffectUpdate() { effectUpdated = true; }
    bool EffectUpdated() const { return effectUpdated; }

    // The battle-timing buffs of an event, in list order (empty when none).
    std::vector<BuffEffectParams>& BattleTimingBuffEffectParamsList(BuffSkillBattleTiming timing);

    // --- The battle events (raised by the player on the device that drives it); each applies the
    // buffs of its timing. The counted ones apply those whose Condition is above 0 and divides the
    // count; OnWalkSpecifiedSeconds(0) applies none. OnPlayerDamage then ends every no-damage
    // effect. OnTapSkill and OnBurstAttack are raised by the tap skill and the burst.
    void OnKillEnemy();
    void OnZakoKillCount(int killCount);
    void OnMiddleBossKillCount(int killCount);
    void OnKillEliteZakoOrHigher();
    void OnLevelUp();
    void OnPlayerDamage();
    void OnPlayerRevive();
    void OnLevelUpEquipmentSkill();
    void OnWalkSpecifiedSeconds(int second);
    void OnHealHp();
    void OnTapSkill();
    void OnBurstAttack();
    void OnAppearDeceleratedFloor();
    // Applies every buff of the timing, in list order; nothing when it has none. A timing raised
    // again while its buffs are being applied (a buff that raises its own event) is dropped, with
    // one warning per buff row.
    void ApplyNoConditionBattleTimingBuff(BuffSkillBattleTiming timing);

    // One fixed step with the player's action delta: the time limits, the HP conditions, the
    // repeats, the heal floors, then the tables when an effect changed.
    void Progress(Player& player, float dt);

    // The per-step walks, bound to the player and ended with it (or when its buff parameters are
    // made anew): a floor every 2.0 walked world units while the player can be controlled, and the
    // footprints, which apply the OnFootprints buffs at their distances (ending at once when there
    // are none).
    static engine::Task<void> AppearPlayerIcedFloorAsync(Player& player,
                                                         engine::CancellationToken cancellation);
    static engine::Task<void> AppearPlayerElectricFloorAsync(Player& player,
                                                             engine::CancellationToken cancellation);
    static engine::Task<void> AppearPlayerFootprintsAsync(Player& player,
                                                          engine::CancellationToken cancellation);
    // The slow-down field as the player's child, unless the one lent before is still attached.
    void AppearPlayerSlowdownField();
    // The player's object went inactive: its heal floors go back to their pools and the list empties.
    void RemoveByPlayerDisabled();
    // The player is destroyed: the slow-down field goes back to its pool.
    void Destroy();

    // The level parameters of a buff-object kind at a level for the owner, made once; null
    // without an owner, a skill manager or a row.
    const Skill::LevelParams* FloorLevelParams(SkillDefs::Kind kind, int level);
    // Which buff objects a member's buffs place and how many of each the pools need (kinds in order
    // of first entry, counts summed).
    static std::vector<std::pair<IngameManagerDefs::LoadedObjects, int>> CalcWillUseEquipmentBuffLoadedObject(
        const std::vector<::BuffInfo>& buffInfoList);
    // The buff-object rows the buffs of a party can ask for: every floor kind one of them places at
    // level 1, and at level 2 where one of them upgrades it. Throws MasterRowMissingException
    // naming kind and level for one without its effect row (a heal floor also without its repeat).
    static void CheckFloorRows(const std::vector<::BuffInfo>& buffInfoList, const SkillManager& skills);

    // The effects, for the tests and the developer scenes.
    const TimeLimitBuffEffect* FindTimeLimitEffect(Mode mode) const;
    const NoDamageBuffEffect* FindNoDamageEffect(Mode mode) const;
    const RepeatBuffEffectHealHp* FindRepeatEffect(Mode mode) const;
    const std::vector<std::unique_ptr<HpConditionBuffEffect>>& HpConditionEffects(
        BuffSkillGainType gainType) const;
    const std::vector<std::unique_ptr<HealHpFloorBuffEffect>>& HealHpFloorBuffList() const {
        return healHpFloorBuffList;
    }
    const engine::ObjectRef<engine::Behaviour>& PlayerSlowDownField() const { return playerSlowDownField; }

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

    template <class T>
    struct ModeEffects {
        std::vector<std::pair<Mode, std::unique_ptr<T>>> entries;
        T* Find(Mode mode) const;
        T& GetOrAdd(Mode mode);
    };

    void SetupBuffs(int playerId, bool isAI, const std::vector<::BuffInfo>& charBuffInfoList,
                    const std::vector<::BuffInfo>& treasureBuffInfoList,
                    const std::vector<::BuffInfo>& allCharaBuffInfoList,
                    const KorvoMasterData::MasterCharacter& masterCharacter,
                    const std::vector<::BuffInfo>& assistBuffs, PlayerPartyBuffParams* partyBuffParams);
    // Step 6: a special mode starts its effect, any other adds to the permanent tables.
    void Apply(BuffEffectParams& params);
    void ApplyCountedBattleTimingBuff(BuffSkillBattleTiming timing, int count);
    // The buffs of a timing that `pick` keeps, unless the timing is being applied already.
    template <class Pick>
    void ApplyBattleTimingBuffs(BuffSkillBattleTiming timing, Pick pick);
    // Marks the timing as being applied; false (with the warning) when it is already.
    bool EnterTiming(BuffSkillBattleTiming timing);
    void LeaveTiming(BuffSkillBattleTiming timing);
    void ApplyInTiming(BuffEffectParams& params);
    void ApplyTimeLimitEffect(BuffEffectParams& params, float timeLimitFrame, float coolTimeFrame);
    void ApplyNoDamageEffect(BuffEffectParams& params);
    void ApplyHpConditionEffect(BuffEffectParams& params, HpConditionBuffEffect::ConditionKind kind);
    void ApplyRepeatEffect(BuffEffectParams& params);
    void ApplyHealHpFloorEffect();
    void OnRepeatBuffEffectHealHpUpdate(const RepeatBuffEffectHealHp& effect);
    void AppearSlowDownFloor();
    void AppearIcedFloor();
    void AppearElectricFloor();
    // Lends a floor of the kind with its switches, at level 2 when its upgrade is effective, else 1.
    engine::ObjectRef<engine::Behaviour> LendFloor(SkillDefs::Kind kind);
    static engine::Task<void> WalkFloorsAsync(Player& player, engine::CancellationToken cancellation,
                                              void (PlayerBuffParams::*appear)());
    // Cancelled when this object goes: the walks it started end with it.
    engine::CancellationToken LifetimeToken() const;

    Player* player = nullptr;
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
    // The effects of the special modes, each map in first-insertion order.
    ModeEffects<TimeLimitBuffEffect> timeLimitBuffRateDictionary;
    ModeEffects<TimeLimitBuffEffect> timeLimitBuffValueDictionary;
    ModeEffects<NoDamageBuffEffect> noDamageBuffRateDictionary;
    ModeEffects<NoDamageBuffEffect> noDamageBuffValueDictionary;
    std::vector<std::unique_ptr<HpConditionBuffEffect>> hpConditionBuffEffectRateList;
    std::vector<std::unique_ptr<HpConditionBuffEffect>> hpConditionBuffEffectValueList;
    ModeEffects<RepeatBuffEffectHealHp> repeatBuffDictionary;
    std::vector<std::unique_ptr<HealHpFloorBuffEffect>> healHpFloorBuffList;
    std::vector<std::pair<BuffEffectParams*, FootprintsDistance>> footprintsDistanceDictionary;
    engine::ObjectRef<engine::Behaviour> playerSlowDownField;
    std::map<std::pair<SkillDefs::Kind, int>, std::unique_ptr<Skill::LevelParams>> floorLevelParams;
    // The timings whose buffs are being applied (by timing value), the innermost buff being applied
    // and the buff rows already warned of raising their own timing.
    std::array<bool, 19> applyingTimings{};
    const BuffEffectParams* applyingBuff = nullptr;
    std::set<int> reenteringBuffRowsWarned;
    std::unique_ptr<engine::CancellationTokenSource> lifetime;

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
