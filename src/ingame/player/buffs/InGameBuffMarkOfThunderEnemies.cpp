/*
 * Keeps plain pointers to the marked enemies and finds them by a linear search. The list does not
 * own them, so an enemy that goes away must be removed first or EnemyList keeps a dangling
 * pointer.
 */
#include "ingame/player/buffs/InGameBuffMarkOfThunderEnemies.h"

#include <algorithm>

#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/InGameConstantTables.h"

void InGameBuffMarkOfThunderEnemies::Initialize() {
    using Parameter = KorvoMasterData::MasterInGameCommon::CommonParameter;
    const MasterDataManager* master = MasterDataManager::Instance();
    maxEnemies = master != nullptr && master->HasMasterInGameCommon(Parameter::MaxMarkOfThunderForEnemies)
                     ? master->GetMasterInGameCommon(Parameter::MaxMarkOfThunderForEnemies).ReadWhole()
                     : 0;
    // Comes after the cap is read, because Clear reserves room by it.
    Clear();
}

void InGameBuffMarkOfThunderEnemies::Clear() {
    enemyList.clear();
    // A negative cap cast to size_t would ask for an enormous reserve, so it counts as 0.
    enemyList.reserve(static_cast<std::size_t>(std::max(maxEnemies, 0)));
}

void InGameBuffMarkOfThunderEnemies::AddEnemy(IInGameBuffEnemy* enemy) {
    if (enemy == nullptr || std::find(enemyList.begin(), enemyList.end(), enemy) != enemyList.end()) return;
    enemyList.push_back(enemy);
}

void InGameBuffMarkOfThunderEnemies::RemoveEnemy(IInGameBuffEnemy* enemy) {
    const auto found = std::find(enemyList.begin(), enemyList.end(), enemy);
    if (found != enemyList.end()) enemyList.erase(found);
}
