/*
 * Checks both overloads of ToGrayScale, which turn a colour into three equal channels from
 * weighted red, green and blue and pass alpha through. The float overload is compared within a
 * small tolerance, the byte overload exactly, because it cuts off the fraction.
 */
#include "core/extensions/ColorExtensions.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;

TEST(ColorExtensionsTest, GreyOfAFloatColourWeighsTheChannelsAndKeepsAlpha) {
    struct Case {
        Color input;
        float gray;
    };
    // The pure colours expose one weight each. The weights add up to 1, so an input that is
    // already grey keeps its value: 0.5 stays 0.5.
    const Case cases[] = {
        {Color(1, 0, 0, 0.5f), 0.299f},     {Color(0, 1, 0, 1), 0.587f}, {Color(0, 0, 1, 0), 0.114f},
        {Color(0.5f, 0.5f, 0.5f, 1), 0.5f}, {Color(1, 1, 1, 1), 1.0f},
    };
    for (const Case& c : cases) {
        const Color gray = ColorExtensions::ToGrayScale(c.input);
        EXPECT_NEAR(gray.r, c.gray, 1e-6f);
        EXPECT_EQ(gray.g, gray.r);
        EXPECT_EQ(gray.b, gray.r);
        EXPECT_EQ(gray.a, c.input.a);
    }
}

TEST(ColorExtensionsTest, GreyOfAByteColourIsTruncatedNotRounded) {
    struct Case {
        Color32 input;
        std::uint8_t gray;
    };
    // Green shows the difference best: 149.685 gives 149, where rounding would give 150. White has
    // to reach 255 exactly, since a sum slightly below it would be cut to 254.
    const Case cases[] = {
        {Color32(255, 0, 0, 128), 76},    // 76.245
        {Color32(0, 255, 0, 255), 149},   // 149.685
        {Color32(0, 0, 255, 0), 29},      // 29.07
        {Color32(200, 100, 50, 7), 124},  // 124.2
        {Color32(255, 255, 255, 255), 255}, {Color32(0, 0, 0, 255), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorExtensions::ToGrayScale(c.input), Color32(c.gray, c.gray, c.gray, c.input.a))
            << int(c.input.r) << "," << int(c.input.g) << "," << int(c.input.b);
}

}  // namespace
