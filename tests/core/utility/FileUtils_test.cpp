/*
 * Checks the text form of a size, which is divided down to a fitting unit and then written with a
 * chosen format. The scale tells which unit the number already has, from 0 for B to 3 for GB, and
 * the standard is both the divisor and the limit above which division goes on.
 */
#include "core/utility/FileUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(FileUtilsTest, SizesAreDividedWhileAboveTheStandardUpToGigabytes) {
    struct Case {
        double size;
        int scale;
        std::string text;
    };
    // The limit itself is not divided: 1024 stays in B, while 1025 becomes 1.00 KB. 1572864 is
    // divided twice, to 1536 and then 1.5, which gives MB.
    const std::vector<Case> cases = {
        {0, 0, "0.00 B"},        {1024, 0, "1024.00 B"},
        {1025, 0, "1.00 KB"},    {1572864, 0, "1.50 MB"},
        {3145728, 0, "3.00 MB"}, {5.0 * 1024 * 1024 * 1024 * 1024, 0, "5120.00 GB"},  // no unit above GB
        {2048, 1, "2.00 MB"},                                                         // counted from KB
        {2048, 3, "2048.00 GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUtils::ToReadableSize(c.size, c.scale), c.text) << c.size;
    EXPECT_EQ(FileUtils::ToReadableSize(1500, 0, 1000, "F1"), "1.5 KB");
    EXPECT_EQ(FileUtils::ToReadableSize(1536, 0, 1024, "F0"), "2 KB");
}

TEST(FileUtilsTest, TheOptionalDecimalsFormatDropsTrailingZeros) {
    struct Case {
        double size;
        std::string text;
    };
    // 1073741824 is divided to 1048576 and then to 1024, which is not above the limit, so it stays
    // in MB. 1034 / 1024 is 1.0098, written as 1.01.
    const std::vector<Case> cases = {
        {1024, "1024 B"},
        {1536, "1.5 KB"},
        {1073741824, "1024 MB"},
        {5.0 * 1024 * 1024 * 1024, "5 GB"},
        {2048.0 * 1024 * 1024 * 1024, "2048 GB"},
        {1024 + 10, "1.01 KB"},
        {1024 * 1.999, "2 KB"},  // rounded to two decimals first
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUtils::ToReadableSize(c.size, 0, 1024, ".##"), c.text) << c.size;
    EXPECT_EQ(FileUtils::ToReadableSize(1600, 0, 1024, ".#"), "1.6 KB");
}

TEST(FileUtilsTest, AnUnknownScaleStandardOrFormatIsRefused) {
    EXPECT_THROW(FileUtils::ToReadableSize(1, -1), std::invalid_argument);
    EXPECT_THROW(FileUtils::ToReadableSize(1, 4), std::invalid_argument);
    // Dividing by 1 would never bring a size below the limit.
    EXPECT_THROW(FileUtils::ToReadableSize(1, 0, 1), std::invalid_argument);
    EXPECT_THROW(FileUtils::ToReadableSize(1, 0, 1024, "N2"), std::invalid_argument);
    EXPECT_THROW(FileUtils::ToReadableSize(1, 0, 1024, "F"), std::invalid_argument);
    EXPECT_THROW(FileUtils::ToReadableSize(1, 0, 1024, "."), std::invalid_argument);
    EXPECT_THROW(FileUtils::ToReadableSize(1, 0, 1024, ".#0"), std::invalid_argument);
}

}  // namespace
