/*
 * Walks the partner to field items, a downed player or a heal field. The simple collections only
 * supply a goal, the nearest unowned item of their kind, to the single-goal base. Experience
 * pieces and the heal field run their own update with their own use of actionRemainFrame. Items,
 * players and fields are looked up through their managers when needed, and a missing manager is
 * treated as nothing to go to.
 */
#include "ai/sequences/CollectSequences.h"

#include <algorithm>
#include <cmath>

#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerHealFieldObjectTracker.h"
#include "ingame/player/PlayerManager.h"

using engine::Vector3;

std::optional<Vector3> NearestFreeItem(IDropItemRegistry::Kind kind, const std::vector<std::uint16_t>& ids,
                                       Vector3 actorPosition) {
    const DropItemObjecctManager* drops = DropItemObjecctManager::Instance();
    if (!drops) return std::nullopt;
    std::optional<Vector3> nearest;
    // Squared distances order the items just as well and save the square root. The initial 0 is
    // never compared, because the first usable item is taken unconditionally.
    float nearestSqr = 0.0f;
    for (const std::uint16_t id : ids) {
        const IDropItemObject* item = drops->GetObject(kind, id);
        // The id list can name items that no longer resolve or that a player already owns; both
        // are passed over.
        if (!item || item->HasOwnerPlayer()) continue;
        const Vector3 position = item->GetWorldPosition();
        const float dx = position.x - actorPosition.x;
        const float dy = position.y - actorPosition.y;
        const float sqr = dx * dx + dy * dy;
        if (!nearest || sqr < nearestSqr) {
            nearest = position;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

std::optional<Vector3> CollectItemSequence::NextGoal() {
    // Has to run before the search, since the magnet kind sets its execution count in this call.
    // The list is then read through the member pointer, so each goal sees its current content.
    if (!MayCollect()) return std::nullopt;
    return NearestFreeItem(kind_, situation->battleInfo.*items_, ActorInfo().ActorPosition);
}

// The count is the smaller of parameter 1 and the magnets near: 5 allowed and 3 near give 3. The
// max with 0 matters because a negative int cast to unsigned would become huge and let parameter 1
// win.
bool ActionSequence_CollectExpMagnet::MayCollect() {
    const int near = situation->battleInfo.MostNearExpMagnetItemCount;
    // Re-armed at every start, restarts included.
    SetNumOfExecutions(
        std::min<std::uint32_t>(ActionParameter1, static_cast<std::uint32_t>(std::max(near, 0))));
    return near > 0;
}

// The time is loaded here and not in StartCollectExpItem, so it covers the whole sequence and a
// new item does not refill it.
void ActionSequence_CollectExpItem::OnBeginSequence() {
    actionRemainFrame = SecondsParameterToFrames(ActionParameter1);
    StartCollectExpItem();
}

// Tries only the nearest item. If no path leads to it, the finish flag goes up and farther items
// are not considered.
void ActionSequence_CollectExpItem::StartCollectExpItem() {
    requireFinishAction = false;
    const std::optional<Vector3> goal =
        NearestFreeItem(IDropItemRegistry::Kind::ExpItem, situation->battleInfo.MostNearExpItemUUIDs,
                        ActorInfo().ActorPosition);
    if (goal && CalcWaypointList(ActorInfo().ActorPosition, *goal))
        SetGoalPosition(*goal);
    else
        requireFinishAction = true;
}

void ActionSequence_CollectExpItem::OnUpdateSequence(float deltaTime) {
    // Steps stopped here cost no collection time.
    if (!PendingFinishThenCanMove()) return;
    actionRemainFrame -= deltaTime;
    if (actionRemainFrame <= 0.0f) {
        FinishSequence();
        return;
    }
    if (!IsReachedGoalPosition()) return;
    StartCollectExpItem();
    // Tests the flag that the restart may just have raised, so the sequence ends in this step when
    // nothing is left.
    if (requireFinishAction) FinishSequence();
}

// Goes only to a player who is dead at this moment, and keeps the pointer for the identity check
// at the goal.
std::optional<Vector3> ActionSequence_RescuePlayer::NextGoal() {
    const PlayerManager* manager = PlayerManager::Instance();
    rescueTargetPlayer = manager ? manager->GetPlayerById(static_cast<int>(ActionParameter1)) : nullptr;
    if (!rescueTargetPlayer || !rescueTargetPlayer->IsDead()) return std::nullopt;
    return rescueTargetPlayer->GetCenterPosition();
}

// Overrides the base behaviour, so no execution is counted: the partner stays while the same
// player is down. The stored pointer is only compared, not dereferenced, as its player may be
// gone.
void ActionSequence_RescuePlayer::OnGoalReached() {
    // The player is looked up again: a player who left is no longer waiting.
    const PlayerManager* manager = PlayerManager::Instance();
    const Player* target = manager ? manager->GetPlayerById(static_cast<int>(ActionParameter1)) : nullptr;
    if (!target || target != rescueTargetPlayer || !target->IsDead()) FinishSequence();
}

namespace {

PlayerHealFieldObjectTracker* HealFields() {
    PlayerManager* manager = PlayerManager::Instance();
    return manager ? manager->PlayerHealFieldObjectTracker.get() : nullptr;
}

}  // namespace

// Clears the target of an earlier run. Without a heal field only the finish flag is raised, and
// the update ends the sequence.
void ActionSequence_EnterToHealField::OnBeginSequence() {
    targetHealFieldObject = nullptr;
    requireFinishAction = false;
    if (situation->battleInfo.IsExistHealField)
        currentActionState = ActionState::Start;
    else
        requireFinishAction = true;
}

void ActionSequence_EnterToHealField::OnUpdateSequence_Start() {
    const PlayerHealFieldObjectTracker* fields = HealFields();
    targetHealFieldObject = fields ? fields->GetNearestHealFieldObject(ActorInfo().ActorPosition) : nullptr;
    if (!targetHealFieldObject) {
        requireFinishAction = true;
        return;
    }
    healFieldCenterPosition = targetHealFieldObject->GetCurrentPosition();
    // The scale is the diameter: 6 gives a radius of 3.
    healFieldRadius = targetHealFieldObject->GetFieldScale() * 0.5f;
    if (IsPlayerCompletelyInsideHealField()) {
        currentActionState = ActionState::Wait;
        return;
    }
    if (CalcWaypointList(ActorInfo().ActorPosition, healFieldCenterPosition)) {
        SetGoalPosition(healFieldCenterPosition);
        currentActionState = ActionState::ApproachToTarget;
        actionRemainFrame = ApproachLimitFrame;
    } else {
        requireFinishAction = true;
    }
}

void ActionSequence_EnterToHealField::OnUpdateSequence(float deltaTime) {
    // While the partner cannot move, neither the approach budget nor the stay runs down.
    if (!ActorInfo().CanMove) return;
    switch (currentActionState) {
        case ActionState::Start:
            OnUpdateSequence_Start();
            break;
        case ActionState::ApproachToTarget:
            actionRemainFrame -= deltaTime;
            // Checked before the arrival, so a vanished field, full HP or a spent budget ends the
            // sequence even if the partner has just got inside.
            if (IsRequireCompleteAction()) {
                requireFinishAction = true;
            } else if (IsPlayerCompletelyInsideHealField()) {
                // The partner is inside before it reaches the centre, so the rest of the path is
                // dropped.
                requireCancelMove = true;
                currentActionState = ActionState::Wait;
                // The same counter changes from approach budget to time inside: a parameter of
                // 30000 means 3 s.
                actionRemainFrame = SecondsParameterToFrames(ActionParameter1);
                UpdateRemainingExecutionCount();
            }
            break;
        case ActionState::Wait:
            actionRemainFrame -= deltaTime;
            if (IsRequireCompleteAction()) requireFinishAction = true;
            break;
        default:
            break;
    }
    if (requireFinishAction) FinishSequence();
}

// The whole damage circle must fit: with field radius 3 and actor radius 0.5, the centre distance
// may be at most 2.5.
bool ActionSequence_EnterToHealField::IsPlayerCompletelyInsideHealField() const {
    const Situation::ActorInfo& actor = situation->actor.actorInfo;
    return healFieldRadius >=
           actor.ActorDamageRadius + Vector3::Distance(healFieldCenterPosition, actor.ActorPosition);
}

bool ActionSequence_EnterToHealField::IsRequireCompleteAction() const {
    // A field that left the tracker is gone (its object may be destroyed).
    const PlayerHealFieldObjectTracker* fields = HealFields();
    // The order of the tests matters: IsActive is called on the object only after the tracker has
    // confirmed it.
    const bool fieldActive = fields && targetHealFieldObject && fields->Contains(targetHealFieldObject) &&
                             targetHealFieldObject->IsActive();
    // HP is a percentage, compared with 100 within a small tolerance because it is a float.
    return actionRemainFrame <= 0.0f || !fieldActive ||
           std::fabs(situation->actor.stats.RemainHPRate - 100.0f) <= 0.0001f;
}
