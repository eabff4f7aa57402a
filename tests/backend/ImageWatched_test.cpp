// The six seen-flag functions through the facade against a loopback back end: each sends the user id
// to its own function name and sets exactly its own cached flag; a failure sets nothing.
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LoopbackServer.h"
#include "backend/cache/PlayerDataManager.h"

using namespace KorvoFunctionApp;

namespace {

// The facade method of the flag.
using FacadeCall = engine::Task<void> (*)(ServerAccessManager&);

struct SeenFlag {
    const char* function;
    FacadeCall call;
    bool PlayerData::*flag;
};

const std::vector<SeenFlag>& SeenFlags() {
    static const std::vector<SeenFlag> flags = {
        {"SetTreasureImageWatched",
         [](ServerAccessManager& facade) { return facade.SetTreasureImageWatchedAsync(); },
         &PlayerData::isTreasureImageWatched},
        {"SetDeckImageWatched", [](ServerAccessManager& facade) { return facade.SetDeckImageWatchedAsync(); },
         &PlayerData::isDeckImageWatched},
        {"EquipmentGradeupImageWatched",
         [](ServerAccessManager& facade) { return facade.SetSynthesisImageWatchedAsync(); },
         &PlayerData::isEquipmentGradeupImageWatched},
        {"SetMultiQuestImageWatched",
         [](ServerAccessManager& facade) { return facade.SetMultiQuestImageWatchedAsync(); },
         &PlayerData::isMultiQuestImageWatched},
        {"SetPickupGachaImageWatched",
         [](ServerAccessManager& facade) { return facade.SetPickupGachaImageWatchedAsync(); },
         &PlayerData::isPickupGachaImageWatched},
        {"SetAssistCharacterPickupGachaImageWatched",
         [](ServerAccessManager& facade) { return facade.SetAssistGachaImageWatchedAsync(); },
         &PlayerData::isAssistCharacterPickupGachaImageWatched},
    };
    return flags;
}

class ImageWatchedTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        server_.server().Post(R"(/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            functions_.push_back(req.matches[1]);
            bodies_.push_back(nlohmann::json::parse(req.body));
            res.set_content(
                req.matches[1] == "AccountLogin"
                    ? R"({"status":"200","data":{"userId":"u-7","sessionToken":"s","newlyCreated":false}})"
                    : answer_,
                "application/json");
        });
        server_.Start();
        SetBackendUrl(server_.Url("/api/"));
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        ASSERT_TRUE(Finish(login));
    }
    void Answer(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    void Send(const SeenFlag& seen) {
        auto call = seen.call(*facade_);
        ASSERT_TRUE(Finish(call));
        call.GetResult();
    }
    // The names of the cached flags that are set.
    static std::vector<std::string> SetFlags() {
        std::vector<std::string> set;
        for (const SeenFlag& seen : SeenFlags())
            if ((*PlayerDataManager::Instance()->PlayerData).*seen.flag) set.push_back(seen.function);
        return set;
    }

    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<std::string> functions_;
    std::vector<nlohmann::json> bodies_;
    std::string answer_ = R"({"status":"200","data":{"userInfo":{"userLevel":1}}})";
};

}  // namespace

TEST_F(ImageWatchedTest, EachCallSendsItsFunctionAndSetsOnlyItsFlagEvenWhenAlreadySet) {
    for (const SeenFlag& seen : SeenFlags()) {
        SCOPED_TRACE(seen.function);
        PlayerDataManager::Instance()->PlayerData = std::make_shared<PlayerData>();
        for (int round = 0; round < 2; ++round) {
            ASSERT_NO_FATAL_FAILURE(Send(seen));
            EXPECT_TRUE(facade_->IsSuccess());
            EXPECT_EQ(functions_.back(), seen.function);
            EXPECT_EQ(bodies_.back()["userID"], "u-7");
            EXPECT_EQ(SetFlags(), std::vector<std::string>{seen.function});
        }
    }
    EXPECT_EQ(functions_.size(), 1 + 2 * SeenFlags().size());
}

TEST_F(ImageWatchedTest, AFailedCallLeavesItsFlagFalse) {
    ASSERT_NO_FATAL_FAILURE(Answer(R"({"status":"400","code":800,"error":"x"})"));
    for (const SeenFlag& seen : SeenFlags()) {
        SCOPED_TRACE(seen.function);
        ASSERT_NO_FATAL_FAILURE(Send(seen));
        EXPECT_FALSE(facade_->IsSuccess());
        EXPECT_EQ(functions_.back(), seen.function);
    }
    EXPECT_TRUE(SetFlags().empty());
}
