/*
 * Keeps two tables in step: one maps each held enemy to the attack that took it first, the other
 * counts held enemies per kind and instance. Registering and removing change both together, so a
 * count can be read without walking the holders.
 */
#include "ingame/enemies/core/EnemyStateManagers.h"

#include <algorithm>

#include "ingame/enemies/core/EnemyObject.h"

EnemyInhaleStateManager::TableKey EnemyInhaleStateManager::TableKey::Of(const EnemyObject& enemy) {
    return {enemy.GetMapId(), enemy.GetSpawnerId(), enemy.GetEnemyId()};
}

void EnemyInhaleStateManager::Initialize() {
    holders_.clear();
    counts_.clear();
    initialized_ = true;
}

void EnemyInhaleStateManager::Dispose() {
    holders_.clear();
    counts_.clear();
    initialized_ = false;
}

void EnemyInhaleStateManager::RegisterInhaleState(const EnemyObject& enemy, InhaleKind inhaleKind,
                                                  int instanceId) {
    RegisterInhaleState(TableKey::Of(enemy), inhaleKind, instanceId);
}

void EnemyInhaleStateManager::RegisterInhaleState(const TableKey& key, InhaleKind inhaleKind,
                                                  int instanceId) {
    const InhaleStateInfo info{inhaleKind, instanceId};
    // An enemy already held skips the count too: held under Tatsumaki 7, a later Bitten 3 leaves
    // Tatsumaki 7 at one and Bitten 3 at zero.
    if (!holders_.emplace(key, info).second) return;
    ++counts_[info];
}

void EnemyInhaleStateManager::RemoveInhaleState(const EnemyObject& enemy) {
    RemoveInhaleState(TableKey::Of(enemy));
}

void EnemyInhaleStateManager::RemoveInhaleState(const TableKey& key) {
    const auto found = holders_.find(key);
    if (found == holders_.end()) return;
    // The count is reached through the stored holder, so this must come before the erase that
    // invalidates found.
    int& count = counts_[found->second];
    count = std::max(0, count - 1);
    holders_.erase(found);
}

int EnemyInhaleStateManager::GetInhaledEnemyCount(InhaleKind inhaleKind, int instanceId) const {
    const auto found = counts_.find({inhaleKind, instanceId});
    return found == counts_.end() ? 0 : found->second;
}
