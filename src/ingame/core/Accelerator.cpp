/*
 * Speeds a body up to a target velocity over a short build-up, then holds it there by setting the
 * velocity. Each drive adds to the driven time and raises a flag; a watch started by the
 * constructor checks and clears the flag at the end of each fixed step, and zeroes the time if no
 * drive raised it. Both sides work on one shared State.
 */
#include "ingame/core/Accelerator.h"

#include "engine/loop/Time.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"

class AcceleratorWatch {
  public:
    // Bound to the body: ends when it is destroyed.
    static engine::Task<void> ObserveAccelOff(engine::Rigidbody2D* body,
                                              std::shared_ptr<IngameUtility::Accelerator::State> state) {
        for (;;) {
            const engine::WaitResult result =
                co_await engine::Yield(engine::PlayerLoopTiming::LastFixedUpdate,
                                       body->GetCancellationTokenOnDestroy())
                    .OrCanceled();
            // Leaves before the loop touches the body again, since cancellation means it has been
            // destroyed.
            if (result == engine::WaitResult::Canceled) co_return;
            // The test must come before the flag is cleared, otherwise each step would look
            // undriven and the build-up would never finish.
            if (!state->isAcceletated) state->accelerationDeltaTime = 0.0f;
            state->isAcceletated = false;
        }
    }
};

IngameUtility::Accelerator::Accelerator(engine::Rigidbody2D& rigidbody2d)
    : rigidbody2d_(rigidbody2d), state_(std::make_shared<State>()) {
    AcceleratorWatch::ObserveAccelOff(&rigidbody2d, state_).Forget();
}

void IngameUtility::Accelerator::AccelerateByEachFrame(engine::Vector3 targetVelocity, float dt) {
    // Dividing by k scales by drag * dt + 1 to make up for one step of drag: drag 5 and dt 0.02
    // give a factor of 1.1.
    const float k = 1.0f / (rigidbody2d_.drag() * dt + 1.0f);
    const engine::Vector2 target(targetVelocity.x, targetVelocity.y);
    if (state_->accelerationDeltaTime < accelerationSec) {
        // The force is sized to gain the whole target in accelerationSec; a step of 0.02 s adds a
        // fifth of it.
        rigidbody2d_.AddForce(target * rigidbody2d_.mass() / k / accelerationSec);
        rigidbody2d_.SetVelocity(rigidbody2d_.velocity() / k);
    } else {
        const engine::Vector2 v = target / k;
        rigidbody2d_.AddForce(v);
        rigidbody2d_.SetVelocity(v);
    }
    state_->isAcceletated = true;
    state_->accelerationDeltaTime += dt;
}

void IngameUtility::Accelerator::AccelByEachFrame(float angle, float targetUnitPerSec) {
    AccelerateByEachFrame(MathMisc::AngleToDirection(angle) * targetUnitPerSec,
                          engine::Time::fixedDeltaTime());
}

void IngameUtility::Accelerator::Reset() {
    // The next drive starts the build-up from zero again.
    state_->accelerationDeltaTime = 0.0f;
}
