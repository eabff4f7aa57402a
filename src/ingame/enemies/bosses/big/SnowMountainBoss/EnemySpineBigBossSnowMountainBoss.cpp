/*
 * Ties the boss to four spawners whose enemies die with it. CheckSpawner validates a spawner row
 * against its map's rows without needing a boss, and returns an error text or nothing. Setup
 * copies the same four uids into the boss and installs the death action, through which OnDeadEnemy
 * asks the map host to kill the enemies of those spawners.
 */
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"

#include <algorithm>
#include <array>

#include "core/utility/EnumExtensions.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {
constexpr std::size_t kLinkedSpawners = 4;
// The order must match the indices Setup reads: red, green, yellow, geyser. The names serve the
// error text.
constexpr std::array<const char*, kLinkedSpawners> kLinkedSpawnerFields = {
    "RedCrystalQuestAreaUID", "GreenCrystalQuestAreaUID", "YellowCrystalQuestAreaUID", "GeyserQuestAreaUID"};
}  // namespace

std::optional<std::string> EnemySpineBigBossSnowMountainBoss::CheckSpawner(
    const KorvoMasterData::MasterEnemySpawner& spawner, const BossSpawnerRows& mapSpawners) {
    // A missing list or one of another length is no error, since Setup then leaves the four uids
    // at 0.
    if (!spawner.SpawnTargetQuestAreaUIDs || spawner.SpawnTargetQuestAreaUIDs->size() != kLinkedSpawners)
        return std::nullopt;
    for (std::size_t i = 0; i < kLinkedSpawners; ++i) {
        const int uid = (*spawner.SpawnTargetQuestAreaUIDs)[i];
        // A uid of 0 or below marks an unused slot. With uids 12, 0, 15, 99 and map rows 12 and
        // 15, the first three pass and entry 3, GeyserQuestAreaUID, is reported. The first bad
        // entry ends the check.
        if (uid <= 0 || std::any_of(mapSpawners.begin(), mapSpawners.end(),
                                    [uid](const KorvoMasterData::MasterEnemySpawner* row) {
                                        return row->quest_area_uid == uid;
                                    }))
            continue;
        return "master_enemy_spawners row " + std::to_string(spawner.id) + " (" +
               NameOf(EnemyDefs::Kind::BossSnowMountainBoss) + ", " + kTypeName +
               "): spawn_target_quest_area_uids entry " + std::to_string(i) + " (" + kLinkedSpawnerFields[i] +
               ") " + std::to_string(uid) + " names no spawner of quest " + std::to_string(spawner.quest_id) +
               " area " + std::to_string(spawner.area);
    }
    return std::nullopt;
}

bool EnemySpineBigBossSnowMountainBoss::Setup(const SetupParam& param) {
    if (!EnemySpineBigBossBase::Setup(param)) return false;
    // Cleared first, so a repeated set-up without a valid list keeps no uids from the previous
    // one.
    redCrystalQuestAreaUID = greenCrystalQuestAreaUID = yellowCrystalQuestAreaUID = geyserQuestAreaUID = 0;
    const KorvoMasterData::MasterEnemySpawner* spawner = GetSpawnerMaster();
    if (spawner && spawner->SpawnTargetQuestAreaUIDs &&
        spawner->SpawnTargetQuestAreaUIDs->size() == kLinkedSpawners) {
        const std::vector<int>& uids = *spawner->SpawnTargetQuestAreaUIDs;
        redCrystalQuestAreaUID = uids[0];
        greenCrystalQuestAreaUID = uids[1];
        yellowCrystalQuestAreaUID = uids[2];
        geyserQuestAreaUID = uids[3];
    }
    OnDeadAction = [](EnemySpineMiddleBossObject& boss) {
        // The cast holds because this class installs the action on its own object.
        static_cast<EnemySpineBigBossSnowMountainBoss&>(boss).OnDeadEnemy();
    };
    return true;
}

void EnemySpineBigBossSnowMountainBoss::OnDeadEnemy() {
    auto* map = dynamic_cast<IEnemySpawnerMapHost*>(MapHost());
    // The cast gives null both without a host and with one that does not manage spawners; nothing
    // is killed then.
    if (!map) return;
    for (int uid :
         {redCrystalQuestAreaUID, greenCrystalQuestAreaUID, yellowCrystalQuestAreaUID, geyserQuestAreaUID})
        if (uid > 0) map->KillEnemyByQuestAreaUid(uid);
}
