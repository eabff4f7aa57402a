/*
 * Checks how a count is shortened for display: anything below 10000, negatives included, is
 * written in full, larger counts in thousands, and those from ten million on in millions.
 */
#include "core/utility/NumberAbbreviationUtility.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberAbbreviationUtilityTest, CountsAreCutDownToOneDecimalOfThousandsOrMillions) {
    struct Case {
        int value;
        const char* text;
    };
    // 12399 is 12.399 thousand and is cut to 12.3K. 9999999 still shows as 9999.9K, because
    // millions begin one higher.
    const Case cases[] = {
        {0, "0"},
        {9999, "9999"},
        {-5, "-5"},
        {-20000, "-20000"},
        {std::numeric_limits<int>::min(), "-2147483648"},
        {10000, "10.0K"},
        {10099, "10.0K"},
        {12345, "12.3K"},
        {12399, "12.3K"},  // cut, not rounded
        {9999999, "9999.9K"},
        {10000000, "10.0M"},
        {12999999, "12.9M"},
        {999999999, "999.9M"},
        {1000000000, "999.9M"},  // above the largest count shown
        {2000000000, "999.9M"},
        {std::numeric_limits<int>::max(), "999.9M"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberAbbreviationUtility::Abbreviate(c.value), c.text) << c.value;
}

}  // namespace
