#pragma once
// The drop-reward icon of a quest: the first of its rewards on the item icon, and its tap listing
// them all in the drops popup. The list set first stays across later single rewards.
#include <tuple>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class ItemIcon;
class KorvoButton;

class QuestRewardIcon : public engine::Behaviour {
  public:
    // (item id, unit type, rarity, amount).
    using Reward = std::tuple<int, int, int, int>;

    engine::ObjectRef<KorvoButton> button;
    engine::ObjectRef<ItemIcon> itemIcon;
    std::vector<Reward> itemList;

    void SetData(int itemId, int unit_type, int rarity, int displayRewardNum);
    void SetData(const std::vector<Reward>& rewards);
    // The drops popup of itemList, in order, without rates.
    void OpenPopup();
};
