#pragma once
// The red line from a boss to the player it has just picked: it reaches the player after 12 frames
// of the enemy clock and fades out over 60, then destroys itself; it goes at once when the map is
// no longer the current one or the boss or the player is gone or dead.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/core/EnemyActionObject.h"

namespace engine {
class LineRenderer;
}

class EnemyHateLine : public EnemyActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyHateLine";
    static constexpr float lifeFrame = 60.0f;
    static constexpr float reachFrame = 12.0f;
    static inline const engine::Color defaultLineColor{1.0f, 0.173f, 0.173f, 0.92f};

    void Setup(int mapId, int spawnerId, std::uint16_t enemyId, int hatePlayerId);
    void SetPositions(engine::Vector3 start, engine::Vector3 end);
    void InitializeLineRenderer();
    // Both ends; only once the line is set up.
    void SetLineColor(engine::Color color);
    float Timer() const { return timer; }

    // Template field.
    engine::ObjectRef<engine::LineRenderer> lineRenderer;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Color lineColor = defaultLineColor;
    bool isStable = false;
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    int hatePlayerId = 0;
    float timer = 0.0f;
};
