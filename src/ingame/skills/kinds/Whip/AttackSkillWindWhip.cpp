/*
 * Plays one swing whose motion comes from a director sequence while code keeps the object on its
 * owner. Setup wires the callbacks for hits, finish and disappearance, then Play starts three
 * independent coroutines under one token. One ends the swing after a fixed time, one follows the
 * owner, and one watches for the end of the sequence to report the finishing point.
 */
#include "ingame/skills/kinds/Whip/AttackSkillWindWhip.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"

void AttackSkillWindWhip::Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
                                const ::Skill::LevelParams* param, Direction direction, OnFinish finish) {
    SetupSkill(playerId, playerAttackPower, playerShieldDamageRate, param, false);
    SetOnTriggerSetting(false, false);
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    // Each use needs a fresh source, since a completed one cannot complete again. A caller must
    // take its WaitForDisappearedTask after Setup, or it would hold the task of the former source.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    baseDirection = direction;
    onFinish = std::move(finish);
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<AttackSkillWindWhip&>(self).waitForDisappearedTaskSource.TrySetResult();
    };
    if (CommonAdditionalCollider* tip = collider2d.Get()) {
        // The tip's callback holds an object reference instead of a raw pointer, so a contact
        // reported after the swing is gone does nothing.
        engine::ObjectRef<AttackSkillWindWhip> swing(this);
        tip->Setup(
            [swing](engine::Collider2D& other) {
                if (AttackSkillWindWhip* self = swing.Get()) OnTriggerCommon(other, *self);
            },
            nullptr, nullptr);
    }
}

void AttackSkillWindWhip::Reset() {
    AttackSkillObject::Reset();
    baseDirection = {};
    onFinish = nullptr;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
}

void AttackSkillWindWhip::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    UpdateRenderersVisibility();
    if (baseDirection == Direction::Left)
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    if (engine::PlayableDirector* sequence = director.Get()) {
        // Rewinds and applies the first pose before playing, so a reused swing does not show where
        // its last sequence stopped.
        sequence->SetTime(0.0);
        sequence->Evaluate();
        sequence->Play();
        // A swing lent during a pause has to stop its own sequence here; PauseOut then resumes it.
        if (IsPause()) sequence->Pause();
    }
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    LifeAsync(cancel).Forget();
    TrackPlayerPositionAsync(cancel).Forget();
    WatchSequenceEndAsync(cancel).Forget();
}

void AttackSkillWindWhip::PauseIn() {
    if (engine::PlayableDirector* sequence = director.Get()) sequence->Pause();
}

void AttackSkillWindWhip::PauseOut() {
    // A released swing stays stopped when the pause ends.
    if (engine::PlayableDirector* sequence = director.Get(); sequence && !IsReleased()) sequence->Resume();
}

engine::Task<void> AttackSkillWindWhip::LifeAsync(engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(LongestParticleDurationSec, cancel);
    Disappear();
}

engine::Task<void> AttackSkillWindWhip::TrackPlayerPositionAsync(engine::CancellationToken cancel) {
    for (;;) {
        if (const ::Player* owner = Player()) transform()->SetPosition(owner->GetCenterPosition());
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancel);
    }
}

engine::Task<void> AttackSkillWindWhip::WatchSequenceEndAsync(engine::CancellationToken cancel) {
    // The watch ends with the use (the release cancels it).
    if (!director.Get()) co_return;
    const engine::ObjectRef<engine::PlayableDirector> watched = director;
    // With a duration of 1.5 s and no pause, the finish is reported at 1.5 s and the swing lives
    // on until 2.6 s. A vanished director also ends the wait, but FinishSwing then reports
    // nothing.
    co_await engine::WaitUntil(
        [watched] {
            const engine::PlayableDirector* live = watched.Get();
            return !live || live->time() >= live->duration();
        },
        engine::PlayerLoopTiming::Update, cancel);
    FinishSwing();
}

void AttackSkillWindWhip::FinishSwing() {
    CommonAdditionalCollider* tip = collider2d.Get();
    if (!tip || !director.Get()) return;
    if (onFinish) onFinish(*tip->transform());
}
