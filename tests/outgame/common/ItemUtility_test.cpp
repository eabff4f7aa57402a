// Reward names by unit type on the sample rows, and the stamina receive check against the
// player's current stamina.
#include <gtest/gtest.h>

#include <memory>

#include "SampleMaster.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/scene/SceneManager.h"
#include "masterdata/definitions/UnitType.h"
#include "outgame/common/rewards/ItemUtility.h"

namespace {

// Loads the sample tables for the names and lets each test set the player's stamina through the
// shared player data.
class ItemUtilityTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::SceneManager::RegisterSceneBuilder("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
        popuptest::LoadSampleMaster();
    }
    // The player data is held by a shared instance, so it is cleared to keep one test's stamina
    // out of the next.
    void TearDown() override { PlayerDataManager::Instance()->PlayerData = nullptr; }

    static void SetStamina(int ap) {
        auto player = std::make_shared<KorvoFunctionApp::PlayerData>();
        player->ap = ap;
        PlayerDataManager::Instance()->PlayerData = player;
    }
};

TEST_F(ItemUtilityTest, StaminaMayNotBeReceivedUpToOneThousand) {
    // The sum of current stamina and amount must stay below 1000: 998 + 1 = 999 is accepted, while
    // 999 + 1 and 0 + 1000 are both refused. The last two cases use other ids and pass even at
    // 5000 stamina, so the limit applies to stamina items alone.
    const struct {
        int stamina;
        int id;
        int amount;
        bool receivable;
    } cases[] = {
        {999, 140000, 1, false}, {998, 140000, 1, true},     {0, 140000, 1000, false},
        {0, 140000, 999, true},  {999, 130000, 10000, true}, {5000, 150001, 1, true},
    };
    for (const auto& c : cases) {
        SetStamina(c.stamina);
        EXPECT_EQ(ItemUtility::ValidateRecieveItem(c.id, c.amount), c.receivable)
            << c.stamina << " + " << c.amount << " of " << c.id;
    }
    // Without player data there is no current stamina to add to, and the check must accept rather
    // than fail.
    PlayerDataManager::Instance()->PlayerData = nullptr;
    EXPECT_TRUE(ItemUtility::ValidateRecieveItem(140000, 999));
}

TEST_F(ItemUtilityTest, NamesComeFromTheTableOfTheUnitType) {
    EXPECT_EQ(ItemUtility::GetItemNameByUnitType(130000, static_cast<int>(UnitType::Item)), "Coin");
    EXPECT_EQ(ItemUtility::GetItemNameByUnitType(130000, static_cast<int>(UnitType::VirtualCurrency)),
              "Coin");
    // The unit type picks the table: the id that names a coin above gives an empty name as
    // equipment, with no fallback to another table.
    EXPECT_EQ(ItemUtility::GetItemNameByUnitType(130000, static_cast<int>(UnitType::Equipment)), "");
}

}  // namespace
