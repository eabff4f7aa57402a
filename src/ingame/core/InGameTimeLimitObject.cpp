/*
 * Runs the object's timed life as one unawaited wait begun in Start.
 */
#include "ingame/core/InGameTimeLimitObject.h"

#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"

void InGameTimeLimitObject::Start() {
    LifeAync().Forget();
}

engine::Task<void> InGameTimeLimitObject::LifeAync() {
    const engine::WaitResult waited =
        co_await engine::Delay(lifeTimeSecond, false, engine::PlayerLoopTiming::Update,
                               gameObject()->GetCancellationTokenOnDestroy())
            .OrCanceled();
    // Cancellation comes from the object's destruction, so the members and gameObject() must not
    // be touched after it.
    if (waited == engine::WaitResult::Canceled) co_return;
    if (onDestoryAction_) onDestoryAction_();
    engine::Destroy(gameObject());
}
