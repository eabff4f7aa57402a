#pragma once
// A character's class icon: the Tank, Support or Attacker object shown for its class type (1, 2,
// 3); any other value (Common 99) shows none.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class WeaponTypeIcon : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::GameObject> weaponTankIcon;
    engine::ObjectRef<engine::GameObject> weaponSupportIcon;
    engine::ObjectRef<engine::GameObject> weaponAttackerIcon;

    void SetType(int type);
};
