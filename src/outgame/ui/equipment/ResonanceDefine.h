#pragma once
// The constants of resonance: slots per worn piece and the categories whose pieces have them.
#include <algorithm>
#include <array>

#include "masterdata/definitions/EquipmentCategoryDefs.h"

namespace KorvoOutGameDefine {

struct Resonance {
    static constexpr int RESONANCE_SLOT_NUM = 3;
};

struct ResonanceCategories {
    using EquipCategoryEnum = EquipmentCategoryDefs::EquipCategoryEnum;

    // Only the weapon has resonance slots.
    static constexpr std::array<EquipCategoryEnum, 1> OpenedCategories{EquipCategoryEnum::Weapon};

    static constexpr bool IsResonanceCategory(EquipCategoryEnum categoryEnum) {
        return std::ranges::find(OpenedCategories, categoryEnum) != OpenedCategories.end();
    }
};

}  // namespace KorvoOutGameDefine
