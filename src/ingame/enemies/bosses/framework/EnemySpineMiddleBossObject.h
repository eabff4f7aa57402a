#pragma once
// The in-battle actor of every skeletal boss (middle, map, hidden admin and slave bosses). Its
// set-up reads the boss's master rows; a state machine of one state class per boss state, switched
// by integer events (BossEnemyObject::CommenStateEventId), runs it each fixed step
// (EnemySpineMiddleBossStates.h): WaitStable, Appear, then AIMove and Attack by turns, interrupted
// by stun (Incapacitated) and burst, until Dead. Only the host requests state changes; guests
// follow the host's records and ease toward its position.
//
// In AIMove the host draws the next action from the attack order's current group by the rows'
// weights (engine random, LotAttackIndex), a move AI of the row's ai_type approaches the target
// (EnemyAIMoveProcessers.h) and starts the Attack state once the target is in range and the cool
// time is over; the Attack state plays the row's attack kind as a process
// (EnemyAttackProcessSpineBossBase). A map boss runs its special attack once its HP falls to each
// threshold of boss_special_attack_hp; at the common parameter BossHardModeHpRate of its HP it is in
// hard mode (faster, shorter cool times, the rage aura).
//
// The template: a body (Rigidbody2D and a collider whose offset is the centre's), the child
// "Center" at that offset, and the child "AnimationRoot" with the skeleton and its MeshRenderer.
//
// Partial: the state PrepareSlaveSpecial is a skeleton (the desert bosses' jump), and the shock
// waves come with the boss presentations.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Subscription.h"
#include "engine/task/Task.h"
#include "ingame/core/IBossPeerEvents.h"
#include "ingame/enemies/bosses/framework/BossEnemyObject.h"
#include "ingame/enemies/bosses/framework/IWarpAttackable.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/IEnemyMapHost.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}
class EnemyAttackProcessSpineBossBase;
class IEnemyAttackProcess;
class ISlaveBoss;

class EnemyAttackBossSpecialShockWave;

class EnemySpineMiddleBossObject : public BossEnemyObject, public IBossPeerEvents, public IWarpAttackable {
  public:
    using Machine = engine::StateMachine<EnemySpineMiddleBossObject, int>;
    using AttackTable = EnemyManager::BossAttackTable;
    enum class FlushTimingKind : int {
        None = 0,
        BossJumpAttack = 1,
        ChangeBossEnemyByDamageRanking = 2,
        Frozen = 3
    };

    // The states (EnemySpineMiddleBossStates.h).
    class WaitStableState;
    class AppearState;
    class WaitWakeUpState;
    class AIMoveState;
    class DeadState;
    class IncapacitatedState;
    class AttackState;
    class BurstDamageState;
    class ForceMoveAppearingState;
    class ObserveState;
    class FakeDeadState;
    class PrepareSlaveSpecial;
    class PureCoolTimeState;
    class IdleState;
    class WaitStartWaveBattleState;
    // The move AIs (EnemyAIMoveProcessers.h).
    class EnemyAIMoveProcesserBase;
    class EnemyChasePlayerAIProcesser;
    class TypeDontMoveAndIntercepByRange;
    class TypeChasePlayerAndAfterAttackStepBack;
    class TypeChasePlayerAndAfterAttackSlideMove;
    class TypeRandomMoveInRange;

    static constexpr const char* kTypeName = "EnemySpineMiddleBossObject";
    static constexpr float defaultWalkSpeed = 1.0f;
    static constexpr const char* IdleMotionName = "idle";
    static constexpr const char* WalkMotionName = "walk";
    static constexpr const char* StunMotionName = "stun";
    static constexpr const char* DeadMotionName = "dead";
    static constexpr const char* Dead2MotionName = "dead2";
    static constexpr const char* DownStartMotionName = "down_start";
    static constexpr const char* DownLoopMotionName = "down_loop";
    static constexpr const char* DownEndMotionName = "down_end";
    // The child of the template at the body collider's offset: the boss's centre.
    static constexpr const char* kCenterChildName = "Center";
    static inline const engine::Vector3 middleBossDefaultExclamationMarkOffset{0.0f, 1.5f, 0.0f};

    EnemySpineMiddleBossObject();
    ~EnemySpineMiddleBossObject() override;

    // --- Life.
    bool Setup(const SetupParam& param) override;
    void Reset() override;
    void Release() override;
    // Every pooled bullet of the boss's kind goes back to its pool, then the enemy leaves the map.
    void Disappear() override;
    bool IsEnableHpGauge() const override { return true; }
    bool IsVisible() const override { return IsVisibleAsSpine(); }
    void SetVisible(bool visible) override { SetVisibleAsSpine(visible); }
    void Stun() override;
    // The ring of a special attack: the element's template (fire, water, wood, else the common
    // one) at the centre (useCenter) or the feet, uniformly `scale`, hitting with the given power
    // and rates. Null without the template.
    EnemyAttackBossSpecialShockWave* StartSpecialAttackShockWave(Element::Type element, float scale,
                                                                 int attackPower, float npcDamageAdjustRate,
                                                                 float autoPlayingNpcDamageAdjustRate,
                                                                 bool useCenter);
    void Frozen() override;
    engine::Vector3 GetExclamationMarkOffest() const override {
        return middleBossDefaultExclamationMarkOffset;
    }
    // Skip the appear presentation (the damage-ranking event sets it).
    bool SkipAppearState = false;
    // Invoked with the boss when its Dead state is entered.
    std::function<void(EnemySpineMiddleBossObject&)> OnDeadAction;
    // Invoked when the defeat presentation has ended (the quest clear shows its panel then).
    std::function<void()> OnDeadAnimationComplete;
    // A desert slave boss lying in FakeDead.
    bool IsFakeDead = false;
    // The slave's side of a desert slave boss (the slave classes hand themselves over); none for
    // every other boss.
    ISlaveBoss* SlaveBoss() const { return slaveBoss; }
    void SetSlaveBoss(ISlaveBoss* slave) { slaveBoss = slave; }

    // The boss's holder of the in-game managers (its processes copy it).
    const ManagerHolder* Managers() const { return GetManagerHolder(); }

    // --- The state machine.
    void ChangeEventState(std::int16_t eventId) override;
    bool IsKnownStateEvent(std::int16_t eventId) const override;
    void UpdateState() override;
    // The state class of the current event, for the developer views and the tests.
    std::string CurrentStateName() const;
    // The current state when it is a T (EnemySpineMiddleBossStates.h), else none.
    template <class T>
    T* CurrentStateAs() {
        return stateMachine && stateMachine->IsCurrentState<T>() ? &stateMachine->GetOrCreate<T>() : nullptr;
    }
    bool IsIncapacitated() const { return LastEventId() == Id(CommenStateEventId::Incapacitated); }
    bool IsMoving() const { return LastEventId() == Id(CommenStateEventId::Move); }
    bool IsCoolingTime() const;
    bool IsFakeDeadState() const;

    // --- Attacks.
    // Host only: draws when no action is drawn.
    void LotAttackStateActionId();
    static std::int16_t LotAttackKind(EnemySpineMiddleBossObject& context);
    // The lottery (host only): the forced action without a draw, else the current group's ids by
    // their rows' weights (engine random in [0, sum); the first id when the sum is 0).
    std::int16_t LotAttackIndex();
    // The index of a draw of [0, sum of weights) walked over the weights: the first index whose
    // weight is above what is left of the draw; 0 when none is (weights summing to 0).
    static std::size_t PickByWeight(std::span<const int> weights, int draw);
    // Starts the attack of a row of this kind (nothing for an id without a row).
    void ChangeAttackState(std::int16_t nextActionId);
    bool CheckBossSpecialAttack() const;
    const KorvoMasterData::MasterEnemyAttack* GetSpecialAttackData() const;
    // The special attack of the boss_special_attack row. A due special without that row is counted
    // as run, with one error, so that the boss goes on with its regular attacks.
    void ChangeSpecialAttackState();
    // Frames: a draw of [min_cool_time, max_cool_time) in 1/10000 s, times the hard-mode rate and
    // the boss's buffed cool-time rate.
    static float CalcCoolTimeByEnemyAttack(EnemySpineMiddleBossObject& boss,
                                           const KorvoMasterData::MasterEnemyAttack& row);
    // The row's cool time on the enemy clock, the catch-up counted as elapsed.
    engine::Task<void> WaitCoolingTimeAsync(const KorvoMasterData::MasterEnemyAttack& row,
                                            engine::CancellationToken cancellation);
    const KorvoMasterData::MasterEnemyAttack* GetEnemyAttackDataByActionId(int id) const;
    const AttackTable* AttackDictionary() const { return attackDictionary; }
    // The attack order's groups and the current one.
    const std::vector<std::vector<int>>& ActionOrderList() const { return actionOrderList; }
    int ActionOrderIndex() const { return actionOrderIndex; }
    std::int16_t ForceNextActionId() const { return forceNextActionId; }
    int SpecialAttackCount() const { return specialAttackCount; }
    const std::optional<std::vector<std::int64_t>>& SpecialAttackActivateHpList() const {
        return specialAttackActivateHpList;
    }
    // "a/b/c:d/e": groups of action ids; elements that do not parse or are 0 are skipped.
    static std::vector<std::vector<int>> InitializeActionOrderList(const std::string& paramStr);
    float coolTime = 0.0f;
    bool existMoveAfterAttack = false;
    // The running attack process; none outside the Attack state.
    const std::shared_ptr<EnemyAttackProcessSpineBossBase>& ActionProcesser() const {
        return actionProcesser;
    }
    // Extra frames before the first attack of a process; cleared when the Attack state exits.
    float FirstAttackStartDelayFrame() const { return firstAttackStartDelayFrame; }
    float firstAttackStartDelayFrame = 0.0f;
    // A process that may outlive its Attack state (a sub-process) registers itself: the boss's
    // destruction exits it.
    void WatchDestruction(const std::shared_ptr<IEnemyAttackProcess>& process);
    // Forwards an attack-process notice of the current event-state sequence to the running process.
    void OnRPCPlayerAction(std::uint16_t sequenceId, int timestamp, int playerId, int kind) override;

    // --- State requests (the host's; guests follow the records).
    void ChangeToAIMoveState();
    void ChangeToPureCoolTimeState();
    void ChangeToIdleState();
    void ChangeStateToStun();
    void ChangeStateToFakeDead();
    void ChangeStateToPrepareSlaveSpecial();
    // Every device, without a stamp: the quest clear's death.
    void ForceChangeDeadStateOnQuestClear();
    bool IsSetChangeDeadStateOnQuestClear() const { return isSetChangeDeadStateOnQuestClear; }
    // Host only: a burst hit to be answered by the BurstDamage state (never on a map boss).
    void RegisterBurstDamage(int playerId, float angle) override;
    bool BurstDamageTaken() const { return burstDamageTaken; }
    void ApplyInGameBuffSturn();

    // --- Warps.
    std::optional<WarpPoint> LatestUsedWarpPoint() const override { return latestUsedWarpPoint; }
    void SetLatestUsedWarpPoint(std::optional<WarpPoint> point) override { latestUsedWarpPoint = point; }

    // --- Hard mode.
    bool IsHardMode() const { return hardModeHp >= Hp; }
    // rate x maxHp truncated, in 64 bits (a boss's HP may pass 2^31).
    static std::int64_t CalcHardModeHp(float rate, std::int64_t maxHp);
    std::int64_t HardModeHp() const { return hardModeHp; }
    float GetHardModeSpeedRate() const { return hardModeSpeedRate; }
    float GetHardModeCoolTimeRate() const { return hardModeCoolTimeRate; }
    float GetBossMoveSpeed() const { return IsHardMode() ? MoveSpeed * hardModeSpeedRate : MoveSpeed; }
    float GetBossWalkAnimSpeed() const { return IsHardMode() ? hardModeSpeedRate : 1.0f; }
    engine::GameObject* RageAuraEffect() const { return rageAuraEffectObject.Get(); }
    void GenerateRageAuraEffect();
    void DestroyRageAuraEffect();

    // --- Movement (the host moves; guests ease toward the host's position).
    engine::Vector3 GetCenterOffset() const {
        return engine::Vector3(colliderOffset.x, colliderOffset.y, 0.0f);
    }
    engine::Vector3 GetCenterPosition(engine::Vector3 position) const { return position + GetCenterOffset(); }
    // The height of the indirect burst object on the boss, in the boss's own units.
    float BurstIndirectYOffset() const;
    using EnemyObject::GetCenterPosition;
    void SetPositionAsCenter(engine::Vector3 position);
    // chasingPosition := the hate player's centre (the boss's own without one), then ChasingPlayer.
    void ChasingHatePlayer();
    void ChasingPlayer();
    void MoveToPosition(engine::Vector3 target);
    void MoveToDirection(float angle, float speed, bool fixMoveLeft);
    // The next waypoint of the A* route to target (recomputed when routeTimer has run out), at its
    // cell's centre; target itself without a route.
    engine::Vector3 GetAStarRoutePosition(engine::Vector3 myPosition, engine::Vector3 targetPosition);
    // Guests: a tenth of the way toward the host's position per enemy frame.
    void SyncPosition();
    engine::Vector3 GetMoveTarget(float attackDistance) const;
    void SwitchMobingAndPositionLock(bool lockAndTransform);
    void SetLastAttackAngle(float angle) { lastAttackAngle = angle; }
    float LastAttackAngle() const { return lastAttackAngle; }
    engine::Vector3 chasingPosition;
    float routeTimer = 0.0f;
    const std::vector<engine::Vector3>& RouteList() const { return routeList; }
    int RouteIndex() const { return routeIndex; }
    bool possibleAttackOverWall = false;
    float appearEffectScale = 1.0f;

    // --- Motions (track 0 of the skeleton).
    // Plays the animation when the renderer is skeletal, else nothing.
    void SetSpineAnimTriggerDefault(const std::string& animName, float speed, bool loop, bool force);
    // The animation once, then waits its duration on the enemy clock (the catch-up counted).
    engine::Task<void> PlayMotionOneShotAsync(const std::string& animName,
                                              engine::CancellationToken cancellation);
    engine::Task<void> PlayOneShotMotionToIdleAsync(const std::string& animName,
                                                    engine::CancellationToken cancellation);
    std::string GetCurrentMotionName() const { return LastSpineAnimName(); }

    // --- Attacks a flush timing destroys (registered by their processes): a set of (kind, object)
    // pairs, one object under as many kinds as it is registered with.
    void RegisterFlushableAttack(FlushTimingKind kind, engine::GameObject* object);
    void FlushRegisteredAttacksSpecifiedTminigKind(FlushTimingKind kind);
    void FlushRegisteredAttacksAll();
    int FlushableAttackCount() const { return static_cast<int>(flushableAttacks.size()); }
    // The damage-ranking event changed its boss: that boss's jump attacks, then its attacks of the
    // change, are flushed. A map boss listens from its set-up in a damage-ranking quest to its release.
    void OnChangeEnemyByDamageRanking(IInGameBuffEnemy* bossEnemy);
    bool ListensToDamageRankingBossChange() const { return addedListnerOnChangeDamageBossEnemyDamageRnaking; }

    // Hooks: the boss's own states (empty); the hate line to the hate player (EnemyHateLine).
    virtual void SetUniqueAttackState() {}
    virtual void OutputHateLine();
    void SetForceHatePlayer(int playerId, float leftTime) override;

    // --- The per-step driver's parts.
    void CheckDeadAndStateChange();
    void CheckDeadByOtherDevice();
    void GaugeAndShadowProgress();
    void StartGaugeAndFinishAppearing();
    void PostureProgress();
    bool CheckTatsumakiInhaleState() const;
    void TatsumakiInhaleProgress();
    bool StartedGauge() const { return startedGauge; }
    bool StartedShadow() const { return startedShadow; }
    int LastBreakCount() const { return lastBreakCount; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    RendererType SetupRendererType() const override { return RendererType::Spine; }
    void ProcessByFixedUpdateWhenNotPaused() override;
    void UpdateScale() override;
    void SetupStateMachine();

  private:
    // The current map's id, 0 without a current map.
    int CurrentMapId() const;
    void LogOnce(const std::string& fault);
    // One line of the boss's presentation: "Boss <row> <kind> on map <map> <event> at frame <F>".
    void LogPresentation(const char* event) const;

    std::unique_ptr<Machine> stateMachine;
    engine::Vector2 colliderOffset;
    const AttackTable* attackDictionary = nullptr;
    std::shared_ptr<EnemyAttackProcessSpineBossBase> actionProcesser;
    std::vector<std::weak_ptr<IEnemyAttackProcess>> destructionWatchers;
    std::vector<std::vector<int>> actionOrderList;
    int actionOrderIndex = 0;
    std::vector<engine::Vector3> routeList;
    int routeIndex = 0;
    float lastAttackAngle = 0.0f;
    int lastBreakCount = 0;
    int specialAttackCount = 0;
    std::optional<std::vector<std::int64_t>> specialAttackActivateHpList;
    std::int64_t hardModeHp = 0;
    float hardModeCoolTimeRate = 1.0f;
    float hardModeSpeedRate = 1.0f;
    std::int16_t forceNextActionId = 0;
    bool burstDamageTaken = false;
    int burstAttackPlayer = 0;
    float burstDamageAngle = 0.0f;
    bool startedGauge = false;
    bool startedShadow = false;
    float tatsumakiInhaleCurrentSpeed = 0.0f;
    bool tatsumakiFound = false;
    std::vector<std::pair<FlushTimingKind, engine::ObjectRef<engine::GameObject>>> flushableAttacks;
    bool addedListnerOnChangeDamageBossEnemyDamageRnaking = false;
    engine::Subscription damageRankingBossChange;
    bool isSetChangeDeadStateOnQuestClear = false;
    std::optional<WarpPoint> latestUsedWarpPoint;
    engine::ObjectRef<engine::GameObject> rageAuraEffectObject;
    IEnemyMapDirectory* mapDirectory = nullptr;
    ISlaveBoss* slaveBoss = nullptr;
    std::vector<std::string> loggedFaults;
    // The lottery's weights, reused.
    static std::vector<int> tempWeightList;
};
