/*
 * Moves an enemy either by accelerating its 2D body or by writing its transform, behind one
 * interface.
 */
#include "ingame/enemies/core/EnemyMoving.h"

#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"

void EnemyMoving::MovingByRigidbody::Move(float unitPerSec, engine::Vector3 normalizedDirection) {
    MoveByVelocity(normalizedDirection * unitPerSec);
}

void EnemyMoving::MovingByRigidbody::MoveByVelocity(engine::Vector3 velocity) {
    accelerator_.AccelerateByEachFrame(velocity, false);
}

void EnemyMoving::MovingByRigidbody::MoveByEverySec(engine::Vector3 velocity, float processIntervalSec) {
    accelerator_.AccelerateByEverySec(velocity, processIntervalSec);
}

void EnemyMoving::MovingByRigidbody::MovePosition(engine::Vector3 position) {
    // Bypasses the accelerator, and z is dropped because the body is 2D.
    body_.MovePosition(engine::Vector2(position.x, position.y));
}

void EnemyMoving::MovingByTrnasform::Move(float unitPerSec, engine::Vector3 normalizedDirection) {
    const float dt = clock_(owner_);
    // Dividing by 60 turns units per second into one frame's step: speed 3 at a delta of 1 moves
    // 0.05 units.
    transform_.SetPosition(transform_.position() + normalizedDirection * (unitPerSec / 60.0f) * dt);
}

void EnemyMoving::MovingByTrnasform::MoveByVelocity(engine::Vector3 velocity) {
    // The vector is added whole, so it is a step per call.
    transform_.SetPosition(transform_.position() + velocity);
}

void EnemyMoving::MovingByTrnasform::MovePosition(engine::Vector3 position) {
    transform_.SetPosition(position);
}
