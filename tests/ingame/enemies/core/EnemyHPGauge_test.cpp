// The stacked gauge's numbers: the bar index and fill of an HP, the layout of a weak enemy, the
// lich's own five bars, and the bar count below 1 taken as 1 with one warning.
#include "ingame/enemies/core/marks/EnemyHPGauge.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

namespace {

TEST(EnemyHPGauge, CalcGaugeParamStacksBarsBottomUp) {
    struct Case {
        int maxType;
        std::int64_t current, max, each;
        int index;
        float fill;
    };
    const Case cases[] = {
        {5, 250, 1000, 200, 1, 0.25f},
        {5, 400, 1000, 200, 1, 1.0f},   // an exact multiple shows the lower bar full
        {5, 1000, 1000, 200, 4, 1.0f},  // the top bar holds 200
        {5, 1000, 1100, 200, 4, 200.0f / 300.0f},
        {5, 1500, 1500, 200, 4, 1.0f},  // the last bar holds 700
        {5, 0, 1000, 200, 0, 0.0f},
        {5, 100, 1000, 0, 0, 0.1f},  // no HP per bar: index 0 over the whole maximum
        {5, 3'000'000'000, 5'000'000'000, 1'000'000'000, 2, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.max << " in bars of " << c.each);
        const EnemyHPGauge::GaugeParam param =
            EnemyHPGauge::CalcGaugeParam(c.maxType, c.current, c.max, c.each);
        EXPECT_EQ(param.index, c.index);
        EXPECT_NEAR(param.fill, c.fill, 1e-3f);
    }
}

TEST(EnemyHPGauge, AWeakEnemyShowsAShorterLeftAlignedBarAndTheLichItsOwnFiveBars) {
    testsupport::LogCapture log;
    const EnemyHPGauge::Layout weak = EnemyHPGauge::CalcLayout(0, 5, 5000, 300, "quest 90010 area 1");
    EXPECT_EQ(weak.gaugeEachValue, 1000);
    EXPECT_NEAR(weak.widthRate, 0.3f, 1e-6f);
    EXPECT_NEAR(weak.leftShift, (193.0f - 0.3f * 193.0f) / 2.0f, 1e-4f);
    const EnemyHPGauge::Layout strong = EnemyHPGauge::CalcLayout(0, 3, 0, 9000, "quest 90010 area 1");
    EXPECT_EQ(strong.gaugeReferenceHp, 9000) << "a reference of 0 falls back to the maximum HP";
    EXPECT_EQ(strong.gaugeEachValue, 3000);
    EXPECT_EQ(strong.widthRate, 1.0f);
    const EnemyHPGauge::Layout lich = EnemyHPGauge::CalcLayout(EnemyHPGauge::lichRace, 3, 5000, 800, "q");
    EXPECT_EQ(lich.gaugeMaxColorType, 5);
    EXPECT_EQ(lich.gaugeEachValue, 160);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(EnemyHPGauge, ABarCountBelowOneIsTakenAsOneWithOneWarning) {
    testsupport::LogCapture log;
    const EnemyHPGauge::Layout layout = EnemyHPGauge::CalcLayout(0, 0, 5000, 5000, "quest 90010 area 2");
    EXPECT_EQ(layout.gaugeMaxColorType, 1);
    EXPECT_EQ(layout.gaugeEachValue, 5000);
    EXPECT_EQ(EnemyHPGauge::CalcGaugeParam(layout.gaugeMaxColorType, 2500, 5000, layout.gaugeEachValue).index,
              0);
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("quest 90010 area 2"), std::string::npos) << warnings[0].message;
}

}  // namespace
