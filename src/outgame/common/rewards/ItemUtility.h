#pragma once
// The name shown for a reward by its unit type.
#include <string>

class ItemUtility {
  public:
    // Equipment (3): the equipment's name; DrawItem (101): the random item's; None (9999): the
    // text of KEY_UNIT_TYPE_NONE; any other: the item's. Empty when the row is not found.
    static std::string GetItemNameByUnitType(int itemId, int unitType);
};
