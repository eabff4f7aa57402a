// The six seen-flag functions through the facade against a loopback back end: each sends the user id
// to its own function name and sets exactly its own cached flag; a failure sets nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LoopbackBackend.h"
#include "backend/cache/PlayerDataManager.h"

using namespace KorvoFunctionApp;

namespace {

// The facade method of the flag.
using FacadeCall = engine::Task<void> (*)(ServerAccessManager&);

// Ties together the function name expected at the back end, the facade method that should send it
// and the cached member it should set. The names need not match: EquipmentGradeupImageWatched is
// sent by SetSynthesisImageWatchedAsync.
struct SeenFlag {
    const char* function;
    FacadeCall call;
    bool PlayerData::*flag;
};

// The table is built on first use and shared by both tests and by SetFlags. The lambdas capture
// nothing, which is what lets them convert to the plain function pointer of FacadeCall.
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
        SetBackendUrl(backend_.Url());
        // This answer stays in force after the login, so the seen-flag calls of the first test are
        // answered with status 200 too.
        backend_.Answer(R"({"status":"200","data":{"userInfo":{"userLevel":1}}})");
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        ASSERT_TRUE(Finish(login));
    }
    // An ASSERT here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well. GetResult is called for its exception, if the task ended with one.
    void Send(const SeenFlag& seen) {
        auto call = seen.call(*facade_);
        ASSERT_TRUE(Finish(call));
        call.GetResult();
    }
    // The names of the cached flags that are set.
    static std::vector<std::string> SetFlags() {
        // Looks at all six flags, so comparing the result with a single name also proves the other
        // five false. The cache must hold a player record, as it is dereferenced unchecked.
        std::vector<std::string> set;
        for (const SeenFlag& seen : SeenFlags())
            if ((*PlayerDataManager::Instance()->PlayerData).*seen.flag) set.push_back(seen.function);
        return set;
    }

    backendtest::LoopbackBackend backend_{"u-7"};
};

}  // namespace

TEST_F(ImageWatchedTest, EachCallSendsItsFunctionAndSetsOnlyItsFlagEvenWhenAlreadySet) {
    for (const SeenFlag& seen : SeenFlags()) {
        SCOPED_TRACE(seen.function);
        // A fresh record clears the flag set by the previous row; otherwise the second row would
        // already find two names.
        PlayerDataManager::Instance()->PlayerData = std::make_shared<PlayerData>();
        // The second round starts with the flag set: the call must still be sent, and the flag
        // must stay true.
        for (int round = 0; round < 2; ++round) {
            ASSERT_NO_FATAL_FAILURE(Send(seen));
            EXPECT_TRUE(facade_->IsSuccess());
            EXPECT_EQ(backend_.Functions().back(), seen.function);
            EXPECT_EQ(backend_.Bodies().back()["userID"], "u-7");
            EXPECT_EQ(SetFlags(), std::vector<std::string>{seen.function});
        }
    }
    // One login from SetUp and two calls for each of the six flags make 13 requests, so nothing
    // was skipped or sent twice.
    EXPECT_EQ(backend_.Functions().size(), 1 + 2 * SeenFlags().size());
}

TEST_F(ImageWatchedTest, AFailedCallLeavesItsFlagFalse) {
    // Set after SetUp has logged in, so only the seen-flag calls meet the refusal.
    backend_.Answer(R"({"status":"400","code":800,"error":"x"})");
    for (const SeenFlag& seen : SeenFlags()) {
        SCOPED_TRACE(seen.function);
        ASSERT_NO_FATAL_FAILURE(Send(seen));
        EXPECT_FALSE(facade_->IsSuccess());
        EXPECT_EQ(backend_.Functions().back(), seen.function);
    }
    // Checked once after the loop, which is enough because no step in between clears a flag.
    EXPECT_TRUE(SetFlags().empty());
}
