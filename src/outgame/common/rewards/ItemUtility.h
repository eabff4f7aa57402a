#pragma once
// The name shown for a reward by its unit type, and whether a reward may be received now.
#include <string>

class ItemUtility {
  public:
    // Equipment (3): the equipment's name; DrawItem (101): the random item's; None (9999): the
    // text of KEY_UNIT_TYPE_NONE; any other: the item's. Empty when the row is not found.
    static std::string GetItemNameByUnitType(int itemId, int unitType);
    // False only for stamina (item 140000) that would bring the player's stamina to 1000 or more.
    static bool ValidateRecieveItem(int id, int amount);
};
