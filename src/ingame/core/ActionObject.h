#pragma once
// Base of every in-game actor: its cached transform and object, its pool kind, pause hooks and
// waits counted in frame units that freeze while the battle is paused. The waits are member
// coroutines, so they end with the actor (see the lifetime rule).
//
// Hooks: Awake caches the references, makes the actor's ManagerHolder and subscribes to the pause flag (an
// override calls ActionObject::Awake first); PauseIn/PauseOut run inside the fixed step where the flag
// changes, only while the actor's own object is active, never for the value at subscription.
#include <functional>
#include <memory>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/task/Subscription.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/Updation.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class ActionObject : public engine::Behaviour {
  public:
    ActionObject();

    virtual engine::Transform* MyTransform() const { return myTransform_; }
    void SetMyTransform(engine::Transform* transform) { myTransform_ = transform; }
    virtual engine::GameObject* MyGameObject() const { return myGameObject_; }
    void SetMyGameObject(engine::GameObject* gameObject) { myGameObject_ = gameObject; }
    virtual IngameManagerDefs::LoadedObjects LoadedObjects() const { return loadedObjects_; }
    void SetLoadedObjects(IngameManagerDefs::LoadedObjects kind) { loadedObjects_ = kind; }
    // Cancelled when the actor's object is destroyed.
    virtual engine::CancellationToken CancelAsPopupBase() const;

    const IUpdation& GetUpdation() const { return *updation_; }
    void SetUpdation(std::unique_ptr<IUpdation> updation) {
        ownUpdation_ = std::move(updation);
        updation_ = ownUpdation_.get();
    }
    // FixedUpdation when isFixedUpdate, else Updation.
    void SetUpdation(bool isFixedUpdate);

    // One fixed step in frame units (0 while paused); overrides scale their own time.
    virtual float GetActionDT();
    // Called by the pool when it makes an object of that kind.
    virtual void RegisterLoaded(IngameManagerDefs::LoadedObjects loadedObjects);
    virtual void PauseIn() {}
    virtual void PauseOut() {}
    virtual bool IsPause();

    // DelayFrameByActionDeltaTime of sec at the engine's target frame rate.
    virtual engine::Task<void> DelaySecondByActionDeltaTime(float sec, engine::CancellationToken token = {});
    // Completes at the first pass of the actor's loop point (from the next one on) at which the
    // action deltas summed over unpaused passes reach frame.
    virtual engine::Task<void> DelayFrameByActionDeltaTime(float frame, engine::CancellationToken token = {});
    // Completes at the first pass, from the next one on, at which the battle is not paused.
    virtual engine::Task<void> YieldPausable(engine::CancellationToken token = {});
    virtual engine::Task<void> YieldPausable(engine::PlayerLoopTiming timing,
                                             engine::CancellationToken token = {});
    // YieldPausable's wait without a coroutine of its own (nothing allocated per wait): for the loops
    // that wait every pass. Reads IsPause, as YieldPausable does.
    engine::PredicateWait NextUnpausedPass(engine::PlayerLoopTiming timing, engine::CancellationToken token);
    // Waits lifeFrame frame units, calls onDestroy (when given) and destroys the actor's object;
    // neither when the wait is cancelled.
    virtual engine::Task<void> DestroyByFrameTime(float lifeFrame, engine::CancellationToken token = {},
                                                  std::function<void()> onDestroy = {});

  protected:
    void Awake() override;
    void OnDestroy() override;
    // The managers found when the actor was created; none before its Awake.
    const ManagerHolder* GetManagerHolder() const { return managerHolder_ ? &*managerHolder_ : nullptr; }

  private:
    class FrameWait;

    engine::Transform* myTransform_ = nullptr;
    engine::GameObject* myGameObject_ = nullptr;
    IngameManagerDefs::LoadedObjects loadedObjects_ = IngameManagerDefs::LoadedObjects::None;
    // The shared fixed-step or per-frame timing (they hold no state), or the one given.
    const IUpdation* updation_;
    std::unique_ptr<IUpdation> ownUpdation_;
    std::optional<ManagerHolder> managerHolder_;
    engine::Subscription pauseSubscription_;
};
