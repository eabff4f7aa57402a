#pragma once
// The base of a damage reaction of one enemy (blow-up, push-up, capture, bite, attraction, fear,
// tornado): one processer per reaction, started once with an end callback, run as an awaitable
// body on the enemy's loop and bound to the enemy's life (its release or destruction ends it).
// Made with std::make_shared: the running body keeps its processer alive, so an owner may drop
// the processer inside its end callback or right after CancelProcess.
//
// Death of the enemy cancels the body without the end callback and leaves the state Active; the
// owner handles the dying enemy.
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/PlayerLoopTiming.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyStateManagers.h"
#include "masterdata/definitions/DamageDefs.h"

class EnemyObject;

class EnemyDamageActionProcesserBase : public std::enable_shared_from_this<EnemyDamageActionProcesserBase> {
  public:
    enum class State : int { None = 0, Active = 1 };

    EnemyDamageActionProcesserBase(EnemyObject& enemyObject, DamageDefs::Enemy causedDamgeType);
    virtual ~EnemyDamageActionProcesserBase();
    EnemyDamageActionProcesserBase(const EnemyDamageActionProcesserBase&) = delete;
    EnemyDamageActionProcesserBase& operator=(const EnemyDamageActionProcesserBase&) = delete;

    // Active and the enemy still exists.
    bool IsActive() const;
    DamageDefs::Enemy CausedDamgeType() const { return causedDamgeType; }
    State CurrentState() const { return currentState; }
    const ManagerHolder& GetManagerHolder() const { return managerHolder; }

    // Starts the body (ignored while active). A body that ends before its first wait calls
    // onFinishProcess inside this call.
    virtual void StartProcess(int attackInstanceUid, float damageHitAngle,
                              std::function<void()> onFinishProcess);
    // The normal end: the end callback, then CancelProcess. Subclasses restore what they changed
    // first.
    virtual void FinishProcess();
    // Stops the body without the end callback and resets.
    void CancelProcess();
    // Lengthens a running hold (the capture's); nothing here.
    virtual void ExtendRemainingTime() {}

  protected:
    // The reaction's body, run on the reaction token.
    virtual engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) = 0;
    virtual void ResetProcess();

    // The action clock (not slowed by a time stop or the level-up slow-down) and the enemy's own.
    float GetActionDT() const;
    float GetEnemyDT() const;
    bool IsPause() const;
    // At each unpaused fixed step the timer grows by the action clock; ends once it reaches frame.
    engine::Task<void> DelayFrameByActionDeltaTime(float frame, engine::CancellationToken cancellation);
    // The next pass of the timing at which the action is not paused.
    engine::Task<void> YieldPausable(engine::PlayerLoopTiming timing, engine::CancellationToken cancellation);

    // None once the enemy is destroyed.
    EnemyObject* Enemy() const;

    // --- What the reactions do to their enemy (nothing once it is gone).
    // The enemy's position (its transform's); zero once it is gone.
    engine::Vector3 EnemyPosition() const;
    // Moves the enemy to the position (its body moves there at the next physics step).
    void PutEnemyAt(engine::Vector3 position);
    // The enemy's rotation about z in degrees, 0 to 360, and a rotation to an angle about z.
    float EnemyRotationZ() const;
    void RotateEnemyZ(float degrees);

    // --- The per-attack counts of the inhale registry (none installed: nothing is counted).
    int InhaledEnemyCount(EnemyInhaleStateManager::InhaleKind kind) const;
    // Counts the enemy under (kind, attackInstanceUid) until the reset.
    void RegisterInhaleState(EnemyInhaleStateManager::InhaleKind kind);

    int attackInstanceUid = 0;
    float damageHitAngle = 0.0f;
    engine::Vector3 originalPosition;
    State currentState = State::None;
    engine::CancellationToken stateCancellationToken;

  private:
    static engine::Task<void> RunAsync(EnemyObject& owner,
                                       std::shared_ptr<EnemyDamageActionProcesserBase> self,
                                       engine::CancellationToken token);
    static engine::Task<void> AliveCheckAsync(EnemyObject& owner,
                                              std::shared_ptr<EnemyDamageActionProcesserBase> self,
                                              engine::CancellationToken token);

    engine::ObjectRef<EnemyObject> enemyObject;
    bool isRegisteredInhaleState = false;
    DamageDefs::Enemy causedDamgeType = DamageDefs::Enemy::None;
    ManagerHolder managerHolder;
    std::function<void()> onFinishProcess;
    std::unique_ptr<engine::CancellationTokenSource> stateCancellation;
};
