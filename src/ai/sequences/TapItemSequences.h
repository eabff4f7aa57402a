#pragma once
// The tap-item kinds: the first stocked slot, after a walk back to the user when the partner is
// far from it, once per execution; and the slot holding one named kind, once.
#include "ai/sequences/ActionSequence.h"

class ActionSequence_UseTapItem final : public ActionSequence {
  public:
    static constexpr float WaitFrame = 60.0f;
    static constexpr float ApproachLimitFrame = 180.0f;
    enum class ActionState : int { None = 0, Start = 1, ApproachToTarget = 2, UseTapItem = 3, Wait = 4 };
    enum class UseOption : int { None = 0, One = 1, All = 2 };
    ActionSequence_UseTapItem() : ActionSequence(ActionID::UseTapItem) {}

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override { requireCancelMove = true; }
    Command* OneShotCommand(bool& pending) override;
    // The first slot holding a stocked item, 0 for none.
    int CalcTargetSlotNo() const;
    int GetRemainStockCount() const;

    UseOption targetUseOption = UseOption::None;
    Command::ActionID targetActionID = Command::ActionID::None;
    int targetSlotNo = 0;
    ActionState currentActionState = ActionState::None;
    bool isPossibleUseTapItem = false;
};

class ActionSequence_UseSpecifyTapItem final : public ActionSequence {
  public:
    ActionSequence_UseSpecifyTapItem() : ActionSequence(ActionID::UseSpecifyTapItem) {}
    // Its one command per armed execution; never a move or a cancel.
    Command* GetNextCommand() override;

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override {}
    // The first slot holding the kind with stock, 0 for none; the number of such slots.
    int CalcTargetSlotNo(SkillDefs::Kind kind) const;
    int GetRemainStockCount(SkillDefs::Kind kind) const;

    Command::ActionID targetActionID = Command::ActionID::None;
    SkillDefs::Kind targetTapItemKind = SkillDefs::Kind::None;
    int targetSlotNo = 0;
};

// The tap-item command of slot 1 or 2, none for another slot.
Command::ActionID TapItemCommandOfSlot(int slotNo);
