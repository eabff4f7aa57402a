#pragma once
// The debug hook of one enemy. No battle object makes it; it answers as the enemy's own hook does.
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/debug/IEnemyDebugable.h"

class EnemyObject;

class EnemyDebugFunction final : public IEnemyDebugable {
  public:
    explicit EnemyDebugFunction(EnemyObject& enemyObject);

    // The enemy; none once it is gone.
    EnemyObject* Enemy() const;
    // The enemy when it is a middle boss of a boss kind (the skeletal middle bosses), else none.
    EnemyObject* SpineMiddleBoss() const;

  private:
    engine::ObjectRef<EnemyObject> enemyObject;
    engine::ObjectRef<EnemyObject> spineMiddleBossObject;
};
