// The local back end, run as the real korvo-server process and called over HTTP.
#include <sqlcipher/sqlite3.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "BackendFunctions.h"
#include "ChildProcess.h"
#include "FunctionSupport.h"
#include "LocalServerProcess.h"
#include "RawConnection.h"
#include "TempDirectory.h"
#include "backend/endpoints/AccountLogin.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/RecordCodec.h"
#include "core/configuration/ProjectDefinition.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaPublicKey.h"
#include "masterdata/MasterDataLoadSupport.h"

using localserver::BackendFunctions;
using localserver::MemberKind;
using localserver::MemberRule;
using nlohmann::json;

namespace {

// Whole seconds of the test machine's own clock. The server is another process, so a move made
// with server_->Clock does not show here: a token made from this value keeps the machine's time
// whatever offset the server runs at.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What one HTTP call brought back. A call without a response leaves httpStatus at 0 and body at
// null, and a response that is no JSON leaves body discarded with the raw text in text. Only an
// object body can be read with value(), so tests of cut or broken answers look at httpStatus, text
// and is_discarded() instead of Status or Code.
struct Answer {
    int httpStatus = 0;
    std::string text;
    json body;
};

// Googletest builds a new fixture for each test, so each one has its own folder and its own server
// process. That is why device ids such as device-a or device-r can come back in several tests
// without meeting an account made by another one.
class LocalBackendTest : public testing::Test {
  protected:
    // The project configuration has to be loaded before the first login, since TokenOf takes the
    // public key from it. A port of 0 fails the assertion, and googletest then skips the test
    // body, so no test runs against a server that did not come up.
    void SetUp() override {
        ProjectDefinition::LoadProjectConfig();
        server_ = std::make_unique<testsupport::LocalServerProcess>(KORVO_SERVER_BINARY, folder_ / "backend");
        ASSERT_GT(server_->BackendPort(), 0);
    }
    // ProjectConfig is static and would outlive the fixture; resetting it makes the next test
    // start from its own load. The server object is still alive at this point, as members are
    // destroyed after TearDown.
    void TearDown() override { ProjectDefinition::ProjectConfig.reset(); }

    // The login token of the client for a device: the plain text encrypted under the bundled key.
    static std::string TokenOf(const std::string& plain) {
        // PKCS#1 v1.5 pads with random bytes, so the same plain text gives another token each
        // time. Tests hand their own text to this function when they need a token that decrypts
        // well but holds the wrong members, such as one with an extra admin member.
        const auto key =
            engine::crypto::RsaPublicKey::FromPem(ProjectDefinition::ProjectConfig->PublicKeyString);
        return engine::crypto::Base64Encode(key.EncryptPkcs1v15(engine::crypto::AsBytes(plain)));
    }
    // The default argument is evaluated anew at each call, so a token made without a timestamp
    // carries the second in which it was made and not that of an earlier login.
    static std::string Token(const std::string& deviceId, std::int64_t timestamp = Now()) {
        return TokenOf(KorvoFunctionApp::API::AccountLogin::TokenText({deviceId, timestamp}));
    }

    // The raw form of a call, which sends the text as it is. Text meant as raw must be passed as a
    // std::string, as in the "not json" case, so that this overload is chosen over the one taking
    // a JSON value and the text is not quoted.
    Answer Post(const std::string& function, const std::string& body, const std::string& session = "",
                const std::string& requestId = "") {
        // A new client for each call means a new connection, so a connection broken by one call,
        // as a cut answer does, cannot disturb the next.
        httplib::Client client("127.0.0.1", server_->BackendPort());
        // Bounds how long a hanging server can hold a test, and stays far above the 200 ms of the
        // slow fault, which must still arrive as an ordinary answer.
        client.set_read_timeout(30, 0);
        httplib::Headers headers;
        // An empty session or request id leaves its header out altogether instead of sending it
        // empty; this is how tests make a call with no session at all.
        if (!session.empty()) headers.emplace("X-Authorization", session);
        if (!requestId.empty()) headers.emplace("X-Request-Id", requestId);
        httplib::Result result = client.Post(("/api/" + function).c_str(), headers, body, "application/json");
        // No response at all, for example from a connection cut by a fault. The empty Answer is
        // what tests recognize by httpStatus 0.
        if (!result) return {};
        // The last argument turns exceptions off, so text that is no JSON gives a discarded value
        // and the test can still look at the status and the text.
        return {result->status, result->body, json::parse(result->body, nullptr, false)};
    }
    Answer Post(const std::string& function, const json& body, const std::string& session = "",
                const std::string& requestId = "") {
        return Post(function, body.dump(), session, requestId);
    }

    // What a login leaves behind for later calls: Call sends userId in the body and token in the
    // header. Both are copies, so a session can be kept and used after further logins of the same
    // device.
    struct Session {
        std::string userId;
        std::string token;
        bool newlyCreated = false;
    };
    // Logs a device in with a fresh token and creates its account if it has none. It returns a
    // value, so it can only use EXPECT checks: a failed login marks the test as failed but lets it
    // run on, and tests that depend on the seeded player compare userId with an ASSERT afterwards.
    Session Login(const std::string& deviceId) {
        const Answer answer = Post("AccountLogin", json{{"authToken", Token(deviceId)}, {"platform", 2}});
        EXPECT_EQ(answer.body.value("status", ""), "200") << answer.text;
        // An answer without data gives an empty session. Its later calls then carry no session
        // header and an empty userID, so they are not made in the name of some other player.
        if (!answer.body.contains("data")) return {};
        const json& data = answer.body["data"];
        return {data.value("userId", ""), data.value("sessionToken", ""), data.value("newlyCreated", false)};
    }
    // Makes a call as the logged-in player. The body comes by value because the user id is added
    // to it, so a constant such as restart can be sent again and again and stays as the test wrote
    // it.
    Answer Call(const Session& session, const std::string& function, json body = json::object(),
                const std::string& requestId = "") {
        // Replaces any userID given in the body, so a test of a foreign or missing user id has to
        // go through Post instead of Call.
        body["userID"] = session.userId;
        return Post(function, body, session.token, requestId);
    }
    // Reads the status of the answer's envelope, which is a text such as "200" and stands apart
    // from the HTTP status: a refused call can have httpStatus 200 and status "400" at once.
    // value() throws on anything but an object, so this needs an answer whose body was parsed as
    // one.
    static std::string Status(const Answer& answer) { return answer.body.value("status", "(none)"); }
    // The number beside the status that tells refusals apart, for example 401 for a missing
    // session and 850 for a quest out of its schedule. An answer without the member reads as 0,
    // and a body that is no object throws.
    static int Code(const Answer& answer) { return answer.body.value("code", 0); }

    // Declared before server_, so that it is destroyed after it: the folder has to be there for as
    // long as the server process works in it.
    testsupport::TempDirectory folder_;
    // A pointer, so that a test can put a server with other arguments in its place. In such an
    // assignment the new process is built before the old object is destroyed, so for a moment both
    // exist.
    std::unique_ptr<testsupport::LocalServerProcess> server_;
};

// A value that keeps the rule.
json KeptValue(const MemberRule& rule) {
    // Takes the lower bound each time: a Text rule with min 3 gives "kkk", a List rule with min 2
    // gives two empty objects, and a number rule gives min itself. The value satisfies the rule
    // alone and need not name anything that exists on the server.
    if (rule.kind == MemberKind::Text) return std::string(static_cast<std::size_t>(rule.min), 'k');
    if (rule.kind == MemberKind::List)
        return json::array_t(static_cast<std::size_t>(rule.min), json::object());
    return rule.min;
}

// Values that break the rule, by name; a discarded value stands for the member left out.
std::vector<std::pair<std::string, json>> BreakingValues(const MemberRule& rule) {
    // The cases for every kind of rule: the member left out, a value of the wrong type (a number
    // where text is due, a text everywhere else) and null. The discarded value is only a marker
    // for the caller, who must test for it before building the body, as it is no value that can be
    // sent.
    std::vector<std::pair<std::string, json>> values = {
        {"missing", json(json::value_t::discarded)},
        {"mistyped", rule.kind == MemberKind::Text ? json(7) : json("7")},
        {"null", nullptr}};
    if (rule.kind == MemberKind::List) {
        // With min 0 there is no shorter list, and min - 1 cast to std::size_t would wrap round to
        // a huge length.
        if (rule.min > 0)
            values.emplace_back("too short", json::array_t(static_cast<std::size_t>(rule.min - 1)));
        values.emplace_back("too long",
                            json::array_t(static_cast<std::size_t>(rule.max + 1), json::object()));
    } else if (rule.kind == MemberKind::Text) {
        // The same guard as for lists: a text of min 1 is tried as the empty text, while a text of
        // min 0 has no length below it.
        if (rule.min > 0)
            values.emplace_back("too short", std::string(static_cast<std::size_t>(rule.min - 1), 'k'));
        values.emplace_back("too long", std::string(static_cast<std::size_t>(rule.max + 1), 'k'));
    } else {
        // For min 1 this is 1.5. Near the ends of the 64-bit range a double cannot hold the half,
        // but the value is still a floating-point JSON number, so it breaks an integer rule there
        // as well.
        values.emplace_back("a fraction", rule.min + 0.5);
        // Only where a smaller number exists: taking one from the lowest 64-bit value would
        // overflow, which is undefined for signed numbers. A rule without a lower bound of its own
        // therefore has no such case.
        if (rule.min > std::numeric_limits<std::int64_t>::min()) values.emplace_back("below", rule.min - 1);
        // The mirror of the case below, left out when the rule already reaches the highest signed
        // 64-bit value.
        if (rule.max < std::numeric_limits<std::int64_t>::max()) values.emplace_back("above", rule.max + 1);
        // The largest unsigned 64-bit number is kept exactly by the JSON library but fits no
        // signed one. A reader that converted it without a check would see -1, which could pass a
        // rule allowing negative numbers.
        values.emplace_back("past 64 bits", std::numeric_limits<std::uint64_t>::max());
    }
    return values;
}

// "YYYY-MM-DDTHH:MM:SSZ" as Unix seconds.
std::int64_t UnixOf(const std::string& iso) {
    // Zeroed first because strptime fills only the fields its format names and leaves the rest as
    // they were.
    std::tm utc{};
    // -1 stands for a text out of form. For example, "1970-01-02T00:00:00Z" gives 86400, while a
    // text without the T gives -1.
    if (!strptime(iso.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc)) return -1;
    // timegm reads the fields as UTC. mktime would take them as local time and make the result
    // depend on the time zone of the machine.
    return timegm(&utc);
}

}  // namespace

// The sweep walks the server's own table: a function added to it is covered by itself. Each
// member rule in turn is broken (the members before it kept), starting from the body {}.
TEST_F(LocalBackendTest, EveryFunctionRefusesABodyBreakingAMemberRuleNamingTheMemberAndAppliesNothing) {
    // The pending quest with one counted resume gives the player some state that a wrongly applied
    // call would alter, such as a restart adding to the count or a closing removing the quest.
    const std::string userId =
        server_->Seed({{"deviceId", "device-r"}, {"pendingQuest", {{"stageId", 5}, {"countByDay", 1}}}});
    const Session session = Login("device-r");
    ASSERT_EQ(session.userId, userId);
    // The whole player as the admin route tells it, taken after the login so that the login itself
    // cannot account for a difference. It is compared once after the whole sweep.
    const json before = server_->Player(userId);
    // Counts the calls made, so that the test fails instead of passing with nothing checked if the
    // table is empty or no entry has a rule.
    int refusals = 0;
    for (const BackendFunctions::Entry& entry : BackendFunctions::Table()) {
        const std::string function(entry.name);
        // Grows by one kept member after each rule. The members after the broken one are still
        // missing from the body, so the expected name holds only while the server checks the
        // members in the order of RulesOf. With rules A and B, A is broken in {} first, then B in
        // a body that holds a valid A.
        json kept = json::object();
        for (const MemberRule& rule : BackendFunctions::RulesOf(entry)) {
            for (const auto& [how, value] : BreakingValues(rule)) {
                SCOPED_TRACE(function + "." + std::string(rule.name) + " " + how);
                json body = kept;
                // A discarded value means the member is left out, so nothing is set for it and the
                // body stays as the kept members make it.
                if (!value.is_discarded()) body[rule.name] = value;
                // Functions that need no session are called without one, so the refusal comes from
                // the body and not from an unexpected or missing header.
                const Answer answer = Post(function, body, entry.needsSession ? session.token : "");
                // Stops the test here if the answer is no object, because the readers below would
                // throw and hide which function and member were at fault.
                ASSERT_TRUE(answer.body.is_object()) << "HTTP " << answer.httpStatus << ": " << answer.text;
                EXPECT_EQ(Status(answer), "400") << answer.text;
                // The code is taken from the table since it is not the same for all functions: a
                // null authToken at AccountLogin is answered with 3, a missing userID at
                // LoginPlayer with 400.
                EXPECT_EQ(Code(answer), entry.refusalCode) << answer.text;
                // rfind with position 0 can only match at the start, so it returns 0 when the
                // error begins with this text and npos otherwise. The blank after the member's
                // name keeps a longer name with the same beginning from matching.
                EXPECT_EQ(
                    answer.body.value("error", "").rfind(function + ": " + std::string(rule.name) + " ", 0),
                    0u)
                    << answer.text;
                ++refusals;
            }
            // The user id must be the real one: the rules after it would otherwise be tried with
            // an id that does not belong to the session, and the refusal could come from that
            // mismatch.
            kept[rule.name] = rule.name == "userID" ? json(session.userId) : KeptValue(rule);
        }
    }
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(server_->Player(userId), before) << "the refused calls applied nothing";
    // The device still leads to the same account, so no refused call has deleted it or bound the
    // device elsewhere.
    EXPECT_EQ(Login("device-r").userId, userId);
}

TEST_F(LocalBackendTest, TheAdminClockMovesTheTimeThatRulesAndAnswersRead) {
    // The run expires in an hour, which lies between the two times the test reads: not yet at the
    // machine's time, long past two hours later.
    const std::string userId = server_->Seed(
        {{"deviceId", "device-k"}, {"pendingQuest", {{"stageId", 6}, {"expiresInSeconds", 3600}}}});
    const Session session = Login("device-k");
    const Answer now = Call(session, "LoginPlayer");
    // Stops on a failed call before data is read: the answer is const, and the JSON library's
    // const operator[] must not be asked for a key that is absent.
    ASSERT_EQ(Status(now), "200") << now.text;
    EXPECT_EQ(now.body["data"]["QuestContinueData"]["isExpired"], false);
    const std::int64_t then = UnixOf(now.body["timestamp"]);

    constexpr std::int64_t kTwoHours = 2 * 60 * 60;
    server_->Clock(kTwoHours);
    const Answer later = Call(session, "LoginPlayer");
    EXPECT_EQ(later.body["data"]["QuestContinueData"]["isExpired"], true) << later.text;
    // At least two hours and not exactly, because real time also passes between the two calls.
    // Both times come from the server's answers, so the clock of the test machine plays no part in
    // the difference.
    EXPECT_GE(UnixOf(later.body["timestamp"]) - then, kTwoHours);
    // The expired quest is restarted without counting a resume.
    const Answer restart = Call(session, "QuestRestart", {{"stageId", 6}, {"restartType", 1}});
    EXPECT_EQ(restart.body["data"]["isExpired"], true) << restart.text;
    // The count of 0 sets this restart apart from an ordinary one, which adds one resume to the
    // day's count.
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 0);

    // The offset is counted from the machine's time and replaces the earlier one, so 0 takes back
    // the two hours instead of adding nothing to them.
    server_->Clock(0);
    EXPECT_EQ(Call(session, "LoginPlayer").body["data"]["QuestContinueData"]["isExpired"], false);

    httplib::Client client("127.0.0.1", server_->BackendPort());
    // A missing offset, a text, a fraction, a number above the signed 64-bit range, and the lowest
    // signed 64-bit number, which is refused although it still fits the type. Each refusal must
    // name the member.
    for (const std::string& body :
         {std::string("{}"), std::string(R"({"offsetSeconds":"1"})"), std::string(R"({"offsetSeconds":1.5})"),
          std::string(R"({"offsetSeconds":18446744073709551615})"),
          std::string(R"({"offsetSeconds":-9223372036854775808})")}) {
        SCOPED_TRACE(body);
        httplib::Result result =
            client.Post("/admin/clock", {{"X-Admin-Token", server_->AdminToken()}}, body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        EXPECT_NE(result->body.find("offsetSeconds"), std::string::npos) << result->body;
    }
    EXPECT_EQ(Call(session, "LoginPlayer").body["data"]["QuestContinueData"]["isExpired"], false)
        << "the refused moves left the clock";
}

TEST_F(LocalBackendTest, ANewDeviceGetsAnAccountThatStaysNewUntilItsPlayerIsRegistered) {
    // The account is made by the login itself, while the player comes only with RegisterPlayer.
    // Between the two steps every further login of the device finds the same account and still
    // reports it as new.
    const Session first = Login("device-a");
    EXPECT_EQ(first.userId.size(), 32u);
    EXPECT_TRUE(first.newlyCreated);
    const Session again = Login("device-a");
    EXPECT_EQ(again.userId, first.userId);
    // A second login hands out another token, yet the first stays valid: the LoginPlayer call
    // further down is made with the session of the first login and is answered with 200.
    EXPECT_NE(again.token, first.token);
    EXPECT_TRUE(again.newlyCreated);

    const Answer registered = Call(again, "RegisterPlayer", {{"deviceID", "device-a"}});
    ASSERT_EQ(Status(registered), "200") << registered.text;
    EXPECT_EQ(registered.body["data"]["userID"], first.userId);
    // The flag falls with the registration and not with the number of logins, as the login before
    // it still reported the account as new.
    EXPECT_FALSE(Login("device-a").newlyCreated);
    // This login also creates the account of device-b, which stays unregistered and serves the
    // last check of the test.
    EXPECT_NE(Login("device-b").userId, first.userId);

    const Answer login = Call(first, "LoginPlayer");
    ASSERT_EQ(Status(login), "200") << login.text;
    const json& data = login.body["data"];
    EXPECT_TRUE(data["QuestContinueData"].is_null());
    EXPECT_EQ(data["WatchedFlagList"]["openingMovie"], false);
    EXPECT_EQ(data["IsTermsConfirmed"], false);
    EXPECT_EQ(data["PlayerData"]["userID"], first.userId);
    // The answer's envelope: a UTC timestamp and the configured master-data version.
    EXPECT_EQ(login.body["dataVersion"], "latest");
    // Looks only at the closing Z; the full form of the timestamp is read by UnixOf in the clock
    // test.
    EXPECT_EQ(login.body["timestamp"].get<std::string>().back(), 'Z');

    // The device must be the account's own, and a player registers once.
    EXPECT_EQ(Code(Call(first, "RegisterPlayer", {{"deviceID", "device-b"}})), 400);
    // The device is the right one this time, so it is the second registration that is refused.
    EXPECT_EQ(Code(Call(first, "RegisterPlayer", {{"deviceID", "device-a"}})), 400);
    // The session is valid but the account has no player yet, which is answered with 800 and so
    // can be told from a missing session (401) and from a malformed body (400).
    EXPECT_EQ(Code(Call(Login("device-b"), "LoginPlayer")), 800);
}

TEST_F(LocalBackendTest, LoginTokensOutOfFormOrOutOfTimeAreRefused) {
    // Each token is wrong in one way, with the rest in order where that is possible: the one of
    // another shape has a device and a fresh time, so only its extra member is left to refuse. In
    // the last row the timestamp is now - 2^63, so the age now - timestamp would be 2^63, one more
    // than the largest signed 64-bit number.
    const std::vector<std::pair<const char*, std::string>> tokens = {
        {"not Base64", "@@@"},
        {"not encrypted", engine::crypto::Base64Encode(std::string_view(R"({"id":"d","timestamp":1})"))},
        {"an hour old", Token("d", Now() - 3600)},
        {"an hour ahead", Token("d", Now() + 3600)},
        {"no device", Token("", Now())},
        {"another shape", TokenOf(json{{"id", "d"}, {"timestamp", Now()}, {"admin", true}}.dump())},
        {"a text timestamp", TokenOf(json{{"id", "d"}, {"timestamp", "now"}}.dump())},
        // Ages that no 64-bit number holds.
        {"the first second of 64 bits", Token("d", std::numeric_limits<std::int64_t>::min())},
        {"the last second of 64 bits", Token("d", std::numeric_limits<std::int64_t>::max())},
        {"2^63 seconds ago", Token("d", Now() + std::numeric_limits<std::int64_t>::min())},
    };
    // All of these are answered alike, with status "400" and code 3, so the answer does not tell
    // which check refused the token.
    for (const auto& [name, token] : tokens) {
        SCOPED_TRACE(name);
        const Answer answer = Post("AccountLogin", json{{"authToken", token}});
        EXPECT_EQ(Status(answer), "400");
        EXPECT_EQ(Code(answer), 3);
    }
    // A member of the wrong type gives the same code 3 as a token that cannot be read, which is
    // the refusal code of AccountLogin and not the 400 of other functions.
    EXPECT_EQ(Code(Post("AccountLogin", json{{"authToken", nullptr}})), 3);
    EXPECT_TRUE(Login("d").newlyCreated) << "the server serves on";
}

TEST_F(LocalBackendTest, FunctionsNeedTheSessionOfTheirOwnUser) {
    const Session mine = Login("device-a");
    const Session other = Login("device-b");
    // Registers only the first device, since LoginPlayer answers 800 to an account without a
    // player and the accepted call below needs a 200.
    Call(mine, "RegisterPlayer", {{"deviceID", "device-a"}});
    // The first two calls have no session the server knows and get 401. The next two have a valid
    // one, but the body names another user or none, which is a fault of the body and gets 400.
    EXPECT_EQ(Code(Post("LoginPlayer", json{{"userID", mine.userId}})), 401);
    EXPECT_EQ(Code(Post("LoginPlayer", json{{"userID", mine.userId}}, "no-such-session")), 401);
    EXPECT_EQ(Code(Post("LoginPlayer", json{{"userID", mine.userId}}, other.token)), 400);
    EXPECT_EQ(Code(Post("LoginPlayer", json::object(), mine.token)), 400);
    EXPECT_EQ(Status(Call(mine, "LoginPlayer")), "200");
    EXPECT_EQ(Code(Post("LoginPlayer", std::string("not json"), mine.token)), 400);
    // An unknown function and an oversized body are answered by the HTTP status itself, while the
    // refusals above are read from the code in the envelope.
    EXPECT_EQ(Post("NoSuchFunction", json::object()).httpStatus, 404);
    // 2 << 20 is 2 MiB, twice the limit of 1 MiB for a body of the back end. The session is valid,
    // so the size alone is the reason for the refusal.
    EXPECT_EQ(Post("LoginPlayer", std::string(2 << 20, ' '), mine.token).httpStatus, 413);
}

TEST_F(LocalBackendTest, ARepeatedRequestIdGetsTheFirstAnswerWithoutApplyingTheCallTwice) {
    // The seed gives no count, so the resumes of the day start from 0 and each applied restart
    // shows as one more.
    const std::string userId = server_->Seed({{"deviceId", "device-q"}, {"pendingQuest", {{"stageId", 12}}}});
    const Session session = Login("device-q");
    ASSERT_EQ(session.userId, userId);
    const json restart = {{"stageId", 12}, {"restartType", 1}};
    const Answer first = Call(session, "QuestRestart", restart, "id-0001");
    ASSERT_EQ(Status(first), "200") << first.text;
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 1);

    const Answer repeated = Call(session, "QuestRestart", restart, "id-0001");
    // The whole text is compared, timestamp included, so the answer has to be the kept one and not
    // a new one made from the same state.
    EXPECT_EQ(repeated.text, first.text);
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 1);

    // The same body under a new id is a new call and is applied, so it is the id and not the body
    // that marks a repetition.
    EXPECT_EQ(Status(Call(session, "QuestRestart", restart, "id-0002")), "200");
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 2);

    // The same id for another call is refused and applies nothing.
    const Answer reused = Call(session, "QuestRestart", {{"stageId", 12}, {"restartType", 2}}, "id-0001");
    // The reused id comes with restartType 2, which would close the quest. The quest still pending
    // afterwards shows that the call was refused before it took effect.
    EXPECT_EQ(Code(reused), 400);
    EXPECT_FALSE(server_->Player(userId)["pendingQuest"].is_null());
    // An id with blanks and an exclamation mark is out of form and refuses the call, instead of
    // being ignored and the call being applied without protection against repetition.
    EXPECT_EQ(Code(Call(session, "QuestRestart", restart, "not a request id!")), 400);
    EXPECT_NE(server_->WaitForLog("(the first answer of a repeated request id)")
                  .find("(the first answer of a repeated request id)"),
              std::string::npos);
}

TEST_F(LocalBackendTest, ARestartPastTheDailyLimitIsRefusedAndCountsNothing) {
    // One resume of two is already counted, so the first restart takes the last one (1 + 1 = 2)
    // and the second meets the limit.
    const std::string userId =
        server_->Seed({{"deviceId", "device-l"},
                       {"pendingQuest", {{"stageId", 8}, {"countByDay", 1}, {"continueLimitCount", 2}}}});
    const Session session = Login("device-l");
    ASSERT_EQ(session.userId, userId);
    const json restart = {{"stageId", 8}, {"restartType", 1}};
    const Answer last = Call(session, "QuestRestart", restart);
    ASSERT_EQ(Status(last), "200") << last.text;
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 2);

    const Answer refused = Call(session, "QuestRestart", restart);
    EXPECT_EQ(Status(refused), "400") << refused.text;
    EXPECT_NE(refused.text.find("no resumes left today"), std::string::npos) << refused.text;
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 2);
    // A refusal at the limit does not close the run; only the resumes of this day are used up.
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["stageId"], 8) << "the quest stays pending";
}

// A resume answers what the client replays the run from: its start record and deck (with the
// members' characters), the player's characters; a patch fault changes only the answer.
TEST_F(LocalBackendTest, ARestartAnswersTheRunsStartRecordAndDeckAndAPatchFaultChangesOnlyTheAnswer) {
    // No characters or decks are given, so the player has the starter set with character 1 alone
    // in deck 1. That is where the sizes of 1 and the id 1 below come from.
    const std::string userId = server_->Seed(
        {{"deviceId", "device-r"}, {"pendingQuest", {{"stageId", 10003}, {"continueType", 1}}}});
    const Session session = Login("device-r");
    const json restart = {{"stageId", 10003}, {"restartType", 1}};
    const Answer resumed = Call(session, "QuestRestart", restart);
    ASSERT_EQ(Status(resumed), "200") << resumed.text;
    const json& data = resumed.body["data"];
    EXPECT_EQ(data["questStartData"]["stageId"], 10003);
    EXPECT_EQ(data["questStartData"]["deckNumber"], 1);
    EXPECT_EQ(data["playerData"]["userID"], userId);
    // An ASSERT because the reads below go into deckInfo and its members, and the size check
    // further down guards the index 0 in the same way.
    ASSERT_TRUE(data["deckInfo"].is_object()) << resumed.text;
    EXPECT_EQ(data["deckInfo"]["deckNumber"], 1);
    ASSERT_EQ(data["deckInfo"]["deckChara"].size(), 1u);
    EXPECT_EQ(data["deckInfo"]["deckChara"][0]["characterData"]["characterId"], 1);
    ASSERT_EQ(data["characterList"]["characters"].size(), 1u);
    EXPECT_EQ(data["characterList"]["characters"][0]["characterId"], 1);

    // The patch is merged into the data of the next answer: it names one member inside playerData,
    // and everything beside it keeps the value the server gave.
    server_->AddFault({{"function", "QuestRestart"},
                       {"kind", "patch"},
                       {"patch", {{"playerData", {{"userID", "someone"}}}}}});
    const Answer patched = Call(session, "QuestRestart", restart);
    ASSERT_EQ(Status(patched), "200") << patched.text;
    EXPECT_EQ(patched.body["data"]["playerData"]["userID"], "someone");
    EXPECT_EQ(patched.body["data"]["deckInfo"], data["deckInfo"]) << "the rest as answered";
    // One resume from the plain call and one from the patched call make 2, so the fault touched
    // the answer only after the restart had been carried out.
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 2) << "the call was applied";
}

TEST_F(LocalBackendTest, PlayerStateIsKeptInTheDatabaseFileAcrossRestartsOfTheServer) {
    // Each seeded value is read back after the restart of the server, together with the two flags
    // set by calls. This covers state from both ways of writing.
    const std::string userId = server_->Seed({{"deviceId", "device-p"},
                                              {"tutorialProgress", 4},
                                              {"pendingQuest", {{"stageId", 30}, {"continueType", 1}}}});
    Session session = Login("device-p");
    EXPECT_EQ(Status(Call(session, "SetTermsConfirmed")), "200");
    EXPECT_EQ(Status(Call(session, "setMovieWatched", {{"flagType", 1}})), "200");
    // A flag type the server does not know is refused, and the flag set just before has to survive
    // it, as the read after the restart shows.
    EXPECT_EQ(Code(Call(session, "setMovieWatched", {{"flagType", 7}})), 400);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "backend/backend.sqlite"));

    // The process has to end before the next one is built, because the assignment below starts the
    // new server while the old object still exists and a data folder in use is refused. The 0 also
    // shows that the server ended in order.
    EXPECT_EQ(server_->Stop(), 0);
    server_ = std::make_unique<testsupport::LocalServerProcess>(KORVO_SERVER_BINARY, folder_ / "backend");
    // Logs in again to get a session from the new process; the test does not rely on the earlier
    // token still being known.
    session = Login("device-p");
    EXPECT_EQ(session.userId, userId);
    // A seeded player counts as registered, so its device is not reported as new. Tests of refused
    // seeds rely on this: there a true means that no player was seeded.
    EXPECT_FALSE(session.newlyCreated);
    const Answer login = Call(session, "LoginPlayer");
    ASSERT_EQ(Status(login), "200") << login.text;
    const json& data = login.body["data"];
    EXPECT_EQ(data["IsTermsConfirmed"], true);
    EXPECT_EQ(data["WatchedFlagList"]["openingMovie"], true);
    EXPECT_EQ(data["PlayerData"]["userInfo"]["tutorialProgress"], 4);
    EXPECT_EQ(data["QuestContinueData"]["questId"], 30);
    EXPECT_EQ(data["QuestContinueData"]["isExpired"], false);

    // Closing the interrupted quest answers no data and removes it.
    const Answer end = Call(session, "QuestRestart", {{"stageId", 30}, {"restartType", 2}});
    EXPECT_EQ(Status(end), "200");
    EXPECT_TRUE(end.body["data"].is_null());
    EXPECT_TRUE(Call(session, "LoginPlayer").body["data"]["QuestContinueData"].is_null());
    // A resume after the closing finds no run, so restartType 2 cannot be taken back by a restart.
    EXPECT_EQ(Code(Call(session, "QuestRestart", {{"stageId", 30}, {"restartType", 1}})), 400);
}

TEST_F(LocalBackendTest, ATransferBindsThisDeviceAndADeletionIsConfirmedWithCode820) {
    // SeedAnswer gives the whole answer of the seed, because the proof for the platform account is
    // handed out there beside the user id. AccountTransfer later asks for both the account id and
    // this proof.
    const json seeded = server_->SeedAnswer({{"deviceId", "old-phone"}, {"platformAccountId", "maker-77"}});
    const std::string userId = seeded.value("userId", "");
    const std::string proof = seeded.value("platformAccountToken", "");
    ASSERT_EQ(proof.size(), 64u);
    // The id alone, or with another proof, binds nothing.
    const json byIdAlone = {{"authId", "new-phone"}, {"platform", 2}, {"platformAccountId", "maker-77"}};
    // Without the proof the body is out of form and gets 400. With a proof of the right length but
    // the wrong content the body is accepted and the transfer itself fails, which gets 800.
    EXPECT_EQ(Code(Post("AccountTransfer", byIdAlone)), 400);
    json guessed = byIdAlone;
    guessed["platformAccountToken"] = std::string(64, '0');
    EXPECT_EQ(Code(Post("AccountTransfer", guessed)), 800);
    // After a transfer that succeeded the device would lead to a registered player and the flag
    // would be false. The login also gives new-phone an account of its own, so the accepted
    // transfer below uses a third device that has none yet.
    EXPECT_TRUE(Login("new-phone").newlyCreated) << "the refused transfers bound nothing";

    json transferBody = byIdAlone;
    transferBody["authId"] = "newer-phone";
    transferBody["platformAccountToken"] = proof;
    const Answer transfer = Post("AccountTransfer", transferBody);
    ASSERT_EQ(Status(transfer), "200") << transfer.text;
    const Session session = Login("newer-phone");
    EXPECT_EQ(session.userId, userId);
    EXPECT_FALSE(session.newlyCreated);
    // A real proof does not help with an account id the server does not know, and the code 800 is
    // the same as for a wrong proof.
    EXPECT_EQ(Code(Post("AccountTransfer", json{{"authId", "x"},
                                                {"platform", 2},
                                                {"platformAccountId", "nobody"},
                                                {"platformAccountToken", proof}})),
              800);

    const Answer deletion = Call(session, "AccountDelete");
    // 820 stands outside the other codes of this test: it confirms that the deletion was carried
    // out, which the two checks after it prove through the missing player and the new account.
    EXPECT_EQ(Code(deletion), 820);
    EXPECT_TRUE(server_->Player(userId).is_null());
    // The device is free after the deletion, so a login starts over with another user id and does
    // not bring the old account back.
    const Session fresh = Login("newer-phone");
    EXPECT_NE(fresh.userId, userId);
    EXPECT_TRUE(fresh.newlyCreated);
}

TEST_F(LocalBackendTest, ScriptedFaultsAnswerOnceEachInTheOrderSet) {
    const std::string userId = server_->Seed({{"deviceId", "device-f"}, {"pendingQuest", {{"stageId", 3}}}});
    const Session session = Login("device-f");
    // Faults for one function wait in a queue, and each call takes the next one; a count of 2
    // covers two calls. The five calls below therefore meet status500 twice, then the code, the
    // cut and the slow answer.
    server_->AddFault({{"function", "QuestRestart"}, {"kind", "status500"}, {"count", 2}});
    server_->AddFault(
        {{"function", "QuestRestart"}, {"kind", "code"}, {"code", 700}, {"error", "back at ten"}});
    server_->AddFault({{"function", "QuestRestart"}, {"kind", "cut"}});
    server_->AddFault({{"function", "QuestRestart"}, {"kind", "slow"}, {"delayMs", 200}});
    const json restart = {{"stageId", 3}, {"restartType", 1}};
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Status(Call(session, "QuestRestart", restart)), "500");
    const Answer maintenance = Call(session, "QuestRestart", restart);
    EXPECT_EQ(Code(maintenance), 700);
    // The text of the scripted error arrives unchanged, so a test can choose what the client is
    // told.
    EXPECT_EQ(maintenance.body["error"], "back at ten");
    // Refused calls apply nothing; a cut one is applied and brings no answer.
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 0);
    // The connection ends without a response, which Post reports as status 0. The count after it
    // has still gone from 0 to 1, because the call was carried out before its answer was lost.
    EXPECT_EQ(Call(session, "QuestRestart", restart).httpStatus, 0);
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 1);
    EXPECT_EQ(Status(Call(session, "QuestRestart", restart)), "200");
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 2);
    // 2 + 1 + 1 + 1 calls: those answered by a fault are counted like any other. The LoginPlayer
    // count of 0 shows that the calls are kept by function.
    EXPECT_EQ(server_->Calls("QuestRestart"), 5);
    EXPECT_EQ(server_->Calls("LoginPlayer"), 0);
    // The faults are used up.
    EXPECT_EQ(Status(Call(session, "QuestRestart", restart)), "200");
}

// The broken answers apply nothing: a JSON text cut in half (its Content-Length that of the half),
// and 10 GiB announced with blanks that keep coming until the client leaves.
TEST_F(LocalBackendTest, BrokenAnswerFaultsApplyNothingAndTheServerServesOn) {
    const std::string userId = server_->Seed({{"deviceId", "device-t"}});
    const Session session = Login("device-t");
    server_->AddFault({{"function", "SetTermsConfirmed"}, {"kind", "truncated"}});
    server_->AddFault({{"function", "SetTermsConfirmed"}, {"kind", "endless"}});

    const Answer truncated = Call(session, "SetTermsConfirmed");
    // The HTTP layer sees nothing wrong, as the announced length matches the half that is sent.
    // Only parsing the text shows the break, and its beginning shows that it is a real answer cut
    // short and not another text.
    EXPECT_EQ(truncated.httpStatus, 200);
    EXPECT_TRUE(truncated.body.is_discarded()) << truncated.text;
    EXPECT_EQ(truncated.text.rfind("{\"appVersion\":", 0), 0u) << truncated.text;
    EXPECT_FALSE(server_->Player(userId)["termsConfirmed"]);

    // A request of its own instead of Post, because Post would gather the whole body in memory and
    // this one does not end. The two handlers below look at the headers and take the body piece by
    // piece.
    httplib::Client client("127.0.0.1", server_->BackendPort());
    httplib::Request request;
    request.method = "POST";
    request.path = "/api/SetTermsConfirmed";
    request.headers = {{"X-Authorization", session.token}, {"Content-Type", "application/json"}};
    request.body = json{{"userID", session.userId}}.dump();
    std::string announced;
    // Called once the headers have arrived and before the body. Returning true lets the transfer
    // go on.
    request.response_handler = [&](const httplib::Response& head) {
        announced = head.get_header_value("Content-Length");
        return true;
    };
    // 16 << 20 is 16 MiB, enough to show that the blanks keep coming and small beside the 10 GiB
    // announced.
    constexpr std::size_t kTaken = 16u << 20;
    std::size_t received = 0;
    bool onlyBlanks = true;
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        onlyBlanks = onlyBlanks && std::all_of(data, data + length, [](char c) { return c == ' '; });
        received += length;
        // Returning false makes the client library cancel the transfer, which is how the client
        // leaves. The last piece may go past the mark, so received is later checked to be at least
        // kTaken and not equal to it.
        return received < kTaken;
    };
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    EXPECT_FALSE(client.send(request, response, error)) << "the client left";
    // Canceled shows that the client ended the transfer by its own choice. A server that stopped
    // sending too early would give another error.
    EXPECT_EQ(error, httplib::Error::Canceled);
    // 10 x 2^30 bytes, that is 10 GiB.
    EXPECT_EQ(announced, "10737418240");
    EXPECT_GE(received, kTaken) << "the blanks keep coming";
    EXPECT_TRUE(onlyBlanks);
    EXPECT_FALSE(server_->Player(userId)["termsConfirmed"]);

    EXPECT_EQ(Status(Call(session, "SetTermsConfirmed")), "200") << "the faults are used up";
    EXPECT_TRUE(server_->Player(userId)["termsConfirmed"]);
    // Two broken answers and one good one: the broken calls are counted although they changed
    // nothing.
    EXPECT_EQ(server_->Calls("SetTermsConfirmed"), 3);
    const std::string log = server_->WaitForLog("bytes announced, blanks sent until the client leaves");
    EXPECT_NE(log.find("SetTermsConfirmed -> 200, answered "), std::string::npos) << log;
}

TEST_F(LocalBackendTest, AdminRoutesNeedTheServersToken) {
    httplib::Client client("127.0.0.1", server_->BackendPort());
    // No token, a wrong one, and the right one with a letter added. The last makes sure that the
    // whole token is compared and not only its beginning.
    for (const httplib::Headers& headers :
         {httplib::Headers{}, httplib::Headers{{"X-Admin-Token", "wrong"}},
          httplib::Headers{{"X-Admin-Token", server_->AdminToken() + "x"}}}) {
        httplib::Result result =
            client.Post("/admin/seed", headers, R"({"deviceId":"d"})", "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 401);
    }
    // The refused seeds named this same device; had one been applied, the login would find a
    // registered player and the flag would be false.
    EXPECT_EQ(Login("d").newlyCreated, true);
}

TEST_F(LocalBackendTest, TheServerLogNamesEachCallButNoTokenIdOrBody) {
    // The device id is a text that nothing else in the log would hold by chance, so finding it
    // there can only mean that the id was written out.
    const Session session = Login("device-secret-1234");
    Call(session, "RegisterPlayer", {{"deviceID", "device-secret-1234"}});
    Call(session, "LoginPlayer");
    // Waits for the line of the last call. The lines of the earlier calls were written before it,
    // so one wait is enough for all three checks.
    const std::string log = server_->WaitForLog("[backend] LoginPlayer -> 200");
    EXPECT_NE(log.find("[backend] AccountLogin -> 200"), std::string::npos) << log;
    EXPECT_NE(log.find("[backend] RegisterPlayer -> 200"), std::string::npos) << log;
    EXPECT_NE(log.find("[backend] LoginPlayer -> 200"), std::string::npos) << log;
    // An empty text is found in every string, so a login that failed and left an empty token or
    // user id would fail this check too and not pass unnoticed.
    for (const std::string& secret : {session.token, session.userId, std::string("device-secret-1234")})
        EXPECT_EQ(log.find(secret), std::string::npos) << log;
}

TEST_F(LocalBackendTest, AnAppVersionIsEchoedOnlyAsATextAndBodiesNestedDeeperThanAnyRequestAreRefused) {
    // One token serves both logins below: a login token can be used more than once while its
    // timestamp is in time.
    const std::string token = Token("device-v");
    EXPECT_EQ(Post("AccountLogin", json{{"authToken", token}, {"appVersion", "1.2.3"}}).body["appVersion"],
              "1.2.3");
    const Answer object = Post("AccountLogin", json{{"authToken", token}, {"appVersion", {{"a", {1, 2}}}}});
    // An appVersion of the wrong type does not refuse the login; it is only left out of the echo,
    // where null stands in its place.
    EXPECT_EQ(Status(object), "200") << object.text;
    EXPECT_TRUE(object.body["appVersion"].is_null());

    // nested(2) gives "[[]]", a valid JSON text of the given depth.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Depth inside a member, depth at the top, and 100000 opening braces that are never closed.
    // The longest has 400000 bytes, below the limit of 1 MiB, so it is not its size that refuses
    // it. The envelope still comes with HTTP status 200 and code 400.
    for (const std::string& body : {R"({"appVersion":)" + nested(6000) + "}", nested(200000),
                                    R"({"authToken":)" + std::string(100000, '{')}) {
        const Answer answer = Post("AccountLogin", body);
        EXPECT_EQ(answer.httpStatus, 200);
        EXPECT_EQ(Code(answer), 400) << answer.text.substr(0, 200);
        EXPECT_TRUE(answer.body["appVersion"].is_null());
    }
    EXPECT_EQ(Login("device-v").userId.size(), 32u) << "the server serves on";
}

TEST_F(LocalBackendTest, ASeededQuestLifetimeBeyond64BitsIsRefused) {
    httplib::Client client("127.0.0.1", server_->BackendPort());
    // A lifetime of the largest signed 64-bit number, added to any present time in seconds, goes
    // past the 64-bit range. The seed has to be refused before such an end time is kept.
    const json seed = {
        {"deviceId", "device-e"},
        {"pendingQuest", {{"stageId", 4}, {"expiresInSeconds", std::numeric_limits<std::int64_t>::max()}}}};
    httplib::Result result = client.Post("/admin/seed", {{"X-Admin-Token", server_->AdminToken()}},
                                         seed.dump(), "application/json");
    ASSERT_TRUE(result) << "the server serves on";
    EXPECT_EQ(result->status, 400);
    EXPECT_NE(result->body.find("expiresInSeconds"), std::string::npos) << result->body;
    // A seeded player would be reported as registered, so the true flag shows that the refusal
    // came before the account was made.
    EXPECT_TRUE(Login("device-e").newlyCreated) << "the refused seed created nothing";
}

// Both ports of the process: the back end (1 MiB bodies) and the content buckets (64 KiB).
TEST_F(LocalBackendTest, ChunkedBodiesAreRefusedAndAnOversizedBodyIsAnsweredBeforeItIsSent) {
    // The request line differs because each port has its own routes; everything else is the same
    // for both.
    const struct {
        const char* name;
        int port;
        std::string requestLine;
    } ports[] = {
        {"back end", server_->BackendPort(), "POST /api/AccountLogin HTTP/1.1\r\n"},
        {"content", server_->ContentPort(), "POST /client_api/v1/environments/e/buckets/b HTTP/1.1\r\n"}};
    for (const auto& port : ports) {
        SCOPED_TRACE(port.name);
        {
            // A raw connection, since an HTTP client would build the framing itself and would not
            // stop in the middle of a body to look for an answer.
            testsupport::RawConnection connection(port.port);
            ASSERT_TRUE(connection.Connected());
            // The size of a chunk is written in hexadecimal: 11 is 17, the length of
            // {"authToken":"x"}. The body is well formed to its closing chunk of 0, so the refusal
            // is about the chunked form itself and asks for a length.
            connection.Send(port.requestLine + "Host: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
                            "11\r\n{\"authToken\":\"x\"}\r\n0\r\n\r\n");
            EXPECT_EQ(connection.StatusLine(), "HTTP/1.1 411 Length Required");
        }
        {
            // 10 GB announced: the answer comes before the body, which the server does not take.
            testsupport::RawConnection connection(port.port);
            ASSERT_TRUE(connection.Connected());
            connection.Send(port.requestLine + "Host: 127.0.0.1\r\nContent-Length: 10737418240\r\n\r\n");
            // 256 MiB is the most the test would send. An answer that arrives earlier ends the
            // sending, so the amount sent is below the offer; a server that read the body through
            // would take all of it and fail the check.
            constexpr std::size_t kOffered = 256u << 20;
            EXPECT_LT(connection.SendUntilAnswered(kOffered), kOffered);
            EXPECT_EQ(connection.StatusLine(), "HTTP/1.1 413 Payload Too Large");
        }
    }
    EXPECT_EQ(Login("device-c").userId.size(), 32u) << "the server serves on";
}

TEST_F(LocalBackendTest, ASecondServerOnADataFolderInUseRefusesToStart) {
    // A content folder of its own, so that the two servers share nothing but the back end's data
    // folder and the refusal can only be about that one.
    const std::string content = folder_ / "second-content";
    std::filesystem::create_directories(content);
    testsupport::ChildProcess second(
        KORVO_SERVER_BINARY,
        {"--content", content, "--port", "0", "--backend-data", folder_ / "backend", "--backend-port", "0",
         "--master-data", KORVO_MASTERDATA_DATABASE},
        {"KORVO_SERVER_TOKEN=second-token"});
    ASSERT_TRUE(second.Started());
    // The second process ends by itself with exit code 1. Waiting for that first also means that
    // its error text is complete when it is read.
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Error().find("is in use by another korvo-server"), std::string::npos) << second.Error();
    EXPECT_EQ(Login("device-s").userId.size(), 32u) << "the first server serves on";
}

namespace {

// The stages of a Home answer by id, with whether each is open.
std::map<int, bool> OpenStages(const KorvoFunctionApp::UserStageList& list) {
    // Flattens the groups into one map, so a test can compare all stages in one check whatever
    // their order or grouping. Both lists must be present, since they are dereferenced without a
    // test; an id found twice keeps the later value.
    std::map<int, bool> open;
    for (const KorvoFunctionApp::StageLists& group : *list.stageInfo)
        for (const KorvoFunctionApp::StageData& stage : *group.stages)
            open[stage.stageId] = stage.isOpen;
    return open;
}

// Seconds from the machine's now to past the next daily change of the sample (04:00 JST).
std::int64_t PastTheNextDayChange() {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    // 4 - 9 + 24 = 19 hours, or 68400 seconds into the UTC day. The 24 keeps the hour from
    // becoming -5.
    constexpr std::int64_t kChangeUtc = (4 - 9 + 24) * 60 * 60;  // 04:00 JST is 19:00 UTC
    const std::int64_t now = Now();
    // Seconds since the last change, brought into 0..86399; adding a day before the second
    // remainder corrects a negative first one. At 20:00 UTC it is 3600, at 18:00 UTC it is 82800.
    const std::int64_t intoDay = ((now - kChangeUtc) % kDay + kDay) % kDay;
    // The minute added puts the result beyond the change and not onto it. At 20:00 UTC this gives
    // 86400 - 3600 + 60 = 82860 seconds, and exactly at the change a full day and a minute.
    return kDay - intoDay + 60;
}

}  // namespace

// The starter set of content/localserver/new-player.json, as the client's own record reads it.
TEST_F(LocalBackendTest, ARegisteredPlayerGetsTheStarterSetAndHomeAnswersItInTheClientsRecord) {
    const Session session = Login("device-h");
    // The starter set comes with the registration, as the login alone makes only an account.
    ASSERT_EQ(Status(Call(session, "RegisterPlayer", {{"deviceID", "device-h"}})), "200");
    const Answer home = Call(session, "Home");
    ASSERT_EQ(Status(home), "200") << home.text.substr(0, 400);
    KorvoFunctionApp::HomeApiResponse response;
    // Reads the answer with the client's own record type, so a member of a wrong form fails here
    // by an exception, and the checks below can follow the pointers of the record.
    ASSERT_NO_THROW(KorvoFunctionApp::ReadRecord(home.body, response));
    const KorvoFunctionApp::HomeData& data = *response.data;

    // Asserts the pointers before the checks follow them; a null one would end the whole test
    // program instead of failing this test.
    ASSERT_TRUE(data.playerData && data.playerData->userInfo && data.playerData->virtualCurrency);
    EXPECT_EQ(data.playerData->userInfo->userLevel, 1);
    EXPECT_EQ(data.playerData->ap, 60);
    EXPECT_EQ(data.playerData->maxAp, 60);
    EXPECT_EQ(data.playerData->virtualCurrency->gold, 1000);
    EXPECT_EQ(data.playerData->virtualCurrency->stonePaid, 0);
    EXPECT_EQ(data.playerData->virtualCurrency->stoneUnpaid, 50);
    ASSERT_EQ(data.characterList->characters->size(), 1u);
    EXPECT_EQ(data.characterList->characters->at(0).characterId, 1);
    EXPECT_EQ(data.characterList->characters->at(0).level, 1);
    EXPECT_TRUE(data.characterList->characters->at(0).isOpen);
    EXPECT_TRUE(data.assistCharacterList->assistCharacters->empty());
    ASSERT_EQ(data.itemList->items->size(), 1u);
    EXPECT_EQ(data.itemList->items->at(0).itemId, 400001);
    EXPECT_EQ(data.itemList->items->at(0).num, 5);
    ASSERT_EQ(data.equipmentList->equipmentDatas->size(), 1u);
    EXPECT_EQ(data.equipmentList->equipmentDatas->at(0).equipmentId, 10000);
    EXPECT_EQ(data.equipmentList->equipmentDatas->at(0).status->level, 1);
    ASSERT_EQ(data.deckData->deckList->size(), 5u);
    // Deck numbers count from 1 and list positions from 0. All five decks are answered, the four
    // without a member as empty lists and not left out.
    for (int number = 1; number <= 5; ++number) {
        const KorvoFunctionApp::ResDeckData& deck = data.deckData->deckList->at(number - 1);
        EXPECT_EQ(deck.deckNumber, number);
        EXPECT_EQ(deck.deckChara->size(), number == 1 ? 1u : 0u) << "deck " << number;
    }
    ASSERT_NE(data.deckData->deckList->at(0).deckChara->at(0).characterData, nullptr);
    EXPECT_EQ(data.deckData->deckList->at(0).deckChara->at(0).characterData->characterId, 1);
    // The sample's features 3, 4, 10 and 11 have condition rows (11 a disabled one): the others open.
    EXPECT_EQ(*data.openedFeatures,
              (std::vector<std::int32_t>{1, 2, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // The quests opened by no quest are open; 10002 and 60001 wait for 10001.
    EXPECT_EQ(OpenStages(*data.stageList), (std::map<int, bool>{{10001, true},
                                                                {10002, false},
                                                                {10003, true},
                                                                {10004, true},
                                                                {20001, true},
                                                                {60001, false},
                                                                {90001, true},
                                                                {90002, true},
                                                                {90010, true},
                                                                {90011, true},
                                                                {90020, true},
                                                                {90021, true},
                                                                {90022, true},
                                                                {90023, true},
                                                                {90030, true},
                                                                {90035, true}}));
    // Full stamina: the next step is held an interval (5 minutes) ahead.
    EXPECT_EQ(data.staminaRechargeData->ap, 60);
    EXPECT_EQ(data.staminaRechargeData->SecondsToRecharge, 0);
    // These sections hold nothing that the test compares, but they must be present, so null is the
    // only thing refused.
    for (const char* section : {"friendLists", "treasureDatas", "presentData", "gachaLists", "ShopTypeLists"})
        EXPECT_FALSE(home.body["data"][section].is_null()) << section;

    // The admin form tells the same.
    const json player = server_->Player(session.userId);
    // The admin route reads the same player in its own shorter form. Comparing both shows that
    // Home answers what is stored and does not make it up for the answer.
    EXPECT_EQ(player["characters"], json::parse(R"([{"id":1,"level":1,"awakening":0}])"));
    EXPECT_EQ(player["items"], json::parse(R"({"400001":5})"));
    EXPECT_EQ(player["equipment"], json::parse(R"([{"id":10000,"level":1,"rarity":1}])"));
    EXPECT_EQ(player["gems"], json::parse(R"({"paid":0,"unpaid":50})"));
    EXPECT_EQ(player["decks"].size(), 5u);
}

TEST_F(LocalBackendTest, HomeRefillsTheStaminaOnTheServerClockAndOpensTheStagesOfClearedQuests) {
    // Four AP below the maximum leave room for the two steps taken first and for the cap reached
    // later. The clear of 10001 is the condition that 10002 and 60001 wait for.
    const std::string userId =
        server_->Seed({{"deviceId", "device-s"},
                       {"ap", 10},
                       {"maxAp", 14},
                       {"stages", {{"10001", {{"clearCount", 1}, {"playCount", 2}}}}}});
    const Session session = Login("device-s");
    // Makes one Home call and returns its data as the client's record. It is called again after
    // each move of the clock, so every result reflects the time at that moment.
    const auto home = [&] {
        const Answer answer = Call(session, "Home");
        EXPECT_EQ(Status(answer), "200") << answer.text.substr(0, 400);
        KorvoFunctionApp::HomeApiResponse response;
        KorvoFunctionApp::ReadRecord(answer.body, response);
        return response.data;
    };
    const auto first = home();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->staminaRechargeData->ap, 10);
    // The first step is due 300 seconds after the seed. The lower bound of 250 leaves 50 seconds
    // for a slow run.
    EXPECT_GT(first->staminaRechargeData->SecondsToRecharge, 250);
    EXPECT_LE(first->staminaRechargeData->SecondsToRecharge, 300);
    EXPECT_EQ(OpenStages(*first->stageList).at(10002), true) << "10001 is cleared";
    EXPECT_EQ(OpenStages(*first->stageList).at(60001), true);

    // 12 minutes on: the steps at 5 and 10 minutes are taken, the next is 3 minutes ahead.
    server_->Clock(12 * 60);
    const auto later = home();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->playerData->ap, 12);
    EXPECT_EQ(later->staminaRechargeData->ap, 12);
    // 12 minutes less the two steps of 5 leave 2 minutes gone of the third, so 180 seconds remain;
    // the lower bound again allows for a slow run.
    EXPECT_GT(later->staminaRechargeData->SecondsToRecharge, 130);
    EXPECT_LE(later->staminaRechargeData->SecondsToRecharge, 180);
    EXPECT_EQ(server_->Player(userId)["ap"], 12) << "kept in the store";

    // A day on: full, and not past the maximum with a refill of 1.
    server_->Clock(24 * 60 * 60);
    // A day holds 288 steps of 5 minutes, far more than the 2 AP still missing, so the cap of 14
    // decides. The admin route is asked before Home here, so the refill does not depend on a Home
    // call having been made.
    EXPECT_EQ(server_->Player(userId)["ap"], 14);
    const auto full = home();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->playerData->ap, 14);
    EXPECT_EQ(full->staminaRechargeData->SecondsToRecharge, 0);
}

// Each seen-flag function sets its own flag for good: the player record of Home and of
// LoginPlayer carries it from then on, the flags not yet seen stay unset, and a second call leaves
// it set.
TEST_F(LocalBackendTest, EachSeenFlagFunctionSetsItsOwnFlagInThePlayersRecordForGood) {
    const Session session = Login("device-seen");
    ASSERT_EQ(Status(Call(session, "RegisterPlayer", {{"deviceID", "device-seen"}})), "200");
    // The six flags of the player record Home and LoginPlayer answer, in the order of kSeenFlags.
    const auto flags = [&] {
        std::vector<std::vector<bool>> both;
        KorvoFunctionApp::HomeApiResponse home;
        KorvoFunctionApp::ReadRecord(Call(session, "Home").body, home);
        KorvoFunctionApp::LoginPlayerApiResponse login;
        KorvoFunctionApp::ReadRecord(Call(session, "LoginPlayer").body, login);
        // The same flags are read from both answers through the member pointers of kSeenFlags, so
        // a flag added to that table is checked in both places without a change here.
        for (const auto* player : {home.data->playerData.get(), login.data->PlayerData.get()}) {
            std::vector<bool>& values = both.emplace_back();
            for (const localserver::SeenFlag& flag : localserver::kSeenFlags)
                values.push_back((*player).*(flag.member));
        }
        return both;
    };
    std::vector<bool> expected(std::size(localserver::kSeenFlags), false);
    EXPECT_EQ(flags(), (std::vector<std::vector<bool>>{expected, expected}))
        << "a new player has seen nothing";
    // All flags are compared after each call and not only the one just set. A function that set
    // its neighbour's flag, or a flag lost by a later call, shows at once.
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const localserver::SeenFlag& flag = localserver::kSeenFlags[index];
        SCOPED_TRACE(flag.function);
        const Answer answer = Call(session, std::string(flag.function));
        ASSERT_EQ(Status(answer), "200") << answer.text;
        // The seen functions answer in two ways: those with an answerMember give back their flag
        // under that name, the others give the player's userInfo.
        if (flag.answerMember)
            EXPECT_EQ(answer.body["data"][flag.answerMember], true);
        else
            EXPECT_EQ(answer.body["data"]["userInfo"]["userLevel"], 1) << "the player's userInfo";
        expected[index] = true;
        EXPECT_EQ(flags(), (std::vector<std::vector<bool>>{expected, expected}));
    }
    EXPECT_EQ(Status(Call(session, std::string(localserver::kSeenFlags[0].function))), "200");
    EXPECT_EQ(flags(), (std::vector<std::vector<bool>>{expected, expected})) << "seen again, still seen";
}

// The client takes each answer's userInfo whole: every answer that carries one names the
// lowest-numbered owned character as the home character, whether the answer sends the holdings
// (Home, ItemUse, RegisterPlayer) or not (LoginPlayer, QuestRestart, a seen flag).
TEST_F(LocalBackendTest, EveryAnswersPlayerRecordNamesTheLowestOwnedCharacterAsTheHomeCharacter) {
    // The characters are listed with 3 before 2, and the deck holds 3 alone. The expected 2 is
    // therefore neither the first listed nor the one in the deck, only the lowest id.
    server_->Seed(
        {{"deviceId", "device-home"},
         {"characters", json::array({{{"id", 3}}, {{"id", 2}}})},
         {"decks", json::array({{{"deckNumber", 1}, {"characters", {3}}}})},
         {"items", {{"700002", 1}}},
         {"pendingQuest", {{"stageId", 9}, {"continueLimitCount", 2}, {"expiresInSeconds", 86400}}}});
    const Session session = Login("device-home");
    // The home character of the answer's userInfo at `userInfo` (a path under data); -1 without one.
    const auto homeOf = [&](const std::string& function, const json& body, const std::string& userInfo) {
        const Answer answer = Call(session, function, body);
        EXPECT_EQ(Status(answer), "200") << function << ": " << answer.text.substr(0, 300);
        return answer.body.value(json::json_pointer("/data" + userInfo + "/homeCharacterId"), -1);
    };
    EXPECT_EQ(homeOf("Home", json::object(), "/playerData/userInfo"), 2);
    EXPECT_EQ(homeOf("LoginPlayer", json::object(), "/PlayerData/userInfo"), 2);
    EXPECT_EQ(homeOf(std::string(localserver::kSeenFlags[0].function), json::object(), "/userInfo"), 2);
    EXPECT_EQ(homeOf("ItemUse", {{"itemInstanceId", "700002"}, {"useNum", 1}}, "/userInfo"), 2);
    EXPECT_EQ(homeOf("QuestRestart", {{"stageId", 9}, {"restartType", 1}}, "/playerData/userInfo"), 2);

    const Session starter = Login("device-home-new");
    // The registration itself already answers a userInfo, so the rule is checked on it as well,
    // with the one character of the starter set.
    const Answer registered = Call(starter, "RegisterPlayer", {{"deviceID", "device-home-new"}});
    ASSERT_EQ(Status(registered), "200") << registered.text;
    EXPECT_EQ(registered.body.value(json::json_pointer("/data/userInfo/homeCharacterId"), -1), 1)
        << "the starter set's character";
}

TEST_F(LocalBackendTest, TheResumesOfADayAreNoLongerCountedPastTheDailyChangeTime) {
    // The lifetime of three days outlasts the move past the change, which is at most a day and a
    // minute, so the run does not expire and only the count is tested.
    const std::string userId = server_->Seed(
        {{"deviceId", "device-d"},
         {"pendingQuest",
          {{"stageId", 9}, {"countByDay", 1}, {"continueLimitCount", 2}, {"expiresInSeconds", 3 * 86400}}}});
    const Session session = Login("device-d");
    const json restart = {{"stageId", 9}, {"restartType", 1}};
    ASSERT_EQ(Status(Call(session, "QuestRestart", restart)), "200");
    EXPECT_EQ(Code(Call(session, "QuestRestart", restart)), 400) << "the day's resumes are used";
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 2);

    server_->Clock(PastTheNextDayChange());
    // Read through the admin route before the player makes a call: the count of an earlier day is
    // already told as 0 and does not wait for the next restart.
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 0);
    EXPECT_EQ(Call(session, "LoginPlayer").body["data"]["QuestContinueData"]["countByDay"], 0);
    const Answer nextDay = Call(session, "QuestRestart", restart);
    EXPECT_EQ(Status(nextDay), "200") << nextDay.text.substr(0, 300);
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 1);
    // Back before the change, the count of the new day is no count of the old one.
    server_->Clock(0);
    EXPECT_EQ(server_->Player(userId)["pendingQuest"]["countByDay"], 0);
}

TEST_F(LocalBackendTest, ASeedAndTheAdminPlayerSpeakOneFormAndAbsentMembersAreTheStarterSets) {
    // Written in the exact form the admin route answers, with every optional member present and
    // the item with amount 0 kept. The same text serves as the seed and as the expected result.
    const json form = json::parse(R"({
        "level": 7, "exp": 120, "ap": 33, "maxAp": 70, "gold": 4321, "gems": {"paid": 3, "unpaid": 9},
        "characters": [{"id": 1, "level": 5, "awakening": 1}, {"id": 2, "level": 3, "awakening": 0},
                       {"id": 3, "level": 1, "awakening": 0}],
        "assists": [{"id": 1, "level": 2, "awakening": 0}],
        "items": {"130000": 0, "400001": 7},
        "equipment": [{"id": 10000, "level": 4, "rarity": 2}, {"id": 20001, "level": 1, "rarity": 1}],
        "decks": [{"deckNumber": 1, "characters": [2, 1]}, {"deckNumber": 2, "characters": []},
                  {"deckNumber": 3, "characters": [3]}, {"deckNumber": 4, "characters": []},
                  {"deckNumber": 5, "characters": []}],
        "stages": {"10001": {"clearCount": 1, "playCount": 2}},
        "features": [1, 2, 3]
    })");
    json seed = form;
    seed["deviceId"] = "device-f";
    const std::string userId = server_->Seed(seed);
    json player = server_->Player(userId);
    // Walks the members of the form and not those of the player, so members the admin form has in
    // addition do not disturb the comparison.
    for (auto it = form.begin(); it != form.end(); ++it)
        EXPECT_EQ(player[it.key()], it.value()) << it.key();

    // Only the gold: everything else is the starter set's.
    const std::string other = server_->Seed({{"deviceId", "device-g"}, {"gold", 5}});
    player = server_->Player(other);
    EXPECT_EQ(player["gold"], 5);
    EXPECT_EQ(player["ap"], 60);
    EXPECT_EQ(player["characters"], json::parse(R"([{"id":1,"level":1,"awakening":0}])"));
    EXPECT_EQ(player["decks"][0], json::parse(R"({"deckNumber":1,"characters":[1]})"));

    // Home counts what the seed gave.
    const Answer home = Call(Login("device-f"), "Home");
    ASSERT_EQ(Status(home), "200");
    EXPECT_EQ(home.body["data"]["characterList"]["characters"].size(), 3u);
    // Deck 1 was seeded with the characters 2 and 1 in that order, so position 1 holds character
    // 1: the order of the members is kept and not sorted by id.
    EXPECT_EQ(home.body["data"]["deckData"]["deckList"][0]["deckChara"][1]["characterData"]["characterId"],
              1);
}

// Each seed is refused whole, with a text naming its member, and creates nothing.
TEST_F(LocalBackendTest, AMalformedSeedIsRefusedNamingTheMemberAndAppliesNothing) {
    // Each text names the path to the member with its position, as in characters[1].id. Members
    // left out come from the starter set and are checked together with the given ones: a seed with
    // character 2 alone is refused, because the starter deck names character 1.
    const struct {
        const char* seed;
        const char* named;
    } cases[] = {
        {R"({"level": 0})", "level is out of the range"},
        {R"({"ap": 1000})", "ap is out of the range 0..999"},
        {R"({"gold": "many"})", "gold is not an integer"},
        {R"({"gems": {"paid": -1}})", "gems.paid is out of the range"},
        {R"({"gems": 3})", "gems is not an object"},
        {R"({"characters": {"id": 1}})", "characters is not an array"},
        {R"({"characters": [{"level": 2}]})", "characters[0].id is missing"},
        {R"({"characters": [{"id": "1"}]})", "characters[0].id is not an integer"},
        {R"({"characters": [{"id": 1}, {"id": 1}]})", "characters[1].id repeats 1"},
        {R"({"characters": [{"id": 1}, {"id": 99}]})", "characters[1].id 99 has no row in master_characters"},
        {R"({"assists": [{"id": 7}]})", "assists[0].id 7 has no row in master_assist_characters"},
        {R"({"items": {"abc": 1}})", "items.abc is not an id"},
        {R"({"items": {"400001": -1}})", "items.400001 is out of the range"},
        {R"({"items": {"4242": 1}})", "items.4242 has no row in master_items"},
        {R"({"equipment": [{"id": 10000, "rarity": 7}]})", "equipment[0].rarity is out of the range 1..6"},
        {R"({"equipment": [3]})", "equipment[0] is not an object"},
        {R"({"equipment": [{"id": 5}]})", "equipment[0].id 5 has no row in master_equipments"},
        {R"({"decks": [{"deckNumber": 6}]})", "decks[0].deckNumber is out of the range 1..5"},
        {R"({"decks": [{"deckNumber": 1, "characters": [2]}]})",
         "decks[0].characters[0] names character 2, which is not among the characters"},
        {R"({"characters": [{"id": 2}]})", "decks[0].characters[0] names character 1"},
        {R"({"stages": {"10001": {"clearCount": "x"}}})", "stages.10001.clearCount is not an integer"},
        {R"({"stages": {"5": {}}})", "stages.5 has no row in master_quests"},
        {R"({"features": [21]})", "features[0] is not a feature type (1..20)"},
        {R"({"features": [2, 2]})", "features[1] repeats 2"},
    };
    httplib::Client client("127.0.0.1", server_->BackendPort());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        json seed = json::parse(c.seed);
        seed["deviceId"] = "device-m";
        httplib::Result result = client.Post("/admin/seed", {{"X-Admin-Token", server_->AdminToken()}},
                                             seed.dump(), "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        // Looks for the text anywhere in the answer, so a case may give only the part that
        // matters, such as the beginning of a range error.
        EXPECT_NE(result->body.find(c.named), std::string::npos) << result->body;
    }
    // All the seeds used this one device, so a single login covers them all: a seed applied even
    // once would have made a registered player.
    EXPECT_TRUE(Login("device-m").newlyCreated) << "no refused seed created the account";
}

// A fault of the handler that is no store error (here a name of invalid UTF-8 in the store, which
// the answer cannot hold) is rolled back and answered as status "500" with its code and text.
TEST_F(LocalBackendTest, AHandlerFailingOnTheServerIsAnsweredAsAnErrorEnvelopeAndLogged) {
    server_->Seed({{"deviceId", "device-u"}, {"name", "Good"}});
    const Session session = Login("device-u");
    {
        // A second connection to the database file of the running server, since no route of the
        // server would take such a name.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((server_->DataDirectory() + "/backend.sqlite").c_str(), &db), SQLITE_OK);
        // Waits up to five seconds when the server holds a lock on the file, instead of failing at
        // once.
        sqlite3_busy_timeout(db, 5000);
        // C3 opens a two-byte character in UTF-8, and FF cannot be its second byte. The cast
        // stores the bytes as text without checking them. The statement has no WHERE because the
        // seeded player is the only one in this database.
        EXPECT_EQ(
            sqlite3_exec(db, "UPDATE players SET name = CAST(X'C3FF' AS TEXT)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    for (const char* function : {"LoginPlayer", "Home"}) {
        SCOPED_TRACE(function);
        const Answer answer = Call(session, function);
        // The failure is told inside the envelope, so the HTTP status stays 200 while the status
        // text is "500".
        EXPECT_EQ(answer.httpStatus, 200);
        ASSERT_TRUE(answer.body.is_object()) << answer.text;
        EXPECT_EQ(Status(answer), "500");
        EXPECT_EQ(Code(answer), 999);
        EXPECT_EQ(answer.body["error"], "UnknownException");
        // The failure is logged first, the answer's line after it.
        const std::string log =
            server_->WaitForLog(std::string("[backend] ") + function + " -> 500 code 999");
        EXPECT_NE(log.find(std::string(function) + ": failed on the server: "), std::string::npos);
    }
    // This call succeeds for the same player with the broken name, so one failed handler neither
    // ends the server nor blocks later writes for that player.
    EXPECT_EQ(Status(Call(session, "SetTermsConfirmed")), "200") << "the server serves on";
}

namespace {

// A recovery's answer, read where a test checks it: the AP, the gems and today's counts by type.
struct Recovered {
    int ap = -1;
    int paid = -1;
    int unpaid = -1;
    std::map<int, int> counts;
};

// Needs an answer that was accepted, since it goes straight into the sections of data; the tests
// assert the status first. Each entry of recoverData becomes one pair in the map, so the order of
// the list plays no part.
Recovered RecoveredOf(const json& body) {
    Recovered recovered;
    const json& data = body["data"];
    recovered.ap = data["rechargeData"].value("ap", -1);
    recovered.paid = data["virtualCurrency"].value("stonePaid", -1);
    recovered.unpaid = data["virtualCurrency"].value("stoneUnpaid", -1);
    for (const json& entry : data["playerStaminaRecover"]["recoverData"])
        recovered.counts[entry.value("recoverType", 0)] = entry.value("recoverCount", -1);
    return recovered;
}

// The values of recoverType that the two recoveries are sent with. They also appear as the text
// keys "1" and "2" of staminaRecovers in the admin form.
constexpr int kAdCm = 1;
constexpr int kStone = 2;

}  // namespace

// The sample rows: a gem recovery adds 60 AP at 30 gems times the recoveries of the day so far
// plus one, five a day; the unpaid gems go first.
TEST_F(LocalBackendTest, StoneRecoveriesCostMoreEachTimeSpendUnpaidGemsFirstAndStopAtTheDayLimit) {
    const std::string userId = server_->Seed(
        {{"deviceId", "device-sr"}, {"ap", 10}, {"maxAp", 60}, {"gems", {{"paid", 1000}, {"unpaid", 40}}}});
    const Session session = Login("device-sr");
    // The prices are 30, 60, 90, 120 and 150. The first takes unpaid 40 to 10, the second takes
    // those 10 and 50 paid gems (1000 to 950), and the rest are paid in full: 860, 740, 590. The
    // AP goes past the maxAp of 60, so that maximum does not limit a recovery.
    const struct {
        int ap, paid, unpaid;
    } expected[] = {{70, 1000, 10}, {130, 950, 0}, {190, 860, 0}, {250, 740, 0}, {310, 590, 0}};
    int count = 0;
    for (const auto& step : expected) {
        SCOPED_TRACE("recovery " + std::to_string(++count));
        const Answer answer = Call(session, "StaminaRecover", {{"recoverType", kStone}});
        ASSERT_EQ(Status(answer), "200") << answer.text;
        const Recovered recovered = RecoveredOf(answer.body);
        EXPECT_EQ(recovered.ap, step.ap);
        EXPECT_EQ(recovered.paid, step.paid);
        EXPECT_EQ(recovered.unpaid, step.unpaid);
        // Both types are listed each time, the unused one with 0, and the count goes up by exactly
        // one for each recovery.
        EXPECT_EQ(recovered.counts, (std::map<int, int>{{kAdCm, 0}, {kStone, count}}));
    }
    const json before = server_->Player(userId);
    EXPECT_EQ(before["ap"], 310);
    EXPECT_EQ(before["gems"], json({{"paid", 590}, {"unpaid", 0}}));
    EXPECT_EQ(before["staminaRecovers"], json({{"1", 0}, {"2", 5}}));
    // Gems are left (590 against a price of 180) and the AP is far below 999, so only the limit of
    // the day can refuse this one.
    const Answer sixth = Call(session, "StaminaRecover", {{"recoverType", kStone}});
    EXPECT_EQ(Status(sixth), "400");
    EXPECT_EQ(Code(sixth), 400);
    EXPECT_EQ(sixth.body.value("error", ""), "StaminaRecover: recoverType 2: count 5 of 5 today, none left");
    EXPECT_EQ(server_->Player(userId), before) << "the refused recovery spent nothing";
    // Home tells the client the day's counts.
    const json home = Call(session, "Home").body["data"]["playerStaminaRecover"]["recoverData"];
    EXPECT_EQ(home,
              json::parse(R"([{"recoverType":1,"recoverCount":0},{"recoverType":2,"recoverCount":5}])"));
}

// Each refusal names the type, the count or the balance, and leaves the player as it was.
TEST_F(LocalBackendTest, ARecoveryPastTheCapWithTooFewGemsOrOfAnotherTypeIsRefusedAndChangesNothing) {
    // The cases lie on both sides of a bound: 939 + 60 = 999 is accepted and 940 + 60 = 1000 is
    // not; 20 + 9 = 29 gems are one below the price of 30. An advert is accepted with no gems at
    // all.
    const struct {
        const char* name;
        json seed;
        int type;
        const char* error;  // null: accepted
    } cases[] = {
        {"999 exactly", {{"ap", 939}, {"gems", {{"paid", 30}, {"unpaid", 0}}}}, kStone, nullptr},
        {"above 999",
         {{"ap", 940}, {"gems", {{"paid", 30}, {"unpaid", 0}}}},
         kStone,
         "StaminaRecover: recoverType 2: ap 940 + 60 is above 999"},
        {"an advert above 999",
         {{"ap", 970}},
         kAdCm,
         "StaminaRecover: recoverType 1: ap 970 + 30 is above 999"},
        {"one gem short",
         {{"ap", 10}, {"gems", {{"paid", 20}, {"unpaid", 9}}}},
         kStone,
         "StaminaRecover: recoverType 2: balance 29 gems is below the price 30"},
        {"an advert costs no gems", {{"ap", 10}, {"gems", {{"paid", 0}, {"unpaid", 0}}}}, kAdCm, nullptr},
        {"a friend's gift",
         {{"ap", 10}},
         3,
         "StaminaRecover: recoverType 3 (Friend) is a friend's gift, not a recovery"},
    };
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json seed = c.seed;
        // A new device for each case, so the counts and balances of one case do not reach the
        // next.
        seed["deviceId"] = "device-rc" + std::to_string(++device);
        const std::string userId = server_->Seed(seed);
        const Session session = Login(seed["deviceId"]);
        const json before = server_->Player(userId);
        const Answer answer = Call(session, "StaminaRecover", {{"recoverType", c.type}});
        // An accepted recovery changes the player, so the comparison with the earlier state is
        // skipped for it.
        if (c.error == nullptr) {
            EXPECT_EQ(Status(answer), "200") << answer.text;
            continue;
        }
        EXPECT_EQ(Status(answer), "400");
        EXPECT_EQ(answer.body.value("error", ""), c.error);
        EXPECT_EQ(server_->Player(userId), before);
    }
}

// The advert recoveries have their own limit (three of 30 AP); the counts of both types turn at
// 04:00 JST, and the gem price with them.
TEST_F(LocalBackendTest, TheDaysRecoveryCountsResetPastTheDailyChangeTime) {
    // 200 unpaid gems are enough for both gem recoveries of the test, whether or not the price was
    // reset, so the balance at the end tells which price was charged.
    const std::string userId =
        server_->Seed({{"deviceId", "device-rd"}, {"ap", 0}, {"gems", {{"paid", 0}, {"unpaid", 200}}}});
    const Session session = Login("device-rd");
    ASSERT_EQ(Status(Call(session, "StaminaRecover", {{"recoverType", kStone}})), "200");
    for (int advert = 1; advert <= 3; ++advert)
        ASSERT_EQ(Status(Call(session, "StaminaRecover", {{"recoverType", kAdCm}})), "200") << advert;
    const Answer fourth = Call(session, "StaminaRecover", {{"recoverType", kAdCm}});
    EXPECT_EQ(fourth.body.value("error", ""), "StaminaRecover: recoverType 1: count 3 of 3 today, none left");
    // The advert limit is used up while the gem recovery stands at 1, so the types are counted
    // apart from each other.
    EXPECT_EQ(server_->Player(userId)["staminaRecovers"], json({{"1", 3}, {"2", 1}}));

    server_->Clock(PastTheNextDayChange());
    EXPECT_EQ(server_->Player(userId)["staminaRecovers"], json({{"1", 0}, {"2", 0}}));
    const Answer advert = Call(session, "StaminaRecover", {{"recoverType", kAdCm}});
    ASSERT_EQ(Status(advert), "200") << advert.text;
    const Answer stone = Call(session, "StaminaRecover", {{"recoverType", kStone}});
    ASSERT_EQ(Status(stone), "200") << stone.text;
    const Recovered recovered = RecoveredOf(stone.body);
    // 140 gems are left. Had the count not been reset, the second gem recovery would have cost 60
    // and left 110.
    EXPECT_EQ(recovered.unpaid, 200 - 30 - 30) << "the first gem recovery of the new day costs 30 again";
    EXPECT_EQ(recovered.counts, (std::map<int, int>{{kAdCm, 1}, {kStone, 1}}));
}

// A recovery whose answer was lost, sent again under its request id, is not made twice.
TEST_F(LocalBackendTest, ARecoverySentAgainUnderItsRequestIdIsAnsweredOnceAndChargedOnce) {
    const std::string userId =
        server_->Seed({{"deviceId", "device-rr"}, {"ap", 10}, {"gems", {{"paid", 0}, {"unpaid", 100}}}});
    const Session session = Login("device-rr");
    // The cut fault applies the recovery and loses only its answer, which is the situation a
    // client is in when it sends a call again.
    server_->AddFault({{"function", "StaminaRecover"}, {"kind", "cut"}});
    const Answer lost = Call(session, "StaminaRecover", {{"recoverType", kStone}}, "rq-stamina-1");
    EXPECT_EQ(lost.httpStatus, 0) << lost.text;
    const Answer again = Call(session, "StaminaRecover", {{"recoverType", kStone}}, "rq-stamina-1");
    ASSERT_EQ(Status(again), "200") << again.text;
    // 100 - 30 = 70. A second charge would have cost 60 and left 10, and the AP would be 130
    // instead of 70.
    EXPECT_EQ(RecoveredOf(again.body).unpaid, 70);
    const json player = server_->Player(userId);
    EXPECT_EQ(player["gems"]["unpaid"], 70);
    EXPECT_EQ(player["ap"], 70);
    EXPECT_EQ(player["staminaRecovers"]["2"], 1);
}

// ItemUse and SelectBoxItemUse on the sample rows: a coin pouch (item 700002, use row 3: 500 coins
// a use), the starter box 800001 (weapons 10000 to 10002, rows 1 to 3) and the supply box 800002
// (row 4: 1 000 coins, at most 2 a call; row 5: 10 of item 130000 for the bag).
class ItemUseTest : public LocalBackendTest {
  protected:
    // The base SetUp has to come first, since the seed needs the running server. The items give
    // each case of the tests something to meet: a usable item, one whose use is refused, one
    // without a use row and two select boxes.
    void SetUp() override {
        LocalBackendTest::SetUp();
        userId_ = server_->Seed(
            {{"deviceId", "device-items"},
             {"gold", 100},
             {"items", {{"700002", 3}, {"700001", 1}, {"161000", 2}, {"800001", 2}, {"800002", 3}}},
             {"equipment", json::array({{{"id", 20001}}})}});
        session_ = Login("device-items");
        ASSERT_EQ(session_.userId, userId_);
    }
    // Asks the server anew at each call, so two calls around an action give the state before and
    // after it.
    json Player() { return server_->Player(userId_); }

    std::string userId_;
    Session session_;
};

TEST_F(ItemUseTest, AnItemUseSpendsTheItemsAndGrantsItsUseRowOnceEvenWhenRetried) {
    // Two pouches at 500 coins each pay 1000, which takes the seeded 100 coins to 1100 and leaves
    // one pouch of three.
    const json use = {{"itemInstanceId", "700002"}, {"useNum", 2}};
    const Answer first = Call(session_, "ItemUse", use, "use-0001");
    ASSERT_EQ(Status(first), "200") << first.text;
    const json& data = first.body["data"];
    EXPECT_EQ(data["itemRewardDatas"],
              json::parse(R"([{"unitType":1,"itemId":130000,"rarity":0,"num":1000}])"));
    EXPECT_EQ(data["virtualCurrency"]["gold"], 1100);
    EXPECT_EQ(data["userInfo"]["userLevel"], 1);
    // Stays false when the item is not in the list at all, so a missing pouch fails the check just
    // as a wrong amount does.
    bool pouchListed = false;
    for (const json& item : data["itemList"]["items"])
        if (item["itemId"] == 700002) pouchListed = item["num"] == 1;
    EXPECT_TRUE(pouchListed) << data["itemList"];
    EXPECT_EQ(data["equipmentList"]["equipmentDatas"].size(), 1u);

    EXPECT_EQ(Player()["gold"], 1100);
    EXPECT_EQ(Player()["items"]["700002"], 1);
    const Answer retried = Call(session_, "ItemUse", use, "use-0001");
    // The kept answer comes back word for word, and the coins and pouches read after it are
    // unchanged.
    EXPECT_EQ(retried.text, first.text);
    EXPECT_EQ(Player()["gold"], 1100) << "a retry grants nothing again";
    EXPECT_EQ(Player()["items"]["700002"], 1);

    // Sent without a request id, so it is a new use: 1100 + 500 = 1600. The last pouch is spent,
    // and an item with none left disappears from the bag instead of staying with amount 0.
    ASSERT_EQ(Status(Call(session_, "ItemUse", {{"itemInstanceId", "700002"}, {"useNum", 1}})), "200");
    EXPECT_EQ(Player()["gold"], 1600);
    EXPECT_FALSE(Player()["items"].contains("700002")) << "the last pouch is gone from the bag";
}

TEST_F(ItemUseTest, ASelectBoxSpendsOneBoxPerContentTakenAndGrantsTheRowsNamedOnce) {
    // One box is spent for each content taken, so rows 2 and 3 with one each use up both starter
    // boxes. The two weapons join the one already owned, which makes three.
    const json weapons = {{"selectItemId", 800001},
                          {"selectItems", json::parse(R"([{"detailId":2,"num":1},{"detailId":3,"num":1}])")}};
    const Answer first = Call(session_, "SelectBoxItemUse", weapons, "box-0001");
    ASSERT_EQ(Status(first), "200") << first.text;
    EXPECT_EQ(first.body["data"]["equipmentList"]["equipmentDatas"].size(), 3u);
    const json afterWeapons = Player();
    EXPECT_FALSE(afterWeapons["items"].contains("800001"));
    EXPECT_EQ(afterWeapons["equipment"], json::parse(R"([{"id":20001,"level":1,"rarity":1},
        {"id":10001,"level":1,"rarity":1},{"id":10002,"level":1,"rarity":1}])"));
    EXPECT_EQ(Call(session_, "SelectBoxItemUse", weapons, "box-0001").text, first.text);
    EXPECT_EQ(Player(), afterWeapons) << "a retry spends and grants nothing again";

    // The supply box's rows share item 130000: row 4 pays coins, row 5 fills the bag.
    const json supply = {{"selectItemId", 800002},
                         {"selectItems", json::parse(R"([{"detailId":4,"num":1},{"detailId":5,"num":2}])")}};
    const Answer second = Call(session_, "SelectBoxItemUse", supply);
    ASSERT_EQ(Status(second), "200") << second.text;
    const json afterSupply = Player();
    EXPECT_EQ(afterSupply["gold"], 1100);
    EXPECT_EQ(afterSupply["items"]["130000"], 20);
    EXPECT_FALSE(afterSupply["items"].contains("800002"));
    EXPECT_EQ(afterSupply["equipment"], afterWeapons["equipment"]);
}

TEST_F(ItemUseTest, RefusedUsesNameTheItemRowAndCountAndChangeNothing) {
    // Parses the lists from text, because nested braces would leave it to the JSON library to
    // decide whether an array or an object is meant.
    const auto items = [](const char* list) { return json::parse(list); };
    // Amounts are added up before they are checked: 2 of row 1 and 1 of row 2 are 3 boxes against
    // 2 owned, and row 4 named with 2 and then 1 is 3 against its limit of 2. Splitting a request
    // over several entries does not get round a limit.
    const struct {
        const char* function;
        json body;
        const char* error;
    } cases[] = {
        {"ItemUse",
         {{"itemInstanceId", "430001"}, {"useNum", 1}},
         "ItemUse: itemInstanceId 430001 is not an item the player owns"},
        {"ItemUse",
         {{"itemInstanceId", "pouch"}, {"useNum", 1}},
         "ItemUse: itemInstanceId pouch is not an item the player owns"},
        {"ItemUse",
         {{"itemInstanceId", "700002"}, {"useNum", 4}},
         "ItemUse: item 700002 use row 3: owned 3, fewer than useNum 4"},
        {"ItemUse",
         {{"itemInstanceId", "700002"}, {"useNum", 0}},
         "ItemUse: item 700002 use row 3: useNum 0 is not above 0"},
        {"ItemUse",
         {{"itemInstanceId", "700002"}, {"useNum", -2}},
         "ItemUse: item 700002 use row 3: useNum -2 is not above 0"},
        {"ItemUse",
         {{"itemInstanceId", "161000"}, {"useNum", 1}},
         "ItemUse: item 161000 has no use row (item_use_id 0)"},
        {"ItemUse",
         {{"itemInstanceId", "700001"}, {"useNum", 1}},
         "ItemUse: item 700001 use row 1: unit type 102 item 700001: this server holds no unit type 102"},
        {"ItemUse",
         {{"itemInstanceId", "800001"}, {"useNum", 1}},
         "ItemUse: item 800001 is a select box: SelectBoxItemUse opens it"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800001}, {"selectItems", items(R"([{"detailId":1,"num":3}])")}},
         "SelectBoxItemUse: box 800001: owned 2, fewer than the 3 asked"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800001},
          {"selectItems", items(R"([{"detailId":1,"num":2},{"detailId":2,"num":1}])")}},
         "SelectBoxItemUse: box 800001: owned 2, fewer than the 3 asked"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800001}, {"selectItems", items(R"([{"detailId":4,"num":1}])")}},
         "SelectBoxItemUse: box 800001: row 4 is not a content of the box"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800001}, {"selectItems", items(R"([{"detailId":99,"num":1}])")}},
         "SelectBoxItemUse: box 800001: row 99 is not a content of the box"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800002}, {"selectItems", items(R"([{"detailId":4,"num":3}])")}},
         "SelectBoxItemUse: box 800002 row 4: count 3 is above its change_limit 2"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800002},
          {"selectItems", items(R"([{"detailId":4,"num":2},{"detailId":4,"num":1}])")}},
         "SelectBoxItemUse: box 800002 row 4: count 3 is above its change_limit 2"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800002}, {"selectItems", items(R"([{"detailId":5,"num":0}])")}},
         "SelectBoxItemUse: box 800002 row 5: num 0 is not above 0"},
        {"SelectBoxItemUse",
         {{"selectItemId", 700002}, {"selectItems", items(R"([{"detailId":1,"num":1}])")}},
         "SelectBoxItemUse: box 700002 is not a select box"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800001}, {"selectItems", items("[7]")}},
         "SelectBoxItemUse: selectItems[0] is not an object"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800001}, {"selectItems", items(R"([{"detailId":1,"num":1},{"detailId":2}])")}},
         "SelectBoxItemUse: selectItems[1].num is missing"},
        {"SelectBoxItemUse",
         {{"selectItemId", 800001}, {"selectItems", items(R"([{"detailId":"1","num":1}])")}},
         "SelectBoxItemUse: selectItems[0].detailId is not an integer"},
    };
    // Taken once for all cases. Every case is refused, so a single comparison at the end covers
    // them together.
    const json before = Player();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const Answer answer = Call(session_, c.function, c.body);
        EXPECT_EQ(Status(answer), "400") << answer.text;
        EXPECT_EQ(Code(answer), 400) << answer.text;
        EXPECT_EQ(answer.body.value("error", ""), c.error);
    }
    EXPECT_EQ(Player(), before) << "the refused uses spent and granted nothing";
}

namespace {

// A player past the tutorial (10001 cleared, so 10002 is open) with 30 AP of 60, the starter deck
// 1 and two exp tickets.
json QuestPlayer(const std::string& deviceId) {
    // The common start of the quest tests. The gems are set to 0 so that a reward of gems shows as
    // its plain amount. Characters and decks are left out and come from the starter set, which
    // gives deck 1 its main member and leaves deck 2 empty.
    return {{"deviceId", deviceId},
            {"ap", 30},
            {"maxAp", 60},
            {"gold", 1000},
            {"gems", {{"paid", 0}, {"unpaid", 0}}},
            {"items", {{"600001", 2}}},
            {"stages", {{"10001", {{"clearCount", 1}, {"playCount", 1}}}}}};
}

json ClearOf(int stageId, int clearedAreas, int endType = 1) {
    // The result a client would send after a run; end type 1 is used for a clear and 2 for a lost
    // run. The reported dropCoin of 9999 is far above the 200 to 400 coins the settlement pays, so
    // a server that trusted the report would be noticed.
    return {{"stageId", stageId},      {"playType", 1},
            {"questEndType", endType}, {"clearAreaNumber", clearedAreas},
            {"enemyDestroy", 12},      {"semiBossDestroy", 0},
            {"bossDestroy", 0},        {"playTime", 999},
            {"dropCoin", 9999}};
}

// The drops of a result's answer as (item id, amount) pairs, in answer order.
std::vector<std::pair<int, int>> DropsOf(const Answer& answer) {
    // Keeps the order of the answer, because the tests rely on it: the coins come first and the
    // gems of a first clear last. A drop without a member reads as 0 there.
    std::vector<std::pair<int, int>> drops;
    for (const json& drop : answer.body["data"]["dropItem"])
        drops.emplace_back(drop.value("itemId", 0), drop.value("num", 0));
    return drops;
}

}  // namespace

// Every refusal of a start names its check and leaves the player as it was.
TEST_F(LocalBackendTest, AQuestStartBreakingARuleIsRefusedNamingTheCheckAndSpendsNothing) {
    // Each case changes the common player or the request in one point. The two AP cases share
    // quest 10002 with its cost of 10: 9 AP are one too few, and 15 would be enough but for the
    // boost, which doubles the cost to 20.
    const struct {
        const char* what;
        json seed;
        json body;
        int code;
        std::string error;
    } cases[] = {
        {"unknown quest",
         {},
         {{"stageId", 12345}, {"deckNumber", 1}},
         400,
         "QuestStart: stageId 12345 names no quest"},
        {"not opened",
         {{"stages", json::object()}},
         {{"stageId", 10002}, {"deckNumber", 1}},
         400,
         "QuestStart: stageId 10002 is not open (quest 10001 not cleared)"},
        {"no schedule in force",
         {},
         {{"stageId", 10001}, {"deckNumber", 1}},
         850,
         "QuestStart: stageId 10001 is out of its schedule"},
        {"a solo quest in a room",
         {},
         {{"stageId", 10003}, {"deckNumber", 1}, {"multiRoomId", "room-1"}},
         400,
         "QuestStart: stageId 10003 is not a co-op quest (join_type 2)"},
        {"a deck without main member",
         {},
         {{"stageId", 10003}, {"deckNumber", 2}},
         400,
         "QuestStart: deckNumber 2 has no main member"},
        {"AP short",
         {{"ap", 9}},
         {{"stageId", 10002}, {"deckNumber", 1}},
         400,
         "QuestStart: ap 9 is below the cost 10"},
        {"AP short of the doubled cost",
         {{"ap", 15}},
         {{"stageId", 10002}, {"deckNumber", 1}, {"apBoostType", 1}},
         400,
         "QuestStart: ap 15 is below the cost 20"},
        {"an item not owned",
         {},
         {{"stageId", 10003}, {"deckNumber", 1}, {"useItemList", {{{"itemId", 400001}, {"num", 1}}}}},
         400,
         "QuestStart: useItemList item 400001: owned 0, below 1"},
        {"more items than owned",
         {},
         {{"stageId", 10003}, {"deckNumber", 1}, {"useItemList", {{{"itemId", 600001}, {"num", 3}}}}},
         400,
         "QuestStart: useItemList item 600001: owned 2, below 3"},
        {"a use list out of form",
         {},
         {{"stageId", 10003}, {"deckNumber", 1}, {"useItemList", {{{"itemId", "x"}}}}},
         400,
         "QuestStart: useItemList is not a list of {itemId, num}"},
    };
    int device = 0;
    for (const auto& c : cases) {
        json seed = QuestPlayer("device-qs-" + std::to_string(device++));
        // A case without changes has a null seed, which update would not accept. Otherwise its
        // members replace those of the common player, so {"ap", 9} leaves everything else as it
        // was.
        if (c.seed.is_object()) seed.update(c.seed);
        const std::string userId = server_->Seed(seed);
        const Session session = Login(seed["deviceId"]);
        const json before = server_->Player(userId);
        const Answer answer = Call(session, "QuestStart", c.body);
        EXPECT_EQ(Status(answer), "400") << c.what << ": " << answer.text;
        // The code is not the same in every case: a quest out of its schedule is answered with
        // 850, the other refusals with 400.
        EXPECT_EQ(Code(answer), c.code) << c.what;
        EXPECT_EQ(answer.body.value("error", ""), c.error) << c.what;
        EXPECT_EQ(server_->Player(userId), before) << c.what;
    }
}

// A co-op start lists at most three others, each a known player other than the caller, once;
// bots carry no user id. A refusal names the member and spends nothing; a start in order spends
// the caller's AP only.
TEST_F(LocalBackendTest, ACoopStartChecksItsOtherPlayersAndSpendsOnlyTheCallersAp) {
    // Both players are seeded alike, so the comparison at the end can show that a co-op start
    // charges one of them and leaves the other untouched.
    const std::string friendId = server_->Seed(QuestPlayer("device-co-friend"));
    const std::string unknown = "no-such-user";
    const json bot = {{"userID", ""}, {"userName", "bot"}, {"userRank", 1}, {"characterId", 2}};
    const auto human = [](const std::string& userId) {
        return json{{"userID", userId}, {"userName", "p"}, {"userRank", 3}, {"characterId", 1}};
    };
    const std::string callerDevice = "device-co-caller";
    const std::string callerId = server_->Seed(QuestPlayer(callerDevice));
    const Session session = Login(callerDevice);
    const json before = server_->Player(callerId);
    const json friendBefore = server_->Player(friendId);
    // The caller counts as a member from the start, so an entry with the caller's own id is
    // refused as named twice. In the case of the unknown user the bot before it is accepted, so
    // the check goes on to the later entries.
    const struct {
        const char* what;
        json others;
        std::string error;
    } cases[] = {
        {"four others", json::array({bot, bot, bot, bot}),
         "QuestStart: multiPlayerInfos has 4 entries, at most 3 others"},
        {"one user twice", json::array({human(friendId), human(friendId)}),
         "QuestStart: multiPlayerInfos names the user " + friendId + " twice"},
        {"the caller among the others", json::array({human(callerId)}),
         "QuestStart: multiPlayerInfos names the user " + callerId + " twice"},
        {"an unknown user", json::array({bot, human(unknown)}),
         "QuestStart: multiPlayerInfos names an unknown user " + unknown},
        {"not a list", json("x"), "QuestStart: multiPlayerInfos is not a list"},
        {"an entry out of form", json::array({json{{"userID", 7}}}),
         "QuestStart: multiPlayerInfos has an entry out of form"},
    };
    for (const auto& c : cases) {
        const Answer answer = Call(session, "QuestStart",
                                   {{"stageId", 10002}, {"deckNumber", 1}, {"multiPlayerInfos", c.others}});
        EXPECT_EQ(Status(answer), "400") << c.what << ": " << answer.text;
        EXPECT_EQ(Code(answer), 400) << c.what;
        EXPECT_EQ(answer.body.value("error", ""), c.error) << c.what;
        EXPECT_EQ(server_->Player(callerId), before) << c.what;
    }
    // Three others is the most that is allowed, and the same bot listed twice is no repetition.
    // The start is made after all the refusals with the same session, so none of them has left the
    // player unable to start.
    const Answer started = Call(session, "QuestStart",
                                {{"stageId", 10002},
                                 {"deckNumber", 1},
                                 {"multiPlayerInfos", json::array({human(friendId), bot, bot})},
                                 {"multiRoomId", "room-1"}});
    ASSERT_EQ(Status(started), "200") << started.text;
    // The cost of 10 is taken once from the caller, however many others are listed.
    EXPECT_EQ(server_->Player(callerId)["ap"], before["ap"].get<int>() - 10);
    EXPECT_EQ(server_->Player(friendId), friendBefore);
}

// A co-op run left through a lost connection is closed with its AP back while the day's stamina
// backs are below its continue limit, and with nothing back at the limit; a player without a
// pending co-op run is refused and keeps everything.
TEST_F(LocalBackendTest, AMultiQuestDisconnectionGivesTheApBackUpToTheDaysLimitAndClosesTheRun) {
    // The player begins with a pending solo run, so the first report meets a run of the wrong kind
    // and not merely an absent one.
    json seed = QuestPlayer("device-mqd");
    seed["pendingQuest"] = {{"stageId", 10003}, {"continueType", 1}};
    const std::string userId = server_->Seed(seed);
    const Session session = Login("device-mqd");
    const json before = server_->Player(userId);
    const Answer solo = Call(session, "MultiQuestDisconnection");
    EXPECT_EQ(Status(solo), "400") << solo.text;
    EXPECT_EQ(solo.body.value("error", ""), "MultiQuestDisconnection: userID has no pending co-op quest run");
    EXPECT_EQ(server_->Player(userId), before);

    const json coopStart = {{"stageId", 10002}, {"deckNumber", 1}, {"multiRoomId", "room-1"}};
    std::vector<int> endTypes, counts;
    // The limit is 3, so the fourth run is the first beyond it. The AP goes 30, 20, 30 in each of
    // the first three rounds and stays at 20 in the last.
    for (int run = 0; run < 4; ++run) {
        ASSERT_EQ(Status(Call(session, "QuestStart", coopStart)), "200");
        EXPECT_EQ(server_->Player(userId)["pendingQuest"]["stageId"], 10002);
        // Read after the start, when the cost has already been taken, so the check below sees only
        // what the disconnection gives back.
        const int apStarted = server_->Player(userId)["ap"];
        const Answer settled = Call(session, "MultiQuestDisconnection");
        ASSERT_EQ(Status(settled), "200") << settled.text;
        const json& data = settled.body["data"];
        endTypes.push_back(data["questEndType"]);
        // -1 marks an answer without questContinueData, as the fourth one gives, and cannot be
        // taken for a count.
        counts.push_back(
            data["questContinueData"].is_object() ? data["questContinueData"].value("countByDay", -1) : -1);
        const json player = server_->Player(userId);
        EXPECT_FALSE(player.contains("pendingQuest") && player["pendingQuest"].is_object()) << run;
        EXPECT_EQ(data["rechargeData"]["ap"], player["ap"]);
        EXPECT_EQ(player["ap"].get<int>(), apStarted + (run < 3 ? 10 : 0)) << run;
        if (run < 3) {
            EXPECT_EQ(data["questContinueData"]["continueType"], 2);
            EXPECT_EQ(data["questContinueData"]["continueLimitCount"], 3);
            EXPECT_EQ(data["questContinueData"]["questId"], 10002);
        }
    }
    // The end type changes from 104 to 110 together with the refund: the same report is accepted
    // each time, but at the limit it closes the run without giving the AP back.
    EXPECT_EQ(endTypes, (std::vector<int>{104, 104, 104, 110}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, -1}));
    // The run is closed: a second report finds none.
    EXPECT_EQ(Status(Call(session, "MultiQuestDisconnection")), "400");
}

// The standby notice refuses a quest unknown, solo-only or out of its schedule with 850 and
// records nothing; the disconnection notice is acknowledged.
TEST_F(LocalBackendTest, MatchingStandbyTakesOnlyACoopQuestInItsScheduleAndDisconnectionIsAcknowledged) {
    const std::string userId = server_->Seed(QuestPlayer("device-standby"));
    const Session session = Login("device-standby");
    const json before = server_->Player(userId);
    // The three refusals share the code 850, so only the text tells an unknown quest from a solo
    // one or one out of its schedule.
    const struct {
        int stageId;
        std::string error;
    } refused[] = {
        {12345, "MatchingStandby: stageId 12345 names no quest"},
        {10003, "MatchingStandby: stageId 10003 is not a co-op quest"},
        {10001, "MatchingStandby: stageId 10001 is out of its schedule"},
    };
    for (const auto& c : refused) {
        const Answer answer = Call(session, "MatchingStandby", {{"stageId", c.stageId}, {"apBoostType", 0}});
        EXPECT_EQ(Status(answer), "400") << answer.text;
        EXPECT_EQ(Code(answer), 850) << c.stageId;
        EXPECT_EQ(answer.body.value("error", ""), c.error);
    }
    EXPECT_EQ(Status(Call(session, "MatchingStandby", {{"stageId", 10002}, {"apBoostType", 0}})), "200");
    EXPECT_EQ(Status(Call(session, "MatchingDisconnection")), "200");
    // Covers the accepted calls as well as the refused ones: neither notice starts a run or takes
    // AP from the player.
    EXPECT_EQ(server_->Player(userId), before);
}

// A start spends the AP and the use items and keeps the run; its result settles that run once.
TEST_F(LocalBackendTest, AQuestStartKeepsTheRunWhoseResultGrantsTheRewardsOnce) {
    const std::string userId = server_->Seed(QuestPlayer("device-qr"));
    const Session session = Login("device-qr");
    // Quest 10002 costs 10 of the 30 AP, and one of the two tickets is spent at the start and not
    // when the result comes in.
    const Answer start =
        Call(session, "QuestStart",
             {{"stageId", 10002}, {"deckNumber", 1}, {"useItemList", {{{"itemId", 600001}, {"num", 1}}}}});
    ASSERT_EQ(Status(start), "200") << start.text;
    KorvoFunctionApp::QuestStartApiResponse started;
    ASSERT_NO_THROW(KorvoFunctionApp::ReadRecord(start.body, started));
    EXPECT_EQ(started.data->stageId, 10002);
    EXPECT_EQ(started.data->deckNumber, 1);
    EXPECT_EQ(started.data->areaNum, 2);
    json player = server_->Player(userId);
    EXPECT_EQ(player["ap"], 20);
    EXPECT_EQ(player["items"], json::parse(R"({"600001":1})"));
    EXPECT_EQ(player["pendingQuest"]["stageId"], 10002);

    // A second start replaces the run: the result of the first is refused.
    ASSERT_EQ(Status(Call(session, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}})), "200");
    player = server_->Player(userId);
    // The run kept now is that of 10003, so a result for 10002 finds none. The second body names
    // the right quest but more areas than its one. Both must leave the run open, since its result
    // is sent right after them.
    for (const auto& [body, error] : std::vector<std::pair<json, std::string>>{
             {ClearOf(10002, 2), "QuestResult: stageId 10002 names no quest run of the player"},
             {ClearOf(10003, 2), "QuestResult: clearAreaNumber 2 is beyond the quest's 1 areas"}}) {
        const Answer refused = Call(session, "QuestResult", body);
        EXPECT_EQ(Code(refused), 400) << refused.text;
        EXPECT_EQ(refused.body.value("error", ""), error);
        EXPECT_EQ(server_->Player(userId), player) << error;
    }

    const Answer result = Call(session, "QuestResult", ClearOf(10003, 1));
    ASSERT_EQ(Status(result), "200") << result.text;
    KorvoFunctionApp::QuestResultApiResponse settled;
    ASSERT_NO_THROW(KorvoFunctionApp::ReadRecord(result.body, settled));
    const std::vector<std::pair<int, int>> drops = DropsOf(result);
    // Needed before the first and last drop are read. A first clear always brings the coins and
    // the gems; the item between them is drawn and may be missing.
    ASSERT_GE(drops.size(), 2u);
    EXPECT_EQ(drops.front().first, 130000);
    // The amount is drawn within a range, so it is taken from the answer and used below to check
    // the coins in the answer and in the stored player against each other.
    const int gold = drops.front().second;
    EXPECT_GE(gold, 200);
    EXPECT_LE(gold, 400);
    EXPECT_EQ(drops.back(), (std::pair{150001, 50})) << "the first clear's gems";
    // Three drops mean that the item in the middle was drawn. The bag is later checked against
    // this flag, so the test holds for either outcome of the draw.
    const bool manual = drops.size() == 3;
    if (manual) {
        EXPECT_EQ(drops[1], (std::pair{400001, 1}));
    }
    EXPECT_EQ(settled.data->addExperienceData->beforeInfo->experience, 0);
    EXPECT_EQ(settled.data->addExperienceData->afterInfo->experience, 20);
    EXPECT_EQ(*settled.data->justBeforeOpenedFeatures, std::vector<std::int32_t>{10})
        << "10003 opens feature 10";
    EXPECT_EQ(settled.data->virtualCurrency->gold, 1000 + gold);

    player = server_->Player(userId);
    EXPECT_EQ(player["gold"], 1000 + gold);
    EXPECT_EQ(player["gems"]["unpaid"], 50);
    EXPECT_EQ(player["exp"], 20);
    EXPECT_EQ(player["stages"]["10003"], json::parse(R"({"clearCount":1,"playCount":1})"));
    EXPECT_EQ(player["items"].value("400001", 0), manual ? 1 : 0);
    EXPECT_TRUE(player["pendingQuest"].is_null());
    EXPECT_NE(std::find(player["features"].begin(), player["features"].end(), json(10)),
              player["features"].end());

    // The run is closed: a second result grants nothing.
    const Answer second = Call(session, "QuestResult", ClearOf(10003, 1));
    EXPECT_EQ(second.body.value("error", ""), "QuestResult: stageId 10003 names no quest run of the player");
    // Compares with the player as it was after the first result, so neither rewards nor play
    // counts have been added a second time.
    EXPECT_EQ(server_->Player(userId), player);

    // A lost run counts the play only; a later clear has no first-clear gems.
    ASSERT_EQ(Status(Call(session, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}})), "200");
    const Answer lost = Call(session, "QuestResult", ClearOf(10003, 0, 2));
    ASSERT_EQ(Status(lost), "200") << lost.text;
    EXPECT_TRUE(DropsOf(lost).empty());
    const json afterLoss = server_->Player(userId);
    // playCount goes from 1 to 2 while clearCount stays at 1. A later clear is then not a first
    // one, which the last part of the test relies on.
    EXPECT_EQ(afterLoss["stages"]["10003"], json::parse(R"({"clearCount":1,"playCount":2})"));
    EXPECT_EQ(afterLoss["gold"], player["gold"]);
    EXPECT_EQ(afterLoss["exp"], 20);
    ASSERT_EQ(Status(Call(session, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}})), "200");
    const Answer again = Call(session, "QuestResult", ClearOf(10003, 1));
    for (const auto& [item, amount] : DropsOf(again))
        EXPECT_NE(item, 150001) << "no second first-clear reward";
}

// On master rows of a rank and a daily limit (10002 needs rank 3; 10003 two tries a day): the
// start above the player's rank and the third of the day are refused naming their check, and
// spend nothing.
TEST_F(LocalBackendTest, AQuestStartAboveThePlayersRankOrPastTheDaysTriesIsRefusedAndSpendsNothing) {
    // A master database of its own for this test: the sample rows with two of them changed. The
    // sample itself has to stay as it is for the other tests.
    const std::string master = folder_ / "limits.db";
    ASSERT_NO_FATAL_FAILURE(
        masterdatatest::BuildWithRows(master, masterdatatest::SampleRowFiles(),
                                      "UPDATE master_quests SET necessary_rank = 3 WHERE id = 10002;"
                                      "UPDATE master_quests SET daily_try_count = 2 WHERE id = 10003;",
                                      KORVO_MASTERDATA_PASSWORD));
    // Takes the place of the fixture's server. The player is seeded only after this, because a
    // seed goes to the server that is running at that moment.
    server_ = std::make_unique<testsupport::LocalServerProcess>(
        KORVO_SERVER_BINARY, "", std::vector<std::string>{"--master-data", master});
    const std::string userId = server_->Seed(QuestPlayer("device-ql"));
    const Session session = Login("device-ql");
    json before = server_->Player(userId);
    const Answer ranked = Call(session, "QuestStart", {{"stageId", 10002}, {"deckNumber", 1}});
    EXPECT_EQ(Code(ranked), 400) << ranked.text;
    EXPECT_EQ(ranked.body.value("error", ""), "QuestStart: stageId 10002 needs rank 3, the player is 1");
    EXPECT_EQ(server_->Player(userId), before);

    // Each try is a start followed by its result, so no run is pending when the third start is
    // made and the count of the day is the only reason left to refuse it.
    for (int tries = 0; tries < 2; ++tries) {
        ASSERT_EQ(Status(Call(session, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}})), "200");
        ASSERT_EQ(Status(Call(session, "QuestResult", ClearOf(10003, 1))), "200");
    }
    // Taken again, since the two finished runs have changed the player since the first comparison.
    before = server_->Player(userId);
    const Answer third = Call(session, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}});
    EXPECT_EQ(Code(third), 400) << third.text;
    EXPECT_EQ(third.body.value("error", ""), "QuestStart: stageId 10003: tries 2 of 2 today, none left");
    EXPECT_EQ(server_->Player(userId), before) << "no run kept, nothing spent";
}

// With a fixed --backend-seed the draws repeat; a result sent again under its request id is
// granted once.
TEST_F(LocalBackendTest, QuestDropsRepeatUnderTheSameBackendSeedAndAReplayedResultGrantsOnce) {
    // One series of draws for each server. Both get the same seed and then the same calls in the
    // same order, so that the two series can be compared item by item.
    std::vector<std::vector<std::pair<int, int>>> byServer[2];
    for (auto& draws : byServer) {
        server_ = std::make_unique<testsupport::LocalServerProcess>(
            KORVO_SERVER_BINARY, "", std::vector<std::string>{"--backend-seed", "7"});
        server_->Seed(QuestPlayer("device-qd"));
        const Session session = Login("device-qd");
        for (int i = 0; i < 6; ++i) {
            ASSERT_EQ(Status(Call(session, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}})), "200");
            const Answer result = Call(session, "QuestResult", ClearOf(10003, 1));
            ASSERT_EQ(Status(result), "200") << result.text;
            draws.push_back(DropsOf(result));
        }
    }
    // Compares all six results with their items, amounts and order, so a single draw that differs
    // between the servers fails the test.
    EXPECT_EQ(byServer[0], byServer[1]);
    const bool manualDrawn =
        std::ranges::any_of(byServer[0], [](const auto& drops) { return drops.size() == 2; });
    const bool manualMissed =
        std::ranges::any_of(byServer[0], [](const auto& drops) { return drops.size() == 1; });
    EXPECT_TRUE(manualDrawn && manualMissed) << "the manual drops one time in two";

    const std::string userId = server_->Seed(QuestPlayer("device-qp"));
    const Session session = Login("device-qp");
    ASSERT_EQ(Status(Call(session, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}}, "rq-start-1")),
              "200");
    // The result is applied but its answer is lost. The call after it therefore discards what it
    // gets, and the player's 20 experience points show that the rewards were granted.
    server_->AddFault({{"function", "QuestResult"}, {"kind", "cut"}});
    Call(session, "QuestResult", ClearOf(10003, 1), "rq-result-1");
    const json granted = server_->Player(userId);
    EXPECT_EQ(granted["exp"], 20);
    const Answer again = Call(session, "QuestResult", ClearOf(10003, 1), "rq-result-1");
    EXPECT_EQ(Status(again), "200") << again.text;
    // The repeated result is answered with "200" although its run is already closed, since the
    // answer comes from the request id and not from a new settlement.
    EXPECT_EQ(server_->Player(userId), granted);
}

// On app settings asking from stage 10003, two declines at most and three days between: a result
// asks once 10003 is cleared; a decline holds it three days, the second for good; a review for
// good. An answer other than 1 or 2 is refused naming it and stores nothing; a retried decline
// counts once.
TEST_F(LocalBackendTest, AQuestResultAsksForTheReviewFromItsStageUntilAReviewOrTheDeclineLimit) {
    // The three settings are the stage to ask from (10003), the number of declines allowed (2) and
    // the days between two questions (3), as rows 5, 6 and 7.
    const std::string master = folder_ / "review.db";
    ASSERT_NO_FATAL_FAILURE(
        masterdatatest::BuildWithRows(master, masterdatatest::SampleRowFiles(),
                                      "UPDATE master_app_settings SET value = '10003' WHERE id = 5;"
                                      "UPDATE master_app_settings SET value = '2' WHERE id = 6;"
                                      "UPDATE master_app_settings SET value = '3' WHERE id = 7;",
                                      KORVO_MASTERDATA_PASSWORD));
    server_ = std::make_unique<testsupport::LocalServerProcess>(
        KORVO_SERVER_BINARY, "", std::vector<std::string>{"--master-data", master});
    constexpr std::int64_t kDay = 86400;
    json seed = QuestPlayer("device-rv");
    // The test starts quest 10002 six times at 10 AP each, which is more than the 30 AP of the
    // common player.
    seed["ap"] = 600;
    seed["maxAp"] = 999;
    const std::string userId = server_->Seed(seed);
    const Session session = Login("device-rv");
    // Plays one whole run of the stage and tells whether its result asks for the review. The run
    // is closed by it, so it can be called again at once. An answer without the member counts as
    // not asking.
    const auto asks = [&](int stageId) {
        const Answer start = Call(session, "QuestStart", {{"stageId", stageId}, {"deckNumber", 1}});
        EXPECT_EQ(Status(start), "200") << start.text;
        const Answer result = Call(session, "QuestResult", ClearOf(stageId, 1));
        EXPECT_EQ(Status(result), "200") << result.text;
        return result.body.contains("data") && result.body["data"].value("reviewDisplay", false);
    };
    // Sends the player's answer to the question: 1 for a review, 2 for a decline. The request id
    // is left out unless a test repeats the call on purpose.
    const auto answer = [&](int status, const std::string& requestId = "") {
        const Answer answered = Call(session, "SetReviewStatus", {{"status", status}}, requestId);
        EXPECT_EQ(Status(answered), "200") << answered.text << server_->Log();
    };

    // The values just outside 1 and 2 on both sides, and a negative one. The player's review stays
    // null afterwards, which is the state of a player who has not answered.
    for (const int status : {0, 3, -1}) {
        const Answer refused = Call(session, "SetReviewStatus", {{"status", status}});
        EXPECT_EQ(Code(refused), 400) << refused.text;
        EXPECT_NE(refused.body.value("error", "").find("SetReviewStatus: status"), std::string::npos)
            << refused.text;
    }
    EXPECT_TRUE(server_->Player(userId)["review"].is_null()) << "nothing stored";

    EXPECT_FALSE(asks(10002)) << "before the start stage is cleared";
    EXPECT_TRUE(asks(10003)) << "its clear";
    EXPECT_TRUE(asks(10002)) << "every result after it while unanswered";

    // The same id twice stands for a client that lost the first answer. Counted twice, these would
    // already reach the limit of two declines and the later question would not come.
    answer(2, "decline-1");
    answer(2, "decline-1");
    EXPECT_EQ(server_->Player(userId)["review"], json::parse(R"({"status":2,"declines":1})"))
        << "a retried decline counts once";
    EXPECT_FALSE(asks(10002)) << "the day of the decline";
    // The decline was made at offset 0, so the offset is nearly the time since then. The minute on
    // either side of the three days is the room for the seconds the test itself takes.
    server_->Clock(3 * kDay - 60);
    EXPECT_FALSE(asks(10002)) << "a minute before the three days";
    server_->Clock(3 * kDay + 60);
    EXPECT_TRUE(asks(10002)) << "three days after the decline";

    // Sent without a request id and at the later time, so this one counts as the second decline
    // and reaches the limit.
    answer(2);
    // Ten times the waiting time, so a further question could not be held back by the days and
    // only the limit of declines can be the reason.
    server_->Clock(30 * kDay);
    EXPECT_FALSE(asks(10002)) << "two declines: never again";
    EXPECT_EQ(server_->Player(userId)["review"]["declines"], 2);

    // A second player reviews: never asked again.
    server_->Clock(0);
    const std::string reviewer = server_->Seed(QuestPlayer("device-rw"));
    const Session other = Login("device-rw");
    ASSERT_EQ(Status(Call(other, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}})), "200");
    // Makes sure that this player is really asked before answering; without it the later absence
    // of the question would prove nothing.
    ASSERT_TRUE(Call(other, "QuestResult", ClearOf(10003, 1)).body["data"].value("reviewDisplay", false));
    ASSERT_EQ(Status(Call(other, "SetReviewStatus", {{"status", 1}})), "200");
    server_->Clock(30 * kDay);
    ASSERT_EQ(Status(Call(other, "QuestStart", {{"stageId", 10003}, {"deckNumber", 1}})), "200");
    EXPECT_FALSE(Call(other, "QuestResult", ClearOf(10003, 1)).body["data"].value("reviewDisplay", false));
    EXPECT_EQ(server_->Player(reviewer)["review"]["status"], 1);
}
