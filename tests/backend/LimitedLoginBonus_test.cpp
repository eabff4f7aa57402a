// The limited login bonuses on the real korvo-server, through "Home": the first call of a game day
// grants the next day of each running bonus the player takes part in (the comeback bonus waits for
// a player away long enough), a second call the same day grants nothing, and a call on the next
// game day grants day 2; the cache gets the days reached and the day's rewards, the server's player
// holds each reward once. A player registered or seeded today has logged in today already.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/HomeRecords.h"

using namespace KorvoFunctionApp;

namespace {

// The sample bonuses: 2 (fourteen days, day 1: 50 unpaid gems), 3 (comeback after 14 days), 4 (plain,
// day 1: one EXP boost ticket 600001, day 2: 3000 gold).
constexpr int kFourteenDays = 2;
constexpr int kComeback = 3;
constexpr int kPlain = 4;
constexpr std::int64_t kOneDay = 86400;

class LimitedLoginBonusTest : public backendtest::BackendClientTest {
  protected:
    virtual int DaysAway() const { return 1; }
    void SetUp() override {
        BackendClientTest::SetUp();
        StartLocalServer();
        if (HasFatalFailure()) return;
        userId_ = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                 {"tutorialProgress", 9},
                                 {"lastLoginDaysAgo", DaysAway()},
                                 {"gold", 100},
                                 {"gems", {{"paid", 0}, {"unpaid", 10}}}});
        auto login = facade_->LoginAsync();
        ASSERT_TRUE(Finish(login));
        ASSERT_TRUE(login.GetResult().first);
    }
    void Home() {
        auto home = facade_->HomeAsync();
        ASSERT_TRUE(Finish(home));
        home.GetResult();
    }
    // Bonus id -> login day, of the cache's login data.
    static std::map<int, int> Days() {
        std::map<int, int> days;
        const auto& player = PlayerDataManager::Instance()->PlayerData;
        if (!player || !player->loginData || !player->loginData->loginDayInfos) return days;
        for (const LoginDayInfo& day : *player->loginData->loginDayInfos)
            days[day.loginBonusId] = day.loginDay;
        return days;
    }
    // Bonus id -> "day: unit/id xamount ..." of the day's rewards in the cache.
    static std::map<int, std::string> Rewards() {
        std::map<int, std::string> rewards;
        const auto& daily = PlayerDataManager::Instance()->DailyLoginRewards;
        if (!daily) return rewards;
        for (const LoginRewardInfo& info : *daily) {
            std::string text = std::to_string(info.loginDay) + ":";
            for (const RewardItem& item : info.dailyLoginReward.value_or(std::vector<RewardItem>{}))
                text += " " + std::to_string(item.unitType) + "/" + std::to_string(item.itemID) + " x" +
                        std::to_string(item.amount);
            rewards[info.loginBonusId] = text;
        }
        return rewards;
    }
    int Tickets() {
        const nlohmann::json items = server_->Player(userId_)["items"];
        return items.contains("600001") ? items["600001"].get<int>() : 0;
    }

    std::string userId_;
};

}  // namespace

TEST_F(LimitedLoginBonusTest, TheFirstHomeOfADayGrantsDayOneOfEachRunningBonusAndASecondNothing) {
    Home();
    EXPECT_EQ(Days(), (std::map<int, int>{{kFourteenDays, 1}, {kPlain, 1}}))
        << "no comeback for a new player";
    EXPECT_EQ(Rewards(),
              (std::map<int, std::string>{{kFourteenDays, "1: 1/150001 x50"}, {kPlain, "1: 2/600001 x1"}}));
    nlohmann::json player = server_->Player(userId_);
    EXPECT_EQ(player["gems"], nlohmann::json({{"paid", 0}, {"unpaid", 60}}));
    EXPECT_EQ(Tickets(), 1);
    ASSERT_NE(PlayerDataManager::Instance()->PlayerData->virtualCurrency, nullptr);
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerData->virtualCurrency->stoneUnpaid, 60)
        << "the answer's wallet holds the granted gems";

    Home();
    EXPECT_EQ(Days(), (std::map<int, int>{{kFourteenDays, 1}, {kPlain, 1}}));
    EXPECT_TRUE(Rewards().empty());
    player = server_->Player(userId_);
    EXPECT_EQ(player["gems"], nlohmann::json({{"paid", 0}, {"unpaid", 60}})) << "granted once";
    EXPECT_EQ(Tickets(), 1);
}

// A player seeded without lastLoginDaysAgo, as a registered one, has logged in today.
class SeededTodayTest : public LimitedLoginBonusTest {
  protected:
    int DaysAway() const override { return 0; }
};

TEST_F(SeededTodayTest, ThePlayersLoginOfTheDayIsItsSeedSoItsBonusesBeginTheNextGameDay) {
    Home();
    EXPECT_TRUE(Days().empty());
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(server_->Player(userId_)["gems"], nlohmann::json({{"paid", 0}, {"unpaid", 10}}));
    server_->Clock(kOneDay);
    Home();
    EXPECT_EQ(Days(), (std::map<int, int>{{kFourteenDays, 1}, {kPlain, 1}}));
    server_->Clock(0);
}

TEST_F(LimitedLoginBonusTest, TheNextGameDayGrantsDayTwoAndAPlayerAwayLongEnoughJoinsTheComebackBonus) {
    Home();
    server_->Clock(kOneDay);
    Home();
    EXPECT_EQ(Days(), (std::map<int, int>{{kFourteenDays, 2}, {kPlain, 2}}));
    EXPECT_EQ(Rewards(), (std::map<int, std::string>{{kFourteenDays, "2: 2/130000 x20000"},
                                                     {kPlain, "2: 1/130000 x3000"}}));
    EXPECT_EQ(server_->Player(userId_)["gold"], 3100);

    server_->Clock(kOneDay * 14);
    Home();
    EXPECT_EQ(Days(), (std::map<int, int>{{kFourteenDays, 3}, {kPlain, 2}}))
        << "13 days away: no comeback; the plain bonus has no third day";
    EXPECT_EQ(Rewards(), (std::map<int, std::string>{{kFourteenDays, "3: 1/150001 x150"}}));
    server_->Clock(kOneDay * 28);
    Home();
    EXPECT_EQ(Days(), (std::map<int, int>{{kFourteenDays, 3}, {kComeback, 1}, {kPlain, 2}}))
        << "14 days away join the comeback bonus";
    EXPECT_EQ(Rewards(), (std::map<int, std::string>{{kComeback, "1: 1/150001 x300"}}));
    server_->Clock(0);
}
