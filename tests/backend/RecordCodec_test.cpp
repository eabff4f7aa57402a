/*
 * Checks the conversion between JSON and the backend records in both directions, along with the
 * ISO date-times inside them. Responses are read and written again, then compared with the
 * expected JSON; requests are only written, from defaults and a few set members. The direct text
 * writer is held to the result of the JSON writer, and bad input has to raise an error that
 * carries the path of the member at fault. The last test runs the date-time parser and formatter
 * on their own, since the date members of the records rely on the same rules.
 */
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/PlayerSettingRecords.h"
#include "backend/records/QuestRestartRecords.h"
#include "backend/records/RecordCodec.h"
#include "core/time/TimeUtility.h"

using namespace KorvoFunctionApp;
using recordtest::Contains;
using recordtest::ReadThenWrite;
using recordtest::Via;

namespace {

// One response read from `input` and written out again. `read` hides the record type, so a single
// table can mix different responses.
struct ReadCase {
    const char* name;
    ReadThenWrite read;
    const char* input;
    // Lists only the members that matter to the case, since the check is for containment: the
    // stamina boost row names a single member of questStartData.
    const char* expected;
};

}  // namespace

// A key is matched by its exact spelling first and then without regard to case, and is written
// back in the record's own spelling: both "SESSIONTOKEN" and "sessionToken" come out as
// "sessionToken". A missing member keeps its default, such as null for a text, 0 for a number and
// false for a flag.
TEST(RecordCodecTest, TheStartUpResponsesAreReadByExactNameThenIgnoringCaseWithTheNullRules) {
    // Some rows guard distinctions that are easy to lose. A pass expiry of null and one of 0 must
    // stay different, and so must an empty text and null. Date-times come out at +09:00 whatever
    // zone they came in with: 00:00:00Z becomes 09:00:00+09:00, while a time without a zone keeps
    // its clock reading.
    const std::vector<ReadCase> cases = {
        {"account login, exact names", Via<AccountLoginApiResponse>(),
         R"({"status":"200","data":{"userId":"u1","sessionToken":"s1","newlyCreated":true}})",
         R"({"status":"200","data":{"userId":"u1","sessionToken":"s1","newlyCreated":true}})"},
        {"account login, names in other cases", Via<AccountLoginApiResponse>(),
         R"({"STATUS":"200","Data":{"UserId":"u1","SESSIONTOKEN":"s1","newlycreated":true}})",
         R"({"status":"200","data":{"userId":"u1","sessionToken":"s1","newlyCreated":true}})"},
        {"account login, missing members keep their defaults", Via<AccountLoginApiResponse>(),
         R"({"data":{}})",
         R"({"status":null,"maintenanceStartTime":0,"data":{"userId":null,"sessionToken":null,"newlyCreated":false}})"},
        {"login player, the capitalised keys", Via<LoginPlayerApiResponse>(),
         R"({"data":{"QuestContinueData":{"continueType":1,"questId":5,"countByDay":1,"continueLimitCount":3,
                     "isExpired":false,"expiryDate":"2024-01-01T00:00:00Z"},
                     "WatchedFlagList":{"openingMovie":true},"IsTermsConfirmed":true,"PlayerData":{"ap":7}}})",
         R"({"data":{"QuestContinueData":{"continueType":1,"questId":5,"countByDay":1,"continueLimitCount":3,
                     "isExpired":false,"expiryDate":"2024-01-01T09:00:00+09:00"},
                     "WatchedFlagList":{"openingMovie":true},"IsTermsConfirmed":true,"PlayerData":{"ap":7}}})"},
        {"login player, the same keys in lower case", Via<LoginPlayerApiResponse>(),
         R"({"data":{"questContinueData":{"questId":5},"watchedFlagList":{"openingMovie":true},
                     "isTermsConfirmed":true,"playerData":{"ap":7}}})",
         R"({"data":{"QuestContinueData":{"questId":5},"WatchedFlagList":{"openingMovie":true},
                     "IsTermsConfirmed":true,"PlayerData":{"ap":7}}})"},
        {"login player, no pending quest", Via<LoginPlayerApiResponse>(),
         R"({"data":{"QuestContinueData":null,"PlayerData":null}})",
         R"({"data":{"QuestContinueData":null,"WatchedFlagList":null,"IsTermsConfirmed":false,"PlayerData":null}})"},
        {"register player, a bare PlayerData without login data", Via<RegisterPlayerApiResponse>(),
         R"({"data":{"userID":"u1","name":"","ap":50,"userInfo":{"tutorialProgress":3},
                     "nftData":{"accountName":null,"accountId":null},"virtualCurrency":{"gold":9}}})",
         R"({"data":{"userID":"u1","name":"","ap":50,"maxAp":0,"loginData":null,"userInfo":{"tutorialProgress":3,
                     "userLevel":0},"nftData":{"accountName":null,"accountId":null},
                     "virtualCurrency":{"gold":9,"stonePaid":0}}})"},
        {"register player, monthly pass ends as null and as 0", Via<RegisterPlayerApiResponse>(),
         R"({"data":{"purchaseData":{"timestampToBuyMonthlyPassExpire":null,"timestampToBuyMonthlyVipPassExpire":0}}})",
         R"({"data":{"purchaseData":{"timestampToBuyMonthlyPassExpire":null,"timestampToBuyMonthlyVipPassExpire":0}}})"},
        {"quest restart, no data", Via<QuestRestartApiResponse>(), R"({"status":"200","data":null})",
         R"({"status":"200","data":null})"},
        {"quest restart, a resumed quest", Via<QuestRestartApiResponse>(),
         R"({"data":{"isExpired":false,"revivalCount":2,
                     "questStartData":{"stageId":5,"deckNumber":2,"apBoostType":null,"stage":{"stageId":5,"isOpen":true},
                                       "questStartDate":"2024-01-01T09:00:00+09:00",
                                       "dropItemListByAreaList":[{"area":1,"itemDatas":[{"itemId":3,"isFirst":1}]}],
                                       "deckSkills":null,"multiPlayerInfos":[{"userId":null,"isFriend":true}]},
                     "deckInfo":{"deckNumber":2,"deckChara":[{"position":1,"characterData":null,
                                 "charaEquip":{"weapon":"","arm":null},"mainSkillIds":[{"skillPos":1,"skillId":4}]}]},
                     "treasureDatas":[{"itemInstanceId":"t1","treasureId":8,"rarity":9,"level":2}],
                     "characterList":{"characters":[{"characterId":1,"nftCharaInfoList":null}]},
                     "presentData":{"page":1,"totalCount":0,"presentBoxData":[]}}})",
         R"({"data":{"isExpired":false,"revivalCount":2,
                     "questStartData":{"stageId":5,"deckNumber":2,"apBoostType":null,"stage":{"stageId":5,"isOpen":true},
                                       "questStartDate":"2024-01-01T09:00:00+09:00",
                                       "dropItemListByAreaList":[{"area":1,"itemDatas":[{"itemId":3,"isFirst":1}]}],
                                       "deckSkills":null,"multiPlayerInfos":[{"userId":null,"isFriend":true}]},
                     "deckInfo":{"deckNumber":2,"deckChara":[{"position":1,"characterData":null,
                                 "charaEquip":{"weapon":"","arm":null},"mainSkillIds":[{"skillPos":1,"skillId":4}]}]},
                     "treasureDatas":[{"itemInstanceId":"t1","treasureId":8,"rarity":9,"level":2}],
                     "characterList":{"characters":[{"characterId":1,"nftCharaInfoList":null}]},
                     "presentData":{"page":1,"totalCount":0,"presentBoxData":[]},
                     "equipmentList":null}})"},
        {"quest restart, a stamina boost", Via<QuestRestartApiResponse>(),
         R"({"data":{"questStartData":{"apBoostType":1}}})",
         R"({"data":{"questStartData":{"apBoostType":1}}})"},
        {"movie watched, its string", Via<SetMovieWatchedApiResponse>(), R"({"status":"200","data":"ok"})",
         R"({"status":"200","data":"ok"})"},
        {"terms confirmed, no string", Via<SetTermsConfirmedApiResponse>(), R"({"status":"200"})",
         R"({"status":"200","data":null})"},
        {"account transfer, an envelope-shaped payload", Via<AccountTransferApiResponse>(),
         R"({"data":{"status":"200","dataVersion":"v1"}})",
         R"({"data":{"status":"200","dataVersion":"v1"}})"},
        {"the envelope, unknown members ignored", Via<NoneApiResponse>(),
         R"({"status":"200","dataVersion":"v2","maintenanceStartTime":1700000000,"extra":{"deep":[1,2]},
             "appVersion":"1.2.3"})",
         R"({"status":"200","dataVersion":"v2","maintenanceStartTime":1700000000,"appVersion":"1.2.3"})"},
        {"the envelope, a timestamp in UTC", Via<NoneApiResponse>(),
         R"({"timestamp":"2024-01-01T00:00:00Z"})", R"({"timestamp":"2024-01-01T09:00:00+09:00"})"},
        {"the envelope, the same instant at +09:00", Via<NoneApiResponse>(),
         R"({"timestamp":"2024-01-01T09:00:00+09:00"})", R"({"timestamp":"2024-01-01T09:00:00+09:00"})"},
        {"the envelope, a timestamp without zone is JST", Via<NoneApiResponse>(),
         R"({"timestamp":"2024-01-01T09:00:00"})", R"({"timestamp":"2024-01-01T09:00:00+09:00"})"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Input and expectation are both parsed, so line breaks and indentation in the raw strings
        // make no difference.
        const Json written = c.read(Json::parse(c.input));
        EXPECT_TRUE(Contains(written, Json::parse(c.expected)));
        // What was written reads back to the same.
        EXPECT_EQ(c.read(written), written);
    }
}

// These checks compare for equality, not containment, so a member too many or too few fails. Unset
// members are expected as null or with their default instead of being left out.
TEST(RecordCodecTest, RequestsWriteEveryMemberWithNullsAndTheEnvelope) {
    // storeType is not set here but is expected as 2, its default in each of these requests.
    // deviceModel, os and country are left unset to show the nulls.
    AccountLoginRequest login;
    login.authToken = "tok";
    login.platform = 2;
    login.language = "ja";
    login.appVersion = "1.0.0";
    login.dataVersion = "latest";
    EXPECT_EQ(WriteRecord(login),
              Json::parse(R"({"appVersion":"1.0.0","storeType":2,"dataVersion":"latest","authToken":"tok",
                              "platform":2,"deviceModel":null,"os":null,"country":null,"language":"ja"})"));

    RegisterPlayerRequest registration;
    // Only one member is set, so userID and the versions have to appear as null.
    registration.deviceID = "d";
    EXPECT_EQ(
        WriteRecord(registration),
        Json::parse(R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":null,"deviceID":"d"})"));

    QuestRestartRequest restart;
    restart.userID = "u";
    restart.stageId = 5;
    // The member holds a plain integer, hence the cast; End is written as 2.
    restart.restartType = static_cast<std::int32_t>(RestartType::End);
    EXPECT_EQ(WriteRecord(restart), Json::parse(R"({"appVersion":null,"storeType":2,"dataVersion":null,
                                                     "userID":"u","stageId":5,"restartType":2})"));

    // Requests built with no member set: texts come out as null, while flagType and platform come
    // out as 0. Each pair holds the JSON already written and the text it has to match.
    const std::vector<std::pair<Json, const char*>> others = {
        {WriteRecord(LoginPlayerRequest{}),
         R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":null})"},
        {WriteRecord(SetTermsConfirmedRequest{}),
         R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":null})"},
        {WriteRecord(SetMovieWatchedRequest{}),
         R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":null,"flagType":0})"},
        {WriteRecord(AccountDeleteRequest{}),
         R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":null})"},
        {WriteRecord(AccountTransferRequest{}),
         R"({"appVersion":null,"storeType":2,"dataVersion":null,"authId":null,"platform":0,"platformAccountId":null,"platformAccountToken":null})"},
    };
    for (const auto& [written, expected] : others)
        EXPECT_EQ(written, Json::parse(expected));
}

// RecordText writes the JSON of WriteRecord straight as text: every kind of member, nulls, nested
// records and lists, texts that need escapes.
TEST(RecordCodecTest, TheTextOfARecordIsTheTextOfItsJson) {
    // Fills one large record with the values a text writer is most likely to get wrong, while the
    // members left alone cover the defaults.
    HomeData home;
    home.playerData = std::make_shared<PlayerData>();
    // Quotes, backslashes, line breaks and tabs all need an escape inside a JSON string; the three
    // bytes at the end are a UTF-8 sequence that has to come through unchanged.
    home.playerData->name = "A \"quoted\" name\\ with\na line, a tab\t and \xE3\x83\x97";
    home.playerData->ap = -7;
    home.playerData->purchaseData = std::make_shared<PurchaseData>();
    // The two ends of the 64-bit range. The maximum has no exact double, so a writer that went
    // through floating point would change its digits.
    home.playerData->purchaseData->timestampToBuyMonthlyPassExpire = std::numeric_limits<std::int64_t>::min();
    home.playerData->purchaseData->timestampToBuyMonthlyVipPass = std::numeric_limits<std::int64_t>::max();
    home.itemList = std::make_shared<ItemListData>();
    // The first member covers an absent text, an empty one, and texts with a quote or a backslash.
    // Absent and empty must not be confused, as one is null and the other "".
    home.itemList->items = std::vector<ItemInfo>{
        {"1", 400001, 5}, {std::nullopt, 2, 0}, {"say \"hi\"", 3, 1}, {"back\\slash", 4, 1}, {"", 5, 1}};
    home.staminaRechargeData = std::make_shared<StaminaRechargeData>();
    home.staminaRechargeData->RechargeTime = TimeUtility::GetJst(1704067200);
    home.rankUpPassData = std::make_shared<RankUpPassData>();
    // Covers a map with text keys, and a negative number inside it.
    home.rankUpPassData->stageData = std::map<std::string, std::int32_t>{{"3", 1}, {"10", -2}};
    // An empty list, as opposed to one that was never set.
    home.openedFeatures = std::vector<std::int32_t>{};
    // Left at its defaults, so a nested record with nothing filled in is written too.
    home.questContinueData = std::make_shared<QuestContinueData>();
    home.isInfomation = true;
    // Parsing first proves that the text is valid JSON, and then compares values instead of
    // spacing.
    const Json text = Json::parse(RecordText(home));
    EXPECT_EQ(text, WriteRecord(home));
    EXPECT_TRUE(text["dailyLoginRewards"].is_null());

    SetMovieWatchedRequest request;
    request.userID = "u";
    EXPECT_EQ(Json::parse(RecordText(request)), WriteRecord(request)) << "an enumeration and the envelope";

    PlayerData broken;
    // 0xC3 opens a two-byte sequence, but 0xFF can never be part of UTF-8, so the writer has to
    // refuse the name instead of passing the bytes on.
    broken.name = std::string("\xC3\xFF");
    EXPECT_THROW(RecordText(broken), Json::type_error) << "as dump() refuses a text that is not UTF-8";
}

// The error text must be free of the input's values, because a response can carry session tokens
// and user ids. Only the path tells where reading stopped.
TEST(RecordCodecTest, AValueOfTheWrongKindNamesItsPathAndNeverQuotesTheValue) {
    struct Case {
        const char* input;
        const char* path;
    };
    // The refusals differ in kind. status is a text, so the number 200 is wrong;
    // maintenanceStartTime needs a whole number, so 1.5 is wrong; newlyCreated,
    // maintenanceStartTime and timestamp do not accept null; and 30 February is well formed but no
    // real date. Where "data" itself is a string, the path ends there.
    const std::vector<Case> cases = {
        {R"({"data":{"sessionToken":918273645}})", "data.sessionToken"},
        {R"({"data":{"userId":"u-7261","newlyCreated":"yes-4410"}})", "data.newlyCreated"},
        {R"({"data":{"newlyCreated":null}})", "data.newlyCreated"},
        {R"({"maintenanceStartTime":1.5})", "maintenanceStartTime"},
        {R"({"maintenanceStartTime":null})", "maintenanceStartTime"},
        {R"({"timestamp":null})", "timestamp"},
        {R"({"timestamp":"2024-02-30T00:00:00Z"})", "timestamp"},
        {R"({"data":"s-3388"})", "data"},
        {R"({"status":200})", "status"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // A new record per row, so nothing read by an earlier row remains.
        AccountLoginApiResponse record;
        try {
            ReadRecord(Json::parse(c.input), record);
            // Reached only if no error was thrown. The try block is used instead of EXPECT_THROW
            // because the path and text of the error are examined below.
            ADD_FAILURE() << "read without an error";
        } catch (const RecordReadError& error) {
            EXPECT_EQ(error.Path(), c.path);
            // Each message is searched for the values of all rows. That includes "u-7261", which
            // is a valid user id standing beside the member that fails, and "2024" for the bad
            // date.
            for (const char* value : {"918273645", "yes-4410", "u-7261", "1.5", "s-3388", "2024"})
                EXPECT_EQ(std::string(error.what()).find(value), std::string::npos) << error.what();
        }
    }

    // The same check on the login response, whose records and lists go deeper.
    struct Nested {
        const char* input;
        const char* path;
    };
    // 2147483648 is one more than a 32-bit signed integer can hold. List positions in a path count
    // from 0, so the null in [1,null] is reported at [1], and a fault inside a list element adds
    // the member name after the index. The last row gives a list where a record is expected.
    const std::vector<Nested> nested = {
        {R"({"data":{"PlayerData":{"userInfo":{"userLevel":2147483648}}}})",
         "data.PlayerData.userInfo.userLevel"},
        {R"({"data":{"PlayerData":{"loginData":{"dailyBonusRewardIDs":[1,null]}}}})",
         "data.PlayerData.loginData.dailyBonusRewardIDs[1]"},
        {R"({"data":{"PlayerData":{"loginData":{"loginDayInfos":[{"loginDay":1},{"loginDay":"x"}]}}}})",
         "data.PlayerData.loginData.loginDayInfos[1].loginDay"},
        {R"({"data":{"QuestContinueData":[]}})", "data.QuestContinueData"},
    };
    for (const Nested& c : nested) {
        SCOPED_TRACE(c.input);
        LoginPlayerApiResponse record;
        try {
            ReadRecord(Json::parse(c.input), record);
            ADD_FAILURE() << "read without an error";
        } catch (const RecordReadError& error) {
            EXPECT_EQ(error.Path(), c.path);
        }
    }
}

TEST(RecordCodecTest, OptionalDateTimesAcceptNullWhileRequiredOnesRefuseIt) {
    // A small record made just for this test. Fields() pairs each JSON name with its member, and
    // that is what the codec goes by when it reads and writes.
    struct WithDates {
        JstDateTime required = kUnsetDateTime;
        std::optional<JstDateTime> orNull;
        static constexpr auto Fields() {
            return std::tuple{Field{"required", &WithDates::required}, Field{"orNull", &WithDates::orNull}};
        }
    };
    WithDates record;
    // Midnight UTC is 09:00 in JST, which the check on `required` expects.
    ReadRecord(Json::parse(R"({"required":"2024-05-01T00:00:00Z","orNull":null})"), record);
    EXPECT_FALSE(record.orNull.has_value());
    EXPECT_EQ(FormatJstIsoDateTime(record.required), "2024-05-01T09:00:00+09:00");
    // `required` is absent here, and that is no error: a missing member keeps the value it had.
    // Only an explicit null is refused, as the third read shows.
    ReadRecord(Json::parse(R"({"orNull":"2024-05-01T10:30:00+09:00"})"), record);
    // An assertion instead of an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(record.orNull.has_value());
    EXPECT_EQ(FormatJstIsoDateTime(*record.orNull), "2024-05-01T10:30:00+09:00");
    EXPECT_THROW(ReadRecord(Json::parse(R"({"required":null})"), record), RecordReadError);
    // An unset date-time is still written as a date, the first instant of year 1, whereas the
    // empty optional becomes null.
    EXPECT_EQ(WriteRecord(WithDates{}),
              Json::parse(R"({"required":"0001-01-01T00:00:00+09:00","orNull":null})"));
}

TEST(IsoDateTimeTest, ZonedTimesBecomeJstAndZonelessOnesAreJstAlready) {
    struct Case {
        const char* text;
        // Empty where the parser has to refuse the text.
        std::optional<std::string> jst;
    };
    // 20:00 at -05:00 is 01:00Z the next day, hence 10:00 JST on 1 January. Fractions are cut to
    // microseconds, not rounded: .1234567 gives .123456. The year limit applies after the
    // conversion: 9999-12-31T20:00:00Z would be 05:00 JST in year 10000, and
    // 0001-01-01T00:00:00+10:00 would be 23:00 JST on the day before year 1. The remaining
    // refusals are about form, such as a missing time or seconds, a point without digits, ten
    // fraction digits or an incomplete offset.
    const std::vector<Case> cases = {
        {"2024-01-01T00:00:00Z", "2024-01-01T09:00:00+09:00"},
        {"2024-01-01T09:00:00+09:00", "2024-01-01T09:00:00+09:00"},
        {"2024-01-01T09:00:00", "2024-01-01T09:00:00+09:00"},
        {"2023-12-31T20:00:00-05:00", "2024-01-01T10:00:00+09:00"},
        {"2024-01-01T05:30:00+0530", "2024-01-01T09:00:00+09:00"},
        {"2024-01-01T01:00:00+01", "2024-01-01T09:00:00+09:00"},
        {"2024-02-29T23:59:59.1234567Z", "2024-03-01T08:59:59.123456+09:00"},
        {"2024-01-01T00:00:00.5", "2024-01-01T00:00:00.500000+09:00"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00+09:00"},
        {"9999-12-31T23:59:59", "9999-12-31T23:59:59+09:00"},
        // Outside the years 1 to 9999 once in JST, or no date-time at all.
        {"9999-12-31T20:00:00Z", std::nullopt},
        {"0001-01-01T00:00:00+10:00", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-01-01T24:00:00Z", std::nullopt},
        {"2024-01-01T00:60:00Z", std::nullopt},
        {"2024-01-01", std::nullopt},
        {"2024-01-01 00:00:00Z", std::nullopt},
        {"2024-01-01T00:00Z", std::nullopt},
        {"2024-01-01T00:00:00.Z", std::nullopt},
        {"2024-01-01T00:00:00.1234567890Z", std::nullopt},
        {"2024-01-01T00:00:00+9", std::nullopt},
        {"2024-01-01T00:00:00+09:", std::nullopt},
        {"2024-01-01T00:00:00+24:00", std::nullopt},
        {"2024-01-01T00:00:00Zx", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<JstDateTime> parsed = ParseIsoDateTimeAsJst(c.text);
        // Has to hold before either optional is dereferenced. When it fails the whole test ends,
        // and the trace names the text concerned.
        ASSERT_EQ(parsed.has_value(), c.jst.has_value());
        if (parsed) {
            // The fraction appears only when it is not zero, and then with six digits: .5 becomes
            // .500000, while whole seconds have no point at all.
            EXPECT_EQ(FormatJstIsoDateTime(*parsed), *c.jst);
        }
    }
}
