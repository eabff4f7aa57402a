/*
 * Flies a bomb over a set distance and lets the subclass's Burst act where it vanishes. Setup
 * stores the flight's values and ties Burst to the disappearance; Play derives speed, duration and
 * arc height from them and starts FlyAsync, which moves the object along the ground line and its
 * image along the arc. Reset puts the image back for the next pooled use.
 */
#include "ingame/tap/framework/TapSkillLobbedBomb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"

void TapSkillLobbedBomb::Setup(int playerId, const ::Skill::LevelParams* param, int fixedDamageValue,
                               float angle, float distance, float rotation, int timeStamp) {
    // The base gets angle 0, so its Play leaves the object unturned and the image's local arc
    // upright; the shot angle steers only the path. Burst hangs on the disappeared callback rather
    // than on the landing, so other ways of disappearing reach it too.
    TapSkillAttackObject::Setup(
        playerId, param, 0.0f, 0.0f, fixedDamageValue, 0.0f, true, false, true, timeStamp, nullptr,
        [this](AttackSkillObject&) { Burst(transform()->position()); }, false);
    shotAngle = angle;
    distanceToTarget = distance;
    rotationDegreePerFrame = rotation;
}

void TapSkillLobbedBomb::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    if (const engine::Transform* image = imageObject.Get()) {
        originalImagePosition = image->localPosition();
        imageMoved_ = true;
    }
    speedPerFrame = levelParams->SpeedRate() / 60.0f;
    // At a SpeedRate of 6 the bomb covers 0.1 per frame: a distance of 9 takes 90 frames and rises
    // 1.5, while 180 frames would give 3 and are held at 2. A speed of 0 gives a duration of 0
    // instead of a division by zero.
    totalTimer = speedPerFrame > 0.0f ? distanceToTarget / speedPerFrame : 0.0f;
    jumpingHeight = std::min(totalTimer / 60.0f, MaxJumpingHeight);
    FlyAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapSkillLobbedBomb::FlyAsync(engine::CancellationToken cancel) {
    const engine::Vector3 direction = MathMisc::AngleToDirection(shotAngle);
    float timer = 0.0f;
    while (!cancel.IsCancellationRequested()) {
        const float dt = GetActionDT();
        timer += dt;
        transform()->SetPosition(transform()->position() + direction * (dt * speedPerFrame));
        if (engine::Transform* image = imageObject.Get()) {
            const float t = totalTimer > 0.0f ? std::min(timer / totalTimer, 1.0f) : 1.0f;
            // The sine is 0 at the start, 1 halfway and 0 again at landing, always added to the
            // saved position so that no error builds up.
            image->SetLocalPosition(
                originalImagePosition +
                engine::Vector3(0.0f, jumpingHeight * std::sin(t * std::numbers::pi_v<float>), 0.0f));
            if (rotationDegreePerFrame != 0.0f) {
                // Brings an angle such as -30 to 330 before the spin is added.
                const float z = std::fmod(image->localEulerAngles().z + 360.0f, 360.0f);
                image->SetLocalRotation(
                    engine::Quaternion::Euler(0.0f, 0.0f, z + dt * rotationDegreePerFrame));
            }
        }
        // Checked after the move, so a flight of 0 frames ends in its first pass.
        if (timer >= totalTimer) {
            Disappear();
            co_return;
        }
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

void TapSkillLobbedBomb::Reset() {
    engine::Transform* image = imageObject.Get();
    // Without a Play the saved position is still zero and would displace the image, hence the
    // flag. This has to come before the saved position is cleared below.
    if (image && imageMoved_) {
        image->SetLocalPosition(originalImagePosition);
        image->SetLocalRotation(engine::Quaternion::identity);
    }
    TapSkillAttackObject::Reset();
    originalImagePosition = engine::Vector3::zero;
    shotAngle = distanceToTarget = jumpingHeight = totalTimer = rotationDegreePerFrame = speedPerFrame = 0.0f;
    imageMoved_ = false;
}
