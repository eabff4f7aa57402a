#pragma once
// The timed buffs and debuffs of one player or enemy: one status per effect detail kind, counted
// in 60 Hz frames, with their override, cool-time and interval rules, and the combined effect kept
// incrementally in a cache that the owner reads every step.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ingame/core/ManagerHolder.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameBuffEffectDetailDefs.h"

namespace KorvoMasterData {
class MasterInGameBuff;
class MasterInGameBuffEffectSet;
class MasterInGameBuffEffectDetail;
}  // namespace KorvoMasterData
class ISkillLevelParams;

class InGameBuffProcesser {
  public:
    using DetailKind = InGameBuffEffectDetailDefs::Kind;
    using BuffKind = InGameBuffDefs::Kind;
    // Who applied a status, kept by value so that a released executor leaves nothing dangling;
    // none when no executor was given.
    using ExecutorId = std::optional<std::pair<IDamageExecutor::Side, int>>;
    using LevelParamsRef = std::shared_ptr<const ISkillLevelParams>;
    // The owner's repeated action (poison, burn, regeneration): executor, detail kind, whether
    // the status came from a peer's report, the effect row, the applying skill's parameters.
    using IntervalAction =
        std::function<void(const ExecutorId&, DetailKind, bool,
                           const KorvoMasterData::MasterInGameBuffEffectSet&, const LevelParamsRef&)>;

    // The revive reasons (Player::ReviveReason values) after which the power-up drinks end.
    static constexpr int kReviveLocalPlayer = 1;
    static constexpr int kReviveAutomatic = 2;
    static constexpr int kReviveContinue = 3;

    class ReceivedInGameBuffStatus;

    // The combined effect of the running statuses; every value starts neutral.
    class CalculatedInGameBuffPrams {
      public:
        enum class EffectAction : int { Start = 0, Stop = 1 };
        enum class DebuffEffectFlags : int { None = 0, Stun = 1, Frozen = 2 };

        // Adds (Start) or removes (Stop) the status's contribution.
        void OnUpdateBuffCache(IBuffEffectTarget* targetObject, EffectAction effectAction,
                               const ReceivedInGameBuffStatus& status, const ManagerHolder& managerHolder);
        // Empties the colour list and clears the primary colour.
        void ClearCache();

        float MoveSpeedRate = 1.0f;
        bool Restricted = false;
        float AttackPowerUpRate = 1.0f;
        float HpUpRate = 1.0f;
        float CriticalChanceUpValue = 0.0f;
        int OverwriteAttackPower = 0;
        int OverwriteHP = 0;
        float OverwriteReduceBulletDamageRate = 0.0f;
        float OverwriteReduceDirectDamageRate = 0.0f;
        int OverwriteReduceBulletDamageValue = 0;
        int OverwriteReduceDirectDamageValue = 0;
        float ReduceCTRate = 1.0f;
        bool TimeStoped = false;
        bool Stuned = false;
        bool Frozen = false;
        bool Burned = false;
        bool Dogify = false;
        bool MarkOfThunder = false;
        float DamageRate = 1.0f;
        float BulletDamageRate = 1.0f;
        // Time-switched debuff colours in the order started.
        std::vector<DetailKind> DebuffColorKindList;
        std::optional<DetailKind> PrimaryColorKind;
        int buffCounter = 0;
        int debuffCounter = 0;
        int powerupDrinkBuffCounter = 0;

        bool IsBuffed() const { return buffCounter > 0; }
        bool IsDebuffed() const { return debuffCounter > 0; }
        bool IsBuffedByPowerUpDrink() const { return powerupDrinkBuffCounter > 0; }
        bool Incapacitated() const { return Stuned || Frozen; }
        bool IsOverwritedAttackPower() const { return OverwriteAttackPower > 0; }
        bool IsOverwritedHP() const { return OverwriteHP > 0; }
        bool IsOverwriteReduceBulletDamageRate() const { return OverwriteReduceBulletDamageRate > 0.0f; }
        bool IsOverwriteReduceDirectDamageRate() const { return OverwriteReduceDirectDamageRate > 0.0f; }
        bool IsOverwriteReduceBulletDamageValue() const { return OverwriteReduceBulletDamageValue > 0; }
        bool IsOverwriteReduceDirectDamageValue() const { return OverwriteReduceDirectDamageValue > 0; }
        // DebuffEffectFlags bits, published in the player's status record.
        int CurrentDebuffEffectFlagForPlayer() const {
            return (Stuned ? static_cast<int>(DebuffEffectFlags::Stun) : 0) |
                   (Frozen ? static_cast<int>(DebuffEffectFlags::Frozen) : 0);
        }

        CalculatedInGameBuffPrams() { DebuffColorKindList.reserve(10); }
    };

    // The state of one effect detail kind: effective while frames of duration are left, then
    // expired with its cool time counting down, then idle.
    class ReceivedInGameBuffStatus {
      public:
        void Initialize(CalculatedInGameBuffPrams* onUpdateEffect, IBuffEffectTarget* targetObject,
                        const ManagerHolder* managerHolder);
        void Setup(ExecutorId executor, const KorvoMasterData::MasterInGameBuff& buff,
                   const KorvoMasterData::MasterInGameBuffEffectSet& effect, bool isRpcBuff,
                   LevelParamsRef sourceSkillLevelParams, const IntervalAction& intervalAction);
        // Whether the new effect took hold (or, for an accepted equal refresh, whether the buff
        // shows its popup again).
        bool OverrideIfPossible(ExecutorId executor, const KorvoMasterData::MasterInGameBuff& buff,
                                const KorvoMasterData::MasterInGameBuffEffectSet& newEffectSet,
                                bool isRpcBuff, LevelParamsRef sourceSkillLevelParams,
                                const IntervalAction& intervalAction);
        void UpdateExecutorAndEffectSrouces(ExecutorId executor,
                                            const KorvoMasterData::MasterInGameBuff& buff,
                                            const KorvoMasterData::MasterInGameBuffEffectSet& effect,
                                            LevelParamsRef sourceSkillLevelParams);
        void StartBuffEffect();
        void StopBuffEffect();
        void StopBuff(bool enableCooltimeReset);
        void CoolTimeProgress(float dt);
        void Progress(float dt);
        bool IsEffective() const { return durationFrame > 0.0f; }
        float GetEffectRateWithDefault(float defaultValue) const;

        DetailKind Kind() const;
        BuffKind SourceBuffKind = BuffKind::None;
        const KorvoMasterData::MasterInGameBuffEffectDetail* MasterEffectDetail = nullptr;
        const KorvoMasterData::MasterInGameBuffEffectSet* MasterEffectSet = nullptr;
        bool IsRpcBuff = false;
        float DurationFrame() const { return durationFrame; }
        float CoolTimeFrame() const { return coolTimeFrame; }
        const ExecutorId& Executor() const { return executor; }

      private:
        float durationFrame = 0.0f;
        float intervalTimer = 0.0f;
        IntervalAction intervalAction;
        float overrideIntervalTime = 0.0f;
        CalculatedInGameBuffPrams* onUpdateEffect = nullptr;
        bool nowBuffing = false;
        float coolTimeFrame = 0.0f;
        LevelParamsRef sourceSkillLevelParams;
        const ManagerHolder* managerHolder = nullptr;
        ExecutorId executor;
        IBuffEffectTarget* targetObject = nullptr;
    };

    InGameBuffProcesser() = default;
    InGameBuffProcesser(const InGameBuffProcesser&) = delete;
    InGameBuffProcesser& operator=(const InGameBuffProcesser&) = delete;
    // A thunder mark still running is taken off the enemy manager's list.
    ~InGameBuffProcesser();

    // Starts afresh: no statuses (room for `capacity`, which is no limit), a neutral cache, a new
    // manager holder, no special-attack resistance.
    void Setup(IBuffEffectTarget* targetObject, int capacity, IntervalAction intervalAction);
    // Applies every effect row of the buff; true when the buff became newly effective (a boss or
    // player owner then shows its popup).
    bool AddInGameBuff(const IDamageExecutor* executor, const KorvoMasterData::MasterInGameBuff& buffData,
                       bool isRpcBuff, LevelParamsRef sourceSkillLevelParams);
    bool AddInGameBuffEffect(const IDamageExecutor* executor,
                             const KorvoMasterData::MasterInGameBuff& buffData,
                             const KorvoMasterData::MasterInGameBuffEffectSet& effect, bool isRpcBuff,
                             LevelParamsRef sourceSkillLevelParams);
    // The per-step update with the target's action delta.
    void Progress();
    const CalculatedInGameBuffPrams& GetCalcParams() const { return calcParams; }
    // The status of a detail kind, or null when the kind was never received.
    const ReceivedInGameBuffStatus* FindStatus(DetailKind kind) const;

    // Ends every running debuff and resets its cool time.
    void ClearInGameDebuff();
    // The clears below end the matching running statuses and keep their cool times: the status of
    // that source buff and kind; the frozen ones; after a revive of reason kReviveLocalPlayer,
    // kReviveAutomatic or kReviveContinue, the power-up drinks' overwrites.
    void ClearInGameBuff(BuffKind sourceBuffKind, DetailKind detailKind);
    void ClearInGameBuffByBurstAttack();
    void ClearInGameBuffOnRevive(int reaseon);
    // Switched on, it ends the running dogify, attack-down and frozen statuses with their cool
    // times reset, and refuses those kinds until switched off.
    void SetBossEnemySpecialAttackState(bool isActive);
    // Frozen and FrozenLR.
    static bool IsBuffKindIgnoredDuringBurstAttack(BuffKind kind);
    // The power-up drinks' overwrite kinds 42 to 45.
    static bool FlushableBuffKindOnRevive(BuffKind kind);

    // Set when a newly effective buff or debuff other than IvretBuff arrived.
    bool ShowGenericBuffEffect = false;
    float DebuffColorTimer() const { return debuffColorTimer; }

  private:
    template <class Match>
    void EndStatuses(Match match, bool enableCooltimeReset);
    static bool IsBossSpecialAttackResistDebuff(DetailKind kind);
    void ReleaseThunderMark();

    std::vector<ReceivedInGameBuffStatus> receivedInGameBuffStatusList;
    std::vector<std::size_t> clearScratch;
    IntervalAction intervalAction;
    CalculatedInGameBuffPrams calcParams;
    ManagerHolder managerHolder;
    // Whether the master data was there at Setup (the statuses' rows are its).
    bool masterDataAtSetup = false;
    IBuffEffectTarget* targetObject = nullptr;
    bool bossSpecialAttackRegist = false;
    float debuffColorTimer = 0.0f;
};
