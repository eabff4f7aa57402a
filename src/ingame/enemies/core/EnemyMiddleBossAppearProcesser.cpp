/*
 * Fades an enemy in while it sinks onto its place. StartAppear stores the path and resets the
 * timers, and each Progress call then advances the fade and the move and writes both to the enemy.
 */
#include "ingame/enemies/core/EnemyMiddleBossAppearProcesser.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObject.h"

void EnemyMiddleBossAppearProcesser::StartAppear(engine::Vector3 effectScale, engine::Vector3 position,
                                                 EnemyObject& enemy, engine::CancellationToken,
                                                 engine::Vector3 appearOffset) {
    EnemyLending::LendAt(IngameManagerDefs::LoadedObjects::EffectMiddleBossAppear,
                         position + engine::Vector3(0.0f, appearOffset.y, 0.0f), effectScale);
    EnemyLending::ShakeMainCamera(0.08f, 0.001f, 1.0f);
    this->enemy = &enemy;
    startPosition = position + engine::Vector3(0.0f, 1.0f, 0.0f);
    targetPosition = position;
    this->position = startPosition;
    // Must be read before the first move: with the transform 0.5 above the given position, the
    // slide also ends 0.5 above it.
    placeOffset = enemy.transform()->position() - position;
    alpha = moveTimer = timer = 0.0f;
    isFisnish = false;
}

void EnemyMiddleBossAppearProcesser::Progress(float dt) {
    if (isFisnish || !enemy) return;
    timer += dt;
    if (timer >= waitFrame) {
        alpha = std::min(alpha + dt * 0.03f, 1.0f);
        moveTimer = std::min(moveTimer + dt * 0.01f, 1.0f);
        position = startPosition + (targetPosition - startPosition) * moveTimer;
    }
    // At a delta of 1 the fade is full near frame 43 and the move near frame 110, so finishFrame
    // decides.
    if (timer >= finishFrame && alpha >= 1.0f && moveTimer >= 1.0f) isFisnish = true;
    enemy->SetAlpha(alpha);
    enemy->transform()->SetPosition(position + placeOffset);
}
