#pragma once
// The shop screen's parameter: the section it opens scrolled to. Screens below the shop library
// (the home's banners) send it through the screen table.
#include <cstdint>

#include "outgame/core/OutGameMenuParamBase.h"

class ShopControllerParam : public OutGameMenuParamBase {
  public:
    enum class ScrollType : std::int32_t {
        None = 0,
        Gem = 1,
        Gold = 2,
        Init = 3,
        ExEquipmentGacha = 4,
        EquipmentGacha = 5,
        DailyShop = 6,
        ExEquipmentPickUpGacha = 7,
        AssistGacha = 8,
    };

    explicit ShopControllerParam(ScrollType scrollType) : scrollType(scrollType) {}
    ScrollType scrollType;
};
