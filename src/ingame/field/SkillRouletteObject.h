#pragma once
// The skill-roulette box a killed enemy drops when its spawner grants roulettes (a FlyingDropBox):
// any player claims it by touch, the nearest targetable player after the battle; the delivery
// gives the owner its roulettes (Player::PickupSkillRouletteObject). Its glow, the first child,
// goes out when a touch claims it. A box whose roulettes the team already holds (another device's
// player picked up its copy) goes in the wait without a delivery.
#include "engine/object/ObjectRef.h"
#include "ingame/field/FlyingDropBox.h"

namespace engine {
class GameObject;
}

class SkillRouletteObject : public FlyingDropBox {
  public:
    int numSkill = 0;
    engine::ObjectRef<engine::GameObject> lightObject;

  protected:
    IDropItemRegistry::Kind RegistryKind() const override {
        return IDropItemRegistry::Kind::SkillRouletteBox;
    }
    bool CanClaimByContact(const Player&) const override { return true; }
    bool CanClaimByNearness(const Player& player) const override;
    bool IsDeliveredElsewhere() const override;
    void OnClaimedByContact() override;
    void Deliver(Player& owner) override;
    void OnSetup(int count) override;
};
