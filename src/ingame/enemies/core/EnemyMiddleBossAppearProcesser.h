#pragma once
// The fade-in entrance of a middle boss or an elite monster: the appearance effect and a camera
// shake at the start; the enemy stays invisible for 10 frames of its clock, then fades in (0.03 a
// frame) while it sinks one unit onto its spot (0.01 a frame); the entrance ends at frame 150 at
// the earliest (its position is the given one: the enemy keeps its offset from it). It runs on the enemy's
// delta time, so whatever stops that clock stops it.
#include "engine/math/Vector3.h"
#include "ingame/enemies/core/IEnemyBossAppearProcesser.h"

class EnemyMiddleBossAppearProcesser final : public IEnemyBossAppearProcesser {
  public:
    static constexpr float waitFrame = 10.0f;
    static constexpr float finishFrame = 150.0f;

    void StartAppear(engine::Vector3 effectScale, engine::Vector3 position, EnemyObject& enemy,
                     engine::CancellationToken cancellation, engine::Vector3 appearOffset) override;
    bool IsFinish() const override { return isFisnish; }
    void Progress(float dt) override;
    float Alpha() const { return alpha; }
    engine::Vector3 Position() const { return position; }

  private:
    EnemyObject* enemy = nullptr;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Vector3 position;
    // From the given position to the enemy's transform (callers give its centre or its feet), so
    // the enemy lands on its own spot.
    engine::Vector3 placeOffset;
    float moveTimer = 0.0f;
    float timer = 0.0f;
    float alpha = 0.0f;
    bool isFisnish = false;
};
