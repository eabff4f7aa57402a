#pragma once
// One unit of partner behaviour: a selected action carried out over several decision steps,
// handing out at most one Command per step. The kinds derive from it; ActionSequenceFactory
// creates them from one registration table (ActionSequenceTable.cpp).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ai/ActorAITypes.h"
#include "ai/Situation.h"
#include "engine/math/Vector3.h"

class EnemyObject;
class MapObject;

class ActionSequence {
  public:
    enum class State : int { None = 0, Ready = 1, Start = 2, Busy = 3, Finish = 4 };
    enum class ActionID : int {
        None = 0,
        Wait = 1,
        SetTargetEnemy = 2,
        ApproachToTarget = 3,
        Attack = 4,
        RunAwayTargetEnemy = 5,
        RandomMove = 6,
        ActivateTapSkill = 7,
        UseTapItem = 8,
        CollectTapItem = 9,
        CollectExpItem = 10,
        CollectHealItem = 11,
        ActivateBurst = 12,
        FollowPlayer = 13,
        AvoidFoward = 14,
        AvoidBack = 15,
        AvoidLeft = 16,
        AvoidRight = 17,
        AvoidAttackSign = 18,
        CollectSkillBox = 19,
        CollectTapItemBox = 20,
        UseSpecifyTapItem = 21,
        AvoidDamageCauser = 22,
        RescuePlayer = 23,
        EnterToHealField = 24,
        CollectExpMagnet = 25,
    };
    enum class InterruptActionID : int {
        None = 0,
        AvoidAttackSign = 1,
        AvoidAttack = 2,
        RunAwayTargetEnemy = 3,
        DamagedAction = 4,
        SurroundedByFlowerEnemies = 5,
        ActivateTapSkill = 6,
        ActivateBurst = 7,
        CollectHealItem = 8,
        FollowPlayer = 9,
        RescuePlayer = 10,
        EnterToHealField = 11,
    };
    using CommandCache = std::map<Command::ActionID, Command>;

    explicit ActionSequence(ActionID id) : NextActionID(id), commmandCache(&ownCommandCache) {}
    virtual ~ActionSequence() = default;

    void Initialize(Situation* situation, MapObject* currentMapObject, CommandCache* commandCache);
    bool IsRunning() const {
        return CurrentSequenceState == State::Start || CurrentSequenceState == State::Busy;
    }
    bool IsFinished() const { return CurrentSequenceState == State::Finish; }
    void SetInterruptAction() { IsInterruptAction = true; }
    void SetInterruptActionID(InterruptActionID id) { interruptActionID = id; }
    void SetActionParameter1(std::uint32_t value) { ActionParameter1 = value; }
    void SetActionParameter2(std::uint32_t value) { ActionParameter2 = value; }
    void SetNumOfExecutions(std::uint32_t count) {
        NumOfExecutions = count;
        RemainingExecutionCount = static_cast<std::int32_t>(count);
    }
    void BeginSequence();
    void UpdateSequence(float deltaTime);
    void FinishSequence();

    // The command of this step, or none.
    virtual Command* GetNextCommand();

    const ActionID NextActionID;
    State CurrentSequenceState = State::None;
    bool IsInterruptAction = false;
    InterruptActionID interruptActionID = InterruptActionID::None;
    std::uint32_t NumOfExecutions = 0;
    std::int32_t RemainingExecutionCount = 0;
    std::uint32_t ActionParameter1 = 0;
    std::uint32_t ActionParameter2 = 0;
    const std::optional<engine::Vector3>& GetGoalPosition() const { return latestGoalPosition; }

    // Parameter seconds x 10000 as 60 Hz frames.
    static float SecondsParameterToFrames(std::uint32_t parameter) { return parameter / 10000.0f * 60.0f; }

  protected:
    virtual void OnBeginSequence() = 0;
    virtual void OnUpdateSequence(float deltaTime) = 0;
    virtual void OnFinishSequence() = 0;
    // The one-shot command of the burst, tap-skill and tap-item kinds while it is possible.
    virtual Command* OneShotCommand(bool& pending) {
        pending = false;
        return nullptr;
    }

    Situation::ActorInfo& ActorInfo() { return situation->actor.actorInfo; }
    // The point on the map plane (z = 0).
    static engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, v.y, 0.0f); }
    // The step's opening tests, in the kind's order: false when the step ends here (the partner
    // cannot move, or a pending finish was carried out).
    bool CanMoveThenPendingFinish();
    bool PendingFinishThenCanMove();
    // Out of range with a route to the goal: the move is requested with its budget (true).
    bool TryApproach(engine::Vector3 goal, bool inRange, float budget);
    // After one execution: the wait before the next while executions remain (true).
    bool ArmWaitWhileExecutionsRemain(float waitFrame) {
        if (RemainingExecutionCount <= 0) return false;
        actionRemainFrame = waitFrame;
        return true;
    }
    // One step of a wait phase: true once it has run out.
    bool WaitStepDone(float deltaTime) {
        actionRemainFrame -= deltaTime;
        return actionRemainFrame <= 0.0f;
    }
    // One step of an approach phase: true once the goal is reached or the budget is spent.
    bool ApproachStepDone(float deltaTime) {
        actionRemainFrame -= deltaTime;
        return IsReachedGoalPosition() || actionRemainFrame <= 0.0f;
    }
    const Situation::TargetEnemyInfo& TargetInfo() const { return situation->actor.targetEnemyInfo; }
    void UpdateRemainingExecutionCount() {
        if (RemainingExecutionCount > 0) --RemainingExecutionCount;
    }
    void SetGoalPosition(engine::Vector3 destination) {
        latestGoalPosition = destination;
        requireSetGoalPosition = true;
    }
    bool IsReachedGoalPosition() const;
    // The map's route into wayPointList; false when the goal cannot be reached.
    bool CalcWaypointList(engine::Vector3 playerPosition, engine::Vector3 targetPosition);
    std::optional<engine::Vector3> GetTargetEnemyDirection() const;
    EnemyObject* GetCurrentFocusTargetEnemy() const;
    bool IsInAttackSkillRange(engine::Vector3 playerPosition, float effectiveRange) const;
    engine::Vector3 GetAttackStartPosition(engine::Vector3 playerPosition, engine::Vector3 targetPosition,
                                           float skillAttackRange, float margin) const;
    engine::Vector3 CalcPositionByFollowMyUserPlayer(float minimumDistance) const;
    engine::Vector3 LottteryPositionByFollowMyUserPlayer() const;
    engine::Vector3 LotteryRandomPosition(float limitRadius) const;
    bool IsWalkable(engine::Vector3 position) const;
    // The first walkable of ten points from origin along direction, from distance on in steps of
    // 0.5; the last one when none is walkable.
    engine::Vector3 FirstWalkableAlong(engine::Vector3 origin, engine::Vector3 direction,
                                       float distance) const;
    Command* CreateCommandFromCache(Command::ActionID id);

    Situation* situation = nullptr;
    MapObject* currentMapObject = nullptr;
    float actionRemainFrame = 0.0f;
    bool requireFinishAction = false;
    std::vector<engine::Vector3> wayPointList;
    bool requireSetGoalPosition = false;
    bool requireCancelMove = false;
    bool requireLookAtTargetEnemy = false;
    std::optional<engine::Vector3> latestGoalPosition;
    CommandCache ownCommandCache;
    CommandCache* commmandCache;
};

class ActionSequenceFactory {
  public:
    // A new sequence of the id's kind, or none for an id without a kind.
    static std::unique_ptr<ActionSequence> CreteActionSequence(ActionSequence::ActionID id);
    // The ids with a kind, in the table's order.
    static std::vector<ActionSequence::ActionID> RegisteredIds();
    // The reflex layer may start the kind for the reason.
    static bool MayInterrupt(ActionSequence::ActionID id, ActionSequence::InterruptActionID reason);
};
