#pragma once
// The outlines of the warning signs and the field markers, drawn by a LineRenderer on the same
// object (added when the template has none) in the object's local space.
//   EnemyAttackLineCircle: an arc (or a closed circle for 360 degrees) centred on +y, optionally
//     with the lines from the inner radius at both ends (ArcWithCenterLine); width 0.05.
//   LineRectObject: a closed rectangle, width 0.05.
//   LineCircleObject: a closed circle of 32 points, width 0.2, built on its first frame.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {
class LineRenderer;
}

class EnemyAttackLineCircle : public engine::Behaviour {
  public:
    enum class CircleType : int { None = 0, Arc = 1, ArcWithCenterLine = 2 };
    static constexpr float baseFanAngle = 10.0f;
    static constexpr float LineWidth = 0.05f;

    void SetupArc(engine::Vector3 centerPosition, float r, float range, engine::Color lineColor);
    void SetupArcWithCenterLine(engine::Vector3 centerPosition, float maxR, float minR, float range,
                                engine::Color lineColor);
    void SetSize(float maxR, float minR);
    void SetLineColor(engine::Color col);

    // The points of the outline.
    static std::vector<engine::Vector3> BuildPositions(CircleType type, engine::Vector3 centre, float maxR,
                                                       float minR, int n, float fanAngle, bool perfectCircle);

    CircleType circleType = CircleType::None;
    float maxR = 0.0f;
    float minR = 0.0f;
    float range = 0.0f;
    float fanAngle = 0.0f;
    int numOneSideFan = 0;
    bool isPerfectCircle = false;
    bool isStable = false;
    engine::LineRenderer* lineRenderer = nullptr;

  protected:
    void Awake() override;

  private:
    void Prepare(float range, engine::Color lineColor);
    void Rebuild();

    engine::Vector3 centerPosition;
    engine::Color lineColor;
};

class LineRectObject : public engine::Behaviour {
  public:
    static constexpr float LineWidth = 0.05f;

    void Setup(engine::Vector3 centerPosition, float w, float h, engine::Color color);
    // The corners around the centre given at Setup; the stored size stays.
    void SetSize(float w, float h);

    engine::Vector3 centerPosition;
    float w = 0.0f;
    float h = 0.0f;
    engine::Color color;
    engine::LineRenderer* myRenderer = nullptr;

  protected:
    void Awake() override;
};

class LineCircleObject : public engine::Behaviour {
  public:
    static constexpr int PointCount = 32;
    static constexpr float LineWidth = 0.2f;

    void Setup(engine::Vector3 centerPosition, float r, engine::Color color);

    engine::Vector3 centerPosition;
    float radius = 0.0f;
    engine::Color color;
    engine::LineRenderer* lineRenderer = nullptr;

  protected:
    void Awake() override;
    void Start() override;
};
