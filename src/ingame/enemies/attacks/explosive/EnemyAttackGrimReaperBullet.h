#pragma once
// The grim reaper's bullet (kind 485) and its blast (kind 486). The bullet chases one player's
// centre at the row's Speed on the enemy clock (nothing while paused); at the row's life, or while
// it touches a player's damage collision (with the burst sound 210710), it makes a blast where it
// is, scaled by its explosion scale, and ends. A bullet whose player is gone stands where it is
// until the area ends it. It hurts nobody itself. The blast hurts as a shot for 5 frames
// (EnemyAttackMyconideExplosion's shape) with the bullet's power and buff.
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"
#include "masterdata/definitions/InGameBuffDefs.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}
class Player;

class EnemyAttackGrimReaperExplosion final : public EnemyAttackMyconideExplosion {
  public:
    static constexpr const char* kTypeName = "EnemyAttackGrimReaperExplosion";

    void Setup(EnemyObject* owner, int attackPower,
               const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack,
               InGameBuffDefs::Kind inGameBuffId);
};

class EnemyAttackGrimReaperBullet final : public EnemyAttackObject, public engine::ITriggerStay2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackGrimReaperBullet";

    // A new use at unit scale.
    void Setup(EnemyObject* owner, Player* playerObject,
               const KorvoMasterData::MasterEnemyAttack& enemyAttackMaster, int attackPower,
               float explosionScale);
    void CreateExplosion();
    void OnTriggerStay2D(engine::Collider2D& other) override;

    int AttackPower() const { return attackPower; }
    float Timer() const { return timer; }

  protected:
    void Update() override;

  private:
    engine::ObjectRef<Player> playerObject;
    float lifeTime = 0.0f;
    float bulletSpeed = 0.0f;
    int attackPower = 0;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    float timer = 0.0f;
    float explosionScale = 1.0f;
    InGameBuffDefs::Kind inGameBuffId = InGameBuffDefs::Kind::None;
};
