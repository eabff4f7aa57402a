/*
 * Implements the partner's actions: waiting, walking to a goal, choosing a focus enemy, attacking,
 * and firing the burst or the tap skill. A kind sets up its goal or first phase at the start, and
 * its updates then advance that work by at most one phase until FinishSequence is called.
 * actionRemainFrame is shared by the phases as their countdown, so entering a timed phase means
 * loading it again. Updates return nothing; they raise flags that GetNextCommand turns into
 * commands. A start that finds no target or route raises requireFinishAction, and the finish
 * follows from that flag.
 */
#include "ai/sequences/ActionSequenceKinds.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

using engine::Vector3;

namespace {

// The living player with the lowest HP rate below 100 in the manager's order (ties: the first).
Player* FindLowestHPRmainRatePlayer(int selfId, bool excludeSelf) {
    return SituationCollector::FindLowestHpRatePlayer(excludeSelf ? selfId : 0).player;
}

}  // namespace

// The countdown runs only while the actor can move. With 60 frames left and steps of 1, the
// sixtieth such update finishes the sequence; with nothing left, the first one does.
void ActionSequence_Wait::OnUpdateSequence(float deltaTime) {
    if (!ActorInfo().CanMove) return;
    if (actionRemainFrame > 0.0f) {
        actionRemainFrame -= deltaTime;
        if (actionRemainFrame > 0.0f) return;
        actionRemainFrame = 0.0f;
    }
    FinishSequence();
}

// Begins one leg towards a fresh goal. OnGoalReached calls it again for further executions, so the
// finish flag is cleared first and raised only if this leg has no goal or no route.
void SingleGoalSequence::Start() {
    requireFinishAction = false;
    const std::optional<Vector3> goal = NextGoal();
    if (goal && CalcWaypointList(ActorInfo().ActorPosition, *goal)) {
        SetGoalPosition(*goal);
        actionRemainFrame = budget_;
        return;
    }
    requireFinishAction = true;
}

void SingleGoalSequence::OnUpdateSequence(float deltaTime) {
    // With canMoveFirst_ set, an immobile actor also holds back a pending finish. Without it, the
    // finish is carried out first and only then is movement required.
    if (canMoveFirst_ && !ActorInfo().CanMove) return;
    if (!PendingFinishThenCanMove()) return;
    // Arrival is tested before the budget is charged, so reaching the goal on the last frame still
    // counts as an execution.
    if (IsReachedGoalPosition()) {
        OnGoalReached();
        return;
    }
    actionRemainFrame -= deltaTime;
    // Running out of budget ends the whole sequence, even when executions remain.
    if (actionRemainFrame <= 0.0f) FinishSequence();
}

// With two executions left, the first arrival lowers the count to 1 and starts a new leg, and the
// second lowers it to 0 and finishes. If the new leg cannot start, its finish flag ends the
// sequence in this same call.
void SingleGoalSequence::OnGoalReached() {
    UpdateRemainingExecutionCount();
    if (RemainingExecutionCount > 0) Start();
    if (RemainingExecutionCount <= 0 || requireFinishAction) FinishSequence();
}

std::optional<Vector3> ActionSequence_FollowPlayer::NextGoal() {
    // The parameter holds the distance times 10000, so 25000 means 2.5 units.
    const float minimumDistance = ActionParameter1 / 10000.0f;
    const PlayerManager* manager = PlayerManager::Instance();
    const Player* user = manager ? manager->CurrentPlayer() : nullptr;
    // No user player, or one already within the minimum distance, gives no goal; Start turns that
    // into a finish.
    if (!user || Vector3::Distance(ActorInfo().ActorPosition, user->GetCenterPosition()) <= minimumDistance)
        return std::nullopt;
    return CalcPositionByFollowMyUserPlayer(minimumDistance);
}

// Looks for a point 6 units away from the enemy, first straight back and then turned by 30 and 60
// degrees to one randomly chosen side. A base angle of 90 on the negative side tests 90, 60 and
// 30. If none is walkable, a point around the user's player is used.
std::optional<Vector3> ActionSequence_RunAwayTargetEnemy::NextGoal() {
    const Vector3 player = ActorInfo().ActorPosition;
    const Vector3 enemy = situation->enemyActionPrediction.TargettingEnemyPosition;
    const float side = engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
    const float base = MathMisc::CalcAngle(player - enemy);
    for (const float offset : {0.0f, 30.0f, 60.0f}) {
        const float angle = (base + side * offset) * 0.017453292f;
        const Vector3 candidate = player + Vector3(std::cos(angle), std::sin(angle), 0.0f) * 6.0f;
        if (IsWalkable(candidate)) return candidate;
    }
    return LottteryPositionByFollowMyUserPlayer();
}

void ActionSequence_ApproachToTarget::OnBeginSequence() {
    requireFinishAction = false;
    // The walking budget in frames: a parameter of 50000 is 5 seconds, or 300 frames. A parameter
    // of 0 finishes the sequence on the first update in which the actor can move.
    actionRemainFrame = SecondsParameterToFrames(ActionParameter1);
    const Situation::ActorInfo& actor = ActorInfo();
    // A focus can be set while its enemy can no longer be found on the map, so both are tested
    // before the target's position is used.
    if (actor.ActorCurrentFocus.IsLost() || !GetCurrentFocusTargetEnemy()) {
        requireFinishAction = true;
        return;
    }
    // Without a main skill range the reach shrinks to the two body radii.
    const float range = actor.MainSkillAttackRange.value_or(0.0f);
    if (IsInAttackSkillRange(actor.ActorPosition, range)) {
        requireFinishAction = true;
        return;
    }
    const Vector3 goal =
        Flat(GetAttackStartPosition(actor.ActorPosition, TargetInfo().EnemyPosition, range, 0.5f));
    if (CalcWaypointList(actor.ActorPosition, goal))
        SetGoalPosition(goal);
    else
        requireFinishAction = true;
}

void ActionSequence_ApproachToTarget::OnUpdateSequence(float deltaTime) {
    if (!PendingFinishThenCanMove()) return;
    if (actionRemainFrame > 0.0f) actionRemainFrame = std::max(0.0f, actionRemainFrame - deltaTime);
    if (IsReachedGoalPosition() || actionRemainFrame <= 0.0f) FinishSequence();
}

// Called from within FinishSequence. Both flags survive the finish, so later GetNextCommand calls
// first turn the actor to its target and then cancel the move. The look is requested only while
// there is a focus to face.
void ActionSequence_ApproachToTarget::OnFinishSequence() {
    requireCancelMove = true;
    if (!ActorInfo().ActorCurrentFocus.IsLost()) requireLookAtTargetEnemy = true;
}

void ActionSequence_SetTargetEnemy::OnBeginSequence() {
    // The parameter is cast unchecked; a value without a case in Pick selects no enemy.
    targetOption = static_cast<TargetOption>(ActionParameter1);
    // Emptied on each start, otherwise a kind from an earlier run would still match.
    targtEnemyKinds.clear();
    if (targetOption == TargetOption::TargetKind)
        targtEnemyKinds.insert(static_cast<EnemyDefs::Kind>(ActionParameter2));
}

// Returns the enemy the option selects on the current map, or null. Only the choice is made here;
// OnUpdateSequence writes the focus.
EnemyObject* ActionSequence_SetTargetEnemy::Pick() const {
    const MapObject* map = currentMapObject;
    const Situation::ActorInfo& actor = situation->actor.actorInfo;
    if (!map) return nullptr;
    const bool measured = targetOption == TargetOption::MostNear || targetOption == TargetOption::MostFar ||
                          targetOption == TargetOption::FlowerEnemy ||
                          targetOption == TargetOption::TargetKind ||
                          targetOption == TargetOption::AreaClearTarget;
    // These options depend on the actor's position, so they give up without a transform. The HP
    // and random options work without one, and the zero vector below then goes unused.
    if (measured && !actor.ActorTransform) return nullptr;
    const Vector3 from = actor.ActorTransform ? actor.ActorTransform->position() : Vector3::zero;
    switch (targetOption) {
        case TargetOption::MostNear:
            return map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, from,
                                          0.0f, true);
        case TargetOption::MostFar:
            return map->GetMostFarObject(from, nullptr, 0.0f, true);
        case TargetOption::HighestCurrentHP:
            return map->GetHighestCurrentHPObject(nullptr, true);
        case TargetOption::LowestCurrentHP:
            return map->GetLowestCurrentHPObject(nullptr, true);
        case TargetOption::HighestMaxHP:
            return map->GetHighestMaxHPObject(nullptr, true);
        case TargetOption::LowestMaxHP:
            return map->GetLowestMaxHPObject(nullptr, true);
        case TargetOption::Random:
            return map->GetRandomTargetEnemy(nullptr, true);
        case TargetOption::FlowerEnemy:
            return map->GetMostNearObject(nullptr, nullptr, nullptr, &SituationCollector::FlowerEnemyRaces(),
                                          nullptr, nullptr, false, from, 0.0f, true);
        case TargetOption::TargetKind:
            return map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, &targtEnemyKinds, nullptr,
                                          false, from, 0.0f, true);
        default:
            return nullptr;
    }
}

// Completes in a single update and does not ask whether the actor can move. The old focus is
// cleared before picking, so an unsuccessful pick leaves the partner without a focus instead of
// with the previous enemy.
void ActionSequence_SetTargetEnemy::OnUpdateSequence(float) {
    Focus& focus = ActorInfo().ActorCurrentFocus;
    focus.Clear();
    if (EnemyObject* enemy = Pick()) focus.SetFocus(enemy);
    // Passes the result on under the partner's player id as well, including a cleared focus.
    SetPartnerFocus(situation->actor.stats.PlayerID, focus);
    FinishSequence();
}

void ActionSequence_Attack::OnBeginSequence() {
    attackTime = SecondsParameterToFrames(ActionParameter1);
    currentActionState = ActionState::Start;
}

// Moves from Start through an optional approach to Attack, changing phase at most once per update.
// The range is read again on each call, so a changed main skill range takes effect immediately.
void ActionSequence_Attack::OnUpdateSequence(float deltaTime) {
    if (!CanMoveThenPendingFinish()) return;
    const Situation::ActorInfo& actor = ActorInfo();
    const float range = actor.MainSkillAttackRange.value_or(0.0f);
    switch (currentActionState) {
        case ActionState::Start: {
            if (!GetCurrentFocusTargetEnemy()) {
                requireFinishAction = true;
                break;
            }
            const Vector3 goal =
                Flat(GetAttackStartPosition(actor.ActorPosition, TargetInfo().EnemyPosition, range, 0.5f));
            // An approach needs both an enemy out of range and a route to it. In the other cases
            // the attack phase begins directly and makes its own range test.
            if (!IsInAttackSkillRange(actor.ActorPosition, range) &&
                CalcWaypointList(actor.ActorPosition, goal)) {
                SetGoalPosition(goal);
                currentActionState = ActionState::ApproachToTarget;
                actionRemainFrame = ApproachLimitFrame;
            } else {
                currentActionState = ActionState::Attack;
                actionRemainFrame = attackTime;
            }
            break;
        }
        case ActionState::ApproachToTarget:
            if (ApproachStepDone(deltaTime)) {
                currentActionState = ActionState::Attack;
                actionRemainFrame = attackTime;
            }
            break;
        case ActionState::Attack:
            // Losing the focus, or the target leaving the range, ends the attack whatever time or
            // executions remain.
            if (actor.ActorCurrentFocus.IsLost() || !IsInAttackSkillRange(actor.ActorPosition, range)) {
                requireFinishAction = true;
                break;
            }
            // Raised again on each attack step because GetNextCommand lowers it when serving it;
            // this keeps the actor turned towards a moving target.
            requireLookAtTargetEnemy = true;
            actionRemainFrame -= deltaTime;
            if (actionRemainFrame <= 0.0f) UpdateRemainingExecutionCount();
            break;
        default:
            break;
    }
    // At least one execution must have been set beforehand: with a count of 0 the first update
    // that gets this far finishes, and FinishSequence discards a goal that was just set.
    if (RemainingExecutionCount <= 0 || requireFinishAction) FinishSequence();
}

void ActionSequence_ActivateBurst::OnBeginSequence() {
    isPossibleActivateBurst = false;
    currentActionState = ActionState::Start;
}

void ActionSequence_ActivateBurst::OnUpdateSequence(float deltaTime) {
    // Lowered at the top of the update, before the early return, so a burst that was not collected
    // in the previous step cannot be issued later.
    isPossibleActivateBurst = false;
    if (!CanMoveThenPendingFinish()) return;
    const Situation::ActorInfo& actor = ActorInfo();
    switch (currentActionState) {
        case ActionState::Start: {
            if (actor.ActorCurrentFocus.IsLost()) {
                requireFinishAction = true;
                break;
            }
            const Vector3 goal = Flat(GetAttackStartPosition(actor.ActorPosition, TargetInfo().EnemyPosition,
                                                             ActivateDistance, 0.5f));
            // TryApproach also returns false when no route exists, so the burst is then fired from
            // the current position.
            if (TryApproach(goal, IsInAttackSkillRange(actor.ActorPosition, ActivateDistance),
                            ApproachLimitFrame)) {
                currentActionState = ActionState::ApproachToTarget;
            } else {
                currentActionState = ActionState::Activate;
            }
            break;
        }
        case ActionState::ApproachToTarget:
            if (ApproachStepDone(deltaTime)) currentActionState = ActionState::Activate;
            break;
        case ActionState::Activate:
            // Without stock no burst is requested and no execution is used up; the closing test
            // ends the sequence.
            if (actor.currentBurstStockCount > 0) {
                isPossibleActivateBurst = true;
                UpdateRemainingExecutionCount();
            }
            // With three executions, the first burst leaves two, so the wait is armed. After it
            // the phase returns to Start, which checks focus and range afresh before the next
            // burst.
            if (ArmWaitWhileExecutionsRemain(WaitFrame)) currentActionState = ActionState::Wait;
            break;
        case ActionState::Wait:
            if (WaitStepDone(deltaTime)) currentActionState = ActionState::Start;
            break;
        default:
            break;
    }
    // The stock is tested in all phases, so an empty stock also ends an approach or a wait already
    // under way.
    if (RemainingExecutionCount <= 0 || actor.currentBurstStockCount <= 0 || requireFinishAction)
        FinishSequence();
}

// Hands out a requested burst once. Because pending is reported as true, GetNextCommand returns it
// ahead of look and move requests, which stay raised for later calls.
Command* ActionSequence_ActivateBurst::OneShotCommand(bool& pending) {
    pending = isPossibleActivateBurst;
    if (!pending) return nullptr;
    isPossibleActivateBurst = false;
    return CreateCommandFromCache(Command::ActionID::Burst);
}

// Prepares one execution, and CoolDown calls it again for the next. Angle and player id are
// cleared so that a target of the previous execution is not carried over.
void ActionSequence_ActivateTapSkill::StartActivateTapSkill() {
    isPossibleActivateTapSkill = false;
    targetAngle = 0.0f;
    targetPlayerId = 0;
    if (ActorInfo().currentTapSkillStockCount != 0)
        currentActionState = ActionState::Start;
    else
        requireFinishAction = true;
}

// Restricts the search to the boss categories, nearest to the actor. A null result makes
// StartByClass end the sequence.
EnemyObject* ActionSequence_ActivateTapSkill::GetTapSkillTargetEnemy() const {
    if (!currentMapObject) return nullptr;
    return currentMapObject->GetMostNearObject(nullptr, nullptr, &SituationCollector::BossEnemyCategories(),
                                               nullptr, nullptr, nullptr, false,
                                               situation->actor.actorInfo.ActorPosition, 0.0f, true);
}

// Chooses the target by class, then shares one approach decision at the end. The branches that
// need no target go straight to Activate and return early; the ones that find none raise the
// finish flag.
void ActionSequence_ActivateTapSkill::StartByClass() {
    const Situation::ActorInfo& actor = ActorInfo();
    const SkillDefs::Kind kind = situation->actor.skillInfo.tapSkillInfo.SkillKind;
    const float range = actor.TapSkillAttackRange.value_or(0.0f);
    std::optional<Vector3> target;
    bool inRange = false;
    switch (situation->actor.stats.ClassType) {
        case ClassType::Attacker:
        case ClassType::Tank: {
            // This buff kind needs no enemy when used by an Attacker; a Tank with the same kind
            // still goes through the boss search.
            if (situation->actor.stats.ClassType == ClassType::Attacker &&
                kind == SkillDefs::Kind::TapSkillBuffForIvret) {
                currentActionState = ActionState::Activate;
                return;
            }
            const EnemyObject* enemy = GetTapSkillTargetEnemy();
            if (!enemy) {
                requireFinishAction = true;
                return;
            }
            target = enemy->GetCenterPosition();
            // Computed from the position at the start of the execution and kept as it is during an
            // approach.
            targetAngle = MathMisc::CalcAngle(*target - actor.ActorPosition);
            const float reach = actor.ActorDamageRadius + enemy->GetEnemyRadius() + range;
            // Both sides are squared to avoid a square root: a reach of 4.5 is compared as 20.25.
            inRange = (*target - actor.ActorPosition).sqrMagnitude() <= reach * reach;
            break;
        }
        case ClassType::Support: {
            // These two heals are directed at another player, so the actor is left out of the
            // search and may have to walk to the target.
            const bool aimed = kind == SkillDefs::Kind::TapSkillDiffusionHeal ||
                               kind == SkillDefs::Kind::TapSkillHealingBomb;
            const Player* player = FindLowestHPRmainRatePlayer(situation->actor.stats.PlayerID, aimed);
            if (!player) {
                requireFinishAction = true;
                return;
            }
            // For the other kinds the search, which here includes the actor, only answers whether
            // somebody is hurt. The skill is then used on the spot and the player found is not
            // stored.
            if (!aimed) {
                currentActionState = ActionState::Activate;
                return;
            }
            targetPlayerId = player->PlayerId;
            target = player->GetCenterPosition();
            const float reach = player->GetDamageRadius() + range;
            inRange = (*target - actor.ActorPosition).sqrMagnitude() <= reach * reach;
            break;
        }
        default:
            return;
    }
    // The paths that reach this line have set target, so dereferencing it is valid.
    const Vector3 goal = Flat(GetAttackStartPosition(actor.ActorPosition, *target, range, 0.5f));
    if (TryApproach(goal, inRange, ApproachLimitFrame)) {
        currentActionState = ActionState::ApproachToTarget;
    } else {
        // Reached when the target is in range and also when no route to it exists.
        currentActionState = ActionState::Activate;
    }
}

// Without an approach, one execution takes three updates: Start, Activate and CoolDown. The
// request flag is lowered first, so it stands for the current step only.
void ActionSequence_ActivateTapSkill::OnUpdateSequence(float deltaTime) {
    isPossibleActivateTapSkill = false;
    if (!CanMoveThenPendingFinish()) return;
    switch (currentActionState) {
        case ActionState::Start:
            targetAngle = 0.0f;
            StartByClass();
            break;
        case ActionState::ApproachToTarget:
            if (ApproachStepDone(deltaTime)) currentActionState = ActionState::Activate;
            break;
        case ActionState::Activate:
            isPossibleActivateTapSkill = true;
            if (!ActorInfo().ActorCurrentFocus.IsLost()) requireLookAtTargetEnemy = true;
            // Counted when the skill is requested, not when it takes effect. With a count of 0 the
            // skill is still requested once, because the count is not examined until CoolDown.
            UpdateRemainingExecutionCount();
            currentActionState = ActionState::CoolDown;
            // A cool-down of 0 means the next update that gets through the movement test already
            // decides whether to repeat.
            actionRemainFrame = 0.0f;
            break;
        case ActionState::CoolDown:
            actionRemainFrame -= deltaTime;
            if (actionRemainFrame <= 0.0f) {
                actionRemainFrame = 0.0f;
                // Repeating needs both an execution left and stock left; the stock is read here,
                // one phase after the request.
                if (RemainingExecutionCount > 0 && ActorInfo().currentTapSkillStockCount > 0)
                    StartActivateTapSkill();
                else
                    requireFinishAction = true;
            }
            break;
        default:
            break;
    }
    // Only the flag ends this sequence. StartActivateTapSkill can raise it too, in which case the
    // finish happens within the same update.
    if (requireFinishAction) FinishSequence();
}

// Hands out a requested tap skill once, with the angle stored by StartByClass; kinds used without
// a target carry angle 0.
Command* ActionSequence_ActivateTapSkill::OneShotCommand(bool& pending) {
    pending = isPossibleActivateTapSkill;
    if (!pending) return nullptr;
    isPossibleActivateTapSkill = false;
    Command* command = CreateCommandFromCache(Command::ActionID::TapSkill);
    command->SetTapSkillTargetAngle(targetAngle);
    // Only this kind passes on the player id. For the others the 0 written by Command::Reset stays
    // in the command.
    if (situation->actor.skillInfo.tapSkillInfo.SkillKind == SkillDefs::Kind::TapSkillDiffusionHeal)
        command->SetTapSkillTargetPlayerID(targetPlayerId);
    return command;
}
