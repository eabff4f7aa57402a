/*
 * Runs single endpoint requests against a loopback HTTP server and checks the JSON that goes out,
 * the exception or callback a bad status leads to, and what is published. The fixture's one route
 * stores each posted body and replies with a canned answer. A test sets that answer, builds a
 * ProbeEndpoint, lets Run drive it to its end, and then reads the returned task, the endpoint and
 * the stored bodies. The answer and the bodies are shared with the route handler, so both are
 * touched under one mutex.
 */
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LoopbackServer.h"
#include "ProbeEndpoint.h"
#include "backend/records/LoginRecords.h"
#include "core/configuration/ApplicationConfigContext.h"

using namespace KorvoFunctionApp;
using backendtest::CriticalCode;
using backendtest::CriticalCodes;
using backendtest::FailureOf;
using backendtest::ProbeEndpoint;

namespace {

class RequesterTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        // One handler serves each function name directly under /api/. It stores the body before it
        // replies, so a client that has its answer can rely on Bodies() holding the request.
        server_.server().Post(R"(/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(nlohmann::json::parse(req.body));
            res.set_content(answer_, "application/json");
        });
        server_.Start();
        SetBackendUrl(server_.Url("/api/"));
    }
    // The answer stays in force until the next call, so a repeated request gets the same reply.
    void Answer(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    // Hands out a copy made under the lock, so the caller can index it without holding the mutex.
    std::vector<nlohmann::json> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    // Runs the endpoint's Request to its end.
    template <class Endpoint>
    engine::Task<void> Run(Endpoint& endpoint, FailedAction failedAction = {},
                           engine::CancellationToken token = {}) {
        // The task refers to the caller's endpoint, which must therefore outlive it. The result is
        // not read here: a failed request is rethrown by GetResult, and each test decides whether
        // it expects that.
        auto task =
            endpoint.Request(std::move(failedAction), EmptyRequestParameter::Default, std::move(token));
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(Finish(task));
        return task;
    }

    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<nlohmann::json> bodies_;
    std::string answer_ = R"({"status":"200"})";
};

}  // namespace

// Four bodies arrive in order: the plain request, a claimed user id before login, the login
// itself, and the same claim after login. That is why the last check reads index 3 and skips index
// 2.
TEST_F(RequesterTest, TheEnvelopeIsStampedAndAUserIdMemberGetsTheLoggedInUser) {
    Installed<MasterDataConfigContext>::Get()->SetVersion("md-7");
    ProbeEndpoint<BaseApiRequest> plain("Plain");
    Run(plain).GetResult();
    LoginPlayerRequest claimed;
    claimed.userID = "someone-else";
    ProbeEndpoint<LoginPlayerRequest> beforeLogin("LoginPlayer", claimed);
    Run(beforeLogin).GetResult();

    // This reply supplies the id u-42 that the last request must carry. The plain answer is put
    // back once the login has finished.
    ASSERT_NO_FATAL_FAILURE(
        Answer(R"({"status":"200","data":{"userId":"u-42","sessionToken":"s","newlyCreated":false}})"));
    auto login = AuthAccessManager::Instance()->AccountLogin({});
    ASSERT_TRUE(Finish(login));
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"200"})"));
    ProbeEndpoint<LoginPlayerRequest> afterLogin("LoginPlayer", claimed);
    Run(afterLogin).GetResult();

    const std::vector<nlohmann::json> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 4u);
    // Comparing the whole body also rules out extra members, not just wrong values.
    EXPECT_EQ(bodies[0], nlohmann::json::parse(R"({"appVersion":")" + ApplicationConfigContext::Version() +
                                               R"(","storeType":2,"dataVersion":"md-7"})"));
    EXPECT_FALSE(bodies[0].contains("userID"));
    // The claimed "someone-else" is not sent even with nobody logged in; the member is there but
    // null.
    EXPECT_TRUE(bodies[1]["userID"].is_null());
    EXPECT_EQ(bodies[3]["userID"], "u-42");
}

TEST_F(RequesterTest, TheDefaultHandlingRaisesOneApiExceptionNamingTheFunctionAndPublishesIt) {
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"400","code":800,"error":"x"})"));
    ProbeEndpoint<> home("Home");
    int failures = 0;
    // The counter must stay at 0: default handling ends in an exception, and the failure callback
    // is not used as well.
    auto task = Run(home, [&failures](const AuthAccessErrorResponse*) { ++failures; });
    EXPECT_EQ(FailureOf(task), "Home : x");
    EXPECT_THROW(task.GetResult(), KorvoApiException);
    EXPECT_FALSE(home.IsSuccess());
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(Published().size(), 1u);
    EXPECT_NE(dynamic_cast<const KorvoApiException*>(Published()[0].get()), nullptr);
    EXPECT_STREQ(Published()[0]->what(), "Home : x");
}

// With letErrorsThrough set the task ends normally, so the caller learns of the failure from the
// callback, which gets code 820, and from the endpoint's state.
TEST_F(RequesterTest, AnOverrideThatReturnsMakesAnOrdinaryFailureForTheCallback) {
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"400","code":820,"error":"UserAccountDelete"})"));
    ProbeEndpoint<> deletion("AccountDelete");
    deletion.letErrorsThrough = true;
    std::vector<int> codes;
    auto task =
        Run(deletion, [&codes](const AuthAccessErrorResponse* error) { codes.push_back(error->Code); });
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_FALSE(deletion.IsSuccess());
    EXPECT_TRUE(deletion.IsError());
    EXPECT_EQ(codes, std::vector<int>{820});
    EXPECT_TRUE(Published().empty());
}

// letErrorsThrough is set here too, yet handled stays empty: a critical code is dealt with before
// the endpoint's own error handling gets a say.
TEST_F(RequesterTest, CriticalCodesArePublishedWithTheirOwnClassAndRaisedWithoutTheCallback) {
    for (const CriticalCode& c : CriticalCodes()) {
        SCOPED_TRACE(c.code);
        // Published exceptions pile up across the loop, so they are cleared to let each code be
        // checked for exactly one.
        Published().clear();
        ASSERT_NO_FATAL_FAILURE(
            Answer(R"({"status":"400","error":"notice","code":)" + std::to_string(c.code) + "}"));
        ProbeEndpoint<> probe("Home");
        probe.letErrorsThrough = true;
        int failures = 0;
        auto task = Run(probe, [&failures](const AuthAccessErrorResponse*) { ++failures; });
        EXPECT_THROW(task.GetResult(), KorvoCriticalException);
        EXPECT_FALSE(probe.IsSuccess());
        EXPECT_TRUE(probe.handled.empty());
        EXPECT_EQ(failures, 0);
        ASSERT_EQ(Published().size(), 1u);
        // typeid compares the exact dynamic class; a shared base class would not pass, as it would
        // with a dynamic_cast.
        EXPECT_EQ(typeid(*Published()[0]), c.type);
    }
}

// The final constructor argument turns retries off. The server would answer 500 to each attempt,
// so one stored body shows that no second attempt was made.
TEST_F(RequesterTest, WithRetriesDisabledOne500GoesStraightToTheErrorHandling) {
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"500","code":500,"error":"InconsistentData"})"));
    ProbeEndpoint<> probe("AccountTransfer", {}, false);
    probe.letErrorsThrough = true;
    Run(probe).GetResult();
    ASSERT_EQ(probe.handled.size(), 1u);
    EXPECT_EQ(probe.handled[0].Status, "500");
    EXPECT_EQ(Bodies().size(), 1u);
}

// The token is cancelled before the request starts. The exception is the only sign of it: the
// endpoint still reports success and nothing is published.
TEST_F(RequesterTest, ACancelledCallLeavesTheEndpointSuccessful) {
    engine::CancellationTokenSource source;
    source.Cancel();
    ProbeEndpoint<> probe("Home");
    auto task = Run(probe, {}, source.Token());
    EXPECT_EQ(FailureOf(task), "the operation was canceled");
    EXPECT_TRUE(probe.IsSuccess());
    EXPECT_TRUE(Published().empty());
}
