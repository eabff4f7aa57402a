/*
 * Shows a pooled mark over a player while the Stun flag is set. Setup starts a loop that waits for
 * the flag to rise, takes a mark from the pool, waits for the flag to fall and hands the mark back
 * through Release. The loop and the effect share the mark through a shared_ptr, so it stays valid
 * whichever of them ends first.
 */
#include "ingame/player/PlayerDebuffEffect.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

constexpr float kStunMarkHeight = 1.75f;
constexpr float kStunMarkWorldSize = 3.0f;

bool IsStunned(const Player& player) {
    constexpr int kStun =
        static_cast<int>(InGameBuffProcesser::CalculatedInGameBuffPrams::DebuffEffectFlags::Stun);
    return (player.statuses.DebuffEffectFlags & kStun) != 0;
}

engine::GameObject* ShowStunMark(Player& player) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    ObjectPools* pools = catalogue ? catalogue->Pool() : nullptr;
    engine::GameObject* mark = pools ? pools->GetObject(Loaded::EnemyStunEffect) : nullptr;
    // With no mark the loop stores null and still waits for the stun to end, so that stun passes
    // unmarked.
    if (!mark) return nullptr;
    engine::Transform* owner = player.transform();
    engine::Transform* placed = mark->transform();
    placed->SetPosition(owner->position() + engine::Vector3(0.0f, kStunMarkHeight, 0.0f));
    placed->SetParent(owner, true);
    const engine::Vector3 scale = owner->lossyScale();
    // Dividing by the owner's scale cancels it: under an owner scaled 1.5 the local scale is 3 /
    // 1.5 = 2, which comes out as 3 in the world.
    placed->SetLocalScale(engine::Vector3(kStunMarkWorldSize / scale.x, kStunMarkWorldSize / scale.y,
                                          kStunMarkWorldSize / scale.z));
    return mark;
}

}  // namespace

engine::GameObject* PlayerDebuffEffect::StunObject() const {
    return shared_->stunObject.Get();
}

PlayerDebuffEffect::~PlayerDebuffEffect() {
    // Cancelled before the release, so the loop ends at its wait instead of putting up another
    // mark.
    cancelByDispose_.Cancel();
    // A mark going with its player is not returned.
    const engine::GameObject* mark = shared_->stunObject.Get();
    if (mark && !mark->IsDestroyPending()) Release(*shared_);
}

void PlayerDebuffEffect::Setup(Player& player) {
    // The loop keeps a reference to the player, so its token must also fire when the player is
    // destroyed.
    cancelByDispose_ =
        engine::CancellationTokenSource::CreateLinkedTokenSource({player.GetCancellationTokenOnDestroy()});
    ObservePlayerStunEffectAsync(player, shared_, cancelByDispose_.Token()).Forget();
}

void PlayerDebuffEffect::ReleaseStunObject() {
    Release(*shared_);
}

void PlayerDebuffEffect::Release(Shared& shared) {
    engine::GameObject* mark = shared.stunObject.Get();
    // Forgotten before it is handed back, so a second release finds null and cannot return the
    // same mark twice.
    shared.stunObject = nullptr;
    if (!mark) return;
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance())
        catalogue->ReleasePoolObject(Loaded::EnemyStunEffect, mark);
    else
        engine::Destroy(mark);
}

engine::Task<void> PlayerDebuffEffect::ObservePlayerStunEffectAsync(Player& player,
                                                                    std::shared_ptr<Shared> shared,
                                                                    engine::CancellationToken cancellation) {
    constexpr auto kFixed = engine::PlayerLoopTiming::FixedUpdate;
    // The cancellation of the effect's end stops the loop here rather than through the caller.
    try {
        while (true) {
            co_await engine::WaitUntil([&player] { return IsStunned(player); }, kFixed, cancellation);
            shared->stunObject = ShowStunMark(player);
            // A mark released from outside during a stun does not come back until the flag has
            // fallen and risen again.
            co_await engine::WaitUntil([&player] { return !IsStunned(player); }, kFixed, cancellation);
            Release(*shared);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}
