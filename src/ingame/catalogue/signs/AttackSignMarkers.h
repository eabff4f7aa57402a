#pragma once
// The warning signs: a circle, ring or fan (AttackingSignCircle; its enemy form
// EnemyAttackAreaCircle steps with the enemies) and a rectangle (AttackingSignRect). Set up, a
// sign pops up to full size over 20 frames at a step of 1 (by the enemy manager's pop-up curve)
// and then fills with its time-limit piece until the time limit; a missing colour comes from the
// battle's palette (InGameColors). Each reports its shape through IAttackSign. The pieces are
// parts of the template: meshes (SignMeshes.h), outlines (SignLines.h), the fan collider builder
// and the rectangle's box collider.
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "ingame/catalogue/signs/IAttackSign.h"
#include "ingame/core/ManagerHolder.h"

namespace engine {
class BoxCollider2D;
}
class EnemyAttackTriangleFan;
class EnemyAttackTriangleRect;
class EnemyAttackLineCircle;
class FanShapeColliderGenrator;
class LineRectObject;
class InGameColors;

// The signs step on the action clock as the in-game actors do; they are warmed with the pools,
// before any scene controller may exist, so without one they stand still.
class AttackSignBase : public engine::Behaviour, public IAttackSign {
  public:
    static constexpr float PopupStep = 0.05f;

    // One step of the action clock in frame units (0 while paused or without a scene controller).
    virtual float GetActionDT();
    bool IsPause() const;

    // The z angle of the local rotation in [0, 360).
    float AttackAngle() const override;
    engine::Vector3 GetCenterPosition() const override;

  protected:
    void Awake() override;
    const ManagerHolder* GetManagerHolder() const { return managerHolder_ ? &*managerHolder_ : nullptr; }
    // The enemy manager's pop-up curve at t (t itself without one).
    float PopupScale(float t) const;
    // The battle's palette, none outside a battle.
    static const InGameColors* Palette();

  private:
    std::optional<ManagerHolder> managerHolder_;
};

class AttackingSignCircle : public AttackSignBase {
  public:
    using OptionalColor = std::optional<engine::Color>;

    // The inner line exactly when minRadius > 0.
    void Setup(float maxRadius, float minRadius, float range, float timeLimit, OptionalColor baseColor = {},
               OptionalColor timeLimitColor = {}, OptionalColor lineColor = {});
    void Setup(float maxRadius, float minRadius, bool enableInsideLine, float range, float timeLimit,
               OptionalColor baseColor, OptionalColor timeLimitColor, OptionalColor lineColor);
    // While set up: kept for the next set-up.
    void SetMeshColor(engine::Color col);
    void SetLineColor(engine::Color col);
    // One frame of dt: pop-up, collider, sizes, time-limit fill.
    void Advance(float dt);

    ShapeKind GetShapeKind() const override { return ShapeKind::Circle; }
    float FanShapeRadius() const override { return maxRadius; }
    float FanShapeAngle() const override { return range; }
    float RectShapeWidth() const override { return 0.0f; }
    float RectShapeHeight() const override { return 0.0f; }

    // Template parts (the collider builder may be absent).
    EnemyAttackTriangleFan* baseFan = nullptr;
    EnemyAttackTriangleFan* timelimitFan = nullptr;
    EnemyAttackLineCircle* outsideLine = nullptr;
    EnemyAttackLineCircle* insideLine = nullptr;
    FanShapeColliderGenrator* colliderGenrator = nullptr;

    float maxRadius = 0.0f;
    float minRadius = 0.0f;
    engine::Color baseColor;
    engine::Color timeLimitColor;
    engine::Color lineColor;
    float scaleTimer = 0.0f;
    float range = 0.0f;
    bool isStable = false;
    bool enableInsideLine = false;
    float timeLimit = 0.0f;
    float timer = 0.0f;

  protected:
    void Update() override;
};

class EnemyAttackAreaCircle : public AttackingSignCircle {
  public:
    // The action step times the enemies' factor (0 without an enemy manager).
    float GetActionDT() override;
};

class AttackingSignRect : public AttackSignBase {
  public:
    enum class GaugeType : int {
        ProgressBar = 0,
        PointToRect = 1,
        HorizontalLineToRect = 2,
        VerticalLineToRect = 3
    };
    using OptionalColor = std::optional<engine::Color>;

    void Setup(float w, float h, float timeLimit, OptionalColor baseColor = {},
               OptionalColor timeLimitColor = {}, OptionalColor lineColor = {}, bool useEdgePivot = false,
               GaugeType gaugeType = GaugeType::ProgressBar);
    void UpdateScale(engine::Vector2 scale);
    void Advance(float dt);
    // The time-limit piece's centre and size for W x H at fill t.
    static std::pair<engine::Vector3, engine::Vector2> GaugeOf(GaugeType type, float W, float H, float t);

    ShapeKind GetShapeKind() const override { return ShapeKind::Rect; }
    float FanShapeRadius() const override { return 0.0f; }
    float FanShapeAngle() const override { return 0.0f; }
    float RectShapeWidth() const override { return targetScale.x; }
    float RectShapeHeight() const override { return targetScale.y; }

    EnemyAttackTriangleRect* baseRect = nullptr;
    EnemyAttackTriangleRect* timeLimitRect = nullptr;
    LineRectObject* lineRect = nullptr;
    engine::BoxCollider2D* boxCollider = nullptr;

    GaugeType gaugeType = GaugeType::ProgressBar;
    float scaleTimer = 0.0f;
    engine::Vector2 targetScale;
    engine::Color baseColor;
    engine::Color timeLimitColor;
    engine::Color lineColor;
    float timer = 0.0f;
    float timeLimit = 0.0f;
    bool useEdgePivot = false;

  protected:
    void Update() override;

  private:
    void PlacePieces();
};
