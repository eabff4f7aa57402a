#pragma once
// The avoid family: a goal away from a danger, a move with its budget, then (for the azimuth and
// attack-sign avoids) a wait; the phases of one step run in order within it.
#include "ai/sequences/ActionSequence.h"

class AvoidSequence : public ActionSequence {
  public:
    enum class ActionState : int { None = 0, Start = 1, Move = 2, Wait = 3, Finish = 4 };

  protected:
    AvoidSequence(ActionID id, float moveLimitFrame) : ActionSequence(id), moveLimitFrame_(moveLimitFrame) {}
    // The goal of the next avoid, or none when the kind cannot start.
    virtual std::optional<engine::Vector3> AvoidGoal() = 0;
    // The avoid's end after the move: a wait (the azimuth and sign avoids) or at once.
    virtual bool WaitsAfterMove() const { return true; }
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override { requireCancelMove = true; }
    // The look-at request when the focus is not lost.
    void LookAtFocus();

    ActionState currentActionState = ActionState::None;
    float waitFrame = 0.0f;

  private:
    const float moveLimitFrame_;
};

// Away from the focused enemy by the partner's side of it (the reflex layer's AvoidAttack).
class ActionSequence_Avoid final : public AvoidSequence {
  public:
    static constexpr float MoveLimitFrame = 120.0f;
    static constexpr float MinimumAvoidDistance = 1.0f;
    explicit ActionSequence_Avoid(ActionID id) : AvoidSequence(id, MoveLimitFrame) {}

  private:
    std::optional<engine::Vector3> AvoidGoal() override;
    engine::Vector3 CalcAvoidPosition(float minimumAvoidDistance) const;
};

// Out of the enemy attack warning the partner touched.
class ActionSequence_AvoidAttackSign final : public AvoidSequence {
  public:
    static constexpr float MoveLimitFrame = 120.0f;
    static constexpr float MinimumAvoidDistance = 1.0f;
    ActionSequence_AvoidAttackSign() : AvoidSequence(ActionID::AvoidAttackSign, MoveLimitFrame) {}

    // The foot of p on the line through a and b (a when a and b coincide).
    static engine::Vector3 CalcPerpendicularFootPoint(engine::Vector3 a, engine::Vector3 b,
                                                      engine::Vector3 p);
    // The unit direction (x, y) out of the sign and the distance to leave it.
    struct Escape {
        engine::Vector3 direction;
        float distance = 0.0f;
    };
    static Escape CalcAvoidAttackSignPosition_CircleShape(const AttackSignInfo& sign, engine::Vector3 actor,
                                                          float damageRadius);
    static Escape CalcAvoidAttackSignPosition_RectShape(const AttackSignInfo& sign, engine::Vector3 actor,
                                                        float damageRadius);

  private:
    std::optional<engine::Vector3> AvoidGoal() override;
    void OnFinishSequence() override;
};

// Away from the last damage causer (the reflex layer's DamagedAction); no wait.
class ActionSequence_AvoidDamageCauser final : public AvoidSequence {
  public:
    static constexpr float MoveLimitFrame = 180.0f;
    static constexpr float LimitRadius = 5.0f;
    ActionSequence_AvoidDamageCauser() : AvoidSequence(ActionID::AvoidDamageCauser, MoveLimitFrame) {}

  private:
    std::optional<engine::Vector3> AvoidGoal() override;
    bool WaitsAfterMove() const override { return false; }
    void OnFinishSequence() override;
    engine::Vector3 CalcAvoidDamageCauserPosition(float minimumAvoidDistance) const;
};
