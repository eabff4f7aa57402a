/*
 * Two objects of one attack: an alarm that counts down on its owner and a blast that reuses a
 * parent class with values from the attack row. The alarm is driven by coroutines sharing one
 * cancellation token: three forgotten loops for position, facing and beeps run beside the awaited
 * countdown, whose end decides whether the completion handler is called. Setup has to run before
 * Start, since Start hands the token built there to the coroutines, which also read the frame
 * count and the handler it stores.
 */
#include "ingame/enemies/attacks/explosive/EnemyAttackKillerAnt.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackKillerAntExplosion::Setup(EnemyObject* owner, int power,
                                          const KorvoMasterData::MasterEnemyAttack& master) {
    // Power is the caller's figure; the two NPC damage rates, the buff and the element come from
    // the row.
    EnemyAttackMyconideExplosion::Setup(owner, power, master.NpcDamageAdjustRate(),
                                        master.AutoPlayingNpcDamageAdjustRate(), master.InGameBuffId(),
                                        master.ElementType());
}

void EnemyAttackKillerAntExplosion::Ignite() {
    EnemyAttackMyconideExplosion::Ignite();
    EnemyZakoProcessBase::PlayCommonSound(
        KorvoAudioDefinition::InGameCommonSoundDefs::Kind::GenericExplosion);
}

void EnemyAttackKillerAntBombAlarm::Setup(EnemyObject* owner, float explosionTime,
                                          std::function<void()> completed) {
    // Comes first because the linked token below takes in UseToken().
    BeginUse();
    SetOwner(owner);
    // Seconds become frames at 60 a second, so 1.5 gives 90.
    explosionFrame = explosionTime * 60.0f;
    elapsed = 0.0f;
    onTaskCompleted = std::move(completed);
    // Either source cancels the alarm. With a null owner just the use token can.
    cancellByDestroyOrOwnerDisappeared = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {UseToken(), owner ? owner->CancelByReleaseOrDestroy() : engine::CancellationToken::None()});
}

void EnemyAttackKillerAntBombAlarm::Start() {
    EnemyAttackObject::Start();
    ActionAsync(cancellByDestroyOrOwnerDisappeared.Token()).Forget();
}

engine::Task<void> EnemyAttackKillerAntBombAlarm::ActionAsync(engine::CancellationToken token) {
    bool counted = false;
    try {
        // These loops have no finish of their own, so they are forgotten, not awaited; the token
        // ends them. Awaiting one here would keep the countdown from starting.
        FollowEnemyPositionLoopAsync(token).Forget();
        FlipOnDirectionChangeLoopAsync(token).Forget();
        PlayCountdownSeLoopAsync(token).Forget();
        co_await PlayParticleWithCountdownAsync(token);
        counted = true;
    } catch (const engine::OperationCanceledException&) {
    }
    // The ant gone first: no handler.
    if (counted && onTaskCompleted) onTaskCompleted();
    // Done on both paths, so whatever the handler captured is let go before the destroy request.
    onTaskCompleted = nullptr;
    OnRequestDestroyObject();
}

engine::Task<void> EnemyAttackKillerAntBombAlarm::FollowEnemyPositionLoopAsync(
    engine::CancellationToken token) {
    for (;;) {
        if (EnemyObject* owner = Owner()) transform()->SetPosition(owner->GetCenterPosition());
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyAttackKillerAntBombAlarm::FlipOnDirectionChangeLoopAsync(
    engine::CancellationToken token) {
    EnemyObject* owner = Owner();
    if (!offset || !owner) co_return;
    engine::Vector3 local = offset->localPosition();
    // The template's offset fits an ant facing left; an x of 0.5 becomes -0.5 for one facing
    // right.
    if (!owner->FlipLeft()) local.x = -local.x;
    offset->SetLocalPosition(local);
    lastDirection = owner->FlipLeft();
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
        owner = Owner();
        // The continue goes back to the yield at the top of the loop, so waiting still gives up
        // the frame.
        if (!owner || owner->FlipLeft() == lastDirection) continue;
        local = offset->localPosition();
        local.x = -local.x;
        offset->SetLocalPosition(local);
        lastDirection = owner->FlipLeft();
    }
}

engine::Task<void> EnemyAttackKillerAntBombAlarm::PlayParticleWithCountdownAsync(
    engine::CancellationToken token) {
    if (bombAlarmParticle) bombAlarmParticle->Play();
    const float initial = bombAlarmParticle ? bombAlarmParticle->main.simulationSpeed : 1.0f;
    elapsed = 0.0f;
    // A zero or negative frame count skips the body, which also keeps the division below from
    // meeting zero.
    while (elapsed < explosionFrame) {
        elapsed += GetActionDT();
        // The clamp holds the last step, which may overshoot, at 1. From a starting speed of 1,
        // halfway gives 1 + 6.5 x 0.5 = 4.25.
        const float rate = std::clamp(elapsed / explosionFrame, 0.0f, 1.0f);
        for (engine::ParticleSystem* glow : blinkingGlowParticles)
            if (glow) glow->main.simulationSpeed = initial + (MaxGlowSpeed - initial) * rate;
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
    if (bombAlarmParticle) bombAlarmParticle->Stop();
}

float EnemyAttackKillerAntBombAlarm::GlowRatio() const {
    const engine::ParticleSystem* glow =
        blinkingGlowParticles.empty() ? nullptr : blinkingGlowParticles.front();
    // The 0 returned here lies outside the beep window of 0.4 to 0.6, so without a usable glow no
    // beep sounds.
    if (!glow || glow->main.duration <= 0.0f) return 0.0f;
    return glow->time() / glow->main.duration;
}

engine::Task<void> EnemyAttackKillerAntBombAlarm::PlayCountdownSeLoopAsync(engine::CancellationToken token) {
    // This loop is started before the particle is played, so it has to wait for it. Without a
    // particle it waits until cancelled.
    while (!bombAlarmParticle || !bombAlarmParticle->isPlaying())
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    for (;;) {
        while (GlowRatio() < 0.4f || GlowRatio() > 0.6f)
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
        EnemyZakoProcessBase::PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind::Bomb_Blink);
        // Holds until the ratio wraps round: after a beep at 0.45, ratios of 0.5 and 0.9 keep
        // waiting and 0.1 of the next cycle releases it.
        while (GlowRatio() >= 0.4f)
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}
