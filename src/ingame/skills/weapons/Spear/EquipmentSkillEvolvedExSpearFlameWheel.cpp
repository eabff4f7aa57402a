/*
 * Runs the wheel as two tasks side by side: one pins it to the owner's centre each fixed step, the
 * other waits out the delay, stops the first, launches the wheel and ends it after its life time.
 * The pinning task has its own cancellation source linked to the life token, so it can be stopped
 * alone, while the end of the life token stops both.
 */
#include "ingame/skills/weapons/Spear/EquipmentSkillEvolvedExSpearFlameWheel.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"

void EquipmentSkillEvolvedExSpearFlameWheel::Setup(int playerId, const ::Skill::LevelParams* param,
                                                   float playerAttackPower, float playerShieldDamageRate,
                                                   float speedRate, float delaySecond,
                                                   const ::Skill::LevelParams* bulletParams) {
    // The angle is passed as 0 because the direction is not known until the launch, where
    // AttackMainAsync reads it from the owner.
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f, false,
                                   true, false, false, nullptr, nullptr, false);
    rotationSpeedRate = speedRate;
    shootStartDelaySecond = delaySecond;
    wheelAttackLevelParams = bulletParams;
    accelerateOnStart = false;
}

void EquipmentSkillEvolvedExSpearFlameWheel::Awake() {
    AttackSkillCommonBullet::Awake();
    for (const auto& ref : alphaParticles) {
        const engine::ParticleSystem* particles = ref.Get();
        // A missing particle system still gets an entry, which keeps this list index for index
        // with alphaParticles.
        defaultSimulationSpeedList.push_back(particles ? particles->main.simulationSpeed : 1.0f);
    }
}

// Scales the recorded speed, not the current one, so calls do not pile up: a recorded 2 becomes 3
// at rate 1.5 and returns to 2 at rate 1.
void EquipmentSkillEvolvedExSpearFlameWheel::SetParticleSpeeds(float rate) {
    for (std::size_t i = 0; i < alphaParticles.size() && i < defaultSimulationSpeedList.size(); ++i)
        if (engine::ParticleSystem* particles = alphaParticles[i].Get())
            particles->main.simulationSpeed = defaultSimulationSpeedList[i] * rate;
}

void EquipmentSkillEvolvedExSpearFlameWheel::Reset() {
    // Must come before rotationSpeedRate is cleared, since the test tells whether Play had changed
    // the speeds.
    if (rotationSpeedRate > 1.0f) SetParticleSpeeds(1.0f);
    wheelAttackLevelParams = nullptr;
    rotationSpeedRate = 0.0f;
    shootStartDelaySecond = 0.0f;
    isShot = false;
    AttackSkillCommonBullet::Reset();
}

void EquipmentSkillEvolvedExSpearFlameWheel::Play() {
    AttackSkillCommonBullet::Play();
    if (rotationSpeedRate > 1.0f) SetParticleSpeeds(rotationSpeedRate);
    if (IsReleased()) return;
    const engine::CancellationToken life = CancelByReleaseSelfOrDestroyPlayerOrDie();
    // Cancelling this linked source ends the following but leaves the life token, and with it
    // AttackMainAsync, running.
    syncPositionCancellationSource.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource({life}));
    SyncPositionAsync(syncPositionCancellationSource->Token()).Forget();
    AttackMainAsync(life).Forget();
}

void EquipmentSkillEvolvedExSpearFlameWheel::Release() {
    syncPositionCancellationSource.reset();
    AttackSkillCommonBullet::Release();
}

engine::Task<void> EquipmentSkillEvolvedExSpearFlameWheel::SyncPositionAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        if (!IsPause())
            if (const ::Player* owner = Player()) transform()->SetPosition(owner->GetCenterPosition());
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> EquipmentSkillEvolvedExSpearFlameWheel::AttackMainAsync(engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(shootStartDelaySecond, cancel);
    // The following has to stop before the velocity is set, or the next fixed step would put the
    // wheel back on the owner.
    if (syncPositionCancellationSource) syncPositionCancellationSource->Cancel();
    const ::Player* owner = Player();
    // Read at the moment of launch, so the player can still aim during the hold. Without an owner
    // the previous angle stays.
    damageHitAngle = owner ? owner->GetLastMoveAngle() : damageHitAngle;
    // Taken before levelParams is exchanged below, so the launch speed is the holding row's. At
    // angle 90 and speed 6 the velocity is (0, 6).
    const float speed = levelParams->SpeedRate();
    const float radians = damageHitAngle * engine::Mathf::Deg2Rad;
    if (engine::Rigidbody2D* body = rig.Get())
        body->SetVelocity(engine::Vector2(speed * std::cos(radians), speed * std::sin(radians)));
    // Without a bullet row the wheel flies on with the holding row. The exchange precedes the wait
    // on lifeTime, so that the flight lasts as long as the new row says.
    if (wheelAttackLevelParams) {
        levelParams = wheelAttackLevelParams;
        UpdateSkillParameters(*wheelAttackLevelParams);
    }
    isShot = true;
    co_await DelayFrameByActionDeltaTime(lifeTime, cancel);
    Disappear();
}
