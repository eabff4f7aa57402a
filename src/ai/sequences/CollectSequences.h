#pragma once
// The kinds that walk somewhere to pick something up or help: the six collections of field items,
// the rescue of a downed player and the walk into a heal field.
#include "ai/sequences/ActionSequenceKinds.h"
#include "ingame/core/IDropItemObject.h"

class IPlayerHealFieldObject;
class Player;

// The nearest free item of one kind from the situation's list of nearby ids.
class CollectItemSequence : public SingleGoalSequence {
  public:
    static constexpr float ApproachLimitFrame = 300.0f;

  protected:
    using ItemKind = IDropItemRegistry::Kind;
    using ItemList = std::vector<std::uint16_t> Situation::BattleIno::*;
    CollectItemSequence(ActionID id, ItemKind kind, ItemList items)
        : SingleGoalSequence(id, ApproachLimitFrame, false), kind_(kind), items_(items) {}
    // The kind may start (a free slot, HP to heal, magnets to pick).
    virtual bool MayCollect() { return true; }
    std::optional<engine::Vector3> NextGoal() override;

  private:
    const ItemKind kind_;
    const ItemList items_;
};

// The item nearest to the actor (x-y) among the free ones of the list, the first on ties.
std::optional<engine::Vector3> NearestFreeItem(IDropItemRegistry::Kind kind,
                                               const std::vector<std::uint16_t>& ids,
                                               engine::Vector3 actorPosition);

class ActionSequence_CollectHealItem final : public CollectItemSequence {
  public:
    ActionSequence_CollectHealItem()
        : CollectItemSequence(ActionID::CollectHealItem, ItemKind::HealItem,
                              &Situation::BattleIno::MostNearHealItemUUIDs) {}

  private:
    bool MayCollect() override { return situation->actor.actorInfo.IsPossibleCollectHealItem; }
};

class ActionSequence_CollectSkillRouletteBox final : public CollectItemSequence {
  public:
    ActionSequence_CollectSkillRouletteBox()
        : CollectItemSequence(ActionID::CollectSkillBox, ItemKind::SkillRouletteBox,
                              &Situation::BattleIno::MostNearSkillRouletteBoxUUIDs) {}
};

class ActionSequence_CollectTapItem final : public CollectItemSequence {
  public:
    ActionSequence_CollectTapItem()
        : CollectItemSequence(ActionID::CollectTapItem, ItemKind::TapItem,
                              &Situation::BattleIno::MostNearTapItemUUIDs) {}

  private:
    bool MayCollect() override { return situation->actor.actorInfo.IsPossibleCollectTapItem; }
};

class ActionSequence_CollectTapItemBox final : public CollectItemSequence {
  public:
    ActionSequence_CollectTapItemBox()
        : CollectItemSequence(ActionID::CollectTapItemBox, ItemKind::TapItemBox,
                              &Situation::BattleIno::MostNearTapItemBoxUUIDs) {}

  private:
    bool MayCollect() override { return situation->actor.actorInfo.IsPossibleCollectTapItem; }
};

// Parameter 1 caps the magnets picked: every start re-arms the executions with the smaller of it
// and the magnets near.
class ActionSequence_CollectExpMagnet final : public CollectItemSequence {
  public:
    ActionSequence_CollectExpMagnet()
        : CollectItemSequence(ActionID::CollectExpMagnet, ItemKind::ExpMagnetItem,
                              &Situation::BattleIno::MostNearExpMagnetItemUUIDs) {}

  private:
    bool MayCollect() override;
};

// Experience pieces one after another until parameter 1 seconds run out; no executions counted.
class ActionSequence_CollectExpItem final : public ActionSequence {
  public:
    ActionSequence_CollectExpItem() : ActionSequence(ActionID::CollectExpItem) {}

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override { requireCancelMove = true; }
    void StartCollectExpItem();
};

// To the body of the downed player of parameter 1, and there until that player is revived.
class ActionSequence_RescuePlayer final : public SingleGoalSequence {
  public:
    static constexpr float FollowLimitFrame = 300.0f;
    ActionSequence_RescuePlayer() : SingleGoalSequence(ActionID::RescuePlayer, FollowLimitFrame, false) {}

  private:
    std::optional<engine::Vector3> NextGoal() override;
    void OnGoalReached() override;

    Player* rescueTargetPlayer = nullptr;
};

// Into the nearest heal field, then parameter 1 seconds inside it.
class ActionSequence_EnterToHealField final : public ActionSequence {
  public:
    static constexpr float ApproachLimitFrame = 600.0f;
    enum class ActionState : int { None = 0, Start = 1, ApproachToTarget = 2, Wait = 3 };
    ActionSequence_EnterToHealField() : ActionSequence(ActionID::EnterToHealField) {}

  private:
    void OnBeginSequence() override;
    void OnUpdateSequence(float deltaTime) override;
    void OnFinishSequence() override { requireCancelMove = true; }
    void OnUpdateSequence_Start();
    bool IsPlayerCompletelyInsideHealField() const;
    bool IsRequireCompleteAction() const;

    ActionState currentActionState = ActionState::None;
    IPlayerHealFieldObject* targetHealFieldObject = nullptr;
    engine::Vector3 healFieldCenterPosition;
    float healFieldRadius = 0.0f;
};
