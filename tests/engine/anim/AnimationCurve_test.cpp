/*
 * Checks how a keyframe curve is evaluated, which keys it refuses, and how it is read from a JSON
 * field. The curve tests build curves directly from key lists; the field tests go through a
 * FieldReader, where bad keys must surface as template errors that name the place of the field.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurveField.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

using namespace engine;

namespace {

struct CurveCase {
    const char* name;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

TEST(AnimationCurve, EvaluatesByHermiteBetweenKeysAndHoldsTheEndValuesOutside) {
    // A key is time, value, in tangent, out tangent. The steep tangents here must have no effect,
    // as a lone key holds its value everywhere.
    const std::vector<Keyframe> one = {{0.5f, 3.0f, 7.0f, -7.0f}};
    // Both tangents equal the slope of the line between the keys, so the Hermite curve is that
    // straight line.
    const std::vector<Keyframe> rising = {{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}};
    // With flat tangents the curve from 0 to 1 is 3u² - 2u³: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    const std::vector<Keyframe> flat = {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    const std::vector<Keyframe> steep = {{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // Time 2 is halfway through the span from 1 to 3, so flat tangents give the mean of 2 and 0,
    // which is 1.
    const std::vector<Keyframe> three = {
        {0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f, 0.0f}};
    const CurveCase cases[] = {
        {"no keys", {}, 0.3f, 0.0f},
        {"one key, before it", one, -4.0f, 3.0f},
        {"one key, on it", one, 0.5f, 3.0f},
        {"one key, after it", one, 9.0f, 3.0f},
        {"two keys, on the first", rising, 0.0f, 0.0f},
        {"two keys, on the last", rising, 2.0f, 2.0f},
        {"two keys, before them", rising, -1.0f, 0.0f},
        {"two keys, after them", rising, 5.0f, 2.0f},
        {"two keys, tangents along the line", rising, 0.5f, 0.5f},
        {"Hermite midpoint, flat tangents", flat, 0.5f, 0.5f},
        {"Hermite quarter, flat tangents (smoothstep)", flat, 0.25f, 0.15625f},
        // h00 * 0 + h10 * 2 * 1 + h01 * 1 = 0.125 * 2 + 0.5
        {"Hermite midpoint, leaving tangent 2", steep, 0.5f, 0.75f},
        {"three keys, the second span", three, 2.0f, 1.0f},
        {"three keys, on the middle key", three, 1.0f, 2.0f},
        {"a time that is not a number", rising, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-6f);
    }
}

TEST(AnimationCurve, RefusesKeysOutOfTimeOrderOrNotFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    // In turn: falling times, equal times, an infinite value, a time that is not a number, and an
    // infinite out tangent. Times must therefore rise strictly.
    const std::vector<std::vector<Keyframe>> refused = {
        {{1.0f, 0.0f}, {0.5f, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}, {{0.0f, inf}},
        {{std::nanf(""), 0.0f}},      {{0.0f, 0.0f, 0.0f, -inf}},
    };
    for (const auto& keys : refused)
        EXPECT_THROW(AnimationCurve{keys}, AnimationCurveError);
}

class AnimationCurveField : public testing::Test {
  protected:
    // The fallback is a single key of value 9, which no curve in the JSON uses, so a result of 9
    // shows that the field was absent.
    AnimationCurve Read(const char* json) {
        const nlohmann::json fields = nlohmann::json::parse(json);
        FieldReader reader(fields, nullptr, registry_,
                           "template 'popup', object 'Number', component 'Pulse'");
        return ReadAnimationCurve(reader, "curve", AnimationCurve({{0.0f, 9.0f}}));
    }
    // Gives the error text, or "accepted" if nothing was thrown, which then fails the caller's
    // search. An exception that is not a TemplateError passes through and fails the test.
    std::string Refusal(const char* json) {
        try {
            Read(json);
        } catch (const TemplateError& error) {
            return error.what();
        }
        return "accepted";
    }
    ComponentRegistry registry_;
};

TEST_F(AnimationCurveField, ReadsKeysWithOrWithoutTangentsAndKeepsTheFallbackWhenAbsent) {
    const AnimationCurve curve = Read(R"({"curve": [[0, 0], [1, 1, 0, 0], [2, 0, 3, -1.5]]})");
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[2].inTangent, 3.0f);
    EXPECT_FLOAT_EQ(curve.keys()[2].outTangent, -1.5f);
    // The first key leaves out its tangents. The midpoint is 0.5 + 0.125 times its out tangent, so
    // exactly 0.5 means that a missing tangent is read as 0.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(Read("{}").Evaluate(0.0f), 9.0f);
}

TEST_F(AnimationCurveField, RefusalsNameTheTemplateObjectAndField) {
    // Besides bad order, these cover 1e39, which is a valid double but too large for a float, and
    // a key of three numbers, as tangents come only in pairs.
    for (const char* json : {
             R"({"curve": [[1, 0], [0, 1]]})",
             R"({"curve": [[0, 0], [0, 1]]})",
             R"({"curve": [[0, 1e39]]})",
             R"({"curve": [[0, 1, 2]]})",
             R"({"curve": [[0, "one"]]})",
             R"({"curve": 3})",
         }) {
        SCOPED_TRACE(json);
        const std::string refusal = Refusal(json);
        EXPECT_NE(refusal.find("template 'popup', object 'Number'"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("'curve'"), std::string::npos) << refusal;
    }
}

}  // namespace
