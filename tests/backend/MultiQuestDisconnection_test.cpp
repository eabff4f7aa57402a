// The MultiQuestDisconnection endpoint through the facade against a loopback back end: the record
// it sends, the settlement it stores with its stamina, and a failure that stores nothing.
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LoopbackServer.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/MultiQuestDisconnectionRecords.h"

using namespace KorvoFunctionApp;

namespace {

// Answers each post with the current answer_ and records the function name and body under the
// mutex, since the handler runs on a server thread. SetUp does not log in, so each test calls
// LogIn first and then sets the answer for its report.
class MultiQuestDisconnectionTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        server_.server().Post(R"(/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            functions_.push_back(req.matches[1]);
            bodies_.push_back(nlohmann::json::parse(req.body));
            res.set_content(answer_, "application/json");
        });
        server_.Start();
        SetBackendUrl(server_.Url("/api/"));
    }
    // An answer stays in force until the next call. After LogIn a test has to replace it, or the
    // report would be answered with the login data.
    void Answer(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    void LogIn() {
        ASSERT_NO_FATAL_FAILURE(
            Answer(R"({"status":"200","data":{"userId":"u-42","sessionToken":"s","newlyCreated":false}})"));
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        ASSERT_TRUE(Finish(login));
    }
    // A failed ASSERT_TRUE leaves only this method, which is why the tests call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void Report() {
        auto report = facade_->MultiQuestDisconnectionAsync();
        ASSERT_TRUE(Finish(report));
        report.GetResult();
    }

    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<std::string> functions_;
    std::vector<nlohmann::json> bodies_;
    std::string answer_ = R"({"status":"200"})";
};

TEST_F(MultiQuestDisconnectionTest, SendsTheUserIdAndStoresTheSettlementWithItsStamina) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // The adjacent literals join into one JSON text. The ap of 37 arrives inside rechargeData and
    // is expected in PlayerData->ap at the end, so storing the settlement must also update the
    // player.
    ASSERT_NO_FATAL_FAILURE(Answer(
        R"({"status":"200","data":{"questEndType":104,)"
        R"("questContinueData":{"continueType":2,"countByDay":1,"continueLimitCount":3,"questId":90001},)"
        R"("rechargeData":{"ap":37,"SecondsToRecharge":120}}})"));
    ASSERT_NO_FATAL_FAILURE(Report());
    EXPECT_TRUE(facade_->IsSuccess());
    EXPECT_FALSE(facade_->IsLoding());
    // Index 0 is the login, so the report is found at index 1.
    ASSERT_EQ(functions_.size(), 2u);
    EXPECT_EQ(functions_[1], "MultiQuestDisconnection");
    EXPECT_EQ(bodies_[1]["userID"], "u-42");
    const PlayerDataManager& cache = *PlayerDataManager::Instance();
    // The null checks are fatal because the following lines dereference these pointers.
    ASSERT_NE(cache.MultiQuestDisconnectionData, nullptr);
    EXPECT_EQ(cache.MultiQuestDisconnectionData->questEndType, 104);
    ASSERT_NE(cache.MultiQuestDisconnectionData->questContinueData, nullptr);
    EXPECT_EQ(cache.MultiQuestDisconnectionData->questContinueData->continueLimitCount, 3);
    ASSERT_NE(cache.StaminaRechargeData, nullptr);
    EXPECT_EQ(cache.StaminaRechargeData->SecondsToRecharge, 120);
    EXPECT_EQ(cache.PlayerData->ap, 37);
}

TEST_F(MultiQuestDisconnectionTest, AFailedReportLeavesTheCachedSettlementAsItWas) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    auto earlier = std::make_shared<MultiQuestDisconnectionData>();
    earlier->questEndType = 2;
    // A settlement without rechargeData makes SetMultiQuestDisconnectionData throw, so even this
    // earlier one needs an empty stamina record.
    earlier->rechargeData = std::make_shared<StaminaRechargeData>();
    PlayerDataManager::Instance()->SetMultiQuestDisconnectionData(earlier);
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"400","code":800,"error":"x"})"));
    ASSERT_NO_FATAL_FAILURE(Report());
    EXPECT_FALSE(facade_->IsSuccess());
    // Compares pointers: the failed report must neither clear the settlement nor put an equal copy
    // in its place.
    EXPECT_EQ(PlayerDataManager::Instance()->MultiQuestDisconnectionData, earlier);
}

}  // namespace
