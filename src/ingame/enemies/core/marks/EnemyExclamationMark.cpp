/*
 * Counts the mark's time on the enemy clock and keeps it placed on its enemy until one of the two
 * ends it. Update does the counting and stands still on pause, while LateUpdate finds the enemy
 * afresh by spawner and id. Both finish in ReleaseForObjectPool, and Setup clears the released
 * flag so that a pooled mark can serve again.
 */
#include "ingame/enemies/core/marks/EnemyExclamationMark.h"

#include "engine/object/GameObject.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"

void EnemyExclamationMark::Setup(std::uint16_t enemy, int spawner) {
    enemyId = enemy;
    spawnerId = spawner;
    timer = 0.0f;
    released = false;
}

void EnemyExclamationMark::ReleaseForObjectPool() {
    if (released) return;
    released = true;
    EnemyLending::Return(IngameManagerDefs::LoadedObjects::EnemyExclamationMark, gameObject());
}

void EnemyExclamationMark::Update() {
    if (released || IsPause()) return;
    timer += GetEnemyDT();
    if (timer >= animationFrame) ReleaseForObjectPool();
}

void EnemyExclamationMark::LateUpdate() {
    // Update may have returned the mark earlier in this same frame, and a pooled object must not
    // be moved.
    if (released) return;
    const ManagerHolder* holder = GetManagerHolder();
    const IEnemyMapDirectory* maps =
        holder ? holder->GetAs<IEnemyMapDirectory>(ManagerId::MapManager) : nullptr;
    auto* map = maps ? dynamic_cast<IEnemySpawnerMapHost*>(maps->GetCurrentEnemyMapHost()) : nullptr;
    const EnemyObject* enemy = map ? map->GetEnemyObjectById(spawnerId, enemyId) : nullptr;
    if (!enemy || !enemy->GetIsStable() || enemy->isDead) {
        ReleaseForObjectPool();
        return;
    }
    transform()->SetPosition(enemy->GetCenterPosition() + enemy->GetExclamationMarkOffest());
}
