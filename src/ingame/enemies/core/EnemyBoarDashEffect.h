#pragma once
// The dust a charging boar raises (kind 436): its particle system, restarted at every charge,
// stopped near the charge's end, turned to the boar's facing (mirrored on x when it faces left).
#include "ingame/core/ActionObject.h"

namespace engine {
class ParticleSystem;
}
class EnemyObject;

class EnemyBoarDashEffect final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyBoarDashEffect";

    void PlayEffect();
    void StopEffect();
    bool IsStopped() const;
    void Direction(const EnemyObject& enemy);

    // Template field.
    engine::ParticleSystem* particle = nullptr;
};
