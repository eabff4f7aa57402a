#pragma once
// The kinds of map items; the owner records of the map items are keyed by them.
#include <cstdint>

class MapItem {
  public:
    enum class Kind : std::int32_t {
        None = 0,
        TeasureBox = 1,
        SupportSkill = 2,
        Coins = 3,
        HealItem = 4,
        NumKind = 5,  // the count
    };
};
