#pragma once
// A plain copy of one warning marker's shape, kept by the partner AI to predict where an enemy
// attack lands.
#include "engine/math/Vector3.h"
#include "ingame/catalogue/signs/IAttackSign.h"

class AttackSignInfo {
  public:
    using ShapeKind = IAttackSign::ShapeKind;

    // Shape kind, angle, the fan's radius and angle, the rectangle's width and height, centre.
    void SetAttackSignInfo(const IAttackSign& attackSignObject);
    void Reset();
    bool IsValid() const { return shapeKind != ShapeKind::None; }

    ShapeKind shapeKind = ShapeKind::None;
    float attackAngle = 0.0f;
    float fanShapeRadius = 0.0f;
    float fanShapeAngle = 0.0f;
    float rectShapeWidth = 0.0f;
    float rectShapeHeight = 0.0f;
    engine::Vector3 centerPosition;
};
