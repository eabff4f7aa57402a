// The stores of the player data cache that the login, the terms, the quest restart, the quest
// revival and the co-op disconnection report fill, and the item counts read from it.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"

using namespace KorvoFunctionApp;

namespace {

// The cache is a single instance for the whole process, so it is destroyed before and after each
// test. Destroying it beforehand also removes what a test outside this fixture may have left.
// Cache() asks for the instance on each call and so creates it anew after a Destroy.
class PlayerDataManagerTest : public testing::Test {
  protected:
    void SetUp() override { PlayerDataManager::Destroy(); }
    void TearDown() override { PlayerDataManager::Destroy(); }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }

    // Fills the sections that the restart tests follow into the cache. The two lists have
    // different lengths, 2 and 3, so equipment stored as treasure or the other way round would be
    // noticed.
    static std::shared_ptr<QuestRestartInfo> FullRestart() {
        auto info = std::make_shared<QuestRestartInfo>();
        info->playerData = std::make_shared<KorvoFunctionApp::PlayerData>();
        info->playerData->name = "restarted";
        info->characterList = std::make_shared<KorvoFunctionApp::CharacterListData>();
        info->assistCharacterList = std::make_shared<KorvoFunctionApp::AssistCharacterListData>();
        info->equipmentList = std::make_shared<EquipmentList>();
        info->equipmentList->equipmentDatas = std::vector<EquipmentData>(2);
        info->treasureDatas = std::vector<PlayerTreasureInfo>(3);
        info->deckInfo = std::make_shared<ResDeckData>();
        info->presentData = std::make_shared<GetPresentResponse>();
        return info;
    }
};

}  // namespace

TEST_F(PlayerDataManagerTest, OneInstanceStartsWithAnEmptyPlayerAndNothingPending) {
    EXPECT_EQ(PlayerDataManager::Instance(), PlayerDataManager::Instance());
    // The player record exists from the start, though empty, so this check is fatal before the
    // next line dereferences it.
    ASSERT_NE(Cache().PlayerData, nullptr);
    EXPECT_FALSE(Cache().PlayerData->userID.has_value());
    EXPECT_EQ(Cache().PendingData(), nullptr);
    EXPECT_EQ(Cache().RestartData(), nullptr);
    EXPECT_FALSE(Cache().IsTermsOfServiceAgree());
    EXPECT_FALSE(Cache().AutoQuest.RepeatQuest);
    // With no stamina record stored yet the value reads as 0 and the call does not fail.
    EXPECT_EQ(Cache().StaminaRechargeValue(), 0);
}

TEST_F(PlayerDataManagerTest, ARestartRecordHandsItsSectionsOverAndNoneClearsOnlyTheRecord) {
    const std::shared_ptr<QuestRestartInfo> info = FullRestart();
    Cache().SetRestartData(info);
    EXPECT_EQ(Cache().RestartData(), info);
    EXPECT_EQ(Cache().PlayerData, info->playerData);
    EXPECT_EQ(Cache().CharacterListData, info->characterList);
    EXPECT_EQ(Cache().AssistCharacterListData, info->assistCharacterList);
    EXPECT_EQ(Cache().QuestRestartPendingDeck(), info->deckInfo);
    EXPECT_EQ(Cache().PresentData(), info->presentData);
    // The list is optional, so its presence is checked before its size: having no list is a
    // different state from an empty list.
    ASSERT_TRUE(Cache().GetEquipmentListData.has_value());
    EXPECT_EQ(Cache().GetEquipmentListData->size(), 2u);
    ASSERT_TRUE(Cache().TreasureInfos.has_value());
    EXPECT_EQ(Cache().TreasureInfos->size(), 3u);
    // Shared, not copied: a change in place shows through the cache.
    info->playerData->ap = 17;
    EXPECT_EQ(Cache().PlayerData->ap, 17);

    // Null drops the restart record itself. The sections it handed over have their own pointers in
    // the cache and stay.
    Cache().SetRestartData(nullptr);
    EXPECT_EQ(Cache().RestartData(), nullptr);
    EXPECT_EQ(Cache().PlayerData, info->playerData);
    EXPECT_EQ(Cache().QuestRestartPendingDeck(), info->deckInfo);
}

TEST_F(PlayerDataManagerTest, ARestartRecordWithNullSectionsKeepsTheCachedOnes) {
    const std::shared_ptr<QuestRestartInfo> first = FullRestart();
    Cache().SetRestartData(first);
    auto bare = std::make_shared<QuestRestartInfo>();
    // This equipment list is present, but its equipmentDatas is never set. It must count as
    // missing, so the size below stays at the 2 entries of the first record.
    bare->equipmentList = std::make_shared<EquipmentList>();
    Cache().SetRestartData(bare);
    EXPECT_EQ(Cache().RestartData(), bare);
    EXPECT_EQ(Cache().PlayerData, first->playerData);
    EXPECT_EQ(Cache().CharacterListData, first->characterList);
    EXPECT_EQ(Cache().PresentData(), first->presentData);
    EXPECT_EQ(Cache().GetEquipmentListData->size(), 2u);
}

TEST_F(PlayerDataManagerTest, TheTutorialProgressIsWrittenOnlyIntoAPlayerWithUserInfo) {
    // A fresh player has no userInfo. The call must leave it null and not create one just to hold
    // the progress.
    Cache().SetTutorialProgress(TutorialProgress::DeckEditEnd);
    EXPECT_EQ(Cache().PlayerData->userInfo, nullptr);
    Cache().PlayerData->userInfo = std::make_shared<PlayerInfo>();
    Cache().SetTutorialProgress(TutorialProgress::CharaStrengtheningTipsEnd);
    EXPECT_EQ(Cache().PlayerData->userInfo->tutorialProgress, 8);
    // Covers a cache without any player. There is nothing left to compare, so the test passes if
    // the next call returns without a crash or an exception.
    Cache().PlayerData = nullptr;
    Cache().SetTutorialProgress(TutorialProgress::FirstQuestEnd);
}

TEST_F(PlayerDataManagerTest, AnotherUsersLoginPutsTheStateBackToItsStartButTheSameUsersKeepsIt) {
    // The first call sets the user that later calls are compared with. The state has to be filled
    // after it, as a switch to a different user would clear it.
    Cache().SwitchUser("user-a");
    auto pending = std::make_shared<QuestContinueData>();
    Cache().SetPendingData(pending);
    Cache().SetIsTermsOfServiceAgree(true);
    Cache().SetRestartData(FullRestart());
    Cache().AutoQuest.RepeatQuest = true;

    Cache().SwitchUser("user-a");
    EXPECT_EQ(Cache().PendingData(), pending);
    EXPECT_TRUE(Cache().IsTermsOfServiceAgree());
    EXPECT_TRUE(Cache().AutoQuest.RepeatQuest);

    // A different id resets the cached state, while the repeated user-a above left it alone.
    Cache().SwitchUser("user-b");
    EXPECT_EQ(Cache().PendingData(), nullptr);
    EXPECT_EQ(Cache().RestartData(), nullptr);
    EXPECT_EQ(Cache().QuestRestartPendingDeck(), nullptr);
    EXPECT_EQ(Cache().CharacterListData, nullptr);
    EXPECT_FALSE(Cache().GetEquipmentListData.has_value());
    EXPECT_FALSE(Cache().IsTermsOfServiceAgree());
    EXPECT_FALSE(Cache().AutoQuest.RepeatQuest);
    // The player is replaced by a new empty record, not by null. The name "restarted" from
    // FullRestart must be gone with the old one.
    ASSERT_NE(Cache().PlayerData, nullptr);
    EXPECT_FALSE(Cache().PlayerData->name.has_value());
}

TEST_F(PlayerDataManagerTest, ItemCountsComeFromTheStoredListWithGoldAndGemsFromTheWallet) {
    auto wallet = std::make_shared<VirtualCurrencyInfo>();
    wallet->stonePaid = 10;
    wallet->stoneUnpaid = 5;
    wallet->gold = 700;
    Cache().SetupCurrency(wallet);
    // Gems are the paid and the unpaid stones together: 10 + 5 = 15.
    EXPECT_EQ(Cache().GetGemNum(), 15);
    // Before any item list: 0 for every id, the wallet's included.
    EXPECT_EQ(Cache().GetItemNum(130000), 0);
    EXPECT_EQ(Cache().GetItemNum(150000), 0);
    ItemInfo feather;
    feather.itemId = 161000;
    feather.num = 2;
    // The same id is stored twice, with 2 and then 9. The first entry counts, so the result is 2,
    // neither 9 nor the sum 11.
    ItemInfo again = feather;
    again.num = 9;
    Cache().SetupItemListData({feather, again});
    EXPECT_EQ(Cache().GetItemNum(161000), 2);
    EXPECT_EQ(Cache().GetItemNum(140000), 0);
    // The stored list holds neither 130000 nor 150000. Their counts come from the wallet, 700 gold
    // and 15 gems, while an id found in neither place, such as 140000 above, gives 0.
    EXPECT_EQ(Cache().GetItemNum(130000), 700);
    EXPECT_EQ(Cache().GetItemNum(150000), 15);
}

TEST_F(PlayerDataManagerTest, ARevivalStoresItsRecordAndRefreshesTheItemsAndTheWallet) {
    auto revival = std::make_shared<QuestRevivalData>();
    revival->revivalCount = 1;
    revival->itemList = std::make_shared<ItemListData>();
    ItemInfo feather;
    feather.itemId = 161000;
    feather.num = 1;
    revival->itemList->items = std::vector<ItemInfo>{feather};
    revival->virtualCurrency = std::make_shared<VirtualCurrencyInfo>();
    // Only the unpaid stones are set, so the gem count of 30 below is 0 paid plus 30 unpaid.
    revival->virtualCurrency->stoneUnpaid = 30;
    Cache().SetQuestRevivalData(revival);
    EXPECT_EQ(Cache().QuestRevivalData, revival);
    EXPECT_EQ(Cache().GetItemNum(161000), 1);
    EXPECT_EQ(Cache().GetGemNum(), 30);
    // A record without sections keeps the cached items and wallet.
    Cache().SetQuestRevivalData(std::make_shared<QuestRevivalData>());
    EXPECT_EQ(Cache().GetItemNum(161000), 1);
    EXPECT_EQ(Cache().GetGemNum(), 30);
    // The record itself is replaced even when it brings no sections: the count goes from 1 back to
    // the default 0.
    EXPECT_EQ(Cache().QuestRevivalData->revivalCount, 0);
}

TEST_F(PlayerDataManagerTest, ADisconnectionSettlementStoresItsStaminaAndNoneClearsIt) {
    auto settlement = std::make_shared<MultiQuestDisconnectionData>();
    settlement->rechargeData = std::make_shared<StaminaRechargeData>();
    settlement->rechargeData->ap = 12;
    Cache().SetMultiQuestDisconnectionData(settlement);
    EXPECT_EQ(Cache().MultiQuestDisconnectionData, settlement);
    EXPECT_EQ(Cache().StaminaRechargeData, settlement->rechargeData);
    // Storing the settlement also copies the ap of its stamina record into the player, here 12.
    EXPECT_EQ(Cache().PlayerData->ap, 12);
    Cache().SetMultiQuestDisconnectionData(nullptr);
    EXPECT_EQ(Cache().MultiQuestDisconnectionData, nullptr);
    EXPECT_EQ(Cache().StaminaRechargeData, settlement->rechargeData) << "none clears only the settlement";
    // A settlement without its stamina record breaks the answer's contract: stored, then raised.
    auto broken = std::make_shared<MultiQuestDisconnectionData>();
    // The exception comes after the settlement is stored, so a caller that catches it finds the
    // new record in the cache. The player's ap is still the 12 of the earlier settlement.
    EXPECT_THROW(Cache().SetMultiQuestDisconnectionData(broken), PlayerDataError);
    EXPECT_EQ(Cache().MultiQuestDisconnectionData, broken);
    EXPECT_EQ(Cache().PlayerData->ap, 12);
}
