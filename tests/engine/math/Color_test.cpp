/*
 * Checks float colours, byte colours and the conversions between them, including HSV. Float
 * colours may leave the 0 to 1 range in arithmetic; byte colours saturate. Comparing two float
 * colours allows a small tolerance, which the HSV round trip relies on.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color;
using engine::Color32;

TEST(ColorTest, ToBytesClampsAndRoundsHalvesToEven) {
    const struct {
        Color color;
        Color32 expected;
    } cases[] = {
        {{1, 0.5f, 0, 0.2f}, {255, 128, 0, 51}},            // 127.5 -> 128
        {{2, -1, 0.5f / 255, 1.5f / 255}, {255, 0, 0, 2}},  // 0.5 -> 0, 1.5 -> 2
        {{0.1f, 0.9f, 0.999f, 0.001f}, {26, 230, 255, 0}},
        {Color::clear, {0, 0, 0, 0}},
        {Color::white, {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.color));
        EXPECT_EQ(Color32(c.color), c.expected) << ::testing::PrintToString(Color32(c.color));
    }
}

// Byte 51 gives 51 / 255 = 0.2. The loop then takes all 256 byte values through float and back;
// its counter is an int because a byte could never reach 256.
TEST(ColorTest, FromBytesDividesBy255AndRoundTrips) {
    const Color c(Color32(255, 0, 51, 128));
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        ASSERT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b)) << v;
    }
}

TEST(ColorTest, LerpAndArithmetic) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, 2.0f), Color(2, 2, 2, 1));
    // Byte interpolation truncates: halfway to 255 is 127.5 and gives 127, where the conversion
    // from float would round to 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 100, 10}, 0.5f), Color32(127, 127, 50, 5));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 5.0f), Color32(255, 255, 255, 255));
    // 10 + 10 * -5 = -40 saturates to 0, and below 10 + 10 * 50 = 510 saturates to 255, instead of
    // wrapping round.
    EXPECT_EQ(Color32::LerpUnclamped({10, 10, 10, 10}, {20, 20, 20, 20}, -5.0f), Color32(0, 0, 0, 0));
    EXPECT_EQ(Color32::LerpUnclamped({10, 10, 10, 10}, {20, 20, 20, 20}, 50.0f), Color32(255, 255, 255, 255));
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.25f, 0.5f));
    // Alpha is added like the other channels and not clamped, so it becomes 2.
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(Color(1, 1, 1, 1) == Color(1 + 1e-6f, 1, 1, 1));
    EXPECT_FALSE(Color(1, 1, 1, 1) == Color(1.001f, 1, 1, 1));
    EXPECT_FLOAT_EQ(Color(1, 1, 1).grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.7f, 0.4f).maxColorComponent(), 0.7f);
}

// Hue is a fraction of the full turn, so green at 120 degrees is 1/3. Greys and black have no hue
// and report 0 for hue and saturation.
TEST(ColorTest, HsvConversionsRoundTrip) {
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {{Color::red, 0, 1, 1},
                 {Color::green, 1.0f / 3, 1, 1},
                 {Color::blue, 2.0f / 3, 1, 1},
                 {Color::gray, 0, 0, 0.5f},
                 {Color::magenta, 5.0f / 6, 1, 1},
                 {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
                 {Color::black, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rgb));
        // Starts outside the valid range, so an output left unwritten is noticed.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb) << ::testing::PrintToString(Color::HSVToRGB(h, s, v));
    }
}
