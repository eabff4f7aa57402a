#include "ingame/tap/items/Box/TapItemMapObject.h"

#include "engine/object/GameObject.h"
#include "ingame/core/ManagerHolder.h"

void TapItemMapObject::SetupByEnemy(int map, int spawner, std::uint16_t enemy, int) {
    Unregister();
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    ownerPlayerId = 0;
    elapsedFrame = 0.0f;
    IDropItemRegistry* registry = Registry();
    dropItemUUID = registry ? registry->AddDropItemObject(IDropItemRegistry::Kind::TapItemBox, *this) : 0;
}

void TapItemMapObject::Unregister() {
    if (dropItemUUID == 0) return;
    if (IDropItemRegistry* registry = Registry())
        registry->RemoveDropItemObject(IDropItemRegistry::Kind::TapItemBox, dropItemUUID);
    dropItemUUID = 0;
}

engine::Vector3 TapItemMapObject::GetWorldPosition() const {
    return transform()->position();
}

engine::Vector2 TapItemMapObject::GetLocalPosition() const {
    const engine::Vector3 local = transform()->localPosition();
    return {local.x, local.y};
}

void TapItemMapObject::FixedUpdate() {
    if (!IsPause()) elapsedFrame += GetActionDT();
}

void TapItemMapObject::OnDisable() {
    Unregister();
    ActionObject::OnDisable();
}

IDropItemRegistry* TapItemMapObject::Registry() const {
    return GetManagerHolder() ? GetManagerHolder()->GetAs<IDropItemRegistry>(ManagerId::DropItemObjecctManager)
                              : nullptr;
}
