#pragma once
// The buffs of a party slot for the quest's object demand, from the character stat engine
// (BuffSkillUtility.GetBuffInfoListByDeck); the application installs it.
#include "ingame/catalogue/EquipmentBuffObjects.h"

class PlayerDeckBuffSource final : public IDeckBuffSource {
  public:
    std::vector<BuffInfo> GetBuffInfoListByDeck(const InitialPlayerParamNetworkObject& deck) const override;
};
