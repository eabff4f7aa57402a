/*
 * Two sequences turn a partner's stocked tap items into use commands. ActionSequence_UseTapItem is
 * a state machine: Start picks a slot, ApproachToTarget walks toward the user if needed,
 * UseTapItem marks a use and Wait leads back to Start. Its update only sets targetActionID and a
 * flag, which OneShotCommand later turns into a command. ActionSequence_UseSpecifyTapItem settles
 * its slot at the beginning, finishes in one update, and leaves the command for GetNextCommand to
 * hand out while executions remain.
 */
#include "ai/sequences/TapItemSequences.h"

#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

using engine::Vector3;

Command::ActionID TapItemCommandOfSlot(int slotNo) {
    if (slotNo == 1) return Command::ActionID::UseTapItem1;
    if (slotNo == 2) return Command::ActionID::UseTapItem2;
    return Command::ActionID::None;
}

void ActionSequence_UseTapItem::OnBeginSequence() {
    targetActionID = Command::ActionID::None;
    targetSlotNo = 0;
    isPossibleUseTapItem = false;
    targetUseOption = static_cast<UseOption>(ActionParameter1);
    if (targetUseOption == UseOption::None)
        requireFinishAction = true;
    else
        currentActionState = ActionState::Start;
}

// Takes the first match in list order and returns the item's own SlotNo, not its index; 0 means
// nothing is stocked.
int ActionSequence_UseTapItem::CalcTargetSlotNo() const {
    for (const Situation::SkillInfo& item : situation->actor.skillInfo.tapItems)
        if (item.SkillKind != SkillDefs::Kind::None && item.StockCount > 0) return item.SlotNo;
    return 0;
}

int ActionSequence_UseTapItem::GetRemainStockCount() const {
    const std::vector<Situation::SkillInfo>& items = situation->actor.skillInfo.tapItems;
    // Slots count from 1 and the vector from 0, so slot 2 reads items[1]. The range check comes
    // first because slot 0, the "none" value, would otherwise index -1.
    if (targetSlotNo < 1 || targetSlotNo > static_cast<int>(items.size())) return 0;
    const Situation::SkillInfo& item = items[targetSlotNo - 1];
    return item.SkillKind == SkillDefs::Kind::None ? 0 : item.StockCount;
}

void ActionSequence_UseTapItem::OnUpdateSequence(float deltaTime) {
    // A use marked in the previous update and not fetched since is dropped here, so a command
    // never outlives the update that offered it.
    isPossibleUseTapItem = false;
    if (!CanMoveThenPendingFinish()) return;
    switch (currentActionState) {
        case ActionState::Start: {
            // Wait comes back to this state for the next execution, so the finish request is
            // cleared and the stock searched afresh each time.
            requireFinishAction = false;
            targetSlotNo = CalcTargetSlotNo();
            if (targetSlotNo == 0 || GetRemainStockCount() == 0) {
                requireFinishAction = true;
                break;
            }
            const PlayerManager* manager = PlayerManager::Instance();
            const Player* user = manager ? manager->CurrentPlayer() : nullptr;
            const Vector3 actor = ActorInfo().ActorPosition;
            const float limit = ActorAISetting::TapItemUseLimitDistance;
            // Distances are compared squared, which saves a root. If there is no user, the user is
            // near enough, or no approach can be started, the item is used on the spot.
            if (user && (user->GetCenterPosition() - actor).sqrMagnitude() > limit * limit &&
                TryApproach(CalcPositionByFollowMyUserPlayer(limit), false, ApproachLimitFrame))
                currentActionState = ActionState::ApproachToTarget;
            else
                currentActionState = ActionState::UseTapItem;
            break;
        }
        case ActionState::ApproachToTarget:
            if (ApproachStepDone(deltaTime)) currentActionState = ActionState::UseTapItem;
            break;
        case ActionState::UseTapItem:
            // The use is marked before the finish check at the end, so the update that spends the
            // last execution still offers its command.
            targetActionID = TapItemCommandOfSlot(targetSlotNo);
            isPossibleUseTapItem = true;
            UpdateRemainingExecutionCount();
            if (ArmWaitWhileExecutionsRemain(WaitFrame)) currentActionState = ActionState::Wait;
            break;
        case ActionState::Wait:
            if (WaitStepDone(deltaTime)) currentActionState = ActionState::Start;
            break;
        default:
            break;
    }
    // Reached from each state, so an empty stock found in Start ends the sequence in the same
    // update.
    if (RemainingExecutionCount <= 0 || requireFinishAction) FinishSequence();
}

Command* ActionSequence_UseTapItem::OneShotCommand(bool& pending) {
    // pending is copied before the flag is cleared, so a use is reported once. It can be true with
    // a null command when the slot has none, such as slot 3.
    pending = isPossibleUseTapItem;
    if (!pending) return nullptr;
    isPossibleUseTapItem = false;
    if (targetActionID == Command::ActionID::None) return nullptr;
    return CreateCommandFromCache(targetActionID);
}

int ActionSequence_UseSpecifyTapItem::CalcTargetSlotNo(SkillDefs::Kind kind) const {
    for (const Situation::SkillInfo& item : situation->actor.skillInfo.tapItems)
        if (item.SkillKind == kind && item.StockCount > 0) return item.SlotNo;
    return 0;
}

// Counts slots, not items: two slots of the kind with 3 and 5 in stock give 2. The caller needs
// only zero or more.
int ActionSequence_UseSpecifyTapItem::GetRemainStockCount(SkillDefs::Kind kind) const {
    int slots = 0;
    for (const Situation::SkillInfo& item : situation->actor.skillInfo.tapItems)
        if (item.SkillKind == kind && item.StockCount > 0) ++slots;
    return slots;
}

void ActionSequence_UseSpecifyTapItem::OnBeginSequence() {
    requireFinishAction = false;
    targetActionID = Command::ActionID::None;
    targetTapItemKind = static_cast<SkillDefs::Kind>(ActionParameter1);
    targetSlotNo = 0;
    if (targetTapItemKind != SkillDefs::Kind::None && GetRemainStockCount(targetTapItemKind) > 0)
        targetSlotNo = CalcTargetSlotNo(targetTapItemKind);
    if (targetSlotNo == 0) requireFinishAction = true;
}

void ActionSequence_UseSpecifyTapItem::OnUpdateSequence(float) {
    if (!ActorInfo().CanMove) return;
    // Written before FinishSequence so that GetNextCommand finds it afterwards; without a slot it
    // stays None and no command follows.
    if (!requireFinishAction) targetActionID = TapItemCommandOfSlot(targetSlotNo);
    FinishSequence();
}

Command* ActionSequence_UseSpecifyTapItem::GetNextCommand() {
    // targetActionID is not cleared after use, so the execution count is what stops the same
    // command from being issued again.
    if (RemainingExecutionCount <= 0) return nullptr;
    if (targetActionID != Command::ActionID::UseTapItem1 && targetActionID != Command::ActionID::UseTapItem2)
        return nullptr;
    UpdateRemainingExecutionCount();
    return CreateCommandFromCache(targetActionID);
}
