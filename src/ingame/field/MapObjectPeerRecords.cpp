// MapObject: the boss deaths ("bds" + map id) and tornado hits that the devices of a room share.
#include <string>
#include <variant>

#include "engine/log/Debug.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

// Does nothing if this map has no bossDeadInfo.
void MapObject::RegisterBossDead(int spawnerId, int enemyId) {
    if (bossDeadInfo) bossDeadInfo->Register(GetMapId(), spawnerId, enemyId, KorvoPhotonManager::Instance());
}

// Asks only the other players' properties, so a death registered on this device alone does not
// make it true. One player reporting the boss dead is enough. Outside network play the answer is
// false.
bool MapObject::IsDeadBossByCustomProperty(int spawnerId, int enemyId) {
    if (!IsNetworkPlay()) return false;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return false;
    using MapIdKey = KorvoPhotonCustomProperty::Player::MapIdKey;
    const std::string key = MapIdKey::GetKey(GetMapId(), MapIdKey::Kind::BossDeadStatus);
    // The members' tables as they stand now (a member that left has none).
    for (const int sender : OtherPlayerActors()) {
        const PropertyTable* table = photon->GetPLayerCustomProperties(sender);
        const auto found = table ? table->find(key) : PropertyTable::const_iterator{};
        // The table is tested before the iterator, which is only default-made when there is no
        // table.
        if (!table || found == table->end()) continue;
        const auto* array = std::get_if<std::vector<std::int32_t>>(&found->second);
        if (!array) {
            // One flag serves all senders and calls, so just the first bad value is logged; later
            // ones are skipped silently.
            if (!bossDeadValueRefused)
                engine::Debug::LogWarning(Tag() + " \"" + key +
                                          "\" of another player is not an int array; ignored");
            bossDeadValueRefused = true;
            continue;
        }
        if (BossDeadInfo::CheckByArray(*array, spawnerId, enemyId)) return true;
    }
    return false;
}

// Outside network play there is no one to share the hit with, so the list is left as it is.
void MapObject::RegisterTatsumakiHit(int spawnerId, int enemyId, int tatsumakiId) {
    if (IsNetworkPlay()) tatsumakiHitList.Register(spawnerId, enemyId, tatsumakiId);
}

// Applies a batch of hits from another device. A batch that Read refuses is dropped whole, so no
// part of it reaches an enemy.
void MapObject::ReflectTatsumakiHitInfo(const std::vector<std::int32_t>& array) {
    const auto hits = TatsumakiHitInfo::Read(array);
    if (!hits) {
        engine::Debug::LogWarning(Tag() + " tornado hit batch of " + std::to_string(array.size()) +
                                  " values (not pairs); ignored");
        return;
    }
    for (const TatsumakiHitInfo::Hit& hit : *hits) {
        // A hit may arrive after its enemy has left this map; the lookup then gives null and the
        // remaining hits still apply.
        if (EnemyObject* enemy = GetEnemyObjectById(hit.spawnerId, hit.enemyId))
            enemy->StartTatsumakiByRPC(hit.tatsumakiId);
    }
}
