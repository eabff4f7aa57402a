/*
 * Checks how SmartFormatter fills a pattern from positional arguments, named arguments and number
 * formats. A table of cases covers the patterns that can be filled, and single tests cover those
 * that cannot: such a placeholder stays in the text as written, and the warnings are counted
 * through a log capture.
 */
#include "engine/localization/SmartFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "support/LogCapture.h"

using engine::LocalizeArgument;
using engine::NamedArguments;
using engine::SmartFormatter;

namespace {

struct FormatCase {
    const char* pattern;
    std::vector<LocalizeArgument> arguments;
    const char* expected;
};

class SmartFormatterCases : public testing::TestWithParam<FormatCase> {};

TEST_P(SmartFormatterCases, FormatsThePatternWithItsArguments) {
    const auto& c = GetParam();
    EXPECT_EQ(SmartFormatter::Format(c.pattern, c.arguments), c.expected);
}

NamedArguments Named(std::vector<std::pair<std::string, std::string>> pairs) {
    return NamedArguments::FromPairs(pairs);
}

// A set of named arguments takes up a position like any other argument: in "{name}: {1:F1} / {2}"
// it is argument 0, so 12.345 is {1} and 20 is {2}. A string that holds a number can take a number
// format, and doubled braces come out as single ones.
INSTANTIATE_TEST_SUITE_P(
    Patterns, SmartFormatterCases,
    testing::Values(
        FormatCase{"no placeholders", {}, "no placeholders"},
        FormatCase{"{0} / {1}", {std::int64_t{3}, std::int64_t{10}}, "3 / 10"},
        FormatCase{"{1}-{0}-{1}", {std::string("a"), std::string("b")}, "b-a-b"},
        FormatCase{"{0:F2}%", {12.345678}, "12.35%"}, FormatCase{"{0:F1}%", {std::int64_t{7}}, "7.0%"},
        FormatCase{"{0:F1}%", {std::string("2.25")}, "2.2%"},  // ties round to even
        FormatCase{"{0:N0}", {std::int64_t{1234567}}, "1,234,567"},
        FormatCase{"{0:N2}", {-9876.5}, "-9,876.50"}, FormatCase{"{0:D3}", {std::int64_t{7}}, "007"},
        FormatCase{"{current} / {max}", {Named({{"current", "2"}, {"max", "4"}})}, "2 / 4"},
        FormatCase{"「{tquestName}」", {Named({{"tquestName", "洞窟"}})}, "「洞窟」"},
        FormatCase{"{{literal}} {0}", {std::string("x")}, "{literal} x"},
        FormatCase{"rate {v:F1}", {Named({{"v", "0.25"}})}, "rate 0.2"},
        // Named and positional arguments side by side.
        FormatCase{"{0} has {count} keys", {std::string("Ann"), Named({{"count", "3"}})}, "Ann has 3 keys"},
        FormatCase{
            "{name}: {1:F1} / {2}", {Named({{"name", "HP"}}), 12.345, std::int64_t{20}}, "HP: 12.3 / 20"},
        FormatCase{"{b}{a}{b}{0}", {std::int64_t{1}, Named({{"a", "x"}, {"b", "y"}})}, "yxy1"}));

TEST(SmartFormatter, LeavesAPlaceholderWithoutArgumentAsWrittenAndWarns) {
    testsupport::LogCapture log;
    EXPECT_EQ(SmartFormatter::Format("{0} and {1} and {name}", {std::string("a")}), "a and {1} and {name}");
    // One warning each for {1} and {name}. The count is taken before the next call, so it does not
    // include that one.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 2u);
    EXPECT_EQ(SmartFormatter::Format("{0:F2}", {std::string("text")}), "{0:F2}");
}

TEST(SmartFormatter, ReadsNamesFromTheFirstSetOfNamedArgumentsOnly) {
    testsupport::LogCapture log(std::vector<std::string>{});
    // "b" is only in the second set, so {b} stays as written and causes the single warning.
    EXPECT_EQ(SmartFormatter::Format("{a}-{b}", {std::string("x"), Named({{"a", "1"}}), Named({{"b", "2"}})}),
              "1-{b}");
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST(SmartFormatter, DigitsOfAnyFiniteNumberAndNoneForNaNOrInfinity) {
    const std::string huge = SmartFormatter::Format("{0:D}", {std::string("1e300")});
    // 1e300 has 301 digits before the decimal point, far more than any built-in integer type
    // holds. The minus sign makes it 302 below.
    EXPECT_EQ(huge.size(), 301u) << huge;
    EXPECT_EQ(huge.substr(0, 4), "1000");
    EXPECT_EQ(SmartFormatter::Format("{0:D}", {std::string("-1e300")}).size(), 302u);
    // The smallest 64-bit value has no positive counterpart in its type, so dropping the sign by
    // negating it would overflow.
    EXPECT_EQ(SmartFormatter::Format("{0:D}", {std::numeric_limits<std::int64_t>::min()}),
              "-9223372036854775808");
    // Unlike F, D rounds ties away from zero: 2.5 gives 3, padded to "03", and -2.5 gives -3. A
    // negative number that rounds to zero loses its sign, so -0.4 gives "0".
    EXPECT_EQ(SmartFormatter::Format("{0:D2} {1:D} {2:D} {3:D}", {2.5, -2.5, -0.4, 1e-300}), "03 -3 0 0");

    testsupport::LogCapture log(std::vector<std::string>{});  // no error expected
    for (const char* text : {"nan", "inf", "-inf"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SmartFormatter::Format("{0:D5}", {std::string(text)}), "{0:D5}");
    }
    EXPECT_EQ(SmartFormatter::Format("{0:D}", {std::numeric_limits<double>::quiet_NaN()}), "{0:D}");
    // Three strings and one double make four. The capture starts after the calls above, so nothing
    // they log is counted.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 4u);
}

TEST(NamedArguments, RefusesARepeatedName) {
    // The repeated "a" is not next to the first one, so comparing neighbours alone would miss it.
    EXPECT_THROW(NamedArguments::FromPairs({{"a", "1"}, {"b", "2"}, {"a", "3"}}), std::invalid_argument);
    NamedArguments ordered = NamedArguments::FromPairs({{"z", "1"}, {"a", "2"}});
    ASSERT_EQ(ordered.entries().size(), 2u);
    // Entries keep the order they were given in and are not sorted by name.
    EXPECT_EQ(ordered.entries()[0].first, "z");
}

}  // namespace
