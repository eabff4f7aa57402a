#include "ingame/enemies/core/EnemySpawner.h"

#include "engine/object/GameObject.h"
#include "masterdata/tables/SpawnerTables.h"

EnemySpawner* EnemySpawner::NewEnemySpawnerObject(engine::Transform* parent) {
    return engine::GameObject::Create("EnemySpawner", parent)->AddComponent<EnemySpawner>();
}

void EnemySpawner::Setup(int map, int spawnerId, const KorvoMasterData::MasterEnemySpawner& row,
                         std::uint32_t seed) {
    spawnerProcesser = std::make_unique<EnemySpawnProcesser>();
    spawnerProcesser->Setup(map, spawnerId, row, seed);
    wave = row.wave;
    mapId = map;
}
