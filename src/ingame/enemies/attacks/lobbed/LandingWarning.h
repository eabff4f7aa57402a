#pragma once
// The warning circle of a lobbed shot's landing point: a full circle (kind 390) lent from the
// loaded-object pools, with its time limit, until the shot takes it away or ends.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"

class EnemyAttackAreaCircle;

class LandingWarning {
  public:
    // A new circle of `diameter` at `landingPoint` (any earlier one taken away first).
    void Show(engine::Vector3 landingPoint, float diameter, float timeLimit);
    // The circle back to its pool; nothing without one.
    void Remove();
    EnemyAttackAreaCircle* Get() const;

  private:
    engine::ObjectRef<EnemyAttackAreaCircle> areaCircle;
};
