#pragma once
// The entrance of a boss: started once, stepped each fixed step of its Appear state with the
// boss's enemy delta time, finished when IsFinish answers true.
#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"

class EnemyObject;

class IEnemyBossAppearProcesser {
  public:
    virtual ~IEnemyBossAppearProcesser() = default;
    virtual void StartAppear(engine::Vector3 effectScale, engine::Vector3 position, EnemyObject& enemy,
                             engine::CancellationToken cancellation, engine::Vector3 appearOffset) = 0;
    virtual bool IsFinish() const = 0;
    virtual void Progress(float dt) = 0;
};
