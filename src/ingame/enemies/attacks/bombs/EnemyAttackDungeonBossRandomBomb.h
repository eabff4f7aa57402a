#pragma once
// The dungeon boss's random bombs (kind 547, made for each use): from its start it drops its row's
// Num explosions one after another, VersatileRate1 seconds apart on the boss's enemy clock, each at
// the map position plus the next of its offsets, announced by a circle from the boss's sign pool
// (Scale across, SignFrame frames) and the sound 230610; the row's attack_asset_id names the
// explosion (none: signs and sounds only). It is destroyed once the interval after the last start
// has passed and every explosion is out (its destroy request). A row asking more bombs than it has offsets
// drops one per offset, with one warning.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}
class EnemySpineMiddleBossObject;

class EnemyAttackDungeonBossRandomBomb : public EnemyAttackObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackDungeonBossRandomBomb";

    void Setup(EnemySpineMiddleBossObject* context, int actionId, engine::Vector3 mapPosition,
               const std::vector<engine::Vector3>& spawnPositions);

    const KorvoMasterData::MasterEnemyAttack* Master() const { return masterEnemyAttack; }
    // The bombs it drops: Num, at most one per offset.
    int BombCount() const;

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateExplosionsAsync(engine::CancellationToken token);
    engine::Task<void> GenerateExplosionAsync(engine::Vector3 centre, engine::CancellationToken token);
    engine::Task<void> AttackingSignAsync(engine::Vector3 centre, float size,
                                          engine::CancellationToken token);
    void GenerateExplostionObject(engine::Vector3 centre);

    engine::ObjectRef<EnemySpineMiddleBossObject> Context;
    engine::Vector3 mapPosition;
    std::vector<engine::Vector3> spawnPositions;
    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
};
