#pragma once
// The vicious pudding's death blast (kind 573): its local scale times its row's scale, it hits
// every player whose damage collision enters it, as a direct hit with the power it is given and
// its row's element, buff and NPC rates, and ends acitveTime seconds of the action clock after
// its set-up. A blast lent again starts again at its set-up.
#include "engine/math/Vector3.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}

class EnemyAttackViciousPuddingExplosion : public EnemyAttackObject, public engine::ITriggerEnter2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackViciousPuddingExplosion";

    void Setup(EnemyObject* owner, int attackPower,
               const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack, float acitveTime);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int AttackPower() const { return attackPower; }
    int EnemyAttackId() const { return enemyAttackId; }

  protected:
    void Awake() override;

  private:
    engine::Task<void> LifeAsync(float seconds, engine::CancellationToken token);

    const KorvoMasterData::MasterEnemyAttack* master = nullptr;
    int attackPower = 0;
    int enemyAttackId = 0;
    engine::Vector3 templateScale = engine::Vector3::one;
};
