#pragma once
// A patch of the evolved penetrating arrow's target-following rain
// (ESEPenetratingTargetFollowArrowRain), set up on its target (it stands on the target's last known
// position). Its state machine runs at every unpaused fixed step: approaching (while the owner can
// attack, at SpeedRate units a second towards the target, following once within 0.2), following
// (on the target until it is lost) and searching (while the owner can attack, the target nearest
// to the rain of every current target). It hits with staying hits, ignores walls and disappears
// after LifeTime frames, not with its owner's death. The pause stops its body at once.
#include <memory>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackSkillObjectSkillTargetInfo.h"

class PlayerSkillProcessPenetratingArrow;
class PlayerSkillProcesser;

class EquipmentSkillPenetratingTargetFollowArrowRain : public AttackSkillCommonBase {
  public:
    using TargetInfo = AttackSkillObject::SkillTargetInfo;
    enum class StateEventId : int { SearchTarget = 0, ApproachToTarget = 1, FollowTarget = 2 };
    using Machine = engine::StateMachine<EquipmentSkillPenetratingTargetFollowArrowRain, StateEventId>;
    // Within this distance of its target the rain follows it.
    static constexpr float FollowDistance = 0.2f;

    class SearchTargetState;
    class ApproachToTargetState;
    class FollowTargetState;

    EquipmentSkillPenetratingTargetFollowArrowRain();
    ~EquipmentSkillPenetratingTargetFollowArrowRain() override;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, PlayerSkillProcessPenetratingArrow* skillProcesser,
               const TargetInfo& skillTargetInfo);
    void Reset() override;
    void Play() override;
    void PauseIn() override;

    void SetStateEvent(StateEventId id);
    void SetStateEventId(StateEventId id) { currentStateEventId = id; }
    StateEventId CurrentStateEventId() const { return currentStateEventId; }
    bool IsPossibleSkillAttack();
    // The target nearest to the rain of every current target not lost; none without one or a
    // process.
    std::optional<TargetInfo> GetMostNearSkillTargetInfo();
    void SetMoveVelocity(engine::Vector3 velocity);
    engine::Vector3 GetCurrentPosition() const;
    void SetTargetInfo(std::optional<TargetInfo> info) { currentTargetInfo = std::move(info); }
    const std::optional<TargetInfo>& GetCurrentTagetInfo() const { return currentTargetInfo; }

    // Template field.
    engine::ObjectRef<engine::Rigidbody2D> rigidBody;

  protected:
    virtual void SetupStateMachine();

  private:
    engine::Task<void> UpdateStateMachineLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> ApproachAsync(engine::CancellationToken cancel);
    engine::Task<void> FollowAsync(engine::CancellationToken cancel);
    engine::Task<void> SearchAsync(engine::CancellationToken cancel);

    engine::ObjectRef<PlayerSkillProcessPenetratingArrow> skillProcesser;
    std::unique_ptr<Machine> stateMachine;
    StateEventId currentStateEventId = StateEventId::SearchTarget;
    std::optional<TargetInfo> currentTargetInfo;
    std::vector<TargetInfo> targetInfoList;
    std::vector<TargetInfo> sortedTargetInfoList;
    engine::ObjectRef<PlayerSkillProcesser> playerSkillProcesser;
};
