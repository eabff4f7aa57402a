/*
 * Draws a line that grows from an enemy to a player and fades, following both as they move. Setup
 * stores the ids and Start prepares the renderer, after which LateUpdate finds both ends again
 * each frame. A failed lookup, a death or the end of the lifetime leads to the same Destroy call.
 */
#include "ingame/enemies/core/marks/EnemyHateLine.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

void EnemyHateLine::Setup(int map, int spawner, std::uint16_t enemy, int player) {
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    hatePlayerId = player;
}

void EnemyHateLine::Start() {
    EnemyActionObject::Start();
    lineColor = defaultLineColor;
    InitializeLineRenderer();
    isStable = true;
    timer = 0.0f;
}

void EnemyHateLine::InitializeLineRenderer() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->startWidth = line->endWidth = 0.2f;
    line->loop = false;
    line->startColor = line->endColor = lineColor;
}

void EnemyHateLine::SetLineColor(engine::Color color) {
    // Start sets this flag after giving the renderer its first colour, so an earlier call changes
    // nothing.
    if (!isStable) return;
    lineColor = color;
    if (engine::LineRenderer* line = lineRenderer.Get()) line->startColor = line->endColor = color;
}

void EnemyHateLine::SetPositions(engine::Vector3 start, engine::Vector3 end) {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, end);
}

void EnemyHateLine::LateUpdate() {
    const ManagerHolder* holder = GetManagerHolder();
    const IEnemyMapDirectory* maps =
        holder ? holder->GetAs<IEnemyMapDirectory>(ManagerId::MapManager) : nullptr;
    auto* map = maps ? dynamic_cast<IEnemySpawnerMapHost*>(maps->GetCurrentEnemyMapHost()) : nullptr;
    // The spawner and enemy ids are looked up on the current map, so the map id is compared first;
    // otherwise the same ids on another map could match a different enemy.
    EnemyObject* enemy =
        map && map->GetMapId() == mapId ? map->GetEnemyObjectById(spawnerId, enemyId) : nullptr;
    const PlayerManager* players = PlayerManager::Instance();
    Player* player = players ? players->GetPlayerById(hatePlayerId) : nullptr;
    if (enemy && !enemy->isDead && player && !player->IsDead()) {
        timer += enemy->GetEnemyDT();
        if (timer <= lifeFrame) {
            engine::Color color = defaultLineColor;
            // Replaces the default alpha, so the line starts near 1 and is at 0.5 after 30 frames.
            color.a = 1.0f - timer / lifeFrame;
            SetLineColor(color);
            const engine::Vector3 start = enemy->GetCenterPosition();
            // At frame 6 the line covers half the distance, and from frame 12 the limit of 1 holds
            // its end on the player.
            SetPositions(start,
                         start + (player->GetCenterPosition() - start) * std::min(timer / reachFrame, 1.0f));
            return;
        }
    }
    engine::Destroy(gameObject());
}
