/*
 * Feeds raw answer texts to AnswerDecoding and checks what comes back: an empty optional when the
 * answer was read into the response record, or else an error record. That error takes two forms,
 * told apart by errorType: the back end's own status, code and text, or a DeserializeError with a
 * message about the refused answer. Later cases cover the limits on nesting depth, version names,
 * and the secrets and length of quoted text. Each decode gets a fresh response, so no case sees
 * another's data.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/core/AnswerDecoding.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/QuestRestartRecords.h"

using namespace KorvoFunctionApp;

// The error members must survive a payload of the wrong type (a string, a text for ap, an array),
// so code 700 does not turn into a DeserializeError. Member names match regardless of letter case,
// as the row with Status, CODE and Error shows.
TEST(AnswerDecodingTest, AnErrorAnswerKeepsItsCodeWhenItsDataDoesNotFitTheResponse) {
    struct Case {
        const char* body;
        const char* status;
        int code;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"({"status":"400","code":700,"error":"in maintenance until 10:00","data":"not a record"})", "400",
         700, "in maintenance until 10:00"},
        {R"({"status":"400","code":504,"error":"banned","data":{"PlayerData":{"ap":"many"}}})", "400", 504,
         "banned"},
        {R"({"Status":"400","CODE":501,"Error":"update the app","errorMessage":"long","timestamp":null})",
         "400", 501, "update the app"},
        {R"({"status":"500","code":500,"error":"InconsistentData","data":[1,2]})", "500", 500,
         "InconsistentData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        LoginPlayerApiResponse response;
        const std::optional<AuthAccessErrorResponse> error = AnswerDecoding::DecodeAnswer(c.body, response);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->errorType, AuthAccessErrorType::ResultContainsError);
        EXPECT_EQ(error->Status, c.status);
        EXPECT_EQ(error->Code, c.code);
        EXPECT_EQ(error->Error, c.error);
        EXPECT_EQ(error->Result, HttpRequestResult::InProgress);
    }
    // An answer without any status is an error answer too, with none.
    LoginPlayerApiResponse response;
    const auto error = AnswerDecoding::DecodeAnswer(R"({"code":12})", response);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorType, AuthAccessErrorType::ResultContainsError);
    EXPECT_FALSE(error->Status.has_value());
    EXPECT_EQ(error->Code, 12);
}

// Covers text that is not JSON, JSON that is not an object, and members of the wrong type. A code
// that is no number makes even a status 400 answer unreadable, and the null timestamp that an
// error answer tolerated in the test above is refused in a 200 answer.
TEST(AnswerDecodingTest, UnreadableAnswersBecomeTheDeserializeErrorRecord) {
    const std::vector<const char*> bodies = {
        "",
        "not json",
        "[1,2,3]",
        R"({"status":"200","data":{"userId":5}})",
        R"({"status":"200","timestamp":null})",
        R"({"status":200})",
        R"({"status":"400","code":"seven hundred"})",
        R"({"status":"200","data":{"newlyCreated":"yes"}})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        AccountLoginApiResponse response;
        const std::optional<AuthAccessErrorResponse> error = AnswerDecoding::DecodeAnswer(body, response);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->errorType, AuthAccessErrorType::None);
        EXPECT_EQ(error->Status, "0");
        EXPECT_EQ(error->Code, 0);
        EXPECT_EQ(error->Error, "DeserializeError");
        ASSERT_TRUE(error->ErrorMessage.has_value());
        // rfind with position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(error->ErrorMessage->rfind("JsonDeserializeError:", 0), 0u) << *error->ErrorMessage;
    }
}

TEST(AnswerDecodingTest, AnAnswerNestedDeeperThanAnyRecordIsRefusedUnparsed) {
    // Builds balanced nested arrays: deep(2) is [[]].
    const auto deep = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::vector<std::string> bodies = {
        // In a member no record reads, which a parse would otherwise skip.
        R"({"status":"200","data":{"userId":"u","sessionToken":"t","extra":)" + deep(40) + "}}",
        R"({"status":"400","code":700,"error":)" + deep(100000) + "}",
        std::string(1000000, '{'),
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 80));
        AccountLoginApiResponse response;
        const std::optional<AuthAccessErrorResponse> error = AnswerDecoding::DecodeAnswer(body, response);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->Error, "DeserializeError");
        ASSERT_TRUE(error->ErrorMessage.has_value());
        EXPECT_NE(error->ErrorMessage->find("[nested more than 32 deep]"), std::string::npos)
            << *error->ErrorMessage;
        // Bounds the message whatever the size of the body, here up to a million bytes.
        EXPECT_LT(error->ErrorMessage->size(), 400u);
    }
    AccountLoginApiResponse response;
    // The 28 arrays sit inside data and the outer object, 30 levels in all and within the limit of
    // 32; the refused deep(40) above came to 42.
    EXPECT_FALSE(AnswerDecoding::DecodeAnswer(
        R"({"status":"200","data":{"userId":"u","sessionToken":"t","extra":)" + deep(28) + "}}", response));
}

TEST(AnswerDecodingTest, ASuccessfulAnswerIsReadWhole) {
    QuestRestartApiResponse response;
    const auto error = AnswerDecoding::DecodeAnswer(
        R"({"status":"200","dataVersion":"v1.2_3-a","timestamp":"2024-01-01T00:00:00Z",
            "data":{"isExpired":true,"revivalCount":1}})",
        response);
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(response.dataVersion, "v1.2_3-a");
    ASSERT_NE(response.data, nullptr);
    EXPECT_TRUE(response.data->isExpired);
    EXPECT_EQ(response.data->revivalCount, 1);
}

TEST(AnswerDecodingTest, TheDataVersionMustBeAVersionNameBeforeItCanReachAContentPath) {
    for (const char* version : {"latest", "v1", "2024.01.02", "a_b-c.D9"}) {
        SCOPED_TRACE(version);
        EXPECT_TRUE(AnswerDecoding::VersionNameIsValid(version));
        NoneApiResponse response;
        EXPECT_FALSE(
            AnswerDecoding::DecodeAnswer(Json{{"status", "200"}, {"dataVersion", version}}.dump(), response));
    }
    // One over the limit. The same letter repeated exactly kMaxVersionNameLength times is accepted
    // below, so the limit is inclusive.
    const std::string tooLong(AnswerDecoding::kMaxVersionNameLength + 1, 'a');
    for (const std::string& version :
         {std::string(""), std::string("."), std::string(".."), std::string("../etc"), std::string("a/b"),
          std::string("a b"), std::string("a?b=c"), std::string("%2e%2e"), std::string("v\n1"), tooLong}) {
        SCOPED_TRACE(version);
        EXPECT_FALSE(AnswerDecoding::VersionNameIsValid(version));
        NoneApiResponse response;
        // dump() escapes characters such as the newline, so each body is valid JSON and the
        // refusal rests on the version name alone. An empty name is refused, while a null one
        // further down is not.
        const auto error =
            AnswerDecoding::DecodeAnswer(Json{{"status", "200"}, {"dataVersion", version}}.dump(), response);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->Error, "DeserializeError");
    }
    EXPECT_TRUE(AnswerDecoding::VersionNameIsValid(std::string(AnswerDecoding::kMaxVersionNameLength, 'a')));
    // An answer without a version keeps the one held.
    NoneApiResponse response;
    EXPECT_FALSE(AnswerDecoding::DecodeAnswer(R"({"status":"200","dataVersion":null})", response));
}

TEST(AnswerDecodingTest, ErrorTextsHoldNoTokenOrIdAndAreShortened) {
    const std::vector<std::string> secrets = {"tok-93a1",  "auth-5521", "dev-7310", "id-4432",
                                              "code-8871", "hdr-0022",  "raw-1234"};
    // The bodies fail to decode for different reasons and carry their secrets in different forms:
    // capital letters and a space before the colon, a string cut off before its closing quote,
    // escaped quotes, a value without quotes.
    const std::vector<std::string> bodies = {
        R"({"status":"200","data":{"userId":"u","sessionToken":"tok-93a1","newlyCreated":"x"}})",
        R"({"status":"200","data":{"SESSIONTOKEN" : "tok-93a1",  "authToken":"auth-5521"}, broken)",
        R"({"deviceID":"dev-7310","authId":"id-4432","transferCode":"code-8871","X-Authorization":"hdr-0022" x)",
        R"({"sessionToken":"tok-93a1)",
        R"({"status":"200","sessionToken":"tok-\"93a1\" still","timestamp":null})",
        R"({"authToken": raw-1234 , "status": 1})",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        AccountLoginApiResponse response;
        const auto error = AnswerDecoding::DecodeAnswer(body, response);
        ASSERT_TRUE(error.has_value());
        ASSERT_TRUE(error->ErrorMessage.has_value());
        for (const std::string& secret : secrets)
            EXPECT_EQ(error->ErrorMessage->find(secret), std::string::npos) << *error->ErrorMessage;
        // The mask must appear, so a message that simply dropped the body would not pass.
        EXPECT_NE(error->ErrorMessage->find("***"), std::string::npos) << *error->ErrorMessage;
    }

    // 12 bytes of prefix, 5000 of padding and a quote, with no closing brace: redaction works on
    // plain text and needs no valid JSON.
    const std::string longBody = "{\"padding\":\"" + std::string(5000, 'p') + "\"";
    const std::string shortened = AnswerDecoding::RedactAnswerText(longBody);
    // The extra 40 bytes leave room for the note about the bytes that were cut.
    EXPECT_LT(shortened.size(), AnswerDecoding::kMaxQuotedBytes + 40);
    EXPECT_NE(shortened.find("more bytes"), std::string::npos);
    // The newline and the control character each become one space. The literal is split because
    // \x01c would be read as a single hex escape that takes in the c.
    EXPECT_EQ(AnswerDecoding::RedactAnswerText("a\nb\x01"
                                               "c"),
              "a b c");
    // Names of secrets as values are left alone; members that only resemble them too.
    EXPECT_EQ(AnswerDecoding::RedactAnswerText(R"({"error":"sessionToken","sessionTokens":"v"})"),
              R"({"error":"sessionToken","sessionTokens":"v"})");
}
