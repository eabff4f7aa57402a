/*
 * Lets a reader take a marker's shape without knowing its class: the kind tells which measures
 * apply, and the circle and rectangle markers return 0 for each other's.
 */
#pragma once
// What a warning marker reports of its shape.
#include "engine/math/Vector3.h"

class IAttackSign {
  public:
    // None marks an AttackSignInfo that holds no sign.
    enum class ShapeKind : int { None = 0, Rect = 1, Circle = 2 };

    virtual ~IAttackSign() = default;
    virtual ShapeKind GetShapeKind() const = 0;
    virtual float AttackAngle() const = 0;
    virtual float FanShapeRadius() const = 0;
    virtual float FanShapeAngle() const = 0;
    virtual float RectShapeWidth() const = 0;
    virtual float RectShapeHeight() const = 0;
    // World coordinates.
    virtual engine::Vector3 GetCenterPosition() const = 0;
};
