/*
 * Checks the manager's static helpers that turn stored text and numbers into values: rates kept as
 * integers, lists split by colons, lists of pairs, and text whose second line is dropped. They
 * need no database and no manager object, so each test feeds texts from a table and compares the
 * results. The two list readers differ on bad input: the colon parser reads a non-integer piece as
 * 0 and lets the caller ask beforehand, while the pair reader throws.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors/StandardErrors.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/SkillDefs.h"

using Parser = MasterDataManager::ColonParamsParser;

// The stored number is the rate times 10000, so 2500 reads as 0.25. Equality is exact on purpose,
// because a division done in double precision could differ in the last digits.
TEST(GetFloatByInt10000, ReadsFixedPointRatesInSinglePrecision) {
    struct Case {
        int stored;
        float expected;
    };
    // 16777217 is not a float: it becomes 16777216 before the division.
    for (Case c : {Case{10000, 1.0f}, Case{2500, 0.25f}, Case{-5000, -0.5f}, Case{0, 0.0f}, Case{1, 0.0001f},
                   Case{16777217, 1677.7216f}})
        EXPECT_EQ(MasterDataManager::GetFloatByInt10000(c.stored), c.expected) << c.stored;
}

// The text is split first and trimmed afterwards. That is why two blanks give one empty piece
// while an empty text gives none, and a lone colon gives two.
TEST(ColonParamsParser, SplitsAtEveryColonKeepingEmptyPiecesAndTrimsThem) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"10: 20 :x", {"10", "20", "x"}},
        {"5::7", {"5", "", "7"}},
        {":", {"", ""}},
        {"  ", {""}},
        {"a", {"a"}},
        {"\t1\n:\r2 ", {"1", "2"}},
        {"\u3000"
         "3\u00a0:\u2003"
         "4",
         {"3", "4"}},  // ideographic, no-break and em spaces
        {"x y : z", {"x y", "z"}},
    };
    for (const Case& c : cases) {
        const Parser parser(c.text);
        EXPECT_EQ(parser.Count, static_cast<int>(c.values.size())) << c.text;
        EXPECT_EQ(parser.values, c.values) << c.text;
        // The count, the public list and the indexed read must agree, so each piece is also read
        // by its position.
        for (int i = 0; i < parser.Count; ++i)
            EXPECT_EQ(parser.GetString(i), c.values[static_cast<std::size_t>(i)]) << c.text;
    }
}

// A piece counts as an integer only if all of it is a decimal number with an optional sign that
// fits an int. Anything else reads as 0, and CanUseIndex is what tells that 0 from a stored one.
TEST(ColonParamsParser, ReadsIntegersRatesAndUsableIndexes) {
    struct Case {
        std::string piece;
        bool integer;
        int value;
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    const std::vector<Case> cases = {
        {"10", true, 10},
        {"-7", true, -7},
        {"+8", true, 8},
        {"0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"1.5", false, 0},
        {"x", false, 0},
        {"12a", false, 0},
        {"- 3", false, 0},
        {"+", false, 0},
        {"", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
    };
    for (const Case& c : cases) {
        // The added piece keeps position 0 valid even when the tested piece is empty. A wholly
        // empty text has no positions, and GetInt(0) would throw.
        const Parser parser(c.piece + ":end");
        EXPECT_EQ(parser.GetInt(0), c.value) << c.piece;
        EXPECT_EQ(parser.CanUseIndex(0), c.integer) << c.piece;
        // The rate is built from the integer reading, so a piece such as 1.5 gives a rate of 0 and
        // not 1.5.
        EXPECT_EQ(parser.GetFloatRate(0), static_cast<float>(c.value) / 10000.0f) << c.piece;
    }
}

TEST(ColonParamsParser, ReadsTheListWithBlanksAroundPieces) {
    const Parser parser("10: 20 :x");
    ASSERT_EQ(parser.Count, 3);
    EXPECT_EQ(parser.GetInt(0), 10);
    // The piece is 20 with blanks around it, and 20 / 10000 is 0.002.
    EXPECT_FLOAT_EQ(parser.GetFloatRate(1), 0.002f);
    EXPECT_EQ(parser.GetInt(2), 0);
    EXPECT_EQ(parser.GetString(2), "x");
    EXPECT_TRUE(parser.CanUseIndex(0));
    EXPECT_TRUE(parser.CanUseIndex(1));
    EXPECT_FALSE(parser.CanUseIndex(2));
    // Position 3 is past the end. CanUseIndex answers false there instead of throwing, so it can
    // guard the other reads.
    EXPECT_FALSE(parser.CanUseIndex(3));

    // The empty middle piece keeps its place, so 7 stays at position 2 and is not moved up to 1.
    const Parser gap("5::7");
    EXPECT_EQ(gap.Count, 3);
    EXPECT_EQ(gap.GetInt(1), 0);
    EXPECT_FALSE(gap.CanUseIndex(1));
    EXPECT_EQ(gap.GetInt(2), 7);
}

// The "or zero" reads answer 0 where the plain ones would throw or read no integer.
TEST(ColonParamsParser, TheOrZeroReadsAnswerZeroForAMissingOrNonIntegerPosition) {
    const Parser parser("25000:x:-3");
    EXPECT_FLOAT_EQ(parser.RateOrZero(0), 2.5f);
    EXPECT_EQ(parser.IntOrZero(2), -3);
    // Positions -1 and 3 lie outside the three pieces, and position 1 holds x. Both kinds of
    // failure give the same 0.
    for (int index : {-1, 1, 3}) {
        EXPECT_EQ(parser.IntOrZero(index), 0) << index;
        EXPECT_EQ(parser.RateOrZero(index), 0.0f) << index;
    }
}

TEST(ColonParamsParser, AnIndexOutsideTheParametersIsAnError) {
    const Parser empty("");
    EXPECT_EQ(empty.Count, 0);
    EXPECT_TRUE(empty.values.empty());
    EXPECT_FALSE(empty.CanUseIndex(0));
    const Parser two("1:2");
    // Covers a negative index, the first one past the end and one far beyond it.
    for (int index : {-1, 2, 100}) {
        EXPECT_FALSE(two.CanUseIndex(index)) << index;
        EXPECT_THROW(two.GetString(index), std::out_of_range) << index;
        EXPECT_THROW(two.GetInt(index), std::out_of_range) << index;
        EXPECT_THROW(two.GetFloatRate(index), std::out_of_range) << index;
    }
    EXPECT_THROW(empty.GetInt(0), std::out_of_range);
}

// The result is a list, not a map: 1:100/1:50 keeps both pairs in text order. In 3:4:5 the third
// part is ignored.
TEST(GetPairParamList, ReadsTrimmedIntegerPairsInTextOrder) {
    using Pairs = std::vector<std::pair<int, int>>;
    struct Case {
        std::string text;
        Pairs pairs;
    };
    const std::vector<Case> cases = {
        {"1:100/2:200", {{1, 100}, {2, 200}}},
        {" 1:100 / 2:200 ", {{1, 100}, {2, 200}}},
        {"1 : 100/\t2:200", {{1, 100}, {2, 200}}},
        {"1:100/1:50", {{1, 100}, {1, 50}}},
        {"-1:+2", {{-1, 2}}},
        {"3:4:5", {{3, 4}}},
        {"2147483647:-2147483648", {{2147483647, -2147483647 - 1}}},
    };
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    for (const Case& c : cases)
        EXPECT_EQ((MasterDataManager::GetPairParamList<int, int>(c.text)), c.pairs) << c.text;

    // The first type can be an enum. The number is converted to it, so 5 becomes Thunder and 30
    // becomes Rock.
    const auto kinds = MasterDataManager::GetPairParamList<SkillDefs::Kind, int>("5:1/30:2");
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], std::pair(SkillDefs::Kind::Thunder, 1));
    EXPECT_EQ(kinds[1], std::pair(SkillDefs::Kind::Rock, 2));
}

// A slash at either end or two in a row leaves an empty piece, which is an error and is not
// skipped. The last text fails because its number is one above the highest int.
TEST(GetPairParamList, FailsOnAnEmptyTextOrPieceAMissingColonOrANonInteger) {
    for (const char* text : {"", " ", "1:100/", "/1:100", "1:2//3:4", "1", "1:100/2", "1:", ":1", "x:1",
                             "1:x", "1.5:2", "1:2147483648"})
        EXPECT_THROW((MasterDataManager::GetPairParamList<int, int>(text)), ArgumentException) << text;
}

// The second line goes together with one line break. With nothing after it, the break before it
// goes too, so a, b becomes just a. A carriage return counts as part of its line, so the first
// line keeps its own.
TEST(DeleteTypeSpecificationLine, DropsTheSecondLine) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a\nb\nc", "a\nc"},
        {"name\ntype\nrow1\nrow2", "name\nrow1\nrow2"},
        {"abc", "abc"},
        {"a\nb", "a"},
        {"a\n", "a"},
        {"", ""},
        {"a\n\nc", "a\nc"},
        {"\nb\nc", "\nc"},
        {"a\r\nb\r\nc", "a\r\nc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MasterDataManager::DeleteTypeSpecificationLine(c.text), c.expected) << c.text;
}
