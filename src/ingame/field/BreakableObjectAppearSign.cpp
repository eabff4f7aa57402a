/*
 * Runs a countdown on enemy time and then hands over to the breakable it announces, found through
 * the map by spawner and breakable id. The wave battle is checked before the level-up stop, so a
 * held sign still goes away when the battle ends, while a pause holds back both checks.
 */
#include "ingame/field/BreakableObjectAppearSign.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"

void BreakableObjectAppearSign::Awake() {
    EnemyActionObject::Awake();
    if (!myRenderer) myRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void BreakableObjectAppearSign::Setup(int map, int spawner, std::uint16_t breakableId) {
    timer = 0.0f;
    mapId = map;
    spawnerId = spawner;
    breakableObjectId = breakableId;
}

void BreakableObjectAppearSign::Update() {
    if (IsPause()) return;
    const MapManager* manager = MapManager::Instance();
    MapObject* map = manager ? manager->GetMapObject(mapId) : nullptr;
    if (!map || !map->IsNowWaveBattle()) {
        engine::Destroy(gameObject());
        return;
    }
    if (const EnemyManager* enemies = EnemyManager::Instance();
        enemies && enemies->IsEnemyStoppedByPlayerLevelUp())
        return;
    timer += GetEnemyDT();
    // Exactly 90 still flashes; activation needs a greater value.
    if (timer <= totalTime) {
        // The remainder restarts the fade: at 45 it is 15, giving alpha 0.5.
        if (engine::SpriteRenderer* renderer = myRenderer.Get())
            renderer->SetColor(
                engine::Color(1.0f, 1.0f, 1.0f, 1.0f - std::fmod(timer, flashTime) / flashTime));
        return;
    }
    // The breakable may be gone already; the sign ends either way.
    if (BreakableObject* breakable = map->GetBreakableObjectById(spawnerId, breakableObjectId))
        breakable->Activate();
    engine::Destroy(gameObject());
}
