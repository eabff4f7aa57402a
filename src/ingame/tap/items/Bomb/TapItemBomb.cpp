/*
 * Runs a bomb from placement to explosion. Setup reads the row and places the bomb; Play works out
 * the replay correction and starts AttackAsync. That task runs a countdown, which speeds the
 * particles up, beside a beep loop that follows the glow particle. When the countdown ends, the
 * bomb lends its explosion, passes on its damage values and disappears. Setup has to come before
 * Play, because the countdown reads the delays Setup stored.
 */
#include "ingame/tap/items/Bomb/TapItemBomb.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/tap/items/Bomb/TapItemBombExplosion.h"

namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

void TapItemBomb::Setup(Skill::Kind kind, int playerId, OwnerType owner, engine::Vector3 position,
                        float angle, int timeStamp) {
    TapItemObject::Setup(kind, playerId, owner, position, angle, timeStamp);
    if (IsReleased() || !OwnRow()) return;
    extraParam = PlayerTapItemProcessBomb::CreateExtraParam(*OwnRow());
    PlaceAhead(extraParam.SpawnOffset);
}

void TapItemBomb::Play() {
    TapItemObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalRotation(engine::Quaternion::identity);
    // Frames become seconds at 60 per second: a replay that joins 30 frames after the cast gets
    // 0.5.
    explosionAdjustSec = IsReplay() ? FramesSinceCast() / 60.0f : 0.0f;
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapItemBomb::AttackAsync(engine::CancellationToken cancel) {
    BlinkSoundAsync(cancel).Forget();
    co_await CountdownAsync(cancel);
    // Keeps a bomb whose token was cancelled during the countdown from exploding.
    if (cancel.IsCancellationRequested()) co_return;
    // Comes before Disappear because it reads this bomb's position, row and damage values.
    SpawnExplosion();
    PlaySound(Sound::TapItem_Bomb_Explosion);
    Disappear();
}

engine::Task<void> TapItemBomb::CountdownAsync(engine::CancellationToken cancel) {
    const float firstWait = extraParam.BlinkStartDelaySec - explosionAdjustSec;
    if (firstWait > 0.0f) co_await DelaySecondByActionDeltaTime(firstWait, cancel);
    engine::ParticleSystem* alarm = bombAlarmParticle.Get();
    if (alarm) alarm->Play();
    // Delays of 1 and 4 seconds with no correction leave 3 seconds of blinking. Zero or less skips
    // the loop, so the division inside it never meets a zero divisor.
    const float duration =
        extraParam.ExplosionStartDelaySec - extraParam.BlinkStartDelaySec - explosionAdjustSec;
    // The alarm's speed is the starting point for every system: from 1.0, halfway through (t =
    // 0.5) they all run at 1.0 + 6.5 * 0.5 = 4.25.
    const float initialSpeed = alarm ? alarm->main.simulationSpeed : 1.0f;
    const std::vector<engine::ParticleSystem*> systems = ActiveParticles();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await DelaySecondByActionDeltaTime(1.0f, cancel);
        elapsed += GetActionDT();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float speed = initialSpeed + (MaxParticleSpeed - initialSpeed) * t;
        for (engine::ParticleSystem* system : systems)
            system->main.simulationSpeed = speed;
    }
    if (alarm) alarm->Stop();
}

engine::Task<void> TapItemBomb::BlinkSoundAsync(engine::CancellationToken cancel) {
    using engine::PlayerLoopTiming;
    co_await engine::WaitUntil(
        [this] {
            const engine::ParticleSystem* alarm = bombAlarmParticle.Get();
            return alarm && alarm->isPlaying();
        },
        PlayerLoopTiming::FixedUpdate, cancel);
    // The window from 0.4 to 0.6 triggers the beep, and the phase must then fall below 0.4 before
    // another can come, which keeps it to one per cycle. On a 2 second glow the beep falls between
    // 0.8 and 1.2 seconds. Without a glow particle the phase stays 0 and there is no beep.
    while (!cancel.IsCancellationRequested()) {
        co_await engine::WaitUntil(
            [this] {
                const float phase = GlowPhase();
                return !IsPause() && phase >= 0.4f && phase <= 0.6f;
            },
            PlayerLoopTiming::FixedUpdate, cancel);
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayOneShotInGamePlayerSound(Sound::TapItem_Bomb_Blink);
        co_await engine::WaitUntil([this] { return !IsPause() && GlowPhase() < 0.4f; },
                                   PlayerLoopTiming::FixedUpdate, cancel);
    }
}

float TapItemBomb::GlowPhase() const {
    const engine::ParticleSystem* glow = blinkingGlowParticle.Get();
    if (!glow || glow->main.duration <= 0.0f) return 0.0f;
    return glow->time() / glow->main.duration;
}

void TapItemBomb::SpawnExplosion() {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* explosion = manager ? manager->LendOrInstantiate<TapItemBombExplosion>(
                                    IngameManagerDefs::LoadedObjects::TapItemBombExplosion,
                                    transform()->position(), engine::Quaternion::identity, nullptr)
                              : nullptr;
    spawnedExplosion = engine::ObjectRef<TapItemBombExplosion>(explosion);
    if (!explosion || !OwnRow() || !OwnRow()->CanUseSubEffectIndex(0)) return;
    explosion->Setup(PlayerId, (*OwnRow()->SubEffectParams())[0], playerAttackPower, playerShieldDamageRate,
                     fixedDamageValue);
}

std::vector<engine::ParticleSystem*> TapItemBomb::ActiveParticles() const {
    std::vector<engine::ParticleSystem*> active;
    // The true argument brings inactive objects into the search, and activeSelf then tests each
    // object's own flag, not its parents'. A child that is switched on is thus found even while
    // the bomb itself is switched off.
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (system->gameObject()->activeSelf()) active.push_back(system);
    return active;
}

TapItemBombExplosion* TapItemBomb::SpawnedExplosion() const {
    return spawnedExplosion.Get();
}

void TapItemBomb::Reset() {
    TapItemObject::Reset();
    explosionAdjustSec = 0.0f;
    extraParam = {};
    spawnedExplosion = {};
    // The next countdown starts from the alarm's current speed, so a speed left at 7.5 would leave
    // it no ramp.
    for (engine::ParticleSystem* system : ActiveParticles())
        system->main.simulationSpeed = 1.0f;
}
