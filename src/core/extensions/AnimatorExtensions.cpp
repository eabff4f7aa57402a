/*
 * Starts a state, gives the animator one frame, then sleeps for the length that the layer reports.
 */
#include "core/extensions/AnimatorExtensions.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Waits.h"

engine::Task<void> AnimatorExtensions::PlayAndWaitAsync(engine::SpriteAnimator* animator,
                                                        std::string stateName, int layer,
                                                        engine::CancellationToken ct) {
    if (!animator) co_return;
    // The animator may be destroyed during the frame wait, so it is looked up again through this
    // handle.
    engine::ObjectRef<engine::SpriteAnimator> ref(animator);
    animator->Play(stateName, layer, 0.0f);
    co_await engine::NextFrame(ct);
    engine::SpriteAnimator* current = ref.Get();
    if (!current) co_return;
    // Read after the frame wait, so the length is that of the state the layer is in by then.
    const float length = current->GetCurrentAnimatorStateInfo(layer).length;
    co_await engine::Delay(length, false, engine::PlayerLoopTiming::Update, ct);
}
