// SetupPlayerData and the stamina settings it reads from a real master-data load.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/singletons/Installed.h"
#include "core/time/DateTimeContext.h"
#include "masterdata/MasterDataLoadSupport.h"

namespace {

// Adds a player cache to the master-data environment of the base fixture. The cache is a singleton
// that keeps its player and stamina settings between calls, so it is destroyed before and after
// each test; otherwise one test's settings would show up in the next.
class PlayerDataStaminaTest : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        // A fatal failure inside the base SetUp leaves only that function, so it has to be checked
        // here before going on.
        if (HasFatalFailure()) return;
        PlayerDataManager::Destroy();
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp: the cache goes first, then the master data it
        // reads from.
        PlayerDataManager::Destroy();
        MasterDataStartup::TearDown();
    }

    // Loads the sample database with these app settings in place of its own.
    void LoadSettings(const std::string& rows) {
        // The table is emptied before the insert, so an id left out of `rows` is really missing.
        // The error cases below depend on that.
        ASSERT_NO_FATAL_FAILURE(PublishSample(
            "DELETE FROM master_app_settings; INSERT INTO master_app_settings (id, key, name, value) "
            "VALUES " +
            rows + ";"));
        // Load hands back its error as an exception_ptr; a null one means success.
        const std::exception_ptr error = Load();
        ASSERT_FALSE(error) << Message(error);
        // SetupPlayerData reads the settings only from stable master data, so a load that stopped
        // short would look like settings of zero.
        ASSERT_TRUE(manager->IsStable());
    }

    static std::shared_ptr<KorvoFunctionApp::PlayerData> Player(const char* name) {
        auto player = std::make_shared<KorvoFunctionApp::PlayerData>();
        player->name = name;
        return player;
    }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }
};

}  // namespace

TEST_F(PlayerDataStaminaTest, TheSampleSettingsGiveTheRefillIntervalAndValue) {
    ASSERT_NO_FATAL_FAILURE(PublishSample());
    ASSERT_FALSE(Load());
    const auto player = Player("a");
    Cache().SetupPlayerData(player);
    // Compares the pointers: the cache holds this very player object, not a copy of it.
    EXPECT_EQ(Cache().PlayerData, player);
    EXPECT_DOUBLE_EQ(Cache().StaminaRechargeInterval(), 5.0);
    EXPECT_EQ(Cache().StaminaRechargeValue(), 1);
}

TEST_F(PlayerDataStaminaTest, BeforeMasterDataIsStableTheSettingsKeepTheirValues) {
    // Nothing has been loaded yet. The call still succeeds, but leaves the interval at its initial
    // 0.
    Cache().SetupPlayerData(Player("a"));
    EXPECT_EQ(Cache().StaminaRechargeInterval(), 0);
    ASSERT_NO_FATAL_FAILURE(
        LoadSettings("(3, 'StaminaRechargeInterval', '', '2.5'), (4, 'StaminaRechargeValue', '', '3')"));
    // Same cache instance as above: a later setup picks up the settings once the load is done.
    Cache().SetupPlayerData(Player("b"));
    EXPECT_DOUBLE_EQ(Cache().StaminaRechargeInterval(), 2.5);
    EXPECT_EQ(Cache().StaminaRechargeValue(), 3);
}

// Setting 3 is the interval and setting 4 the value, found by id; the key column plays no part, as
// the rows with 'k' show. Each row expects an error whose text contains `message`.
TEST_F(PlayerDataStaminaTest, SettingsThatDoNotReadAreAnErrorAfterThePlayerIsStored) {
    struct Case {
        const char* name;
        std::string rows;
        const char* message;
    };
    for (const Case& c : {
             Case{"no value row", "(3, 'k', '', '5.0')", "no app setting 4"},
             Case{"no interval row", "(4, 'k', '', '1')", "no app setting 3"},
             Case{"a repeated id", "(3, 'k', '', '5.0'), (4, 'k', '', '1'), (4, 'k', '', '2')", "twice"},
             Case{"an interval of text", "(3, 'k', '', 'five'), (4, 'k', '', '1')", "app setting 3"},
             Case{"an interval with a tail", "(3, 'k', '', '5.0 min'), (4, 'k', '', '1')", "app setting 3"},
             Case{"a fractional value", "(3, 'k', '', '5.0'), (4, 'k', '', '1.5')", "app setting 4"},
             Case{"a value out of range", "(3, 'k', '', '5'), (4, 'k', '', '99999999999')", "app setting 4"},
         }) {
        SCOPED_TRACE(c.name);
        // A new cache per row, so that the stored player and the zeros checked below come from
        // this row's call alone.
        PlayerDataManager::Destroy();
        ASSERT_NO_FATAL_FAILURE(LoadSettings(c.rows));
        const auto player = Player(c.name);
        try {
            Cache().SetupPlayerData(player);
            ADD_FAILURE() << "no error";
        } catch (const PlayerDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // The player is stored before the settings are read, so it stays in the cache although the
        // call threw.
        EXPECT_EQ(Cache().PlayerData, player);
        // Neither setting is taken over unless both can be read: in the first row the interval 5.0
        // is valid, yet it stays 0 because setting 4 is missing.
        EXPECT_EQ(Cache().StaminaRechargeInterval(), 0);
        EXPECT_EQ(Cache().StaminaRechargeValue(), 0);
    }
    // A null player is refused before anything is replaced, so the cache still holds the player of
    // the last row.
    EXPECT_THROW(Cache().SetupPlayerData(nullptr), PlayerDataError);
    EXPECT_NE(Cache().PlayerData, nullptr);
}

namespace {

using namespace std::chrono_literals;

// UpdateAp on a game clock that stands still, with the settings of the sample database (a refill of
// `value` every `interval`) loaded first.
class UpdateApTest : public PlayerDataStaminaTest {
  protected:
    void SetUp() override {
        PlayerDataStaminaTest::SetUp();
        if (HasFatalFailure()) return;
        // With a constant reading no time passes after UpdateServerTime, so the calls under test
        // see exactly kNow.
        DateTimeContext::SetRealtimeSource([] { return 1.0; });
        clock_.emplace(std::make_shared<DateTimeContext>());
        // Reaches the context installed by the scope on the line above, so the scope has to exist
        // first.
        Installed<DateTimeContext>::Get()->UpdateServerTime(kNow);
    }
    void TearDown() override {
        clock_.reset();
        // The source is static and would outlive the test, so the constant reading is taken out
        // again here.
        DateTimeContext::SetRealtimeSource({});
        PlayerDataStaminaTest::TearDown();
    }

    // The player at ap of maxAp, the next refill `due` from now (negative: in the past); the player
    // record set up as Home does (reading the stamina settings) or assigned as it stands.
    void Start(int ap, int maxAp, DateTimeDuration due, bool readSettings = true) {
        // With readSettings false, SetupPlayerData is skipped and the cache keeps whatever
        // settings it had, which are zeros right after Destroy.
        auto player = Player("stamina");
        player->ap = ap;
        player->maxAp = maxAp;
        if (readSettings)
            Cache().SetupPlayerData(player);
        else
            Cache().PlayerData = player;
        auto recharge = std::make_shared<KorvoFunctionApp::StaminaRechargeData>();
        recharge->ap = ap;
        recharge->RechargeTime = kNow + due;
        Cache().SetStaminaRechargeData(recharge);
    }
    static JstDateTime RechargeTime() { return Cache().StaminaRechargeData->RechargeTime; }

    // The expected times are all written relative to this instant.
    static constexpr JstDateTime kNow = JstDateTime(std::chrono::hours(24 * 365 * 57));
    // Optional so that SetUp can open the scope and TearDown can close it before the base fixture
    // is torn down.
    std::optional<Installed<DateTimeContext>::Scope> clock_;
};

// One UpdateAp call: the state before it, then the state and result expected after it. `due` and
// `dueAfter` are offsets from kNow.
struct ApCase {
    const char* name;
    int ap;
    int maxAp;
    DateTimeDuration due;
    // After the call:
    int apAfter;
    DateTimeDuration dueAfter;
    bool full;
    bool changed;
    // Zero when stamina is full, otherwise the same as dueAfter.
    DateTimeDuration remaining;
};

}  // namespace

TEST_F(UpdateApTest, DueRefillsAddTheirValueOneIntervalAtATimeAndFullStaminaHoldsTheRefillAnIntervalAhead) {
    ASSERT_NO_FATAL_FAILURE(
        LoadSettings("(3, 'StaminaRechargeInterval', '', '5'), (4, 'StaminaRechargeValue', '', '1')"));
    // In the third row refills fall due at -12, -7 and -2 minutes, so 10 becomes 13 and the next
    // one is at +3. In the last row the refill at -7 gives 49 and moves the time to -2; the one at
    // -2 reaches 50 and ends the loop before the time moves again.
    for (const ApCase& c : {
             ApCase{"full: the refill moves to now + interval", 50, 50, -40min, 50, 5min, true, false, 0min},
             ApCase{"above the cap counts as full", 53, 50, 2min, 53, 5min, true, false, 0min},
             ApCase{"10 of 50, due 12 minutes ago: three refills", 10, 50, -12min, 13, 3min, false, true,
                    3min},
             ApCase{"a refill due exactly now is made", 10, 50, 0min, 11, 5min, false, true, 5min},
             ApCase{"not yet due: nothing changes", 10, 50, 90s, 10, 90s, false, false, 90s},
             ApCase{"the last refill fills up and leaves the refill time", 48, 50, -7min, 50, -2min, true,
                    true, 0min},
         }) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start(c.ap, c.maxAp, c.due));
        const PlayerDataManager::UpdateApResult result = Cache().UpdateAp();
        EXPECT_EQ(Cache().PlayerData->ap, c.apAfter);
        EXPECT_EQ(RechargeTime() - kNow, c.dueAfter);
        EXPECT_EQ(result.full, c.full);
        EXPECT_EQ(result.changed, c.changed);
        EXPECT_EQ(result.remaining, c.remaining);
    }
}

TEST_F(UpdateApTest, ARefillOfFiveCanPassTheCapAndTheNextCallHoldsTheRefillAheadOfNow) {
    ASSERT_NO_FATAL_FAILURE(
        LoadSettings("(3, 'StaminaRechargeInterval', '', '2.5'), (4, 'StaminaRechargeValue', '', '5')"));
    // One refill is due: 49 + 5 = 54, which is not cut back to the maximum of 50.
    ASSERT_NO_FATAL_FAILURE(Start(49, 50, -1min));
    const PlayerDataManager::UpdateApResult filled = Cache().UpdateAp();
    EXPECT_EQ(Cache().PlayerData->ap, 54);
    EXPECT_TRUE(filled.full);
    EXPECT_TRUE(filled.changed);
    EXPECT_EQ(filled.remaining, DateTimeDuration::zero());
    EXPECT_EQ(RechargeTime(), kNow - 1min);
    // Now stamina is full on entry, so the refill time becomes now + 2.5 minutes = 150 s. The
    // second call gives the same time, which shows that it is set from now and not added up.
    for (int call = 0; call < 2; ++call) {
        const PlayerDataManager::UpdateApResult held = Cache().UpdateAp();
        EXPECT_TRUE(held.full);
        EXPECT_FALSE(held.changed);
        EXPECT_EQ(RechargeTime(), kNow + 150s) << "fractions of a minute count";
    }
}

// An interval of 0 would never bring the refill time past now, and a value of 0 would never fill
// stamina, so UpdateAp has to leave before its refill loop.
TEST_F(UpdateApTest, WithAStaminaSettingOfZeroNothingAdvancesAndTheCallReturnsAtOnce) {
    for (const char* rows : {"(3, 'k', '', '0'), (4, 'k', '', '0')", "(3, 'k', '', '0'), (4, 'k', '', '1')",
                             "(3, 'k', '', '5'), (4, 'k', '', '0')"}) {
        SCOPED_TRACE(rows);
        PlayerDataManager::Destroy();
        ASSERT_NO_FATAL_FAILURE(LoadSettings(rows));
        ASSERT_NO_FATAL_FAILURE(Start(10, 50, -12min));
        const PlayerDataManager::UpdateApResult result = Cache().UpdateAp();
        EXPECT_FALSE(result.full);
        EXPECT_FALSE(result.changed);
        // The remaining time is still reported as refill time minus now, and so is negative here.
        EXPECT_EQ(result.remaining, -12min);
        EXPECT_EQ(Cache().PlayerData->ap, 10);
        EXPECT_EQ(RechargeTime(), kNow - 12min);
    }
    // Before any settings were read the same holds.
    PlayerDataManager::Destroy();
    // After Destroy and without SetupPlayerData both settings are still at their initial 0.
    ASSERT_NO_FATAL_FAILURE(Start(10, 50, -1min, false));
    EXPECT_FALSE(Cache().UpdateAp().changed);
    EXPECT_EQ(Cache().PlayerData->ap, 10);
}
