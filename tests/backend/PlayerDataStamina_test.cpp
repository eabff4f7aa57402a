// SetupPlayerData and the stamina settings it reads from a real master-data load.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "masterdata/MasterDataLoadSupport.h"

namespace {

class PlayerDataStaminaTest : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        if (HasFatalFailure()) return;
        PlayerDataManager::Destroy();
    }
    void TearDown() override {
        PlayerDataManager::Destroy();
        MasterDataStartup::TearDown();
    }

    // Loads the sample database with these app settings in place of its own.
    void LoadSettings(const std::string& rows) {
        ASSERT_NO_FATAL_FAILURE(PublishSample(
            "DELETE FROM master_app_settings; INSERT INTO master_app_settings (id, key, name, value) "
            "VALUES " +
            rows + ";"));
        const std::exception_ptr error = Load();
        ASSERT_FALSE(error) << Message(error);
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
    EXPECT_EQ(Cache().PlayerData, player);
    EXPECT_DOUBLE_EQ(Cache().StaminaRechargeInterval(), 5.0);
    EXPECT_EQ(Cache().StaminaRechargeValue(), 1);
}

TEST_F(PlayerDataStaminaTest, BeforeMasterDataIsStableTheSettingsKeepTheirValues) {
    Cache().SetupPlayerData(Player("a"));
    EXPECT_EQ(Cache().StaminaRechargeInterval(), 0);
    ASSERT_NO_FATAL_FAILURE(
        LoadSettings("(3, 'StaminaRechargeInterval', '', '2.5'), (4, 'StaminaRechargeValue', '', '3')"));
    Cache().SetupPlayerData(Player("b"));
    EXPECT_DOUBLE_EQ(Cache().StaminaRechargeInterval(), 2.5);
    EXPECT_EQ(Cache().StaminaRechargeValue(), 3);
}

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
        PlayerDataManager::Destroy();
        ASSERT_NO_FATAL_FAILURE(LoadSettings(c.rows));
        const auto player = Player(c.name);
        try {
            Cache().SetupPlayerData(player);
            ADD_FAILURE() << "no error";
        } catch (const PlayerDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(Cache().PlayerData, player);
        EXPECT_EQ(Cache().StaminaRechargeInterval(), 0);
        EXPECT_EQ(Cache().StaminaRechargeValue(), 0);
    }
    EXPECT_THROW(Cache().SetupPlayerData(nullptr), PlayerDataError);
    EXPECT_NE(Cache().PlayerData, nullptr);
}
