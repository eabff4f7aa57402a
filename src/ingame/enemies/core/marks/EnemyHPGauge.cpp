#include "ingame/enemies/core/marks/EnemyHPGauge.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace {
std::int64_t Quotient(std::int64_t a, std::int64_t b) {
    return b == 0 ? 0 : a / b;
}
}  // namespace

EnemyHPGauge::GaugeParam EnemyHPGauge::CalcGaugeParam(int maxType, std::int64_t currentHp, std::int64_t maxHp,
                                                      std::int64_t each) {
    const std::int64_t last = static_cast<std::int64_t>(maxType) - 1;
    const std::int64_t top = std::min(last, Quotient(maxHp, each));
    std::int64_t index = 0;
    if (each != 0) {
        const std::int64_t q = currentHp / each;
        index = std::min(last, q > 0 && currentHp % each == 0 ? q - 1 : q);
    }
    const std::int64_t capacity = index == top ? std::max<std::int64_t>(1, maxHp - each * top) : each;
    const double fill =
        capacity == 0 ? 0.0 : static_cast<double>(currentHp - each * index) / static_cast<double>(capacity);
    return {static_cast<int>(index), static_cast<float>(fill)};
}

EnemyHPGauge::Layout EnemyHPGauge::CalcLayout(int race, int areaGaugeType, std::int64_t referenceHp,
                                              std::int64_t maxHp, const std::string& where) {
    Layout layout;
    if (race == lichRace) {
        layout.gaugeMaxColorType = lichGaugeMaxColorType;
        layout.gaugeReferenceHp = maxHp;
    } else {
        if (areaGaugeType < 1)
            engine::Debug::LogWarning("[EnemyHPGauge] " + where + ": middle_boss_max_hp_gauge_type " +
                                      std::to_string(areaGaugeType) + " is below 1; the gauge shows 1 bar");
        layout.gaugeMaxColorType = std::max(1, areaGaugeType);
        layout.gaugeReferenceHp = referenceHp != 0 ? referenceHp : maxHp;
    }
    layout.gaugeEachValue = layout.gaugeReferenceHp / layout.gaugeMaxColorType;
    if (layout.gaugeEachValue > 0 && maxHp < layout.gaugeEachValue)
        layout.widthRate =
            static_cast<float>(static_cast<double>(maxHp) / static_cast<double>(layout.gaugeEachValue));
    layout.leftShift = (baseGaugeWidth - layout.widthRate * baseGaugeWidth) / 2.0f;
    return layout;
}
