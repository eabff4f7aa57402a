/*
 * Checks two helpers: the ordering of dotted version texts and the copying of an object through
 * its JSON form. For versions, one table holds the sign of each comparison and another the error
 * raised by malformed text, with ErrorOf turning the exception into a word that a table can hold.
 * For copies, Loadout supplies to_json and from_json, which the JSON library finds by
 * argument-dependent lookup; what these two leave out is lost in the copy.
 */
#include "core/utility/CommonUtility.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/errors/ParseErrors.h"
#include "core/errors/StandardErrors.h"

namespace {

constexpr const char* kFormatMessage = "Invalid version format. Please use 'major.minor.patch'.\n";

int Sign(int value) {
    // Reduces a result to -1, 0 or 1, so that the tests rely on its sign and not on its size.
    return (value > 0) - (value < 0);
}

TEST(CompareVersionsTest, ComparesComponentByComponent) {
    struct Case {
        const char* v1;
        const char* v2;
        int expected;
    };
    // Components compare by value, so 1.02 equals 1.2 and -0 equals 0. 2147483647 is the largest
    // one accepted; one more raises the overflow error in the table further down.
    const Case cases[] = {
        {"1.10.0", "1.9.9", 1},     {"1.9.9", "1.10.0", -1},
        {"1.2", "1.2.0", -1},  // an absent component ranks below a present one
        {"1.2.0", "1.2", 1},        {"1.2.3", "1.2.3", 0},
        {"2.0", "10.0", -1},  // numbers, not text
        {"1.2.3.4", "1.2.3.5", -1}, {"0.0", "0.0.0.0", -1},
        {"1.02", "1.2", 0},         {" 1 . 2 ", "1.2", 0},  // blanks around components
        {"+1.+2.\t3", "1.2.3", 0},  {"1.-0", "1.0", 0},
        {"2147483647.0", "1.0", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sign(CommonUtility::CompareVersions(c.v1, c.v2)), c.expected) << c.v1 << " vs " << c.v2;
}

// The exact error class a comparison raises, or "none".
std::string ErrorOf(const char* v1, const char* v2) {
    // Handlers are tried in order, so the out-of-range one stands before the argument one to tell
    // the narrower error from the wider. An unlisted exception yields its type name, which matches
    // no row and shows up in the failure message.
    try {
        CommonUtility::CompareVersions(v1, v2);
        return "none";
    } catch (const ArgumentOutOfRangeException&) {
        return "out of range";
    } catch (const ArgumentException&) {
        return "argument";
    } catch (const FormatException&) {
        return "format";
    } catch (const OverflowException&) {
        return "overflow";
    } catch (const std::exception& e) {
        return typeid(e).name();
    }
}

TEST(CompareVersionsTest, MalformedVersionsRaiseTheMatchingErrorAndOnlyLettersPrintTheFormatMessage) {
    struct Case {
        const char* v1;
        const char* v2;
        const char* error;
    };
    // Two to four components are accepted; one or five raise the argument error. -2147483648 still
    // fits an int and fails for being negative, while -2147483649 does not fit and overflows.
    const Case cases[] = {
        {"1", "1.0", "argument"},
        {"1.0", "1", "argument"},
        {"", "1.0", "argument"},
        {"1.2.3.4.5", "1.0", "argument"},
        {"1.a", "1.0", "format"},
        {"1.0", "1.x", "format"},
        {"1..2", "1.0", "format"},
        {"1.2 3", "1.0", "format"},
        {"1.+ 2", "1.0", "format"},
        {"1.0-", "1.0", "format"},
        {"1.-1", "1.0", "out of range"},
        {"-1.0", "1.0", "out of range"},
        {"1.-2147483648", "1.0", "out of range"},
        {"1.2147483648", "1.0", "overflow"},
        {"1.-2147483649", "1.0", "overflow"},
        {"1.99999999999999999999", "1.0", "overflow"},
        {"1.a", "1", "format"},             // v1 is read first
        {"1", "1.a", "argument"},           // v1 is read first
        {"1.-1.a", "1.0", "out of range"},  // components in order
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const std::string error = ErrorOf(c.v1, c.v2);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(error, c.error) << c.v1 << " vs " << c.v2;
        // The message goes with every format error, so 1..2 with its empty component prints it
        // too; the other errors print nothing.
        EXPECT_EQ(printed, error == "format" ? kFormatMessage : "") << c.v1 << " vs " << c.v2;
    }
}

struct Loadout {
    std::string name;
    std::vector<int> weaponIds;
    std::map<std::string, double> stats;
    int cachedPower = 0;  // not part of the JSON form
};

void to_json(nlohmann::json& j, const Loadout& l) {
    j = nlohmann::json{{"name", l.name}, {"weaponIds", l.weaponIds}, {"stats", l.stats}};
}
void from_json(const nlohmann::json& j, Loadout& l) {
    // at throws on a missing key, so an incomplete JSON form fails here and does not leave a
    // default value behind.
    j.at("name").get_to(l.name);
    j.at("weaponIds").get_to(l.weaponIds);
    j.at("stats").get_to(l.stats);
}

TEST(DeepCopyTest, CopiesWhatTheJsonFormHoldsIntoAnIndependentObject) {
    Loadout original{"tank", {10000, 10001}, {{"hp", 1.5}}, 99};
    Loadout copy = CommonUtility::DeepCopy(original);
    // Changing the original after the copy shows that the two share neither the vector nor the
    // map.
    original.weaponIds.push_back(3);
    original.stats["hp"] = 0;

    EXPECT_EQ(copy.name, "tank");
    EXPECT_EQ(copy.weaponIds, (std::vector<int>{10000, 10001}));
    EXPECT_EQ(copy.stats.at("hp"), 1.5);
    EXPECT_EQ(copy.cachedPower, 0) << "a member outside the JSON form is not copied";
}

TEST(DeepCopyTest, ASharedObjectCopiesToANewOneAndNoneToNone) {
    auto shared = std::make_shared<Loadout>(Loadout{"support", {10001}, {}, 0});
    std::shared_ptr<Loadout> copy = CommonUtility::DeepCopy(shared);
    ASSERT_NE(copy, nullptr);
    // Shared pointers compare by address, so this demands a second object, while the next line
    // demands equal content.
    EXPECT_NE(copy, shared);
    EXPECT_EQ(copy->name, "support");
    EXPECT_EQ(CommonUtility::DeepCopy(std::shared_ptr<Loadout>()), nullptr);
}

}  // namespace
