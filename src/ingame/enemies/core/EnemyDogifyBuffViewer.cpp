/*
 * Covers an enemy with a costume for as long as its Dogify buff lasts. Setup hides the enemy and
 * starts tasks for the start sound, the buff's end, the position, the animation and the enemy's
 * death, which share one cancellation token per use. Whichever end comes first, the buff running
 * out, the death or the enemy's release, leads to Disappear, which stops the tasks, restores the
 * enemy's visibility, reports to the owner and returns the costume to its pool.
 */
#include "ingame/enemies/core/EnemyDogifyBuffViewer.h"

#include <cmath>
#include <limits>

#include "audio/AudioManager.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/TapSkillPetRifySmokeEffect.h"
#include "ingame/player/skills/Skill.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

void PlayPlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(kind, 0.0f, nullptr, nullptr);
}

// Approximately zero as the engine's float comparison takes it.
bool IsAboutZero(float value) {
    // The tolerance shrinks with the value, so only zero and the very tiniest floats pass: for
    // 0.0001 it is about 1e-10, and the value counts as movement. The second term keeps it above 0
    // when the value is 0.
    const float tolerance =
        std::max(1e-6f * std::fabs(value), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(value) < tolerance;
}

}  // namespace

const int EnemyDogifyBuffViewer::hashToWalk = engine::SpriteAnimator::StringToHash("ToWalk");
const int EnemyDogifyBuffViewer::hashToIdle = engine::SpriteAnimator::StringToHash("ToIdle");

EnemyDogifyBuffViewer::~EnemyDogifyBuffViewer() = default;

void EnemyDogifyBuffViewer::Setup(const Skill::LevelParams* params, EnemyObject& target,
                                  DisappearedCallback onDisappeardDogCostume) {
    levelParams = params;
    enemy = &target;
    onDisappeard = std::move(onDisappeardDogCostume);
    // Copied now because Disappear reports them even when the enemy no longer exists.
    spawnerId = target.GetSpawnerId();
    enemyId = target.GetEnemyId();
    enemyInstanceId = target.GetEnemyId();
    rendererType = target.EnemyRendererType();
    savedVisible.reset();
    hasIdleTrigger = false;
    hasWalkTrigger = false;
    // Only sprite enemies are asked which triggers they have; Spine enemies use both costume
    // animations without a test.
    if (rendererType == EnemyObject::RendererType::Sprite) {
        hasIdleTrigger = DoesTriggerExist(target.SpriteAnimator(), hashToIdle);
        hasWalkTrigger = DoesTriggerExist(target.SpriteAnimator(), hashToWalk);
    }
    if (rendererType != EnemyObject::RendererType::None) {
        // Read before hiding, so Disappear can put the same state back. With renderer type None
        // nothing is saved, and Disappear then leaves the enemy's visibility alone.
        savedVisible = target.IsVisible();
        target.SetVisible(false);
        target.LockVisibleStateChange = true;
        target.SetColliderStatus(true, true);
    }
    // A rate of 1.5 on an enemy of scale 2 gives a costume of scale 3; without level params the
    // rate is 1.
    const float scale = (levelParams ? levelParams->ScaleRate() : 1.0f) * target.GetEnemyScale();
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    lastAnimation = EnemyAnimationKind::None;
    released = false;
    // A fresh source for each use, cancelled by the costume's destruction, by the enemy's release
    // or by Disappear, so tasks of an earlier use cannot run on into this one.
    useCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(
            {GetCancellationTokenOnDestroy(), target.CancelByReleaseOrDestroy()}));
    const engine::CancellationToken token = useCancellation->Token();
    RunAsync(StartSoundAsync(token)).Forget();
    RunAsync(MainAsync(token)).Forget();
    RunAsync(FollowPositionAsync(token)).Forget();
    RunAsync(AnimationAsync(token)).Forget();
    // This use's registration: a release of the enemy after the costume moved on finds another
    // use and does nothing.
    const engine::CancellationTokenSource* use = useCancellation.get();
    releaseRegistration =
        std::make_unique<engine::CancellationRegistration>(target.CancelByReleaseOrDestroy(), [this, use] {
            if (useCancellation.get() == use) Disappear();
        });
    RunAsync(WatchDeathAsync(token)).Forget();
}

// Cancellation is the normal end of these tasks, so it is swallowed here; other exceptions pass
// on.
engine::Task<void> EnemyDogifyBuffViewer::RunAsync(engine::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const engine::OperationCanceledException&) {
    }
}

// False both for a dead enemy and for one that no longer exists, so callers may dereference the
// handle right after a true result.
bool EnemyDogifyBuffViewer::EnemyAlive() const {
    const EnemyObject* target = enemy.Get();
    return target && !target->isDead;
}

// A missing enemy counts as no longer dogified, which lets the loop in MainAsync end.
bool EnemyDogifyBuffViewer::EnemyDogified() const {
    EnemyObject* target = enemy.Get();
    return target && target->BuffProcesser().GetCalcParams().Dogify;
}

void EnemyDogifyBuffViewer::ShowCostume(bool shown) {
    if (costumeSpriteAnimator) costumeSpriteAnimator->gameObject()->SetActive(shown);
}

engine::Task<void> EnemyDogifyBuffViewer::StartSoundAsync(engine::CancellationToken token) {
    co_await DelaySecondByActionDeltaTime(StartSoundDelaySecond, token);
    PlayPlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_Petrify_StartPetrify);
}

engine::Task<void> EnemyDogifyBuffViewer::MainAsync(engine::CancellationToken token) {
    ShowCostume(true);
    while (EnemyDogified())
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    // The smoke covers the moment the costume is hidden. The enemy itself stays hidden through the
    // delay that follows, since only Disappear shows it again.
    GenerateSmokeEffect();
    PlayPlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_Petrify_FinishPetrify);
    ShowCostume(false);
    co_await DelaySecondByActionDeltaTime(ReleaseDelaySecond, token);
    Disappear();
}

engine::Task<void> EnemyDogifyBuffViewer::FollowPositionAsync(engine::CancellationToken token) {
    // Ends only by cancellation. Once the enemy is dead the costume stays at its last position.
    for (;;) {
        if (EnemyAlive()) {
            const EnemyObject& target = *enemy.Get();
            transform()->SetPosition(target.IsDownedVisualByBurst ? target.BodyBoneWorldPosition()
                                                                  : target.GetCenterPosition());
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyDogifyBuffViewer::AnimationAsync(engine::CancellationToken token) {
    // Starting from the current centre gives no displacement on a first pass made at once, so a
    // costume begins with Idle.
    engine::Vector3 remembered = enemy.Get() ? enemy.Get()->GetCenterPosition() : engine::Vector3();
    EnemyAnimationKind shown = EnemyAnimationKind::None;
    for (;;) {
        if (EnemyAlive()) {
            const engine::Vector3 centre = enemy.Get()->GetCenterPosition();
            const engine::Vector3 displacement = remembered - centre;
            const bool moved = !IsAboutZero(displacement.sqrMagnitude());
            const EnemyAnimationKind state = moved ? EnemyAnimationKind::Walk : EnemyAnimationKind::Idle;
            // The trigger is set only when the state changes, not on each fixed step; shown starts
            // as None, so the first pass plays something.
            if (state != shown) {
                if (moved)
                    PlayWalkAnimation();
                else
                    PlayIdleAnimation();
                shown = state;
                lastAnimation = state;
            }
            // The displacement is old minus new, so a positive x means a move to the left: from x
            // = 5 to x = 3 gives 2. An enemy standing still keeps its last facing.
            if (moved) FlipCostumeSpriteAnimation(displacement.x > 0.0f);
            remembered = centre;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyDogifyBuffViewer::WatchDeathAsync(engine::CancellationToken token) {
    // Covers an enemy that dies with the buff still on, when MainAsync might go on waiting.
    while (EnemyAlive())
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    Disappear();
}

// A sprite enemy without an idle trigger falls back to the walk animation; with neither trigger
// the costume's animation is left as it is.
void EnemyDogifyBuffViewer::PlayIdleAnimation() {
    if (rendererType == EnemyObject::RendererType::Spine)
        PlayCostumeSpriteAnimation(hashToIdle);
    else if (rendererType == EnemyObject::RendererType::Sprite && hasIdleTrigger)
        PlayCostumeSpriteAnimation(hashToIdle);
    else if (rendererType == EnemyObject::RendererType::Sprite && hasWalkTrigger)
        PlayCostumeSpriteAnimation(hashToWalk);
}

// There is no fallback to idle here: a sprite enemy without a walk trigger keeps the animation
// already playing.
void EnemyDogifyBuffViewer::PlayWalkAnimation() {
    if (rendererType == EnemyObject::RendererType::Spine ||
        (rendererType == EnemyObject::RendererType::Sprite && hasWalkTrigger))
        PlayCostumeSpriteAnimation(hashToWalk);
}

void EnemyDogifyBuffViewer::PlayCostumeSpriteAnimation(int triggerHash) {
    if (costumeSpriteAnimator) costumeSpriteAnimator->SetTrigger(triggerHash);
}

void EnemyDogifyBuffViewer::FlipCostumeSpriteAnimation(bool isLeft) {
    if (!offsetTransform) return;
    // The costume faces left when unrotated; half a turn about the y axis makes it face right.
    offsetTransform->SetLocalRotation(isLeft ? engine::Quaternion::identity
                                             : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void EnemyDogifyBuffViewer::GenerateSmokeEffect() {
    // Position and scale come from the enemy, so there is no smoke once it is dead or gone.
    if (!EnemyAlive()) return;
    const EnemyObject& target = *enemy.Get();
    const float scale = target.GetEnemyScale();
    engine::GameObject* made = EnemyLending::LendAt(
        Loaded::TapSkillPetRifySmokeEffect, target.GetCenterPosition(), engine::Vector3(scale, scale, scale));
    if (!made) return;
    made->transform()->SetRotation(engine::Quaternion::identity);
    if (auto* smoke = made->GetComponent<TapSkillPetRifySmokeEffect>()) smoke->Setup();
}

bool EnemyDogifyBuffViewer::DoesTriggerExist(const engine::SpriteAnimator* animator, int triggerHash) {
    if (!animator) return false;
    // The animator lists its triggers by name, so each name is hashed to compare it with the
    // wanted hash.
    for (const std::string& name : animator->TriggerNames())
        if (engine::SpriteAnimator::StringToHash(name) == triggerHash) return true;
    return false;
}

void EnemyDogifyBuffViewer::Disappear() {
    // This use's tasks stop here: a costume back in its pool no longer follows its former enemy.
    if (useCancellation) useCancellation->Cancel();
    if (savedVisible) {
        if (EnemyObject* target = enemy.Get()) {
            // The lock set in Setup is lifted before the visibility is restored.
            target->LockVisibleStateChange = false;
            target->SetVisible(*savedVisible);
        }
        // Cleared so that a repeated call does not overwrite a visibility the enemy was given
        // since.
        savedVisible.reset();
    }
    if (onDisappeard) onDisappeard(spawnerId, enemyId, enemyInstanceId);
    // Several paths can lead here in one use; the flag lets the costume go back to its pool once
    // per Setup.
    if (released) return;
    released = true;
    // Kept last, as the object belongs to the pool from here on.
    EnemyLending::Return(Loaded::TapSkillPetRifyDogCostume, gameObject());
}
