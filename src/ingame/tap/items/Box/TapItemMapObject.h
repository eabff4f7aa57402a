#pragma once
// The tap-item box a killed enemy flagged to drop one leaves on the field (a FlyingDropBox): only a
// player with a free tap-item slot claims it, by touch or by nearness, and the delivery gives the
// owner a tap item by lottery with the roulette. With every slot full the box goes unclaimed.
#include "ingame/field/FlyingDropBox.h"

class TapItemMapObject : public FlyingDropBox {
  protected:
    IDropItemRegistry::Kind RegistryKind() const override { return IDropItemRegistry::Kind::TapItemBox; }
    bool CanClaimByContact(const Player& player) const override;
    bool CanClaimByNearness(const Player& player) const override;
    void Deliver(Player& owner) override;
    void OnSetup(int) override {}
};
