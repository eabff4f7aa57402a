/*
 * Answers questions about a map by looking up its map object and passing the question on. When
 * there is no object the answer is neutral, such as false, null, zero or a default clip, so
 * callers need no check of their own. Nothing is cached here; each call does the lookup again.
 */
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "masterdata/tables/QuestAreaTables.h"

bool MapManager::HasMapObject(int mapId) const {
    // A peer's player may stand on a map this device has no object of.
    if (currentMapId == 0) return false;
    // An entry alone is not enough: its handle must still give an object.
    const auto found = mapObjectDictionary.find(mapId);
    return found != mapObjectDictionary.end() && found->second.Get();
}

bool MapManager::IsMapStable(int mapId) const {
    const MapObject* map = GetMapObject(mapId);
    return map && map->IsStable();
}

const MapAnalyzer* MapManager::GetMapAnalyzer(int mapId) const {
    const MapObject* map = GetMapObject(mapId);
    return map ? map->GetMapAnalyzer() : nullptr;
}

engine::Vector3 MapManager::GetMapPosition(int mapId) const {
    const MapObject* map = GetMapObject(mapId);
    return map ? map->GetPosition() : engine::Vector3::zero;
}

// The clip is filled by position, so the order up, down, right, left must match the fields of
// CameraClip.
IPlayerMapView::CameraClip MapManager::GetCameraClip(int mapId) const {
    using Direction = KorvoMasterData::MasterQuestAreaResource::CameraClipDirection;
    const MapObject* map = GetMapObject(mapId);
    const KorvoMasterData::MasterQuestAreaResource* area =
        map ? map->GetQuestAreaMapInfo().questAreaResource : nullptr;
    if (!area) return {};
    const KorvoMasterData::MasterQuestAreaResource& row = *area;
    return {row.CameraClipValue(Direction::Up), row.CameraClipValue(Direction::Down),
            row.CameraClipValue(Direction::Right), row.CameraClipValue(Direction::Left)};
}

bool MapManager::IsMapGameOver(int mapId) const {
    const MapObject* map = GetMapObject(mapId);
    return map && map->IsGameOver();
}

// A missing map deals no fog damage.
int MapManager::PoisonFogDamage(int mapId, engine::Vector3 position) const {
    const MapObject* map = GetMapObject(mapId);
    return map ? map->PoisonFogDamage(position) : 0;
}

int MapManager::GetCurrentTapItemLotId() const {
    const MapObject* map = GetCurrentMapObject();
    return map ? map->GetTapItemLotId() : 0;
}
