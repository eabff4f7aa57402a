// The co-op matching notices through the facade against a loopback back end: the function names
// and records they send (the standby's quest and its boost, the disconnection's user id alone) and
// a refusal reported as a failure.
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LoopbackServer.h"

namespace {

// Records each posted function name and body at the same index in two vectors. The mutex is needed
// because the handler runs on a server thread while the test sets the answer from its own.
class MatchingEndpointsTest : public backendtest::BackendClientTest {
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
        // The answer has to be in place before the login is sent. Its user id u-7 is the one the
        // tests expect in later requests.
        Answer(R"({"status":"200","data":{"userId":"u-7","sessionToken":"s","newlyCreated":false}})");
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        EXPECT_TRUE(Finish(login));
        Answer(R"({"status":"200","data":""})");
    }
    void Answer(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    template <class T>
    void Run(engine::Task<T> task) {
        // ASSERT_TRUE only returns from Run, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // the test as well.
        ASSERT_TRUE(Finish(task));
        task.GetResult();
    }

    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<std::string> functions_;
    std::vector<nlohmann::json> bodies_;
    std::string answer_;
};

TEST_F(MatchingEndpointsTest, TheStandbySendsTheQuestAndItsBoostAndTheDisconnectionOnlyTheUser) {
    ASSERT_NO_FATAL_FAILURE(Run(facade_->MatchingStandbyAsync(10002)));
    EXPECT_TRUE(facade_->IsSuccess());
    ASSERT_NO_FATAL_FAILURE(Run(facade_->MatchingDisconnectionAsync()));
    EXPECT_TRUE(facade_->IsSuccess());
    EXPECT_FALSE(facade_->IsLoding());
    // The login of SetUp is the first request, at index 0. The standby is therefore at index 1 and
    // the disconnection at index 2.
    ASSERT_EQ(functions_.size(), 3u);
    EXPECT_EQ(functions_[1], "MatchingStandby");
    EXPECT_EQ(bodies_[1]["userID"], "u-7");
    EXPECT_EQ(bodies_[1]["stageId"], 10002);
    // No VIP pass: no boost.
    EXPECT_EQ(bodies_[1]["apBoostType"], 0);
    EXPECT_EQ(functions_[2], "MatchingDisconnection");
    EXPECT_EQ(bodies_[2]["userID"], "u-7");
    EXPECT_FALSE(bodies_[2].contains("stageId"));
}

TEST_F(MatchingEndpointsTest, ARefusedStandbyIsAFailure) {
    // The HTTP status stays 200 and the refusal is in the body alone. The task still finishes, and
    // the failure shows in IsSuccess.
    Answer(R"({"status":"400","code":850,"error":"MatchingStandby: stageId 10003 is not a co-op quest"})");
    ASSERT_NO_FATAL_FAILURE(Run(facade_->MatchingStandbyAsync(10003)));
    EXPECT_FALSE(facade_->IsSuccess());
}

}  // namespace
