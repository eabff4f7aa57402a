/*
 * Pins down how JSON text and fields become C++ values. A missing or null field keeps the default,
 * a present field of the wrong kind or out of range throws JsonFieldError, and text that does not
 * parse gives an empty optional with a message. Bucket carries these rules through a whole record:
 * its converter reads field by field, and ParseOptional turns a field error into a message instead
 * of an exception. The last test covers the nesting check, which works on the raw text.
 */
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::json::FindValue;
using engine::json::GetOptional;
using engine::json::GetOr;
using engine::json::IsNoValue;
using engine::json::Json;
using engine::json::JsonFieldError;
using engine::json::ParseOptional;
using engine::json::ReadTo;
using engine::json::ToOptional;
using engine::json::TryParse;

// A record read the way the game's records are: members keep their defaults for absent fields.
struct Bucket {
    std::string projectID = "none";
    int retries = 3;
    std::vector<int> ids;
};

// The JSON library finds this function by argument-dependent lookup when get<Bucket>() is called,
// so it has to stay in Bucket's namespace. ReadTo leaves the member alone when the field is
// missing or null, and GetOr reaches the same result by taking the member's current value as the
// default.
void from_json(const Json& j, Bucket& bucket) {
    ReadTo(j, "projectID", bucket.projectID);
    bucket.retries = GetOr(j, "retries", bucket.retries);
    ReadTo(j, "ids", bucket.ids);
}

TEST(JsonUtil, FieldsKeepTheDefaultWhenMissingOrNull) {
    struct FieldCase {
        const char* json;
        std::string name;
        int count;
    };
    // "def" and -1 also stand for "no value" in the checks below, so a row whose JSON really held
    // one of them would fail. The empty string and 0 are values like others and replace the
    // default.
    const FieldCase kCases[] = {
        {R"({"name": "A", "count": 7})", "A", 7},
        {R"({})", "def", -1},
        {R"({"name": null, "count": null})", "def", -1},
        {R"({"other": 1, "count": 0})", "def", 0},
        {R"({"name": ""})", "", -1},
        {R"(["name", "count"])", "def", -1},  // not an object
        {R"(null)", "def", -1},
        {R"("text")", "def", -1},
    };
    for (const FieldCase& c : kCases) {
        SCOPED_TRACE(c.json);
        Json j = Json::parse(c.json);
        EXPECT_EQ(GetOr(j, "name", "def"), c.name);
        EXPECT_EQ(GetOr(j, "count", -1), c.count);
        EXPECT_EQ(GetOptional<int>(j, "count").value_or(-1), c.count);
        EXPECT_EQ(GetOptional<int>(j, "count").has_value(), c.count != -1);
        std::string target = "def";
        EXPECT_EQ(ReadTo(j, "name", target), c.name != "def");
        EXPECT_EQ(target, c.name);
    }
}

TEST(JsonUtil, APresentFieldOfTheWrongKindIsAnErrorNamingTheKey) {
    Json j = Json::parse(R"({"count": "seven", "name": 5, "ids": {"a": 1}})");
    try {
        GetOr(j, "count", 0);
        FAIL() << "no error";
    } catch (const JsonFieldError& error) {
        EXPECT_EQ(error.Key(), "count");
        // The key is searched for with its quotes, as the message is expected to quote it.
        EXPECT_NE(std::string(error.what()).find("\"count\""), std::string::npos) << error.what();
    }
    std::string name;
    // A number is not turned into text for a string field, nor is an object read as a list in the
    // next check.
    EXPECT_THROW(ReadTo(j, "name", name), JsonFieldError);
    EXPECT_THROW(GetOptional<std::vector<int>>(j, "ids"), JsonFieldError);
}

TEST(JsonUtil, RecordConverterKeepsMemberDefaults) {
    Bucket full = Json::parse(R"({"projectID": "p1", "retries": 5, "ids": [1, 2]})").get<Bucket>();
    EXPECT_EQ(full.projectID, "p1");
    EXPECT_EQ(full.retries, 5);
    EXPECT_EQ(full.ids, (std::vector<int>{1, 2}));
    // Null counts as missing, the unknown field "extra" is ignored, and the two fields that are
    // not there keep their defaults.
    Bucket sparse = Json::parse(R"({"projectID": null, "extra": true})").get<Bucket>();
    EXPECT_EQ(sparse.projectID, "none");
    EXPECT_EQ(sparse.retries, 3);
    EXPECT_TRUE(sparse.ids.empty());
}

TEST(JsonUtil, TryParseReportsFailureWithAMessage) {
    // "1 2" begins with a complete value, so it is refused only because the text has to end after
    // the first one.
    const char* const kInvalid[] = {"", "{", "[1,]", "{'a': 1}", "nul", "1 2"};
    for (const char* text : kInvalid) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(TryParse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(TryParse(text).has_value());
    }
    std::string error;
    // Spaces around the value are allowed. In the raw string the escape reaches the parser as
    // written, and it comes out as the two UTF-8 bytes C3 A9.
    std::optional<Json> parsed = TryParse(R"( {"a": [1, "\u00e9"]} )", &error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(error.empty());
    EXPECT_EQ((*parsed)["a"][1].get<std::string>(), "\xC3\xA9");
    // The text "null" parses, so the optional is filled and holds a JSON null. This is how it
    // differs from a failed parse.
    ASSERT_TRUE(TryParse("null").has_value());
    EXPECT_TRUE(IsNoValue(*TryParse("null")));
}

TEST(JsonUtil, ANumberOutsideJsonOrTheFieldTypeIsAnError) {
    // The largest double is about 1.8e308, so each of these numbers would overflow to infinity.
    // One of them anywhere in the text, even inside a list or a field, fails the whole parse.
    for (const char* text : {"1e400", "[-1e400]", R"({"retries": 2e308})"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(TryParse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(ParseOptional<Bucket>(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }

    // Most integers here sit on a limit or one step past it: 9223372036854775808 is 2^63, one more
    // than a 64-bit signed integer holds.
    const Json j = Json::parse(R"({"huge": 1e300, "intMax": 2147483647, "intMin": -2147483648,
        "aboveInt": 2147483648, "belowInt": -2147483649, "minusOne": -1, "aboveInt64": 9223372036854775808,
        "realAboveInt64": 9.3e18, "real": -1.75, "aboveFloat": 1e39, "list": [1, 1e300]})");
    struct Case {
        const char* key;
        bool asInt, asUnsigned, asInt64, asFloat;
    };
    // A real number is cut to an integer before its range matters: -1.75 becomes -1, which fits
    // int but not unsigned. For float only the range counts, not the precision, so intMax passes
    // although float cannot hold it exactly, while 1e39 lies above the float maximum of about
    // 3.4e38.
    const Case kCases[] = {
        {"huge", false, false, false, false},      {"intMax", true, true, true, true},
        {"intMin", true, false, true, true},       {"aboveInt", false, true, true, true},
        {"belowInt", false, false, true, true},    {"minusOne", true, false, true, true},
        {"aboveInt64", false, false, false, true}, {"realAboveInt64", false, false, false, true},
        {"real", true, false, true, true},         {"aboveFloat", false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        // Indexing a const Json with a key it lacks is undefined, so a key added to the table must
        // also be added to the JSON above.
        EXPECT_EQ(engine::json::ToNumber<int>(j[c.key]).has_value(), c.asInt);
        EXPECT_EQ(engine::json::ToNumber<unsigned>(j[c.key]).has_value(), c.asUnsigned);
        EXPECT_EQ(engine::json::ToNumber<std::int64_t>(j[c.key]).has_value(), c.asInt64);
        EXPECT_EQ(engine::json::ToNumber<float>(j[c.key]).has_value(), c.asFloat);
        EXPECT_TRUE(engine::json::ToNumber<double>(j[c.key]).has_value());
        // The 7 is a marker: a read that is refused has to leave the target as it was.
        int target = 7;
        if (c.asInt) {
            EXPECT_TRUE(ReadTo(j, c.key, target));
        } else {
            EXPECT_THROW(ReadTo(j, c.key, target), JsonFieldError);
            EXPECT_EQ(target, 7);
            EXPECT_THROW(GetOr(j, c.key, 0), JsonFieldError);
        }
    }
    EXPECT_EQ(GetOr(j, "intMin", 0), -2147483648);
    EXPECT_EQ(GetOr(j, "real", 0), -1);  // truncated toward zero, as a real number read as an integer
    // 2^63 is a power of two, so float holds it exactly and the comparison needs no tolerance.
    EXPECT_EQ(GetOr(j, "aboveInt64", 0.0f), 9223372036854775808.0f);
    std::vector<int> list;
    // The first element would fit. One element out of range is enough to refuse the list.
    EXPECT_THROW(ReadTo(j, "list", list), JsonFieldError);
    EXPECT_THROW(ToOptional<int>(j["huge"]), JsonFieldError);
    // A JSON string is not a number, even if it holds only digits.
    EXPECT_FALSE(engine::json::ToNumber<int>(Json("1")).has_value());
}

TEST(JsonUtil, NullBodyReadsAsNoValue) {
    struct BodyCase {
        const char* text;
        bool hasValue;
        bool hasError;
    };
    // Three outcomes are told apart: a record, no record without an error for null, and no record
    // with an error. An empty object is a record in which all members keep their defaults.
    const BodyCase kCases[] = {
        {"null", false, false},
        {" null\n", false, false},
        {R"({"projectID": "p2"})", true, false},
        {"{}", true, false},
        {"{", false, true},
        {"", false, true},
        {R"({"retries": "many"})", false, true},  // present field of the wrong kind
    };
    for (const BodyCase& c : kCases) {
        SCOPED_TRACE(c.text);
        // The old text has to be gone after a null body or a good one, which shows that
        // ParseOptional clears the message itself.
        std::string error = "stale";
        std::optional<Bucket> body = ParseOptional<Bucket>(c.text, &error);
        EXPECT_EQ(body.has_value(), c.hasValue);
        EXPECT_EQ(!error.empty(), c.hasError) << error;
    }
    EXPECT_EQ(ParseOptional<Bucket>(R"({"projectID": "p2"})")->projectID, "p2");

    EXPECT_FALSE(ToOptional<int>(Json()).has_value());
    EXPECT_FALSE(ToOptional<int>(Json::parse("null")).has_value());
    EXPECT_EQ(ToOptional<int>(Json(0)), 0);
    EXPECT_TRUE(IsNoValue(Json()));
    EXPECT_TRUE(IsNoValue(Json::parse("x", nullptr, false)));  // discarded
    EXPECT_FALSE(IsNoValue(Json::parse("0")));
    // A field that holds null is reported like one that is not there.
    EXPECT_EQ(FindValue(Json::parse(R"({"a": null})"), "a"), nullptr);
}

}  // namespace

TEST(JsonUtil, NestingIsCountedOutsideStringsWithoutParsing) {
    using engine::json::NestsDeeperThan;
    // The limit itself is still allowed. {"a":[{"b":1}]} opens an object, a list and an object, so
    // it is 3 deep: not deeper than 3, but deeper than 2.
    const struct {
        std::string text;
        std::size_t maxDepth;
        bool deeper;
    } cases[] = {
        {"1", 0, false},
        {"[]", 0, true},
        {"[]", 1, false},
        {R"({"a":[{"b":1}]})", 3, false},
        {R"({"a":[{"b":1}]})", 2, true},
        {R"(["[[[[", "{{{{\"[[["])", 1, false},  // brackets and escaped quotes inside strings
        {"[[]][[]]", 2, false},                  // siblings do not add up
        {"]]]][[", 2, false},                    // unbalanced closers do not go below zero
        {std::string(30000, '['), 64, true},     // unclosed: refused before any parse
    };
    for (const auto& c : cases)
        EXPECT_EQ(NestsDeeperThan(c.text, c.maxDepth), c.deeper) << c.text.substr(0, 40) << " " << c.maxDepth;
}
