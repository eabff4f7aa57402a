#pragma once
// The run-time meshes of the warning signs, drawn by a ColoredMeshRenderer on the same object
// (added when the template has none). A fan of opening `range` is centred on the local +y axis;
// each slice is one quad between an outer and an inner pair of vertices, so an inner radius of 0
// gives a filled fan.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {
class ColoredMeshRenderer;
}

class EnemyAttackTriangleFan : public engine::Behaviour {
  public:
    static constexpr float baseFanAngle = 10.0f;

    void Setup(engine::Vector3 centerPosition, float maxR, float minR, float range, engine::Color baseColor,
               int sortingOrder);
    void SetSize(float maxR, float minR);
    // While set up: stored and shown at once.
    void SetMeshColor(engine::Color col);

    // Slices on each side of the axis, at least two: integer part of min(range, 360) / 2 / 10.
    static int NumOneSideFan(float range);
    // The 4n + 4 vertices and the 12n triangle indices.
    static std::vector<engine::Vector3> BuildVertices(engine::Vector3 centre, float maxR, float minR, int n,
                                                      float fanAngle);
    static std::vector<int> BuildTriangles(int n);

    int numOneSideFan = 0;
    float fanAngle = 0.0f;
    float maxR = 0.0f;
    float minR = 0.0f;
    bool isStable = false;
    engine::ColoredMeshRenderer* meshRenderer = nullptr;

  protected:
    void Awake() override;

  private:
    void Rebuild();

    engine::Vector3 centerPosition;
    engine::Color baseColor;
};

class EnemyAttackTriangleRect : public engine::Behaviour {
  public:
    void Setup(engine::Vector3 centerPosition, float width, float height, engine::Color baseColor,
               int sortingOrder);
    void SetSize(float width, float height);
    void SetSizeAndCenter(engine::Vector3 center, float width, float height);
    void SetMeshColor(engine::Color col);

    static std::vector<engine::Vector3> BuildVertices(engine::Vector3 centre, float width, float height);

    engine::Vector3 centerPosition;
    float width = 0.0f;
    float height = 0.0f;
    engine::ColoredMeshRenderer* meshRenderer = nullptr;

  protected:
    void Awake() override;

  private:
    void Rebuild();

    engine::Color baseColor;
};
