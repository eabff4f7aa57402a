/*
 * Defines movement and combat steps as subclasses that fill in the begin, update and finish hooks
 * of ActionSequence. Follow, random move and run away share SingleGoalSequence: they supply a goal
 * through NextGoal and a frame budget through the constructor, and the shared class holds the
 * hooks. The other kinds bring their own update, and those with several phases keep the current
 * one in a state enum. Requests such as requireCancelMove and counters such as actionRemainFrame
 * are inherited, so a subclass sets them rather than declaring its own.
 */
#pragma once
// The action kinds: movement (wait, approach, follow, random move, run away) and combat (target
// choice, attack, tap skill, burst); the avoids, collections and tap items have their own files.
#include "ai/sequences/ActionSequence.h"

class ActionSequence_Wait final : public ActionSequence {
  public:
    ActionSequence_Wait() : ActionSequence(ActionID::Wait) {}

  private:
    // Loads the frame budget from parameter 1, which is in seconds x 10000: 25000 stands for 2.5
    // s.
    void OnBeginSequence() override { actionRemainFrame = SecondsParameterToFrames(ActionParameter1); }
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override {}
};

// One goal at a time: a new goal per execution, each with its frame budget.
class SingleGoalSequence : public ActionSequence {
  protected:
    // Both values are const, so a kind cannot change its budget between executions. An override of
    // NextGoal may do more than answer: the magnet collection sets its execution count there and
    // the rescue stores its target. Treat it as the start of an execution, not as a query that can
    // be repeated freely.
    SingleGoalSequence(ActionID id, float budget, bool canMoveFirst)
        : ActionSequence(id), budget_(budget), canMoveFirst_(canMoveFirst) {}
    // The goal of the next execution, or none when the kind cannot start.
    virtual std::optional<engine::Vector3> NextGoal() = 0;
    // At the goal: one execution, and a new goal while executions remain.
    virtual void OnGoalReached();
    void Start();

  private:
    // Does nothing beyond Start, so setup that a kind needs for each execution belongs in its
    // NextGoal.
    void OnBeginSequence() override { Start(); }
    void OnUpdateSequence(float deltaTime) override;
    // Asks for the move to be cancelled, because a sequence can end while the partner is still on
    // its path.
    void OnFinishSequence() override { requireCancelMove = true; }

    const float budget_;
    // True for the random move; follow, run away, the rescue and the item collections pass false.
    const bool canMoveFirst_;
};

class ActionSequence_FollowPlayer final : public SingleGoalSequence {
  public:
    static constexpr float FollowLimitFrame = 300.0f;
    ActionSequence_FollowPlayer() : SingleGoalSequence(ActionID::FollowPlayer, FollowLimitFrame, false) {}

  private:
    std::optional<engine::Vector3> NextGoal() override;
};

class ActionSequence_RandomMove final : public SingleGoalSequence {
  public:
    static constexpr float LimitRadius = 4.0f;
    static constexpr float ApproachLimitFrame = 180.0f;
    ActionSequence_RandomMove() : SingleGoalSequence(ActionID::RandomMove, ApproachLimitFrame, true) {}

  private:
    std::optional<engine::Vector3> NextGoal() override { return LotteryRandomPosition(LimitRadius); }
};

class ActionSequence_RunAwayTargetEnemy final : public SingleGoalSequence {
  public:
    static constexpr float RunAwayLimitFrame = 300.0f;
    ActionSequence_RunAwayTargetEnemy()
        : SingleGoalSequence(ActionID::RunAwayTargetEnemy, RunAwayLimitFrame, false) {}

  private:
    std::optional<engine::Vector3> NextGoal() override;
};

class ActionSequence_ApproachToTarget final : public ActionSequence {
  public:
    ActionSequence_ApproachToTarget() : ActionSequence(ActionID::ApproachToTarget) {}

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override;
};

class ActionSequence_SetTargetEnemy final : public ActionSequence {
  public:
    // The numbers are explicit because the option arrives as ActionParameter1. Renumbering an
    // entry would change what existing parameter values select. TargetKind also needs the second
    // parameter, which carries the enemy kind.
    enum class TargetOption : int {
        None = 0,
        MostNear = 1,
        MostFar = 2,
        HighestCurrentHP = 3,
        LowestCurrentHP = 4,
        HighestMaxHP = 5,
        LowestMaxHP = 6,
        Random = 7,
        FlowerEnemy = 8,
        TargetKind = 9,
        AreaClearTarget = 10,
    };
    ActionSequence_SetTargetEnemy() : ActionSequence(ActionID::SetTargetEnemy) {}

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    // Drops the object reference, so that a later run does not begin with the one left by this
    // run.
    void OnFinishSequence() override { currentMapObject = nullptr; }
    EnemyObject* Pick() const;

    TargetOption targetOption = TargetOption::None;
    std::set<EnemyDefs::Kind> targtEnemyKinds;
};

class ActionSequence_Attack final : public ActionSequence {
  public:
    static constexpr float ApproachLimitFrame = 300.0f;
    // None is the value before the sequence has begun; the working phases start at Start.
    enum class ActionState : int { None = 0, Start = 1, ApproachToTarget = 2, Attack = 3 };
    ActionSequence_Attack() : ActionSequence(ActionID::Attack) {}

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override { requireCancelMove = true; }

    ActionState currentActionState = ActionState::None;
    float attackTime = 0.0f;
};

class ActionSequence_ActivateBurst final : public ActionSequence {
  public:
    static constexpr float WaitFrame = 60.0f;
    static constexpr float ApproachLimitFrame = 300.0f;
    static constexpr float ActivateDistance = 1.0f;
    enum class ActionState : int { None = 0, Start = 1, ApproachToTarget = 2, Activate = 3, Wait = 4 };
    ActionSequence_ActivateBurst() : ActionSequence(ActionID::ActivateBurst) {}

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override { requireCancelMove = true; }
    Command* OneShotCommand(bool& pending) override;

    ActionState currentActionState = ActionState::None;
    bool isPossibleActivateBurst = false;
};

class ActionSequence_ActivateTapSkill final : public ActionSequence {
  public:
    static constexpr float ApproachLimitFrame = 300.0f;
    enum class ActionState : int { None = 0, Start = 1, ApproachToTarget = 2, Activate = 3, CoolDown = 4 };
    ActionSequence_ActivateTapSkill() : ActionSequence(ActionID::ActivateTapSkill) {}

  private:
    void OnBeginSequence() override { StartActivateTapSkill(); }
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override { requireCancelMove = true; }
    Command* OneShotCommand(bool& pending) override;
    void StartActivateTapSkill();
    void StartByClass();
    EnemyObject* GetTapSkillTargetEnemy() const;

    ActionState currentActionState = ActionState::None;
    bool isPossibleActivateTapSkill = false;
    float targetAngle = 0.0f;
    // Held as an id and not as a pointer, so a player who leaves cannot leave a dangling pointer
    // here. The price is a lookup whenever the player itself is needed.
    int targetPlayerId = 0;
};
