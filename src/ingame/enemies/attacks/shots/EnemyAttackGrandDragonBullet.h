#pragma once
// The grand dragon's fireball (kind 487): flies straight along its angle at the row's Speed for the
// row's life in enemy frames (nothing while the enemy clock stands), and ends at its first trigger
// contact of any kind but another enemy shot, hurting the player only when the contact is a
// player's damage collision.
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "masterdata/definitions/InGameBuffDefs.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}

class EnemyAttackGrandDragonBullet final : public EnemyAttackObject, public engine::ITriggerEnter2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackGrandDragonBullet";

    // A new use at unit scale, a fresh attack id.
    void Setup(EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& enemyAttackMaster,
               int attackPower, float shotAngle);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    float ShotAngle() const { return shotAngle; }
    int AttackPower() const { return attackPower; }
    float Timer() const { return timer; }

  protected:
    void Update() override;

  private:
    float timer = 0.0f;
    float speed = 0.0f;
    float activeTime = 0.0f;
    float shotAngle = 0.0f;
    int attackPower = 0;
    int enemyAttackId = 0;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    InGameBuffDefs::Kind inGameBuffId = InGameBuffDefs::Kind::None;
};
