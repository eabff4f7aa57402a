#pragma once
// Partial: the components of the two warning marker templates, with only the shape they report
// (the enemy attacks complete their drawing and timing). A rectangle, and a circle or fan.
#include "engine/object/Behaviour.h"
#include "ingame/catalogue/signs/IAttackSign.h"

class AttackSignShape : public engine::Behaviour, public IAttackSign {
  public:
    float AttackAngle() const override { return attackAngle; }
    float FanShapeRadius() const override { return fanShapeRadius; }
    float FanShapeAngle() const override { return fanShapeAngle; }
    float RectShapeWidth() const override { return rectShapeWidth; }
    float RectShapeHeight() const override { return rectShapeHeight; }
    engine::Vector3 GetCenterPosition() const override;

    float attackAngle = 0.0f;
    float fanShapeRadius = 0.0f;
    float fanShapeAngle = 0.0f;
    float rectShapeWidth = 0.0f;
    float rectShapeHeight = 0.0f;
};

class AttackingSignRect : public AttackSignShape {
  public:
    ShapeKind GetShapeKind() const override { return ShapeKind::Rect; }
};

class AttackingSignCircle : public AttackSignShape {
  public:
    ShapeKind GetShapeKind() const override { return ShapeKind::Circle; }
};

class EnemyAttackAreaCircle : public AttackingSignCircle {};
