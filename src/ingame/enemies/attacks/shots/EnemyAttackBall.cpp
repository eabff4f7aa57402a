/*
 * Moves two spinning balls along angle, a heading kept apart from the object's rotation, so the
 * spin never bends the path. The plain ball flies and spins; the homing ball first shrinks its
 * turn allowance, then corrects angle and reuses the same Fly and Spin. Both homing Setup
 * overloads run the base set-up first and then fill in the target and turning values that
 * MoveProgress reads.
 */
#include "ingame/enemies/attacks/shots/EnemyAttackBall.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace {
// Degrees for each frame of dt, so 60 frames turn the ball by 300 degrees.
constexpr float kSpinPerFrame = 5.0f;
}

void EnemyAttackBall::MoveProgress(float dt) {
    Fly(dt);
    Spin(dt);
}

void EnemyAttackBall::Fly(float dt) {
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) *
                                              (IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt));
}

void EnemyAttackBall::Spin(float dt) {
    // Multiplies onto the current rotation, so the spin goes on from whatever rotation the object
    // had.
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::Euler(0.0f, 0.0f, kSpinPerFrame * dt));
}

void EnemyAttackHomingBall::Setup(float shotAngle, int power, float npcRate, float autoPlayingNpcRate,
                                  float speed, float life, ElementDefs::Type element, bool wallStopFlg,
                                  bool penetrationFlg, InGameBuffDefs::Kind buff, int target,
                                  float homingSpeed, float homingReduce) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, power, npcRate, autoPlayingNpcRate, speed, life,
                                             element, wallStopFlg ? WallAction::Destroy : WallAction::None,
                                             penetrationFlg, buff, 1.0f, 0, false, std::nullopt, true, {},
                                             {});
    playerId = target;
    initaialRotatableAngle = homingSpeed;
    reduceRotatableAngle = homingReduce;
    // This overload has no rotate argument, so the flag is set again in case an earlier use had
    // turned it off.
    canRotate = true;
}

void EnemyAttackHomingBall::Setup(int target, float allowance, float reduction, float shotAngle,
                                  EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
                                  bool stayingHit, bool rotate) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, master, true, {}, {});
    playerId = target;
    initaialRotatableAngle = allowance;
    reduceRotatableAngle = reduction;
    useStayingHit = stayingHit;
    canRotate = rotate;
}

void EnemyAttackHomingBall::MoveProgress(float dt) {
    // Shrinks before it is used, and also while there is no targetable player. Allowance 2 with
    // reduction 0.5 and dt 1 permits turns of 1.5, 1, 0.5 and then 0 degrees, 3 in all. The floor
    // at 0 keeps the clamp limit from going negative.
    initaialRotatableAngle = std::max(0.0f, initaialRotatableAngle - reduceRotatableAngle * dt);
    const PlayerManager* players = PlayerManager::Instance();
    // With no manager or no such player the target is null, and the ball flies on along its last
    // angle.
    const Player* target = players ? players->GetPlayerById(playerId) : nullptr;
    if (target && target->IsTargetable())
        angle += MathMisc::ClampedDeltaAngle(
            angle, MathMisc::CalcAngle(Position(), target->GetCenterPosition()), initaialRotatableAngle * dt);
    // Flies after the turn, so this step already follows the corrected angle.
    Fly(dt);
    if (canRotate) Spin(dt);
}
