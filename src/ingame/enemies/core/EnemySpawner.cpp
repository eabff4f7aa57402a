/*
 * Drives one spawner's life as a small step machine around an EnemySpawnProcesser, which holds the
 * real spawning rules. Setup must come first: it binds the map and builds the processer, and until
 * then each fixed step returns at its first line. Afterwards control moves one way, from polling
 * the activation to feeding the processer enemy time until it reports its end.
 */
#include "ingame/enemies/core/EnemySpawner.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/tables/SpawnerTables.h"

EnemySpawner* EnemySpawner::NewEnemySpawnerObject(engine::Transform* parent) {
    return engine::GameObject::Create("EnemySpawner", parent)->AddComponent<EnemySpawner>();
}

void EnemySpawner::Setup(IEnemySpawnerMapHost& host, int map, int spawnerId,
                         const KorvoMasterData::MasterEnemySpawner& row,
                         const KorvoMasterData::MasterEnemy& enemy, std::uint32_t seed) {
    this->map = &host;
    spawnerProcesser = std::make_unique<EnemySpawnProcesser>();
    spawnerProcesser->Setup(&host, map, spawnerId, row, enemy, seed);
    wave = row.wave;
    mapId = map;
    // A repeated Setup starts over, with a new processer waiting for its activation.
    finished = false;
    phase = 0;
}

void EnemySpawner::FixedUpdate() {
    if (IsPause() || finished || !spawnerProcesser || !map || !map->EnableSpawnerProgress()) return;
    if (phase == 0) {
        spawnerProcesser->CheckActivate();
        if (!spawnerProcesser->IsActivated()) return;
        phase = 1;
        engine::Debug::Log("[EnemySpawner] Spawner " + std::to_string(spawnerProcesser->GetSpawnerId()) +
                           " (uid " + std::to_string(spawnerProcesser->GetQuestAreaUID()) +
                           ") active at frame " + std::to_string(engine::Time::frameCount()) + "; planned " +
                           std::to_string(spawnerProcesser->TotalAppCount()));
        // Activation uses up this step, so the first Process call comes on the next fixed step
        // that passes the checks above.
        return;
    }
    if (phase == 1) {
        spawnerProcesser->Process(GetEnemyDT());
        if (spawnerProcesser->IsFinish()) {
            finished = true;
            phase = 2;
        }
    }
}
