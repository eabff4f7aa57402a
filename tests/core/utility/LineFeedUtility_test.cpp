/*
 * Checks that a backslash followed by n, two characters in the text, becomes one line feed; the
 * raw literals keep the backslashes of the input as real characters, and a doubled backslash has
 * no special meaning.
 */
#include "core/utility/LineFeedUtility.h"

#include <gtest/gtest.h>

namespace {

TEST(LineFeedUtility, TurnsEveryBackslashNIntoALineFeedAndKeepsEverythingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {R"(one\ntwo)", "one\ntwo"},
        {R"(\n\n)", "\n\n"},
        {R"(a\\nb)", "a\\\nb"},  // the second backslash pairs with n
        {R"(tail\)", "tail\\"},
        {R"(\t stays)", "\\t stays"},
        {"real\nfeed", "real\nfeed"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LineFeedUtility::ReplaceLf(text), expected) << text;
}

}  // namespace
