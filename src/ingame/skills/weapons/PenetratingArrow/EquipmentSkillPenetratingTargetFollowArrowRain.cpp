/*
 * Moves a rain patch that hunts its targets. Play builds the state machine and starts a loop that
 * updates it at each unpaused fixed step. Entering a state launches a coroutine, and that
 * coroutine ends by sending the event for the next state. The states share currentTargetInfo:
 * approaching and following clear it once the target is lost, and searching fills it again through
 * the process that created the rain.
 */
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingTargetFollowArrowRain.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/PenetratingArrow/PlayerSkillProcessPenetratingArrow.h"

using FollowArrowRain = EquipmentSkillPenetratingTargetFollowArrowRain;

// Each state runs its work as a task of the rain, started on entry.
class FollowArrowRain::SearchTargetState final : public Machine::State {
    void Enter() override {
        Context().SearchAsync(Context().CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    }
};

class FollowArrowRain::ApproachToTargetState final : public Machine::State {
    void Enter() override {
        Context().ApproachAsync(Context().CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    }
    // The last approach step leaves its velocity on the body, which would keep drifting after the
    // state ends.
    void Exit() override { Context().SetMoveVelocity(engine::Vector3::zero); }
};

class FollowArrowRain::FollowTargetState final : public Machine::State {
    void Enter() override {
        Context().FollowAsync(Context().CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    }
};

FollowArrowRain::EquipmentSkillPenetratingTargetFollowArrowRain() = default;
FollowArrowRain::~EquipmentSkillPenetratingTargetFollowArrowRain() = default;

void FollowArrowRain::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                            float shieldDamageRate, PlayerSkillProcessPenetratingArrow* process,
                            const TargetInfo& skillTargetInfo) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 true, nullptr, nullptr, false);
    skillProcesser = engine::ObjectRef<PlayerSkillProcessPenetratingArrow>(process);
    currentTargetInfo = skillTargetInfo;
    if (skillTargetInfo.targetKind != TargetInfo::TargetKind::None)
        transform()->SetPosition(skillTargetInfo.GetTargetPosition());
}

// Drops the targets, the machine and both processer references, so that a reused rain cannot act
// on those of its earlier use.
void FollowArrowRain::Reset() {
    targetInfoList.clear();
    sortedTargetInfoList.clear();
    currentTargetInfo.reset();
    currentStateEventId = StateEventId::SearchTarget;
    stateMachine.reset();
    skillProcesser = {};
    playerSkillProcesser = {};
    AttackSkillCommonBase::Reset();
}

void FollowArrowRain::Play() {
    AttackSkillCommonBase::Play();
    // If the object is released after the base Play, neither the state machine nor its update loop
    // may start.
    if (IsReleased()) return;
    targetInfoList.clear();
    sortedTargetInfoList.clear();
    transform()->SetRotation(engine::Quaternion::identity);
    SetupStateMachine();
    UpdateStateMachineLoopAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

// Each state can be reached from any other by its event. The rain starts by approaching because
// Setup normally brings a target; without one, ApproachAsync turns to searching as soon as
// attacking is possible.
void FollowArrowRain::SetupStateMachine() {
    stateMachine = std::make_unique<Machine>(*this);
    stateMachine->AddAnyTransition<SearchTargetState>(StateEventId::SearchTarget);
    stateMachine->AddAnyTransition<ApproachToTargetState>(StateEventId::ApproachToTarget);
    stateMachine->AddAnyTransition<FollowTargetState>(StateEventId::FollowTarget);
    currentStateEventId = StateEventId::ApproachToTarget;
    stateMachine->SetStartState<ApproachToTargetState>();
    stateMachine->Update();
}

void FollowArrowRain::PauseIn() {
    AttackSkillCommonBase::PauseIn();
    // The old velocity need not be remembered, since ApproachAsync sets a new one on its next pass
    // after the pause.
    if (engine::Rigidbody2D* body = rigidBody.Get(); body && body->velocity() != engine::Vector2(0.0f, 0.0f))
        body->SetVelocity(engine::Vector2(0.0f, 0.0f));
}

// The id is stored before the event is sent, so code that runs during the transition already reads
// the new one. Without a machine only the stored id changes.
void FollowArrowRain::SetStateEvent(StateEventId id) {
    currentStateEventId = id;
    if (stateMachine) stateMachine->SendEvent(id);
}

// Looks up the owner's processer on first need and keeps the reference for later passes. Without
// an owner or a processer the answer is false, which keeps the approaching and searching tasks
// waiting.
bool FollowArrowRain::IsPossibleSkillAttack() {
    if (!playerSkillProcesser.Get())
        if (const ::Player* owner = Player())
            playerSkillProcesser = engine::ObjectRef<PlayerSkillProcesser>(
                owner->gameObject()->GetComponent<PlayerSkillProcesser>());
    const PlayerSkillProcesser* host = playerSkillProcesser.Get();
    return host && host->IsPossibleSkillAttack();
}

std::optional<FollowArrowRain::TargetInfo> FollowArrowRain::GetMostNearSkillTargetInfo() {
    PlayerSkillProcessPenetratingArrow* process = skillProcesser.Get();
    if (!process) return std::nullopt;
    const engine::Vector3 position = GetCurrentPosition();
    // Both lists are members so that repeated searches can reuse their storage.
    if (!process->GetTargetInfoList(position, 0.0f, targetInfoList)) return std::nullopt;
    PlayerSkillProcessPenetratingArrow::SortTargetInfoListByDistance(position, targetInfoList,
                                                                     sortedTargetInfoList);
    // A listed target already lost (dead this step) would send the search back at once.
    for (const TargetInfo& target : sortedTargetInfoList)
        if (!target.IsLost()) return target;
    return std::nullopt;
}

void FollowArrowRain::SetMoveVelocity(engine::Vector3 velocity) {
    if (engine::Rigidbody2D* body = rigidBody.Get())
        body->SetVelocity(engine::Vector2(velocity.x, velocity.y));
}

engine::Vector3 FollowArrowRain::GetCurrentPosition() const {
    return transform()->position();
}

// Has no exit of its own; the loop ends when its token is cancelled.
engine::Task<void> FollowArrowRain::UpdateStateMachineLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (stateMachine) stateMachine->Update();
    }
}

engine::Task<void> FollowArrowRain::ApproachAsync(engine::CancellationToken cancel) {
    for (;;) {
        while (!IsPossibleSkillAttack())
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (!currentTargetInfo || currentTargetInfo->IsLost()) {
            currentTargetInfo.reset();
            SetStateEvent(StateEventId::SearchTarget);
            co_return;
        }
        currentTargetInfo->UpdateTargetPosition();
        engine::Vector3 toTarget = currentTargetInfo->GetTargetPosition() - GetCurrentPosition();
        // Depth is left out, as a difference in z could otherwise keep the rain from ever coming
        // within FollowDistance.
        toTarget.z = 0.0f;
        // Squared lengths are compared: the limit is 0.2 * 0.2 = 0.04, so an offset of (0.1, 0.15)
        // with 0.0325 already starts the following.
        if (toTarget.sqrMagnitude() <= FollowDistance * FollowDistance) {
            SetStateEvent(StateEventId::FollowTarget);
            co_return;
        }
        // The course is worked out again on each pass, so it bends along with a moving target.
        SetMoveVelocity(MathMisc::AngleToDirection(MathMisc::CalcAngle(toTarget)) *
                        (GetActionDT() * levelParams->SpeedRate()));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

// Unlike approaching and searching, this does not ask whether the owner can attack, so a rain
// already on its target stays with it.
engine::Task<void> FollowArrowRain::FollowAsync(engine::CancellationToken cancel) {
    while (currentTargetInfo && !currentTargetInfo->IsLost()) {
        currentTargetInfo->UpdateTargetPosition();
        const engine::Vector3 at = currentTargetInfo->GetTargetPosition();
        // Only x and y come from the target, and the rain keeps its own depth. The body is placed
        // as well, so that physics and the transform agree on the position.
        transform()->SetPosition(engine::Vector3(at.x, at.y, transform()->position().z));
        if (engine::Rigidbody2D* body = rigidBody.Get()) body->SetPosition(engine::Vector2(at.x, at.y));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    currentTargetInfo.reset();
    SetStateEvent(StateEventId::SearchTarget);
}

// A target that is already set and not lost wins over a new search and sends the rain straight
// back to approaching. When nothing is found, the search repeats at the next unpaused fixed step.
engine::Task<void> FollowArrowRain::SearchAsync(engine::CancellationToken cancel) {
    for (;;) {
        while (!IsPossibleSkillAttack())
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (currentTargetInfo) {
            if (!currentTargetInfo->IsLost()) {
                SetStateEvent(StateEventId::ApproachToTarget);
                co_return;
            }
            currentTargetInfo.reset();
        }
        if (std::optional<TargetInfo> nearest = GetMostNearSkillTargetInfo()) {
            currentTargetInfo = std::move(nearest);
            SetStateEvent(StateEventId::ApproachToTarget);
            co_return;
        }
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}
