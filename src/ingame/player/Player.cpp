#include "ingame/player/Player.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/player/IMapStartPositions.h"

engine::Vector3 Player::GetCenterPosition() const {
    return transform()->position();
}

void Player::StartupAtNewMap(int mapId) {
    CurrentMapId = mapId;
    if (const IMapStartPositions* starts = Installed<IMapStartPositions>::Get())
        transform()->SetPosition(starts->GetMapStartPosition(mapId));
}
