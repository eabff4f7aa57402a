// The transport's failure table, end to end against the real local back end (korvo-server).
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LocalServerProcess.h"
#include "LogCapture.h"
#include "ProbeEndpoint.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/PlayerSettingRecords.h"
#include "backend/records/QuestRestartRecords.h"

using namespace KorvoFunctionApp;
using backendtest::CriticalCode;
using backendtest::CriticalCodes;
using backendtest::ProbeEndpoint;

namespace {

using LoginPlayerProbe = ProbeEndpoint<LoginPlayerRequest, LoginPlayerApiResponse>;

// Each test starts with a local server, one seeded player and a finished login, so the faults
// added later hit only the calls the test itself makes.
class ErrorTableTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        StartLocalServer();
        // A fatal failure inside a helper returns only from that helper. Without this check SetUp
        // would go on to use a server that did not start.
        if (HasFatalFailure()) return;
        // The player is seeded under the id this device will send, so the login below resolves to
        // it; the last assertion of SetUp confirms that. Stage 7 is the pending quest that the
        // LoginPlayer and QuestRestart tests expect to find.
        userId_ = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                 {"pendingQuest", {{"stageId", 7}, {"continueLimitCount", 5}}}});
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        ASSERT_TRUE(Finish(login));
        ASSERT_FALSE(login.GetResult().Error.has_value());
        ASSERT_EQ(AuthAccessManager::Instance()->UserId(), userId_);
    }

    // Runs an endpoint through the facade, as screens do.
    template <class Endpoint>
    engine::Task<bool> Start(Endpoint& endpoint) {
        // The endpoint is taken by reference and the tests read its result afterwards, so it must
        // outlive the returned task.
        return facade_->RequestAsync(endpoint);
    }

    // Reads the counter from the server's own state, not from an answer; -1 marks a missing
    // counter, which cannot be confused with a real count.
    int CountByDay() { return server_->Player(userId_)["pendingQuest"].value("countByDay", -1); }

    // Frames with the clock still, for real time to pass (the answer travelling), for a while.
    void LetRealTimePass(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            // A frame of zero length lets pending work run without moving the frame clock, so a
            // retry wait counted in frame time makes no progress here.
            Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string userId_;
};

}  // namespace

TEST_F(ErrorTableTest, Status500ThreeTimesThenSuccessWaitsOneFourAndNineSecondsOfFrameTime) {
    testsupport::LogCapture log(std::vector<std::string>{});
    server_->AddFault({{"function", "LoginPlayer"}, {"kind", "status500"}, {"count", 3}});
    LoginPlayerProbe probe("LoginPlayer");
    auto call = Start(probe);
    for (int retry = 1; retry <= 3; ++retry) {
        SCOPED_TRACE(retry);
        const std::string note =
            "retry " + std::to_string(retry) + " of 3 in " + std::to_string(retry * retry) + " s";
        // The warning marks the point where the failure has been seen and the wait announced, so
        // frame time is counted from here and not from the sending.
        ASSERT_TRUE(FramesUntil([&] { return log.Contains(engine::LogType::Warning, note); }));
        // The first attempt counts too: while retry 2 is pending, the server has seen two calls.
        ASSERT_EQ(server_->Calls("LoginPlayer"), retry);
        // Up to shortly before the wait ends nothing is sent, however much real time passes.
        const double wait = retry * retry;
        double waited = 0;
        // Stops short of the end by more than one frame step: for the 1 s wait the loop leaves at
        // about 0.9 s, for the 9 s wait at about 8.9 s.
        while (waited < wait - 0.15) {
            Frame(0.1);
            waited += 0.1;
        }
        // Gives a request sent too early the time to reach the server, where the next check would
        // count it.
        LetRealTimePass(std::chrono::milliseconds(100));
        EXPECT_EQ(server_->Calls("LoginPlayer"), retry);
        // Then it goes out.
        while (waited < wait + 0.15 && server_->Calls("LoginPlayer") == retry) {
            Frame(0.1);
            waited += 0.1;
            // Without this pause the loop could add more frames while the request is still
            // travelling, and waited would come out too long.
            LetRealTimePass(std::chrono::milliseconds(20));
        }
        // The loop above may also end on its time limit, so the request is given further frames to
        // arrive before the measured wait is judged.
        ASSERT_TRUE(FramesUntil([&] { return server_->Calls("LoginPlayer") == retry + 1; }));
        EXPECT_NEAR(waited, wait, 0.2);
    }
    ASSERT_TRUE(Finish(call));
    EXPECT_TRUE(call.GetResult());
    EXPECT_TRUE(probe.IsSuccess());
    ASSERT_NE(probe.result.Response, nullptr);
    ASSERT_NE(probe.result.Response->data, nullptr);
    // Stage 7 comes from the seeded pending quest, which shows that the fourth call got a real
    // answer.
    EXPECT_EQ(probe.result.Response->data->QuestContinueData->questId, 7);
    EXPECT_EQ(server_->Calls("LoginPlayer"), 4);
}

TEST_F(ErrorTableTest, AFourth500IsReturnedToTheEndpointWithItsStatus) {
    testsupport::LogCapture log(std::vector<std::string>{});
    // Four faults use up the first attempt and all three retries, so the last 500 has no retry
    // left.
    server_->AddFault({{"function", "LoginPlayer"}, {"kind", "status500"}, {"count", 4}});
    LoginPlayerProbe probe("LoginPlayer");
    probe.letErrorsThrough = true;
    auto call = Start(probe);
    ASSERT_TRUE(Finish(call, 0.25));
    EXPECT_FALSE(call.GetResult());
    // The endpoint sees one error for the whole call, not one for each attempt.
    ASSERT_EQ(probe.handled.size(), 1u);
    EXPECT_EQ(probe.handled[0].Status, "500");
    EXPECT_EQ(probe.handled[0].errorType, AuthAccessErrorType::ResultContainsError);
    EXPECT_EQ(server_->Calls("LoginPlayer"), 4);
}

TEST_F(ErrorTableTest, CriticalCodesRaiseTheirExceptionsAndTheFacadeAnswersFalse) {
    for (const CriticalCode& c : CriticalCodes()) {
        SCOPED_TRACE(c.code);
        // The list keeps earlier entries, so it is emptied for each code; otherwise the check for
        // exactly one exception would fail from the second code on.
        Published().clear();
        server_->AddFault(
            {{"function", "LoginPlayer"}, {"kind", "code"}, {"code", c.code}, {"error", "until 10:00 JST"}});
        LoginPlayerProbe probe("LoginPlayer");
        auto call = Start(probe);
        ASSERT_TRUE(Finish(call));
        EXPECT_FALSE(call.GetResult());
        EXPECT_FALSE(facade_->IsSuccess());
        EXPECT_FALSE(facade_->IsLoding());
        ASSERT_EQ(Published().size(), 1u);
        // Compares the exact dynamic type, so a base or derived exception class does not pass.
        EXPECT_EQ(typeid(*Published()[0]), c.type);
        // Runs only for the code that raises the maintenance exception, whose text must be the
        // error text sent in the answer.
        if (const auto* maintenance = dynamic_cast<const KorvoMaintenanceException*>(Published()[0].get())) {
            EXPECT_EQ(maintenance->MaintenanceText(), "until 10:00 JST");
        }
    }
    // Another code is an ordinary failure of the endpoint's error handling.
    Published().clear();
    server_->AddFault(
        {{"function", "LoginPlayer"}, {"kind", "code"}, {"code", 800}, {"error", "UnknownAccount"}});
    LoginPlayerProbe probe("LoginPlayer");
    // With this set the failure ends in the endpoint: it is handled once there and nothing is
    // published, unlike the codes above.
    probe.letErrorsThrough = true;
    auto call = Start(probe);
    ASSERT_TRUE(Finish(call));
    EXPECT_FALSE(call.GetResult());
    EXPECT_TRUE(Published().empty());
    ASSERT_EQ(probe.handled.size(), 1u);
    EXPECT_EQ(probe.handled[0].Code, 800);
}

TEST_F(ErrorTableTest, ACutConnectionOpensThePromptAndItsRetrySendsTheCallAgainWithoutApplyingItTwice) {
    server_->AddFault({{"function", "QuestRestart"}, {"kind", "cut"}});
    QuestRestartRequest request;
    request.stageId = 7;
    request.restartType = static_cast<std::int32_t>(RestartType::Restart);
    ProbeEndpoint<QuestRestartRequest, QuestRestartApiResponse> probe("QuestRestart", request);
    auto call = Start(probe);
    // The call is not finished while the prompt is open; it waits for the player's choice, which
    // is why the facade still reports loading below.
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    // The server applied the call before the connection was cut.
    EXPECT_EQ(CountByDay(), 1);
    EXPECT_TRUE(facade_->IsLoding());
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::Retry));
    ASSERT_TRUE(Finish(call));
    EXPECT_TRUE(call.GetResult());
    ASSERT_NE(probe.result.Response, nullptr);
    ASSERT_NE(probe.result.Response->data, nullptr);
    EXPECT_EQ(probe.result.Response->data->questStartData->stageId, 7);
    // Two calls arrived but the counter stayed at 1: the repeat carries the same request id, so
    // the server returns its first answer instead of applying the restart again.
    EXPECT_EQ(server_->Calls("QuestRestart"), 2);
    EXPECT_EQ(CountByDay(), 1);
    EXPECT_EQ(prompt_->shown, 1);
    EXPECT_NE(server_->WaitForLog("QuestRestart -> 200 (the first answer of a repeated request id)")
                  .find("QuestRestart -> 200 (the first answer of a repeated request id)"),
              std::string::npos);
}

TEST_F(ErrorTableTest, AnAnswerSlowerThanTheTimeOutIsAConnectionErrorAndItsRetryGetsTheFirstAnswer) {
    // Set after the login of SetUp, so only this call gets the short limit. 500 ms against an
    // answer delayed by 3000 ms makes the time-out certain to come first.
    AuthAccessManager::Instance()->SetTimeout(std::chrono::milliseconds(500));
    server_->AddFault({{"function", "QuestRestart"}, {"kind", "slow"}, {"delayMs", 3000}});
    QuestRestartRequest request;
    request.stageId = 7;
    request.restartType = static_cast<std::int32_t>(RestartType::Restart);
    ProbeEndpoint<QuestRestartRequest, QuestRestartApiResponse> probe("QuestRestart", request);
    auto call = Start(probe);
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::Retry));
    ASSERT_TRUE(Finish(call));
    EXPECT_TRUE(call.GetResult());
    EXPECT_EQ(server_->Calls("QuestRestart"), 2);
    // The slow first call was applied as well, so the repeat must not raise the counter to 2.
    EXPECT_EQ(CountByDay(), 1);
}

// An answer that cannot be read fails the call at once, without a retry or the network-error
// prompt: a JSON text cut in half does not decode, and a body announced at 10 GiB is refused as
// soon as it passes the largest answer taken (AnswerDecoding::kMaxAnswerBytes) rather than at the
// time-out, which would be a ConnectionError and open the prompt.
TEST_F(ErrorTableTest, ABrokenAnswerFailsTheCallWithoutARetryOrThePrompt) {
    struct Case {
        const char* fault;
        const char* error;
        // The truncated answer arrives and fails only in decoding, so its record still says
        // InProgress; the endless one fails while being received and says DataProcessingError.
        HttpRequestResult result;
    };
    const std::vector<Case> cases = {
        {"truncated", "DeserializeError", HttpRequestResult::InProgress},
        {"endless", "ConnectionError", HttpRequestResult::DataProcessingError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Published().clear();
        // The server's counter runs on across the cases, so each case measures from its own
        // starting value.
        const int calls = server_->Calls("SetTermsConfirmed");
        server_->AddFault({{"function", "SetTermsConfirmed"}, {"kind", c.fault}});
        ProbeEndpoint<SetTermsConfirmedRequest, SetTermsConfirmedApiResponse> probe("SetTermsConfirmed");
        auto call = Start(probe);
        ASSERT_TRUE(Finish(call));
        EXPECT_FALSE(call.GetResult());
        ASSERT_EQ(probe.handled.size(), 1u);
        EXPECT_EQ(probe.handled[0].Error, c.error);
        EXPECT_EQ(probe.handled[0].Result, c.result);
        ASSERT_EQ(Published().size(), 1u);
        // The cast also accepts classes derived from KorvoApiException; the exact type is not part
        // of the rule here.
        EXPECT_NE(dynamic_cast<const KorvoApiException*>(Published()[0].get()), nullptr);
        EXPECT_EQ(server_->Calls("SetTermsConfirmed"), calls + 1) << "sent once";
        EXPECT_EQ(prompt_->shown, 0);
        // Unlike the cut and slow faults above, these leave the player unchanged on the server
        // although the call arrived.
        EXPECT_FALSE(server_->Player(userId_)["termsConfirmed"]);
    }
}
