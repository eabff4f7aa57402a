#pragma once
// The timed buffs and debuffs of one player or enemy: one status per effect detail kind, counted
// in 60 Hz frames, with their override, cool-time and interval rules, and the combined effect kept
// incrementally in a cache that the owner reads every step. Its visible side (players and bosses):
// the popup naming each new buff or debuff with its sound, the generic effect of the buffs (an
// activation effect, then a loop while any buff lasts, and the power-up drink's loop), the debuff
// colour and the thunder-mark icon, all pooled objects.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameBuffEffectDetailDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace KorvoMasterData {
class MasterInGameBuff;
class MasterInGameBuffEffectSet;
class MasterInGameBuffEffectDetail;
}  // namespace KorvoMasterData
namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine
class ISkillLevelParams;
class Player;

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

    // The hand-over between two runs of the generic effect: a new run turns Running into Stopped,
    // the old run turns it into Finished as it ends, then the new one sets Running.
    enum class BuffEffectStatus : int { Finished = 0, Stopped = 1, Running = 2 };
    // Frames of the target's action clock.
    static constexpr float kActivationEffectFrames = 48.0f;
    static constexpr float kIvretBuffEffectFrames = 72.0f;
    static constexpr float kDebuffColorFrames = 60.0f;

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
    // Applies every effect row of the buff; true when the buff became newly effective. Then, with
    // isBossKind (players and bosses), the popup over obj (none when obj is null); and unless it is
    // IvretBuff, ShowGenericBuffEffect.
    bool AddInGameBuff(const IDamageExecutor* executor, const KorvoMasterData::MasterInGameBuff& buffData,
                       bool isRpcBuff, IInGameBufPopupBaseObject* obj, bool isPlayer, bool isBossKind,
                       LevelParamsRef sourceSkillLevelParams);
    bool AddInGameBuffEffect(const IDamageExecutor* executor,
                             const KorvoMasterData::MasterInGameBuff& buffData,
                             const KorvoMasterData::MasterInGameBuffEffectSet& effect, bool isRpcBuff,
                             LevelParamsRef sourceSkillLevelParams);
    // The per-step update with the target's action delta; with isBossKind a pending generic effect
    // starts under the cancellation (the owner's step token); then the thunder-mark icon follows the
    // cache. isPlayer takes no part.
    void Progress(engine::CancellationToken cancellation, bool isPlayer, bool isBossKind);
    const CalculatedInGameBuffPrams& GetCalcParams() const { return calcParams; }
    // The status of a detail kind, or null when the kind was never received.
    const ReceivedInGameBuffStatus* FindStatus(DetailKind kind) const;

    // Ends every running debuff and resets its cool time; the thunder-mark icon goes.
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

    // --- The generic effect. A run (when a buff is counted) first asks a running one to stop.
    void ObserveInGameBuffEffect(engine::CancellationToken cancellation);
    // The Ivret tap skill's run, bound to the player's destruction: the 72-frame wait in place of
    // the activation effect, then the loops.
    void DisplayIvretBuffContinuationEffect(Player& player);
    // One run: waits for Finished, sets Running, the activation effect (or the Ivret wait), the
    // power-up drink's loop when a drink runs then, and the continuation loop; Finished at its end,
    // also when cancelled or failing once it has set Running. Each piece gives its object back to
    // its pool, also when cancelled.
    engine::Task<void> InGameBuffEffectAsync(engine::CancellationToken cancellation, bool isIvret);
    engine::Task<void> RunActivationBuffEffectLoopAsync(engine::Vector3 offset, float scale,
                                                        engine::CancellationToken cancellation);
    engine::Task<void> RunContinuationBuffEffectLoopAsync(engine::Vector3 offset, float scale,
                                                          engine::CancellationToken cancellation);
    engine::Task<void> RunPowerUpDrinkBuffEffectLoopAsync(IngameManagerDefs::LoadedObjects loaded,
                                                          engine::Vector3 offset, float scale,
                                                          engine::CancellationToken cancellation);
    engine::Task<void> WaitUntilIvretBuffEffectEndsAsync(engine::CancellationToken cancellation);
    BuffEffectStatus GetBuffEffectStatus() const { return buffEffectStatus; }

    // --- The popup: replaces the one on show, with the buff or debuff sound when popupBase lets it
    // play; a player's stun or time stop stays up as long as the player is debuffed and alive.
    void OnInGameBuffPopupAsync(const KorvoMasterData::MasterInGameBuff& buffData,
                                IInGameBufPopupBaseObject& popupBase, bool isPlayer);
    void OnInGameBuffPopup(const KorvoMasterData::MasterInGameBuff& buffData, IInGameBufPopupBaseObject& obj,
                           bool isPlayer, bool isBossKind);
    engine::Task<void> ManagePopupTextLifetimeAsync(IInGameBufPopupBaseObject& obj,
                                                    engine::CancellationToken cancellation);
    void PopupTextDestroy();
    // The popup on show, or null.
    IInGameBuffPopup* PopupOnShow() const;

    // None without a debuff; the primary colour; else the time-switched colours in turn, 60 frames
    // each.
    std::optional<DetailKind> GetCurrentDebuffColor() const;
    // The thunder-mark icon on show, or null.
    IInGameDebuffIcon* DebuffIconOnShow() const;

  private:
    // Read by the runs after every wait: a processer gone meanwhile is never touched again.
    struct Lifetime {
        bool alive = true;
    };
    template <class Match>
    void EndStatuses(Match match, bool enableCooltimeReset);
    // An effect object from its pool at the target plus offset, the target's child at the scale
    // (set before placing it too when scaleFirst); null without a pool set or a target.
    engine::GameObject* TakeEffectObject(IngameManagerDefs::LoadedObjects kind, engine::Vector3 offset,
                                         float scale, bool scaleFirst) const;
    // Detached and back to its pool (nothing when it has gone).
    static void GiveEffectObjectBack(IngameManagerDefs::LoadedObjects kind,
                                     const engine::ObjectRef<engine::GameObject>& object);
    // A loop's object kept until `ends` holds, the run is told to stop or the cancellation comes.
    engine::Task<void> RunEffectLoopAsync(IngameManagerDefs::LoadedObjects kind, engine::Vector3 offset,
                                          float scale, engine::CancellationToken cancellation,
                                          bool (*ends)(const CalculatedInGameBuffPrams&));
    void StartRun(engine::CancellationToken cancellation, bool isIvret);
    void UpdateDebuffIcon();
    void ReleaseDebuffIcon();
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
    BuffEffectStatus buffEffectStatus = BuffEffectStatus::Finished;
    // The popup's and the icon's components.
    engine::ObjectRef<engine::Behaviour> inGameBuffPopupUI;
    engine::ObjectRef<engine::Behaviour> inGameDeBuffIcons;
    std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};
