/*
 * Ties an actor to the battle's pause flag and frame-unit time. Awake makes the ManagerHolder
 * through which IsPause and GetActionDT reach the game manager on each call, and the waits are
 * built on those two. Both delay methods and DestroyByFrameTime end in FrameWait, the pausable
 * yields in NextUnpausedPass. Without a manager the actor counts as unpaused with a base delta of
 * 0, so a wait for a positive frame count does not complete on its own.
 */
#include "ingame/core/ActionObject.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"

// The pause-aware frame wait: a flag read and one addition per pass.
class ActionObject::FrameWait final : public engine::PointWaitOf<ActionObject::FrameWait> {
  public:
    // The loop point is read once here, so a later SetUpdation does not move a wait already made.
    FrameWait(ActionObject& owner, float frame, engine::CancellationToken token)
        : PointWaitOf(owner.GetUpdation().LoopTiming(), std::move(token)), owner_(owner), frame_(frame) {}
    bool Poll(const engine::LoopPass&) override {
        // A paused pass adds nothing, even when an override of GetActionDT still returns time.
        if (owner_.IsPause()) return false;
        // Added before the comparison: with a delta of 1, a frame of 3 completes on the third
        // unpaused pass, and a frame of 0 on the first.
        timer_ += owner_.GetActionDT();
        return frame_ <= timer_;
    }

  private:
    ActionObject& owner_;
    float frame_;
    float timer_ = 0.0f;
};

namespace {

const FixedUpdation kFixedUpdation;
const Updation kUpdation;

}  // namespace

ActionObject::ActionObject() : updation_(&kFixedUpdation) {}

void ActionObject::Awake() {
    myTransform_ = transform();
    myGameObject_ = gameObject();
    managerHolder_.emplace();
    GameManager* game = managerHolder_->GameManager();
    if (!game) {
        engine::Debug::LogError(
            "ActionObject '" + name() +
            "' found no GameManager: create the in-game scene controller before its actors.");
        // Without the subscription PauseIn and PauseOut are not called for this actor.
        return;
    }
    pauseSubscription_ = game->actionPauseStatus.Subscribe([this](bool paused) {
        // A change that arrives while the object is inactive is dropped and not replayed on
        // activation.
        if (!gameObject()->activeSelf()) return;
        if (paused) {
            PauseIn();
        } else {
            PauseOut();
        }
    });
}

void ActionObject::OnDestroy() {
    // The handler captures this, so it must be gone before the actor is.
    pauseSubscription_.Dispose();
}

engine::CancellationToken ActionObject::CancelAsPopupBase() const {
    return gameObject()->GetCancellationTokenOnDestroy();
}

void ActionObject::SetUpdation(bool isFixedUpdate) {
    // This frees a timing given earlier, to which updation_ may still point, so the next line must
    // repoint it.
    ownUpdation_.reset();
    updation_ = isFixedUpdate ? static_cast<const IUpdation*>(&kFixedUpdation) : &kUpdation;
}

float ActionObject::GetActionDT() {
    const GameManager* game = managerHolder_ ? managerHolder_->GameManager() : nullptr;
    return game ? game->actionFixedDT : 0.0f;
}

void ActionObject::RegisterLoaded(IngameManagerDefs::LoadedObjects loadedObjects) {
    loadedObjects_ = loadedObjects;
}

bool ActionObject::IsPause() {
    const GameManager* game = managerHolder_ ? managerHolder_->GameManager() : nullptr;
    return game && game->IsActionPause();
}

engine::Task<void> ActionObject::DelaySecondByActionDeltaTime(float sec, engine::CancellationToken token) {
    // At a target rate of 60, a sec of 0.5 becomes 30 frame units.
    co_await DelayFrameByActionDeltaTime(static_cast<float>(engine::Time::targetFrameRate()) * sec,
                                         std::move(token));
}

engine::Task<void> ActionObject::DelayFrameByActionDeltaTime(float frame, engine::CancellationToken token) {
    co_await FrameWait(*this, frame, std::move(token));
}

engine::Task<void> ActionObject::YieldPausable(engine::CancellationToken token) {
    co_await YieldPausable(updation_->LoopTiming(), std::move(token));
}

engine::Task<void> ActionObject::YieldPausable(engine::PlayerLoopTiming timing,
                                               engine::CancellationToken token) {
    co_await NextUnpausedPass(timing, std::move(token));
}

engine::PredicateWait ActionObject::NextUnpausedPass(engine::PlayerLoopTiming timing,
                                                     engine::CancellationToken token) {
    // The predicate holds this, so the returned wait must not outlive the actor.
    return engine::WaitWhile([this] { return IsPause(); }, timing, std::move(token));
}

engine::Task<void> ActionObject::DestroyByFrameTime(float lifeFrame, engine::CancellationToken token,
                                                    std::function<void()> onDestroy) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, std::move(token));
    // Runs before Destroy so that the callback still finds the object in place.
    if (onDestroy) onDestroy();
    engine::Destroy(gameObject());
}
