// "StaminaRecover" from the client to the real korvo-server: a recovery's stamina, gems and day
// counts land in the player data cache and agree with the server's player; a refused recovery
// writes nothing on either side.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/StaminaRecover.h"
#include "backend/records/StaminaRecords.h"

using namespace KorvoFunctionApp;

namespace {

// Each test starts with a seeded player who is logged in and has been through Home, so the cache
// is filled before the first recovery.
class StaminaRecoverTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        StartLocalServer();
        // A fatal failure inside StartLocalServer returns only from that function, so SetUp has to
        // check for it before using server_.
        if (HasFatalFailure()) return;
        // The player is seeded under this device's id so that the login finds it. The tests
        // calculate from these figures: 10 stamina, 50 paid and 10 unpaid gems.
        userId_ = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                 {"tutorialProgress", 1},
                                 {"ap", 10},
                                 {"maxAp", 60},
                                 {"gems", {{"paid", 50}, {"unpaid", 10}}}});
        auto login = facade_->LoginAsync();
        ASSERT_TRUE(Finish(login));
        ASSERT_TRUE(login.GetResult().first);
        // Home must follow the login; the day's recovery counts that the first test expects come
        // from it.
        auto home = facade_->HomeAsync();
        ASSERT_TRUE(Finish(home));
        home.GetResult();
    }
    // The endpoint is a local variable, so the call has to be finished before returning. A call
    // that does not finish counts as false.
    bool Recover(const IRequestParameter& param) {
        API::StaminaRecover endpoint;
        auto call = facade_->RequestAsync(endpoint, param);
        EXPECT_TRUE(Finish(call));
        return call.IsCompleted() && call.GetResult();
    }
    // The day's count of a type in the cache; -1 when the cache holds none.
    static int CachedCount(StaminaRecoverType type) {
        // Missing data, a missing list and a missing type all give -1, so an expected 0 proves
        // that an entry with a zero count was cached.
        const auto& data = PlayerDataManager::Instance()->PlayerStaminaRecoverData;
        if (!data || !data->recoverData) return -1;
        for (const StaminaRecoverInfo& info : *data->recoverData)
            if (info.recoverType == static_cast<int>(type)) return info.recoverCount;
        return -1;
    }
    // Dereferences the cached player without a check, so it may be used only once the cache is
    // filled.
    static const PlayerData& Player() { return *PlayerDataManager::Instance()->PlayerData; }

    std::string userId_;
};

}  // namespace

// The gem recovery adds 60 to the 10 stamina, giving 70, which is above maxAp. It costs 30 gems:
// the 10 unpaid ones and 20 of the 50 paid ones, leaving 30. The advert then adds 30 stamina,
// giving 100, and takes no gems.
TEST_F(StaminaRecoverTest, AGemRecoveryStoresTheServersStaminaGemsAndCountsInTheCache) {
    EXPECT_EQ(CachedCount(StaminaRecoverType::Stone), 0) << "Home brought the day's counts";
    ASSERT_TRUE(Recover(API::StaminaRecoverRequestParameter(StaminaRecoverType::Stone)));
    EXPECT_EQ(Player().ap, 70);
    EXPECT_EQ(PlayerDataManager::Instance()->StaminaRechargeData->ap, 70);
    ASSERT_NE(Player().virtualCurrency, nullptr);
    EXPECT_EQ(Player().virtualCurrency->stoneUnpaid, 0) << "the 10 unpaid gems went first";
    EXPECT_EQ(Player().virtualCurrency->stonePaid, 30);
    EXPECT_EQ(CachedCount(StaminaRecoverType::Stone), 1);
    EXPECT_EQ(CachedCount(StaminaRecoverType::AdCm), 0);

    ASSERT_TRUE(Recover(API::StaminaRecoverRequestParameter(StaminaRecoverType::AdCm)));
    EXPECT_EQ(Player().ap, 100);
    EXPECT_EQ(CachedCount(StaminaRecoverType::AdCm), 1) << "an advert recovery sends type 1";
    const nlohmann::json player = server_->Player(userId_);
    EXPECT_EQ(player["ap"], 100);
    EXPECT_EQ(player["gems"], nlohmann::json({{"paid", 30}, {"unpaid", 0}}));
    EXPECT_EQ(player["staminaRecovers"], nlohmann::json({{"1", 1}, {"2", 1}}));
}

TEST_F(StaminaRecoverTest, ARefusedRecoveryIsFalseAndWritesNothingAndAStrayParameterSendsNothing) {
    ASSERT_TRUE(Recover(API::StaminaRecoverRequestParameter(StaminaRecoverType::Stone)));
    // The cache's state is kept from before the refusal. For the currency the pointer itself is
    // compared, so even a replacement with equal amounts would fail.
    const auto player = PlayerDataManager::Instance()->PlayerData;
    const auto currency = Player().virtualCurrency;
    const auto recoveries = PlayerDataManager::Instance()->PlayerStaminaRecoverData;
    // The second costs 60; 30 gems are left.
    EXPECT_FALSE(Recover(API::StaminaRecoverRequestParameter(StaminaRecoverType::Stone)));
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerData, player);
    EXPECT_EQ(Player().virtualCurrency, currency);
    EXPECT_EQ(Player().ap, 70);
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerStaminaRecoverData, recoveries);
    EXPECT_EQ(server_->Player(userId_)["gems"]["paid"], 30);

    // The wrong parameter type still gives true, so only the server's call count shows that
    // nothing was sent: the 2 are the accepted and the refused gem recovery.
    EXPECT_TRUE(Recover(EmptyRequestParameter::Default));
    EXPECT_EQ(server_->Calls("StaminaRecover"), 2);
}
