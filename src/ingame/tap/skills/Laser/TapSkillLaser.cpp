/*
 * Fires a beam that ends at the first wall or at its maximum length. Play starts a loop that
 * measures the distance to the wall on each Update pass and stretches the object along x to match,
 * so the beam follows changes in position.
 */
#include "ingame/tap/skills/Laser/TapSkillLaser.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"

void TapSkillLaser::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                          float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                          TapSkillLaserProcess::ExtraParam extra, OnDisappeared disappeared) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, false,
                                true, true, timeStamp, nullptr, std::move(disappeared), false);
    extraParam = extra;
}

void TapSkillLaser::Reset() {
    TapSkillAttackObject::Reset();
    extraParam = {};
}

// Returns a scale, not a length: with a maximum of 10 and a wall 4 away, it is 4 /
// BeamVisualLength; with the wall 25 away, 10 / BeamVisualLength. Comparing squares saves the root
// when the maximum applies.
float TapSkillLaser::CalcBeamLengthRatio(engine::Vector3 startPosition, float beamAngle,
                                         float maxBeamLength) {
    const engine::Vector3 hit = IngameUtility::Coordinate::CalcWallHitPosition(startPosition, beamAngle);
    const float squared = (hit - startPosition).sqrMagnitude();
    const float length = squared >= maxBeamLength * maxBeamLength ? maxBeamLength : std::sqrt(squared);
    return length / BeamVisualLength;
}

void TapSkillLaser::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(
            KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_ShootLaser);
    ObserveWallHitCheckAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void TapSkillLaser::UpdateLaserLength() {
    const float ratio =
        CalcBeamLengthRatio(transform()->position(), damageHitAngle, extraParam.MaxBeamLength);
    // A zero ratio, as when the wall point equals the start, keeps the previous scale instead of
    // flattening the beam to nothing.
    if (ratio == 0.0f) return;
    engine::Vector3 scale = transform()->localScale();
    scale.x = ratio;
    transform()->SetLocalScale(scale);
}

engine::Task<void> TapSkillLaser::ObserveWallHitCheckAsync(engine::CancellationToken cancel) {
    // The loop has no exit of its own and relies on the token passed to the wait to end it.
    for (;;) {
        UpdateLaserLength();
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancel);
    }
}
