/*
 * Runs one barrier from Play to its return. AttackAsync is the main loop: it grows the circle,
 * applies the durability rule and, once the status is Broken, hands over to BreakAsync.
 * AgeingAsync runs beside it and moves the same status by time, so whichever of wear and age gets
 * further decides what is shown. The contact handlers feed ReduceBarrierDurability and keep the
 * lists of pressing enemies and sheltered players. Setup must come before Play, since it readies
 * the damage history and the re-hit frames.
 */
#include "ingame/tap/items/Barrier/TapItemBarrier.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyBulletErasable.h"
#include "ingame/field/MapManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// The erasable part may sit on the touched object itself or, when that is only an additional
// collider, on the root it points to. Null when neither has one.
IEnemyBulletErasable* FindErasable(engine::GameObject& object) {
    if (auto* erasable = object.GetComponent<IEnemyBulletErasable>()) return erasable;
    const auto* additional = object.GetComponent<CommonAdditionalCollider>();
    engine::Transform* root = additional ? additional->RootTransform() : nullptr;
    return root ? root->gameObject()->GetComponent<IEnemyBulletErasable>() : nullptr;
}

int DeviceMapId() {
    const MapManager* maps = MapManager::Instance();
    return maps ? maps->GetCurrentMapID() : 0;
}

// The player of a hurt box, when this device simulates it.
::Player* LocalPlayerOf(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return nullptr;
    const auto* hurtBox = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    ::Player* player = hurtBox ? hurtBox->GetPlayer() : nullptr;
    return player && player->IsLocalPlayer() ? player : nullptr;
}

}  // namespace

void TapItemBarrier::Setup(Skill::Kind kind, int playerId, OwnerType owner, engine::Vector3 position,
                           float angle, int timeStamp) {
    TapItemObject::Setup(kind, playerId, owner, position, angle, timeStamp);
    // The base set-up can leave the object released or without a row, and there is then nothing to
    // prepare.
    if (IsReleased() || !OwnRow()) return;
    barrierDamageHistory.Initialize();
    // A row with 0 leaves the field at the 0 set by Reset, which switches the re-hit lockout off.
    if (OwnRow()->RepeatHitFrame() != 0)
        barrierInvincibleFrame = static_cast<float>(OwnRow()->RepeatHitFrame());
}

void TapItemBarrier::Play() {
    TapItemObject::Play();
    if (IsReleased() || !OwnRow()) return;
    extraParam = PlayerTapItemProcessBarrier::CreateExtraParam(*OwnRow());
    rb2d = gameObject()->GetComponent<engine::Rigidbody2D>();
    // A mass of 0, as read from a missing entry, leaves the body's mass as it is.
    if (rb2d && extraParam.Mass > 0.0f) rb2d->SetMass(extraParam.Mass);
    adjustTime = IsReplay() ? FramesSinceCast() : 0.0f;
    currentScale = 0.0f;
    transform()->SetLocalScale(engine::Vector3::zero);
    isEnableUpdateDurability = false;
    currentBarrierStatus = BarrierStatus::Safety;
    currentDurability = static_cast<float>(extraParam.DurabilityMaxValue);
    // BreakAsync switches the collider off, so a reused barrier has to switch it on again.
    if (engine::CircleCollider2D* collider = myCollider.Get()) collider->SetEnabled(true);
    currentMapId = DeviceMapId();
    // Started last, so that both coroutines find the state above already in place.
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapItemBarrier::AttackAsync(engine::CancellationToken cancel) {
    Trigger("boot");
    AgeingAsync(cancel).Forget();
    while (!cancel.IsCancellationRequested()) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (cancel.IsCancellationRequested()) co_return;
        if (barrierInvincibleFrame > 0.0f) barrierDamageHistory.HistoryProgress(GetActionDT());
        // The tolerance absorbs float rounding, and the min keeps the last step from growing past
        // scale. At one action frame a pass, a scale of 3 is reached after 3 / 0.25 = 12 passes,
        // and the 13th marks the barrier full-grown.
        if (std::abs(currentScale - scale) > 1e-4f) {
            currentScale = std::min(scale, currentScale + GetActionDT() * GrowthPerFrame);
            transform()->SetLocalScale(engine::Vector3::one * currentScale);
        } else {
            // From here on MoveProgress lets pressing enemies wear the barrier. Bullets do not
            // wait for this flag and wear it while it is still growing.
            isEnableUpdateDurability = true;
        }
        // Tested before the durability rule, so a barrier worn out by that rule starts breaking on
        // the following pass.
        if (currentBarrierStatus == BarrierStatus::Broken) {
            co_await BreakAsync(cancel);
            co_return;
        }
        ApplyDurabilityRule();
    }
}

engine::Task<void> TapItemBarrier::BreakAsync(engine::CancellationToken cancel) {
    PlayMapSound(Sound::TapItem_Barrier_Broken);
    // Switched off before the wait, so this collider no longer blocks anything while the end
    // animation plays.
    if (engine::CircleCollider2D* collider = myCollider.Get()) collider->SetEnabled(false);
    co_await engine::WaitUntil([this] { return IsEndAnimationDone(); }, engine::PlayerLoopTiming::FixedUpdate,
                               cancel);
    if (cancel.IsCancellationRequested()) co_return;
    Disappear();
}

// The animator has no exit transitions: the end state played once stands for the return to the
// root state.
bool TapItemBarrier::IsEndAnimationDone() const {
    const engine::SpriteAnimator* animator = myAnimator.Get();
    // Without an animator there is nothing to wait for, and the barrier must still get back to its
    // pool.
    if (!animator) return true;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.name == RootStateName || (state.name == EndStateName && state.normalizedTime >= 1.0f);
}

engine::Task<void> TapItemBarrier::AgeingAsync(engine::CancellationToken cancel) {
    const float life = lifeTime;
    // The three waits run one after another, so the red one counts from the yellow moment and not
    // from the start. With a life of 600, rates of 0.5 and 0.3 and adjustTime 0, they last 300,
    // 180 and 120 frames. The setters refuse to step back, so a stage already passed through wear
    // changes nothing when its time comes.
    const float yellowTime = life * extraParam.YelowConditionRate - adjustTime;
    co_await DelayFrameByActionDeltaTime(yellowTime, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    SetLow();
    const float redTime = life * extraParam.RedConditionRate - adjustTime;
    co_await DelayFrameByActionDeltaTime(redTime, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    SetHalf();
    co_await DelayFrameByActionDeltaTime(life - (redTime + yellowTime) - adjustTime, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    SetBroken();
}

void TapItemBarrier::ApplyDurabilityRule() {
    const float max = static_cast<float>(extraParam.DurabilityMaxValue);
    // A maximum of 0 gives a ratio of 0 and so breaks the barrier on the first pass that gets
    // here. With a maximum of 200 and rates of 0.5 and 0.25, a durability of 90 gives 0.45 and
    // Low, while 40 gives 0.2 and Half. The lower limit is tested first, so one heavy hit can go
    // from Safety straight to Half.
    const float ratio = max > 0.0f ? std::max(0.0f, currentDurability / max) : 0.0f;
    if (ratio <= 0.0f)
        SetBroken();
    else if (ratio < extraParam.RedConditionRate)
        SetHalf();
    else if (ratio < extraParam.YelowConditionRate)
        SetLow();
}

void TapItemBarrier::SetBroken() {
    // Age and wear can both ask for the break, and the rule may ask again; the end trigger is
    // still sent once.
    if (currentBarrierStatus == BarrierStatus::Broken) return;
    currentBarrierStatus = BarrierStatus::Broken;
    Trigger("end");
}

void TapItemBarrier::SetHalf() {
    // Half may follow Safety directly, but a barrier already Half or Broken neither replays the
    // trigger nor repeats the sound.
    if (currentBarrierStatus != BarrierStatus::Safety && currentBarrierStatus != BarrierStatus::Low) return;
    currentBarrierStatus = BarrierStatus::Half;
    Trigger("barrier_r");
    PlayMapSound(Sound::TapItem_Barrier_UpdateStatus);
}

void TapItemBarrier::SetLow() {
    if (currentBarrierStatus != BarrierStatus::Safety) return;
    currentBarrierStatus = BarrierStatus::Low;
    Trigger("barrier_y");
    PlayMapSound(Sound::TapItem_Barrier_UpdateStatus);
}

void TapItemBarrier::Trigger(const char* trigger) {
    if (engine::SpriteAnimator* animator = myAnimator.Get()) animator->SetTrigger(trigger);
}

void TapItemBarrier::PlayMapSound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) const {
    if (DeviceMapId() == currentMapId) PlaySound(kind);
}

void TapItemBarrier::ReduceBarrierDurability(float reduceRate, int attackId) {
    // The id is tested against the history before any wear, so an enemy's body and its bullets,
    // which share one attack id, also share one lockout.
    if (currentDurability <= 0.0f || !barrierDamageHistory.IsPossibleDamage(attackId)) return;
    currentDurability = std::max(0.0f, currentDurability - reduceRate);
    // The lockout starts only after a hit that counted. Its length is passed as a byte, so the
    // row's re-hit frames have to stay within 255.
    if (barrierInvincibleFrame > 0.0f)
        barrierDamageHistory.AddHistory(attackId, static_cast<std::uint8_t>(barrierInvincibleFrame));
}

// --- Contacts.

void TapItemBarrier::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject()->CompareTag("Enemy")) return;
    auto* enemy = collision.collider->gameObject()->GetComponent<EnemyObject>();
    if (!enemy) return;
    // An enemy is listed once, even if it reports several contacts.
    for (const engine::ObjectRef<EnemyObject>& pressing : pressingEnemies)
        if (pressing.Get() == enemy) return;
    pressingEnemies.emplace_back(enemy);
}

void TapItemBarrier::OnCollisionExit2D(const engine::Collision2D& collision) {
    const auto* enemy =
        collision.collider ? collision.collider->gameObject()->GetComponent<EnemyObject>() : nullptr;
    // References that have emptied are dropped along with the leaving enemy, so enemies that
    // vanished without an exit do not pile up.
    std::erase_if(pressingEnemies, [enemy](const engine::ObjectRef<EnemyObject>& pressing) {
        return !pressing.Get() || pressing.Get() == enemy;
    });
}

// Walks the enemies in contact and asks for wear on each step. The pace comes from the attack id
// lockout and not from the time step, which is why the parameter has no name. Dead enemies and
// those without data may still be listed and are passed over.
void TapItemBarrier::MoveProgress(float) {
    if (!isEnableUpdateDurability) return;
    for (const engine::ObjectRef<EnemyObject>& pressing : pressingEnemies) {
        EnemyObject* enemy = pressing.Get();
        if (!enemy || enemy->IsDead() || !enemy->EnemyData()) continue;
        ReduceBarrierDurability(enemy->EnemyData()->PlayerBarrierReduceRate(), enemy->GetEnemyAttackId());
    }
}

void TapItemBarrier::OnTriggerCommon2D(engine::Collider2D& other) {
    if (IsPause() || !other.gameObject()->CompareTag("EnemyBullet")) return;
    engine::GameObject& bullet = *other.gameObject();
    // The wear is taken before the erasing, while the bullet can still lead to its owner. The two
    // are independent: a bullet without an owner, or one whose attack id is locked out, can still
    // be erased.
    if (const auto* attack = bullet.GetComponentInParent<EnemyAttackObject>())
        if (const EnemyObject* owner = attack->Owner(); owner && owner->EnemyData())
            ReduceBarrierDurability(owner->EnemyData()->PlayerBarrierReduceRate(), owner->GetEnemyAttackId());
    IEnemyBulletErasable* erasable = FindErasable(bullet);
    if (erasable && erasable->IsPossibleDisappearInBarrier()) erasable->EraseBullet();
}

void TapItemBarrier::OnTriggerStay2D(engine::Collider2D& other) {
    ::Player* player = LocalPlayerOf(other);
    if (!player || !player->InvincibleController()) return;
    // Repeated on each stay contact, under attackUid, the key by which the exit and
    // ReleasePlayersInside take the protection back. The list beside it holds each player id once.
    player->InvincibleController()->EnteringTapItemBarrier(attackUid);
    if (std::find(playersInside.begin(), playersInside.end(), player->PlayerId) == playersInside.end())
        playersInside.push_back(player->PlayerId);
}

void TapItemBarrier::OnTriggerExit2D(engine::Collider2D& other) {
    ::Player* player = LocalPlayerOf(other);
    if (!player || !player->InvincibleController()) return;
    player->InvincibleController()->RemoveTapItemBarrier(attackUid);
    std::erase(playersInside, player->PlayerId);
}

// A barrier returned while players stand in it hears no exit: they leave it here.
void TapItemBarrier::ReleasePlayersInside() {
    // Ids are stored instead of pointers, so a player who is gone by now is simply looked up as
    // null and skipped.
    for (int playerId : playersInside)
        if (::Player* player = PlayerOf(playerId); player && player->InvincibleController())
            player->InvincibleController()->RemoveTapItemBarrier(attackUid);
    playersInside.clear();
}

void TapItemBarrier::Reset() {
    // Runs before the base Reset, because attackUid must still be the key the players entered
    // under.
    ReleasePlayersInside();
    TapItemObject::Reset();
    barrierDamageHistory.Reset();
    currentDurability = 0.0f;
    currentBarrierStatus = BarrierStatus::Safety;
    currentScale = 0.0f;
    adjustTime = 0.0f;
    barrierInvincibleFrame = 0.0f;
    isEnableUpdateDurability = false;
    currentMapId = 0;
    extraParam = {};
    // Emptied so that enemies from this use cannot wear the barrier in its next one.
    pressingEnemies.clear();
}
