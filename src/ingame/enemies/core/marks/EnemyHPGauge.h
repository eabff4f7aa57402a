#pragma once
// The stacked HP gauge over middle bosses and elite monsters: one bar holds a fixed share of a
// reference HP (the area's, or the enemy's own maximum), bars stack bottom-up by colour index, and
// an enemy weaker than one bar shows a shorter bar with the same left edge. CalcGaugeParam is also
// what the HUD's boss header reads for big bosses. Partial: the gauge's numbers (bar count, HP per
// bar, width, index and fill) only; its template, canvas placement, shield bar, element icons and
// target mark come with the gauge's template.
#include <cstdint>
#include <string>
#include <utility>

// Any enemy HP display (the gauge here, the HUD's boss header).
class IEnemyHpGauge {
  public:
    virtual ~IEnemyHpGauge() = default;
    virtual int GetCurrentGaugeColorIndex() const = 0;
    virtual void SetDisplayFlag(bool flag) = 0;
};

class EnemyHPGauge {
  public:
    static constexpr float baseGaugeWidth = 193.0f;
    // Race MiddleBossLich: always 5 bars over its own maximum HP.
    static constexpr int lichRace = 52;
    static constexpr int lichGaugeMaxColorType = 5;

    struct GaugeParam {
        int index = 0;
        float fill = 0.0f;
    };
    // (bar index, fill of that bar) of currentHp in bars of eachGaugeValue, maxType bars at most;
    // 64-bit integer arithmetic, a divisor of 0 giving 0.
    static GaugeParam CalcGaugeParam(int maxType, std::int64_t currentHp, std::int64_t maxHp,
                                     std::int64_t eachGaugeValue);

    // The gauge's layout for an enemy: bars, HP per bar and the width rate of a weak enemy.
    struct Layout {
        int gaugeMaxColorType = 1;
        std::int64_t gaugeReferenceHp = 0;
        std::int64_t gaugeEachValue = 0;
        // 1, or maxHp / gaugeEachValue when the enemy holds less than one bar.
        float widthRate = 1.0f;
        // How far the gauge moves left so the shorter bar keeps its left edge.
        float leftShift = 0.0f;
    };
    // A bar count below 1 is taken as 1 with a warning naming `where` (the quest and area); a
    // reference of 0 falls back to the maximum HP.
    static Layout CalcLayout(int race, int areaGaugeType, std::int64_t referenceHp, std::int64_t maxHp,
                             const std::string& where);
};
