/*
 * Flies a cutter out towards a point and back to its owner. Play records the launch position and
 * starts three tasks: the roll, the hit angle and the life, which chains the inertial flight, the
 * homing and the disappearance. velocityVec is the shared state: both flight stages write it and
 * the hit angle reads it. The normal cutter goes over to homing at its first turn towards the
 * owner, the evolved one at its second.
 */
#include "ingame/skills/kinds/GuillotineCutter/AttackSkillGuillotineCutter.h"

#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/GuillotineCutter/PlayerSkillProcessGuillotineCutter.h"

namespace {

// Vectors this short count as having no direction, which avoids a division by zero; callers get
// the zero vector and must allow for it.
constexpr float kNoLength = 0.00001f;

engine::Vector3 DirectionOf(engine::Vector3 vector) {
    const float length = vector.magnitude();
    return length <= kNoLength ? engine::Vector3::zero : vector / length;
}

}  // namespace

void AttackSkillGuillotineCutter::Setup(int playerId, float attackPower, float shieldDamageRate,
                                        const ::Skill::LevelParams* param, engine::Vector3 target) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
    enemyPosition = target;
}

void AttackSkillGuillotineCutter::Reset() {
    AttackSkillCommonBase::Reset();
    enemyPosition = engine::Vector3::zero;
    initialLaunchedPosition = engine::Vector3::zero;
    velocityVec = engine::Vector3::zero;
    homing = false;
}

void AttackSkillGuillotineCutter::Play() {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    initialLaunchedPosition = transform()->position();
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    RollingAsync(cancel).Forget();
    UpdateHitAngleAsync(cancel).Forget();
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedCutter_Shoot
                                                              : Sound::SubSkill_Cutter_Shoot);
    LifeAsync(cancel).Forget();
}

engine::Task<void> AttackSkillGuillotineCutter::LifeAsync(engine::CancellationToken cancel) {
    // Position and velocity pass from one stage to the next, so the cutter does not jump or lose
    // speed at the change.
    const auto [position, velocity] = co_await InertialMoveAsync(cancel);
    homing = true;
    co_await HomingToPlayerAsync(position, velocity, cancel);
    Disappear();
}

engine::Task<AttackSkillGuillotineCutter::Flight> AttackSkillGuillotineCutter::InertialMoveAsync(
    engine::CancellationToken cancel) {
    using Versatile = PlayerSkillProcessGuillotineCutter::VersatileIndex;
    const auto* versatile = levelParams->VersatileParams();
    const float accel = versatile ? versatile->RateOrZero(static_cast<int>(Versatile::BrekingAccell)) : 0.0f;
    const engine::Vector3 baseDirection = DirectionOf(enemyPosition - initialLaunchedPosition);
    // Thrown at its own start point: it turns at once.
    if (baseDirection == engine::Vector3::zero)
        co_return Flight{transform()->position(), engine::Vector3::zero};
    // Divided down to a step per action frame: a SpeedRate of 600 gives 10 units.
    velocityVec = baseDirection * (levelParams->SpeedRate() / 60.0f);
    int turnCount = 0;
    float previousComing = 0.0f;
    bool switched = false;
    for (;;) {
        const ::Player* owner = Player();
        if (!owner) co_return Flight{transform()->position(), velocityVec};
        const float dt = GetActionDT();
        const engine::Vector3 toOwner = DirectionOf(owner->GetCenterPosition() - transform()->position());
        // Cosine between the flight and the way to the owner: 1 heads straight for it, -1 straight
        // away, 0 when either has no direction.
        const float coming = engine::Vector3::Dot(toOwner, DirectionOf(velocityVec));
        // A turn is counted when the cosine rises to a positive value, say from -1 to 1 as the
        // braking reverses the flight. The flag blocks a second count until the cutter moves away
        // again, which the evolved one does by flying past its owner.
        if (previousComing < coming && coming > 0.0f && !switched) {
            switched = true;
            ++turnCount;
        }
        if (coming < 0.0f && switched) switched = false;
        previousComing = coming;
        if (turnCount >= 2 || (turnCount == 1 && !IsNormalEvolved()))
            co_return Flight{transform()->position(), velocityVec};
        // Before the first turn the throw is braked along its own line: speed 10 with an accel of
        // 0.5 stands still after 20 passes and then reverses. Afterwards the evolved cutter is
        // pulled towards the owner's current centre.
        if (turnCount == 0)
            velocityVec -= baseDirection * accel;
        else
            velocityVec += toOwner * accel;
        transform()->SetPosition(transform()->position() + velocityVec * dt);
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillGuillotineCutter::HomingToPlayerAsync(engine::Vector3 position,
                                                                    engine::Vector3 velocity,
                                                                    engine::CancellationToken cancel) {
    velocityVec = velocity;
    const ::Player* start = Player();
    if (!start) co_return;
    // The flight time is fixed from the distance at the start; an owner who moves later changes
    // the pull, not the time.
    float remaining = HomingFramesPerUnit * (start->GetCenterPosition() - position).magnitude();
    for (;;) {
        const ::Player* owner = Player();
        if (!owner) co_return;
        const float dt = GetActionDT();
        const float next = remaining - dt;
        // Also ends a start at zero distance, before remaining is used as a divisor.
        if (next < 0.0f || remaining <= 0.0f) co_return;
        // The gap is how far the present velocity would miss the owner in the remaining time, and
        // an acceleration of 2 * gap / time squared closes it. A distance of 80 at velocity 3 with
        // 10 frames left gives a gap of 50 and an acceleration of 1 per frame.
        const engine::Vector3 gap = owner->GetCenterPosition() - position - velocityVec * remaining;
        velocityVec += gap * (2.0f / (remaining * remaining)) * dt;
        position += velocityVec * dt;
        transform()->SetPosition(position);
        remaining = next;
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillGuillotineCutter::RollingAsync(engine::CancellationToken cancel) {
    float roll = 0.0f;
    for (;;) {
        roll += GetActionDT() * RollPerFrame;
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, roll));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
    }
}

engine::Task<void> AttackSkillGuillotineCutter::UpdateHitAngleAsync(engine::CancellationToken cancel) {
    for (;;) {
        // Taken again at each unpaused fixed step because braking and homing keep changing
        // velocityVec.
        damageHitAngle = MathMisc::CalcAngle(velocityVec);
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}
