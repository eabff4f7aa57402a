#include "ingame/enemies/core/EnemyStatusEffects.h"

#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyObject.h"

void EnemyHealEffect::Setup(int map, int spawner, std::uint16_t enemy, float scale) {
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void EnemyResurrectEffect::Play(const EnemyObject& enemy) {
    const float scale = enemy.EnemyData() ? enemy.GetEnemyScale() : 1.0f;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void EnemyBurnFlames::Setup(int player, int map, int spawner, std::uint16_t enemy, float life) {
    playerId = player;
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    lifeTime = life;
}

void EnemyBurnFlames::Start() {
    ActionObject::Start();
    DestroyByFrameTime(lifeTime, GetCancellationTokenOnDestroy()).Forget();
}
