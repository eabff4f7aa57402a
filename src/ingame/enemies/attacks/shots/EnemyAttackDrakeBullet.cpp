/*
 * Flies a fireball whose heading and speed both change over its life, with bulletTimer as the
 * clock for the homing window and for the end. SetupExtension has to follow the base set-up,
 * because it reads moveSpeed and the row from it. CommonUpdate then ages, turns, speeds up, moves
 * and spins the shot, in that order, so each move uses the angle and speed of its own step.
 */
#include "ingame/enemies/attacks/shots/EnemyAttackDrakeBullet.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

void EnemyAttackDrakeBullet::SetupExtension(float turnRate, float turnFrames, Player* target) {
    homingSpeed = turnRate;
    homingTime = turnFrames;
    playerObject = target;
    bulletTimer = 0.0f;
    currentSpeed = moveSpeed;
    // These two values hold when the row has no parser: with the top speed equal to the start
    // speed and no ramp time, the shot keeps a constant speed.
    maxSpeed = moveSpeed;
    arriveMaxSec = 0.0f;
    if (const KorvoMasterData::MasterEnemyAttack* row = Master())
        if (const auto& parser = row->VersatileParser()) {
            maxSpeed = parser->GetFloatRate(0);
            arriveMaxSec = parser->GetFloatRate(1);
        }
}

void EnemyAttackDrakeBullet::CommonUpdate() {
    if (IsReleased()) return;
    const float dt = GetEnemyDT();
    bulletTimer += dt;
    // With homingTime 50, a turn rate of 2 and dt 1 the rate drops by 2 / 5000 = 0.0004 a step.
    // The check avoids dividing by a homing time of 0.
    if (homingTime > 0.0f) homingSpeed += dt * homingSpeed / (homingTime * -100.0f);
    const Player* target = playerObject.Get();
    if (target && target->IsTargetable() && bulletTimer <= homingTime)
        angle += MathMisc::ClampedDeltaAngle(
            angle, MathMisc::CalcAngle(transform()->position(), target->GetCenterPosition()),
            dt * homingSpeed);
    // Without a time to reach it, the top speed at once.
    currentSpeed = arriveMaxSec > 0.0f
                       ? std::min(maxSpeed, currentSpeed + engine::Time::fixedDeltaTime() * dt *
                                                               (maxSpeed - moveSpeed) / arriveMaxSec)
                       : maxSpeed;
    // A ramp from 6 to 12 over 2 seconds, with a fixed step of 1/60 second and dt 1, adds 0.05 a
    // step to the speed used here and takes 120 steps.
    transform()->SetPosition(transform()->position() +
                             MathMisc::AngleToDirection(angle) * (currentSpeed / 60.0f * dt));
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::Euler(0.0f, 0.0f, 5.0f * dt));
    // Checked after the move, so the step that passes the life still travels.
    if (bulletTimer > lifeTime) OnRequestDestroyObject();
}
