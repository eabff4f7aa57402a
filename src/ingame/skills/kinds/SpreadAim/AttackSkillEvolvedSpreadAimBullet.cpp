/*
 * Flies one bullet along a bent path by stepping its transform from a coroutine. Setup stores the
 * values the flight reads, and Play starts LifeAsync, which picks the phase and calls
 * UpdatePosition for the step. The phases share `passed`, the distance covered along the aim line,
 * so the path depends on distance flown and not on elapsed time.
 */
#include "ingame/skills/kinds/SpreadAim/AttackSkillEvolvedSpreadAimBullet.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessEvolvedSpreadAim.h"

void AttackSkillEvolvedSpreadAimBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                              float playerAttackPower, float playerShieldDamageRate,
                                              float angle, float focusedDistance, float sideDegree) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, true,
                                 true, false, true, nullptr, nullptr, false);
    const PlayerSkillProcessEvolvedSpreadAim::ExtraParam extra =
        PlayerSkillProcessEvolvedSpreadAim::CreateExtraParam(*param);
    focucedDistance = focusedDistance;
    // Speeds are kept per unit of GetActionDT: a SpeedRate of 12 becomes 0.2, so a step with a
    // delta of 1 advances 0.2.
    moveSpeed = param->SpeedRate() / 60.0f;
    focusingSec = extra.FocuseSec;
    afterFocuseSpeed = extra.AfterFocuseSpeed;
    wideDegree = sideDegree;
}

void AttackSkillEvolvedSpreadAimBullet::Reset() {
    AttackSkillCommonBase::Reset();
    // `passed` has to return to 0, or a reused bullet would start partway through its swing.
    moveSpeed = passed = focucedDistance = focusingSec = wideDegree = afterFocuseSpeed = 0.0f;
}

void AttackSkillEvolvedSpreadAimBullet::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    LifeAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    if (engine::ParticleSystem* trail = normalParticle.Get()) trail->Play();
}

void AttackSkillEvolvedSpreadAimBullet::UpdatePosition(bool spread) {
    if (IsPause()) return;
    const float step = GetActionDT() * moveSpeed;
    passed += step;
    // The forward step stays whole and the sideways part is added to it, so the true heading is
    // exactly wideDegree off the aim. A negative wideDegree mirrors the swing.
    const float side = (spread ? 1.0f : -1.0f) * step * std::tan(wideDegree * engine::Mathf::Deg2Rad);
    const float radians = damageHitAngle * engine::Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    transform()->SetPosition(transform()->position() +
                             engine::Vector3(step * c - side * s, step * s + side * c, 0.0f));
    transform()->SetLocalEulerAngles(
        engine::Vector3(0.0f, 0.0f, (spread ? wideDegree : -wideDegree) + damageHitAngle - 90.0f));
}

engine::Task<void> AttackSkillEvolvedSpreadAimBullet::LifeAsync(engine::CancellationToken cancel) {
    // With a focus distance of 10 the bullet swings out until `passed` exceeds 5 and back until it
    // exceeds 10. In the pause `passed` stands still, so the loop only yields.
    while (passed <= focucedDistance * 0.5f) {
        UpdatePosition(true);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    while (passed <= focucedDistance) {
        UpdatePosition(false);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    if (focusingSec > 0.0f) co_await DelaySecondByActionDeltaTime(focusingSec, cancel);
    moveSpeed = afterFocuseSpeed / 60.0f;
    // Has no exit of its own; the token handed over by Play ends it.
    for (;;) {
        UpdatePosition(false);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}
