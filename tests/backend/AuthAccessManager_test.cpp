/*
 * Sends calls of AuthAccessManager over HTTP to a server on the loopback address and checks both
 * what arrived there and what the caller got back. A test queues answers, starts a call and runs
 * frames until it ends, while the server's handler records each request and takes the next answer
 * from the queue. The queue and the recorded requests are shared between the server's handler and
 * the test, so both sides take the same mutex. A call's result or failure is read only after
 * Finish has reported that the call ended.
 */
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LogCapture.h"
#include "LoopbackServer.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/core/BackendConfigurationException.h"
#include "backend/records/LoginRecords.h"
#include "core/time/TimeUtility.h"

using namespace KorvoFunctionApp;
using backendtest::FailureOf;

namespace {

// What the loopback back end saw of one request.
struct Seen {
    std::string path;
    std::string contentType;
    std::string body;
    // Kept apart from the value, because a missing header and an empty one both read as an empty
    // string.
    bool hasAuthorization = false;
    std::string authorization;
    std::string requestId;
};

class AuthAccessManagerTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        // The pattern accepts any single word after /api/, so a wrongly spelled function name is
        // still answered and has to be caught through the recorded path.
        server_.server().Post(R"(/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::string answer;
            {
                // Recording the request and choosing its answer happen under one lock, so the nth
                // entry of seen_ belongs to the nth answer handed out. The answer is copied out,
                // and the response is built without the lock.
                std::lock_guard lock(mutex_);
                seen_.push_back({req.path, req.get_header_value("Content-Type"), req.body,
                                 req.has_header("X-Authorization"), req.get_header_value("X-Authorization"),
                                 req.get_header_value("X-Request-Id")});
                // An exhausted queue falls back to success. A send the test did not expect
                // therefore succeeds and shows up as one more entry in seen_.
                answer = answers_.empty() ? ok_ : answers_.front();
                if (!answers_.empty()) answers_.erase(answers_.begin());
            }
            if (answer == "HTTP 500") {
                res.status = 500;
                res.set_content(R"({"status":"500","code":500})", "application/json");
            } else if (answer == "redirect") {
                res.status = 302;
                res.set_header("Location", "/api/Elsewhere");
            } else {
                res.set_content(answer, "application/json");
            }
        });
        server_.Start();
        SetBackendUrl(server_.Url("/api/"));
    }

    // Replaces whatever is still queued. Each request uses up one entry in order, retries
    // included. "HTTP 500" and "redirect" are markers for the handler; other text goes out as a
    // JSON body.
    void Answer(std::vector<std::string> answers) {
        std::lock_guard lock(mutex_);
        answers_ = std::move(answers);
    }
    // Hands out a copy, so the test can index it without holding the lock while the server may
    // still add entries.
    std::vector<Seen> SeenSoFar() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // Starts one call with fixed versions, which the body check compares against. A maxRetryCount
    // of 0 turns retries off, and the default token is one that no test cancels.
    engine::Task<AuthAccessManager::ExecuteFunctionResult<NoneApiResponse>> Call(
        std::string function, int maxRetryCount = 3, engine::CancellationToken token = {}) {
        BaseApiRequest request;
        request.appVersion = "9.8.7";
        request.dataVersion = "latest";
        return AuthAccessManager::Instance()->ExecuteFunctionWithRetry<BaseApiRequest, NoneApiResponse>(
            request, std::move(function), maxRetryCount, std::move(token));
    }

    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<Seen> seen_;
    std::vector<std::string> answers_;
    // Names the master data version that is already installed when a test begins, so this fallback
    // answer leaves the version as it was.
    const std::string ok_ = R"({"status":"200","timestamp":"2024-01-01T00:00:00Z","dataVersion":"latest"})";
};

// An error told in the body of an answer whose HTTP status is a success. This is the kind that
// gets retried, unlike the "HTTP 500" marker, which makes the HTTP status itself fail.
const std::string kStatus500 = R"({"status":"500","code":500,"error":"InconsistentData"})";

}  // namespace

// The expected paths keep the irregular capitals of the function names, such as setMovieWatched
// and GetMIssionPass. The comparison is case-sensitive, so tidying a constant would fail here.
TEST_F(AuthAccessManagerTest, ACallPostsItsJsonToTheBaseUrlFollowedByTheFunctionNameAsWritten) {
    for (std::string_view function :
         {AuthAccessConfig::DeckInfo, AuthAccessConfig::SetMovieWatched, AuthAccessConfig::GetMissionPass}) {
        auto call = Call(std::string(function));
        ASSERT_TRUE(Finish(call));
        EXPECT_TRUE(call.GetResult().IsSucceeded);
    }
    const std::vector<Seen> seen = SeenSoFar();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "/api/GetDeckList");
    EXPECT_EQ(seen[1].path, "/api/setMovieWatched");
    EXPECT_EQ(seen[2].path, "/api/GetMIssionPass");
    EXPECT_EQ(seen[0].contentType, "application/json");
    // Both sides are parsed, so member order does not matter, but an extra or missing member does.
    // Call never sets storeType; the 2 is the record's own default.
    EXPECT_EQ(nlohmann::json::parse(seen[0].body),
              nlohmann::json::parse(R"({"appVersion":"9.8.7","storeType":2,"dataVersion":"latest"})"));
    // Before the account login there is no session header.
    EXPECT_FALSE(seen[0].hasAuthorization);
}

TEST_F(AuthAccessManagerTest, ASuccessRefreshesTheGameClockTheMaintenanceWaitAndTheMasterDataVersion) {
    ASSERT_NO_FATAL_FAILURE(
        Answer({R"({"status":"200","timestamp":"2030-06-01T00:00:00Z","maintenanceStartTime":1900000000,
                "dataVersion":"v9"})",
                R"({"status":"200","timestamp":"2030-06-02T09:00:00+09:00","maintenanceStartTime":0})",
                R"({"status":"400","code":800,"timestamp":"2031-01-01T00:00:00Z","maintenanceStartTime":5,
                "dataVersion":"v10"})"}));
    auto first = Call("Home");
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(first.GetResult().IsSucceeded);
    // 2030-06-01T00:00:00Z is 1906502400. Dividing by 60 compares whole minutes, which leaves the
    // running clock just under a minute between the answer and this check.
    EXPECT_EQ(TimeUtility::GetUnixTime(TimeUtility::JstToUtc(TimeUtility::JstNow())) / 60, 1906502400 / 60);
    EXPECT_EQ(maintenance_->times, std::vector<std::int64_t>{1900000000});
    EXPECT_EQ(Installed<MasterDataConfigContext>::Get()->GetVersion(), "v9");

    // A successful answer without maintenance cancels the wait; one without a version keeps it.
    auto second = Call("Home");
    ASSERT_TRUE(Finish(second));
    EXPECT_EQ(maintenance_->times, (std::vector<std::int64_t>{1900000000, 0}));
    EXPECT_EQ(Installed<MasterDataConfigContext>::Get()->GetVersion(), "v9");
    // 09:00 at +09:00 is midnight UTC, exactly 86400 seconds after the first timestamp. Ignoring
    // the offset would put the clock nine hours too far.
    EXPECT_EQ(TimeUtility::GetUnixTime(TimeUtility::JstToUtc(TimeUtility::JstNow())) / 60, 1906588800 / 60);

    // A failed answer moves none of them.
    auto third = Call("Home");
    ASSERT_TRUE(Finish(third));
    const auto result = third.GetResult();
    EXPECT_FALSE(result.IsSucceeded);
    EXPECT_EQ(result.ErrorResponse->Code, 800);
    // The failed answer carried a new time, version and wait, so a refresh made before the status
    // check would show in one of these values.
    EXPECT_EQ(maintenance_->times.size(), 2u);
    EXPECT_EQ(Installed<MasterDataConfigContext>::Get()->GetVersion(), "v9");
    EXPECT_EQ(TimeUtility::GetUnixTime(TimeUtility::JstToUtc(TimeUtility::JstNow())) / 60, 1906588800 / 60);
}

TEST_F(AuthAccessManagerTest, ASuccessWithoutATimestampLeavesTheGameClockWhereTheLastAnswerSetIt) {
    ASSERT_NO_FATAL_FAILURE(
        Answer({R"({"status":"200","timestamp":"2030-06-01T00:00:00Z"})", R"({"status":"200"})"}));
    const auto clock = [] { return TimeUtility::GetUnixTime(TimeUtility::JstToUtc(TimeUtility::JstNow())); };
    auto set = Call("Home");
    ASSERT_TRUE(Finish(set));
    ASSERT_TRUE(set.GetResult().IsSucceeded);
    ASSERT_NEAR(clock(), 1906502400, 120);
    auto without = Call("Home");
    ASSERT_TRUE(Finish(without));
    ASSERT_TRUE(without.GetResult().IsSucceeded);
    EXPECT_NEAR(clock(), 1906502400, 120) << "the clock still runs from the last timestamp";
}

// Only one answer is queued, so a retry would reach the success fallback and change both the
// result and the count. The body's status and code of 500 must not surface: Status stays empty and
// Code is 1.
TEST_F(AuthAccessManagerTest, AnHttpErrorStatusIsAProtocolErrorThatIsNeitherRetriedNorRead) {
    ASSERT_NO_FATAL_FAILURE(Answer({"HTTP 500"}));
    auto call = Call("Home");
    ASSERT_TRUE(Finish(call));
    const auto result = call.GetResult();
    ASSERT_FALSE(result.IsSucceeded);
    const AuthAccessErrorResponse& error = *result.ErrorResponse;
    EXPECT_EQ(error.errorType, AuthAccessErrorType::SendRequestError);
    EXPECT_FALSE(error.Status.has_value());
    EXPECT_EQ(error.Code, 1);
    EXPECT_EQ(error.Error, "ConnectionError");
    EXPECT_EQ(error.ErrorMessage, "ProtocolError");
    EXPECT_EQ(error.Result, HttpRequestResult::ProtocolError);
    EXPECT_EQ(SeenSoFar().size(), 1u);
    EXPECT_EQ(prompt_->shown, 0);
}

// The redirect points to a path that the handler would answer with success. Following it would
// give a second recorded request and a successful result.
TEST_F(AuthAccessManagerTest, RedirectsAreNotFollowed) {
    ASSERT_NO_FATAL_FAILURE(Answer({"redirect"}));
    auto call = Call("Home");
    ASSERT_TRUE(Finish(call));
    const auto result = call.GetResult();
    ASSERT_FALSE(result.IsSucceeded);
    EXPECT_EQ(result.ErrorResponse->Result, HttpRequestResult::ProtocolError);
    const std::vector<Seen> seen = SeenSoFar();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/api/Home");
}

// The addresses cover an empty one, a foreign or missing scheme, a missing host, and a space or
// line break in the host position.
TEST_F(AuthAccessManagerTest, AMissingOrMalformedBaseUrlIsAConfigurationFailureAndSendsNothing) {
    for (const char* url : {"", "ftp://127.0.0.1/api/", "127.0.0.1:80/api/", "http:///api/",
                            "http://:80/api/", "http://host name/api/", "https://\n/api/"}) {
        SCOPED_TRACE(url);
        SetBackendUrl(url);
        auto call = Call("Home");
        ASSERT_TRUE(Finish(call));
        // The failure does not leave Call itself; it is stored in the finished task and thrown
        // when the result is asked for.
        EXPECT_THROW(call.GetResult(), BackendConfigurationException);
    }
    EXPECT_EQ(prompt_->shown, 0);
    EXPECT_TRUE(SeenSoFar().empty());
}

// The queued success is bait: one retry would pick it up and turn the result into a success.
TEST_F(AuthAccessManagerTest, WithRetriesDisabledTheFirst500IsReturnedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Answer({kStatus500, ok_}));
    auto call = Call("Home", 0);
    ASSERT_TRUE(Finish(call));
    const auto result = call.GetResult();
    ASSERT_FALSE(result.IsSucceeded);
    EXPECT_EQ(result.ErrorResponse->Status, "500");
    EXPECT_EQ(SeenSoFar().size(), 1u);
}

// The first call uses three answers, two failures and a success, and the second call uses the
// fourth. Entries 0 to 2 must therefore share one id and entry 3 must differ.
TEST_F(AuthAccessManagerTest, EverySendOfOneCallCarriesTheSameRequestIdAndEveryCallItsOwn) {
    testsupport::LogCapture log(std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(Answer({kStatus500, kStatus500, ok_, ok_}));
    auto first = Call("SetTermsConfirmed");
    ASSERT_TRUE(Finish(first, 0.25));
    EXPECT_TRUE(first.GetResult().IsSucceeded);
    auto second = Call("SetTermsConfirmed");
    ASSERT_TRUE(Finish(second));
    const std::vector<Seen> seen = SeenSoFar();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].requestId.size(), 32u);
    EXPECT_EQ(seen[0].requestId, seen[1].requestId);
    EXPECT_EQ(seen[0].requestId, seen[2].requestId);
    EXPECT_NE(seen[3].requestId, seen[0].requestId);
    // The number in the warning is that of the coming retry, so the second failure announces retry
    // 2.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "SetTermsConfirmed answered status 500; retry 2 of 3 in 4 s"));
}

// Time, version and maintenance start are all present in the answer, so a refresh made before the
// code is examined would leave a trace in the version or the wait.
TEST_F(AuthAccessManagerTest, ACriticalCodeRaisesItsExceptionBeforeAnyRefresh) {
    ASSERT_NO_FATAL_FAILURE(Answer(
        {R"({"status":"400","code":700,"error":"back at 10:00","dataVersion":"v2","maintenanceStartTime":9,
                "timestamp":"2031-01-01T00:00:00Z"})"}));
    auto call = Call("Home");
    ASSERT_TRUE(Finish(call));
    // Caught by hand instead of with EXPECT_THROW because the text inside the exception is checked
    // too. An exception of another type escapes and fails the test.
    try {
        call.GetResult();
        ADD_FAILURE() << "no exception";
    } catch (const KorvoMaintenanceException& maintenance) {
        EXPECT_EQ(maintenance.MaintenanceText(), "back at 10:00");
    }
    EXPECT_EQ(Installed<MasterDataConfigContext>::Get()->GetVersion(), "latest");
    EXPECT_TRUE(maintenance_->times.empty());
}

TEST_F(AuthAccessManagerTest, NoConnectionOpensThePromptAndSendsAgainUntilAnAnswerComes) {
    // Nothing listens on the discard port.
    SetBackendUrl("http://127.0.0.1:9/api/");
    auto call = Call("Home");
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::Retry));
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    // The address still leads nowhere after the first Retry, so the same call has to come back
    // with a second prompt.
    EXPECT_EQ(prompt_->shown, 2);
    // The base URL is read at every send: the next one reaches the back end.
    SetBackendUrl(server_.Url("/api/"));
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::Retry));
    ASSERT_TRUE(Finish(call));
    EXPECT_TRUE(call.GetResult().IsSucceeded);
    // The two failed attempts never reached the server; only the send after the address change
    // did.
    EXPECT_EQ(SeenSoFar().size(), 1u);
    EXPECT_EQ(prompt_->shown, 2);
}

TEST_F(AuthAccessManagerTest, BackToTitleOrNoPromptEndsTheCallWithItsConnectionFailure) {
    SetBackendUrl("http://127.0.0.1:9/api/");
    auto call = Call("Home");
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::BackToTitle));
    ASSERT_TRUE(Finish(call));
    const auto result = call.GetResult();
    ASSERT_FALSE(result.IsSucceeded);
    EXPECT_EQ(result.ErrorResponse->Result, HttpRequestResult::ConnectionError);
    EXPECT_EQ(result.ErrorResponse->ErrorMessage, "ConnectionError");

    // Takes the prompt away for the rest of the test. The next call has nobody to ask and must end
    // by itself, which is why the old prompt's count stays at 1.
    const Installed<INetworkErrorPrompt>::Scope noPrompt(nullptr);
    auto unprompted = Call("Home");
    ASSERT_TRUE(Finish(unprompted));
    EXPECT_EQ(unprompted.GetResult().ErrorResponse->Result, HttpRequestResult::ConnectionError);
    EXPECT_EQ(prompt_->shown, 1);
}

TEST_F(AuthAccessManagerTest, ACancelledCallEndsWithTheCancellationInTheRetryWaitAndAtThePrompt) {
    testsupport::LogCapture log(std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(Answer({kStatus500}));
    engine::CancellationTokenSource waiting;
    auto retrying = Call("Home", 3, waiting.Token());
    // The warning shows that the failed answer has been handled and a retry is planned. Cancelling
    // earlier could hit the send instead of the wait.
    ASSERT_TRUE(FramesUntil([&log] { return log.Contains(engine::LogType::Warning, "retry 1 of 3"); }));
    Frame(0.5);
    waiting.Cancel();
    ASSERT_TRUE(Finish(retrying));
    EXPECT_EQ(FailureOf(retrying), "the operation was canceled");
    // A second send would have been answered with success, so one entry shows that the cancelled
    // wait did not lead to a retry.
    EXPECT_EQ(SeenSoFar().size(), 1u);

    SetBackendUrl("http://127.0.0.1:9/api/");
    engine::CancellationTokenSource prompting;
    auto prompted = Call("Home", 3, prompting.Token());
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    prompting.Cancel();
    ASSERT_TRUE(Finish(prompted));
    EXPECT_EQ(FailureOf(prompted), "the operation was canceled");
}

TEST_F(AuthAccessManagerTest, TheAccountLoginKeepsTheSessionThatLaterCallsCarry) {
    ASSERT_NO_FATAL_FAILURE(Answer(
        {R"({"status":"200","data":{"userId":"u-1","sessionToken":"s3ss10n","newlyCreated":true}})", ok_}));
    auto login = AuthAccessManager::Instance()->AccountLogin({});
    ASSERT_TRUE(Finish(login));
    EXPECT_FALSE(login.GetResult().Error.has_value());
    AuthAccessManager& manager = *AuthAccessManager::Instance();
    EXPECT_TRUE(manager.IsAccountLoggedIn());
    EXPECT_TRUE(manager.NewlyCreated());
    EXPECT_EQ(manager.UserId(), "u-1");
    EXPECT_TRUE(facade_->isLogin());
    auto later = Call("Home");
    ASSERT_TRUE(Finish(later));
    const std::vector<Seen> seen = SeenSoFar();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/api/AccountLogin");
    // The login itself goes out before there is a session; the token from its answer appears on
    // the next request.
    EXPECT_FALSE(seen[0].hasAuthorization);
    EXPECT_EQ(seen[1].authorization, "s3ss10n");
    const nlohmann::json body = nlohmann::json::parse(seen[0].body);
    EXPECT_EQ(body["platform"], 2);
    EXPECT_EQ(body["language"], "ja");
    // For the country and the auth token only the form is checked, a length of two and not being
    // empty, while platform and language have fixed values.
    EXPECT_EQ(body["country"].get<std::string>().size(), 2u);
    EXPECT_FALSE(body["authToken"].get<std::string>().empty());
}

// Each round takes two answers, a good login and then one of the three bad ones, so the queue must
// stay in the order of the round names. The first bad token holds a line break, which would end
// the header line it is sent in.
TEST_F(AuthAccessManagerTest, ALoginAnsweredWithoutAUsableSessionClearsTheLoginState) {
    // Each round starts logged in.
    const std::string good =
        R"({"status":"200","data":{"userId":"u-1","sessionToken":"s1","newlyCreated":false}})";
    ASSERT_NO_FATAL_FAILURE(
        Answer({good, R"({"status":"200","data":{"userId":"u-2","sessionToken":"bad\r\nX-Injected: 1"}})",
                good, R"({"status":"200","data":{"userId":"u-3","sessionToken":"","newlyCreated":false}})",
                good, R"({"status":"400","code":3,"error":"AccountLoginError"})"}));
    AuthAccessManager& manager = *AuthAccessManager::Instance();
    for (const char* round : {"unsafe header", "empty session token", "error answer"}) {
        SCOPED_TRACE(round);
        auto before = manager.AccountLogin({});
        ASSERT_TRUE(Finish(before));
        ASSERT_TRUE(manager.IsAccountLoggedIn());
        auto login = manager.AccountLogin({});
        ASSERT_TRUE(Finish(login));
        EXPECT_TRUE(login.GetResult().Error.has_value());
        EXPECT_FALSE(manager.IsAccountLoggedIn());
        // Neither the earlier user nor the one named in the bad answer may remain, even though two
        // of these answers report status 200.
        EXPECT_FALSE(manager.UserId().has_value());
        EXPECT_FALSE(manager.SessionToken().has_value());
    }
    // The error answer took the default handling: a critical exception, published once.
    ASSERT_EQ(Published().size(), 1u);
    EXPECT_STREQ(Published()[0]->what(), "AccountLogin : AccountLoginError");
}
