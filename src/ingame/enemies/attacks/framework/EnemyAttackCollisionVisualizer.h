#pragma once
// The debug view of one enemy attack object's hit area. No battle object makes it; its display
// operations have no effect.
#include "engine/object/ObjectRef.h"
#include "ingame/core/AttackCollisionVisualizer.h"
#include "ingame/enemies/attacks/framework/IEnemyAttackCollisionVisualizable.h"

class EnemyAttackObject;

class EnemyAttackCollisionVisualizer final : public AttackCollisionVisualizer,
                                             public IEnemyAttackCollisionVisualizable {
  public:
    explicit EnemyAttackCollisionVisualizer(EnemyAttackObject& enemyAttackObject);

    void VisibleEnemyAttackCollision(bool) override {}
    void VisibleCollision(engine::GameObject&, bool) {}
    // The object shown; none once it is gone.
    EnemyAttackObject* AttackObject() const;

  private:
    engine::ObjectRef<EnemyAttackObject> enemyAttackObject;
};
