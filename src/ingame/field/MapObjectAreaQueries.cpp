// MapObject: the enemies' favourite food on the field, the area's light, its spawnable cells and
// the bosses' jump point.
#include <algorithm>

#include "engine/object/Transform.h"
#include "ingame/field/MapObject.h"
#include "masterdata/tables/QuestAreaTables.h"

// Keeps lists of favourite-food objects by kind and answers position and light queries from the
// area's master row and tile info. An object enters a kind's list at most once. Removals leave an
// emptied list in the dictionary, so the getter returns null for an empty list as well as for a
// missing kind.
void MapObject::PutEnemyFavouriteFood(EnemyDefs::FavouriteFood kind, IEnemyFavouriteFood* food) {
    std::vector<IEnemyFavouriteFood*>& list = enemyFavouriteFoodDictionary[kind];
    if (std::find(list.begin(), list.end(), food) == list.end()) list.push_back(food);
}

void MapObject::RemoveEnemyFavouriteFood(EnemyDefs::FavouriteFood kind, IEnemyFavouriteFood* food) {
    const auto found = enemyFavouriteFoodDictionary.find(kind);
    if (found == enemyFavouriteFoodDictionary.end()) return;
    std::vector<IEnemyFavouriteFood*>& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), food), list.end());
}

const std::vector<IEnemyFavouriteFood*>* MapObject::GetFavouriteFoodList(
    EnemyDefs::FavouriteFood kind) const {
    const auto found = enemyFavouriteFoodDictionary.find(kind);
    // The pointer refers to the map's own vector, so adding or removing food of this kind while
    // walking it can invalidate iterators.
    return found == enemyFavouriteFoodDictionary.end() || found->second.empty() ? nullptr : &found->second;
}

int MapObject::GetMapLightId() const {
    return AreaRow().map_light_id;
}

bool MapObject::IsSpawnable(engine::Vector3 offset) const {
    return mapTileInfo && mapTileInfo->IsSpawnable(offset);
}

engine::Vector3 MapObject::GetBossSpecialPosition() const {
    // A cell of (3, 2) gives an offset of (3.5, 2.5) from the map's position.
    return GetPosition() + engine::Vector3(static_cast<float>(AreaRow().boss_special_attack_x) + 0.5f,
                                           static_cast<float>(AreaRow().boss_special_attack_y) + 0.5f, 0.0f);
}
