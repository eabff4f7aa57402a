#pragma once
// The steel titan's quarter-circle cut: four box colliders on child objects (each with an
// EnemyAttackChildCollider) hit a player's damage collision staying inside them as a direct hit
// during the first 4 enemy frames; then they go off and the picture stays until frame 30, when the
// object goes. The player's own re-hit protection keeps it to one hit per player. Paused, it stands.
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "ingame/enemies/attacks/areas/IEnemyAttackParentCollider.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}

class EnemyAttackSteeltitanSlash final : public EnemyAttackObject, public IEnemyAttackParentCollider {
  public:
    static constexpr const char* kTypeName = "EnemyAttackSteeltitanSlash";
    static constexpr int NumBoxColliders = 4;
    static constexpr float HitFrames = 4.0f;
    static constexpr float LifeFrames = 30.0f;

    // A new use: the owner, its power and the row (element, buff, NPC rates); a fresh attack id,
    // the colliders on, the slash sound.
    void Setup(EnemyObject* owner, int attackPower,
               const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack);
    void OnChildTriggerStay2D(engine::Collider2D& other) override;

    int Phase() const { return phase; }
    int AttackPower() const { return attackPower; }
    int EnemyAttackId() const { return enemyAttackId; }

    // Template field: NumBoxColliders colliders.
    std::vector<engine::BoxCollider2D*> boxColliders;

  protected:
    void Update() override;

  private:
    void SetCollidersEnabled(bool enabled);

    float timer = 0.0f;
    int phase = 0;
    int enemyAttackId = 0;
    int attackPower = 0;
    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
};
