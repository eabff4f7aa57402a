#pragma once
// Drives a 2D body towards a wanted velocity with a build-up of 0.1 s of driven time. A fixed
// step in which it was not driven starts the build-up again at the next drive; the watch runs at
// the end of every fixed step until the body is destroyed.
#include <memory>

#include "engine/math/Vector3.h"
#include "ingame/core/IngameUtility.h"

namespace engine {
class Rigidbody2D;
}

class IngameUtility::Accelerator {
  public:
    static constexpr float accelerationSec = 0.1f;

    explicit Accelerator(engine::Rigidbody2D& rigidbody2d);

    void AccelerateByEachFrame(engine::Vector3 targetVelocity, float dt);
    // A drive along angle (degrees) of one fixed step.
    void AccelByEachFrame(float angle, float targetUnitPerSec);
    void Reset();

    // Seconds driven since the build-up began.
    float accelerationDeltaTime() const { return state_->accelerationDeltaTime; }

  private:
    // Shared with the watch, which ends with the body and may outlive the accelerator.
    struct State {
        float accelerationDeltaTime = 0.0f;
        bool isAcceletated = false;
    };

    engine::Rigidbody2D& rigidbody2d_;
    std::shared_ptr<State> state_;

    friend class AcceleratorWatch;
};
