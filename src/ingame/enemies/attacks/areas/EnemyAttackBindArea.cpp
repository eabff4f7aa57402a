/*
 * Reports the first player caught by the bind circle and later shrinks the circle onto a target.
 * SetEnemyProcessInfo must come before the hits of a use, since the report carries its ids;
 * EraseArea then ends the hitting and starts the shrinking, which does not itself end the use.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackBindArea.h"

#include <algorithm>
#include <utility>

#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/Player.h"

void EnemyAttackBindArea::SetEnemyProcessInfo(int map, int spawner, std::uint16_t enemy,
                                              std::uint16_t sequence) {
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    sequenceId = sequence;
    // Rearms the report: ResetObject here does not clear the flag, so each new use needs this
    // call.
    hitPlayer = false;
}

void EnemyAttackBindArea::OnPlayerHit(Player& player) {
    if (hitPlayer) return;
    hitPlayer = true;
    if (EnemyManager* enemies = EnemyManager::Instance())
        enemies->RPCEnemyAttackProcessInfo(mapId, spawnerId, enemyId, sequenceId, CaughtPlayerKind,
                                           player.PlayerId);
}

void EnemyAttackBindArea::EraseArea(engine::Vector3 targetPosition) {
    if (myCollider) myCollider->SetEnabled(false);
    ScaleDownAsync(targetPosition, UseToken()).Forget();
}

engine::Task<void> EnemyAttackBindArea::ScaleDownAsync(engine::Vector3 targetPosition,
                                                       engine::CancellationToken cancel) {
    // Taken once, so each step scales from the starting size and the shrinking does not compound.
    const engine::Vector3 fullScale = transform()->localScale();
    float rate = 1.0f;
    while (rate > 0.0f) {
        const float dt = GetEnemyDT();
        rate = std::max(0.0f, rate - dt * 0.02f);
        const engine::Vector3 position = transform()->position();
        // Covers a fifth of the remaining way per dt of 1: from 10 units off to 8, then 6.4. The
        // clamp keeps a dt above 5 from overshooting.
        transform()->SetPosition(position + (targetPosition - position) * std::clamp(dt * 0.2f, 0.0f, 1.0f));
        transform()->SetLocalScale(fullScale * rate);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

void EnemyAttackBindArea::ResetObject() {
    EnemyAttackSimpleBulletBaseObject::ResetObject();
    if (myCollider) myCollider->SetEnabled(true);
}

void EnemyAttackBindArea::OnRequestDestroyObject() {
    // The handler is taken out before the base ends the use and runs after it, so a repeated call
    // finds it empty.
    std::function<void()> action = IsReleased() ? std::function<void()>() : std::exchange(destroyActon, {});
    EnemyAttackSimpleBulletBaseObject::OnRequestDestroyObject();
    if (action) action();
}
