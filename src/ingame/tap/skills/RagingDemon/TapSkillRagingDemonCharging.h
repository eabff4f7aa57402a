#pragma once
// The raging demon's charge: from one fixed step after its set-up it pushes its owner toward the
// goal at SpeedRate (world units a second) on the pausable action clock, staying on the owner's
// centre with staying hits, and vanishes within ReachRadius of the goal, at a wall, on its first
// hit of a boss, at the end of its life or with its owner. WaitForDisappearedTask completes then
// (also when it goes back to its pool unvanished).
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

namespace engine {
class Transform;
}

class TapSkillRagingDemonCharging final : public TapSkillAttackObject {
  public:
    static constexpr float ReachRadius = 0.5f;
    static constexpr float SqrtReachRadius = 0.25f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, engine::Vector3 goalPosition,
               int startTimeStamp);
    void Reset() override;
    void Play() override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const;
    engine::Vector3 GoalPosition() const { return goalPosition; }

    // Template field: the drawn charge, turned to face left or right.
    engine::ObjectRef<engine::Transform> offsetTransform;

  private:
    engine::Task<void> ChargeAsync(engine::CancellationToken cancel);
    void FlipDirection();

    engine::Vector3 goalPosition;
    engine::CompletionSource<> waitForDisappearedTaskSource;
};
