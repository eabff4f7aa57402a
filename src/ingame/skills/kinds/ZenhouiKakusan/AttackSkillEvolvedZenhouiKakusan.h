#pragma once
// One inward bullet of the evolved omnidirectional diffusion (AttackSkillEvolvedZenhouiKakusan,
// AttackAssistSkillEvolvedZenhouiKakusan): a common bullet flying from its spawn point along its
// angle at SpeedRate. On the fixed step at which it comes within ArrivalDistance of its goal, or
// passes within it since the previous step (so a fast bullet that crosses its goal between two
// steps still arrives), it calls onArrivalPosition (when set) and disappears. Walls do not end it;
// its LifeTime does.
#include <functional>

#include "engine/math/Vector3.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class AttackSkillEvolvedZenhouiKakusan final : public AttackSkillCommonBullet {
  public:
    // The squared arrival distance.
    static constexpr float ArrivalSqrDistance = 0.05f;
    using OnArrival = std::function<void(AttackSkillObject&)>;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, engine::Vector3 goalPos,
               OnArrival onArrivalPosition);
    void Reset() override;
    void Play() override;
    engine::Vector3 GoalPosition() const { return goalPos; }

    // Whether the step from `from` to `to` ends within, or passes within, the arrival distance of
    // the goal.
    static bool Arrives(engine::Vector3 from, engine::Vector3 to, engine::Vector3 goal);

  protected:
    void FixedUpdate() override;

  private:
    engine::Vector3 goalPos;
    OnArrival onArrivalPosition;
    engine::Vector3 lastPosition_;
};
