/*
 * Shows a stamp balloon for one play and hands it back to the pool. PlayAsync sets the picture,
 * starts TrackAsync beside itself and waits frame by frame for the animation or the time limit;
 * both loops stop on one token. Disappear is the single way back to the pool, called by PlayAsync
 * at its end or from outside to cut the play short.
 */
#include "ingame/player/hud/InGameStampController.h"

#include "core/extensions/RectTransformExtensions.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameStamp.h"

using Loaded = IngameManagerDefs::LoadedObjects;

InGameStampController* InGameStampController::GenerateStamp(engine::Transform& canvasTransform) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue || !catalogue->IsLoaded(Loaded::StampController)) return nullptr;
    auto* stamp = catalogue->LendOrInstantiate<InGameStampController>(Loaded::StampController, {},
                                                                      engine::Quaternion::identity, nullptr);
    if (!stamp) return nullptr;
    stamp->transform()->SetParent(&canvasTransform, true);
    // Reparenting with the world placement kept can change the local scale, so it is set to 1
    // after SetParent, not before.
    stamp->transform()->SetLocalScale(engine::Vector3::one);
    return stamp;
}

engine::Task<void> InGameStampController::PlayAsync(InGameStampDefs::Id id,
                                                    engine::Transform* trackingTarget) {
    const IngameManagerBase* catalogue = IngameManagerBase::Instance();
    const InGameStamp* stamps = catalogue ? catalogue->InGameStamp().get() : nullptr;
    if (engine::Image* image = icon.Get())
        image->SetSprite(stamps && stamps->Sprites().contains(id) ? stamps->GetIcon(id) : nullptr);
    // A fresh source for each play: a balloon reused from the pool still holds the one its last
    // Disappear cancelled.
    cancelByDisappear = engine::CancellationTokenSource();
    const engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {cancelByDisappear.Token(), GetCancellationTokenOnDestroy()});
    const engine::CancellationToken token = linked.Token();
    playing = true;
    // Not awaited: it has no end of its own and stops when Disappear cancels the token or the
    // balloon is destroyed.
    TrackAsync(engine::ObjectRef<engine::Transform>(trackingTarget), token).Forget();
    engine::SpriteAnimator* anim = animator.Get();
    if (anim) anim->Play(kStateName, 0, 0.0f);
    float elapsed = 0.0f;
    // Without an animator the time limit alone ends the play: at 0.5 s a frame, the sixth frame
    // reaches 3.0 and the loop stops.
    while (elapsed < MaxDulationSec) {
        const engine::WaitResult result =
            co_await engine::Yield(engine::PlayerLoopTiming::Update, token).OrCanceled();
        // Returns without calling Disappear: the balloon is either back in the pool already or
        // being destroyed.
        if (result == engine::WaitResult::Canceled) co_return;
        elapsed += engine::Time::deltaTime();
        if (anim && anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
    }
    Disappear();
}

engine::Task<void> InGameStampController::TrackAsync(engine::ObjectRef<engine::Transform> target,
                                                     engine::CancellationToken token) {
    while (true) {
        if (const engine::Transform* followed = target.Get())
            RectTransformExtensions::SetPosition(*transform(), followed->position());
        const engine::WaitResult result =
            co_await engine::Yield(engine::PlayerLoopTiming::Update, token).OrCanceled();
        if (result == engine::WaitResult::Canceled) co_return;
    }
}

void InGameStampController::Disappear() {
    // Lets one play release the balloon once; a second call, or one before a play, does nothing.
    // The flag is cleared before the cancel and the release, so a nested call also stops here.
    if (!playing) return;
    playing = false;
    cancelByDisappear.Cancel();
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance())
        catalogue->ReleasePoolObject(Loaded::StampController, gameObject());
}
