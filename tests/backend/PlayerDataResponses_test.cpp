// The player data cache's whole responses (quest result, received presents, mission list), the
// order of its four events and the screen refreshes it asks of IPlayerDataScreens.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "backend/cache/IPlayerDataScreens.h"
#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/singletons/Installed.h"

using namespace KorvoFunctionApp;

namespace {

// Stands for the out-game screen manager: records what the cache asked of the screens.
class RecordingScreens final : public IPlayerDataScreens {
  public:
    // Keeps a reference to the caller's journal, which must therefore outlive this object. In
    // these tests the journal belongs to the fixture, and the screens are installed within a test
    // body.
    explicit RecordingScreens(std::vector<std::string>& journal) : journal_(journal) {}
    void SetupHeader() override { journal_.push_back("header"); }
    void UpdateCharacterBadge() override { journal_.push_back("character badge"); }
    // Writes a different entry for a null record, so a test can tell a refresh with data from one
    // without.
    void SetFriendsAp(const std::shared_ptr<FriendsAp>& friendsAp) override {
        journal_.push_back(friendsAp ? "friends ap" : "friends ap none");
    }

  private:
    std::vector<std::string>& journal_;
};

// Cache events and screen refreshes are written to one journal, so a test can check their order
// against each other and not just that they happened. The builders below make small answers with
// distinct numbers, which lets a check tell which section a cached value came from.
class PlayerDataResponsesTest : public testing::Test {
  protected:
    void SetUp() override {
        PlayerDataManager::Destroy();
        // Writing the level needs a user record, and a cache without one throws on a rank update,
        // so the fixture supplies it up front.
        Cache().PlayerData->userInfo = std::make_shared<PlayerInfo>();
        Cache().OnUpdateItemData.Add([this] { journal_.push_back("items"); });
        // The present box count goes into the entry, which shows which badge record the handler
        // was given; a null record is written as none.
        Cache().OnUpdateBadgeData.Add([this](std::shared_ptr<BadgeData> badges) {
            journal_.push_back(badges ? "badges " + std::to_string(badges->presentBox) : "badges none");
        });
        Cache().OnUpdateChanceLotteryData.Add([this] { journal_.push_back("lotteries"); });
        Cache().OnUpdateMissionGroupData.Add([this] { journal_.push_back("missions"); });
    }
    // The handlers added in SetUp capture this fixture. Dropping the cache removes them before the
    // fixture itself goes away.
    void TearDown() override { PlayerDataManager::Destroy(); }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }

    static std::shared_ptr<BadgeData> Badges(int presentBox) {
        auto badges = std::make_shared<BadgeData>();
        badges->presentBox = presentBox;
        return badges;
    }
    // Makes a list of exactly one item. Storing it replaces the cached list, so GetItemNum
    // afterwards gives the amount passed here.
    static std::shared_ptr<ItemListData> Items(int id, int num) {
        auto items = std::make_shared<ItemListData>();
        ItemInfo item;
        item.itemId = id;
        item.num = num;
        items->items = std::vector<ItemInfo>{item};
        return items;
    }
    static std::shared_ptr<StaminaRechargeData> Stamina(int ap) {
        auto stamina = std::make_shared<StaminaRechargeData>();
        stamina->ap = ap;
        return stamina;
    }
    static std::optional<std::vector<ChanceLotteryData>> Lotteries(int id) {
        ChanceLotteryData lottery;
        lottery.chanceLotteryId = id;
        return std::vector<ChanceLotteryData>{lottery};
    }

    // A quest result with every section the cache copies.
    static QuestResultData QuestResult() {
        QuestResultData data;
        data.addExperienceData = std::make_shared<AddExperienceData>();
        data.addExperienceData->afterInfo = std::make_shared<ExperienceInfo>();
        data.addExperienceData->afterInfo->level = 7;
        data.addExperienceData->afterInfo->experience = 640;
        data.itemList = Items(400001, 6);
        data.equipmentList = std::make_shared<EquipmentList>();
        data.equipmentList->equipmentDatas = std::vector<EquipmentData>(2);
        data.virtualCurrency = std::make_shared<VirtualCurrencyInfo>();
        data.virtualCurrency->gold = 1500;
        data.expeditionData = std::make_shared<PlayerExpeditionData>();
        data.badgeData = Badges(2);
        data.presentData = std::make_shared<GetPresentResponse>();
        data.chanceLotteryDatas = Lotteries(5);
        data.deckData = std::make_shared<ResDeckList>();
        data.deckData->deckList = std::vector<ResDeckData>(1);
        data.stageList = std::make_shared<UserStageList>();
        EventRight right;
        right.eventId = 900;
        right.rightCount = 4;
        // The rights carry event id 900, the same as the damage ranking section below. The cache
        // matches the two by id, so a test that changes one of them breaks the link on purpose.
        data.stageList->eventRights = std::vector<EventRight>{right};
        data.staminaRechargeData = Stamina(33);
        // The values are compared with FeatureType by number; the quest test relies on Equipment
        // being in this list and Expedition not.
        data.openedFeatures = std::vector<std::int32_t>{1, 2, 3};
        data.justBeforeOpenedFeatures = std::vector<std::int32_t>{3};
        data.reviewDisplay = true;
        data.damageRankingEventInfo = std::make_shared<DamageRankingEventInfo>();
        data.damageRankingEventInfo->eventId = 900;
        data.damageRankingEventInfo->rank = 12;
        data.damageRankingEventInfo->maxDamage = 88000;
        data.isMaxDamageUpdate = true;
        data.totalDamage = 91000;
        data.characterDamages = std::vector<CharacterDamage>(2);
        return data;
    }

    // Leaves the lottery list unset; a test that needs one adds it. The page part has 10 presents
    // in the box and 3 received, so the two lists cannot be confused.
    static PresentReceiveResponse PresentReceipt() {
        PresentReceiveResponse data;
        data.itemList = Items(161000, 3);
        data.rechargeData = Stamina(50);
        data.equipmentList = std::make_shared<EquipmentList>();
        data.equipmentList->equipmentDatas = std::vector<EquipmentData>(4);
        data.virtualCurrency = std::make_shared<VirtualCurrencyInfo>();
        data.virtualCurrency->stoneUnpaid = 70;
        data.badgeData = Badges(0);
        data.page = 2;
        data.totalCount = 31;
        data.presentBoxData = std::vector<ResponsePresentData>(10);
        data.presentReceiveData = std::vector<ResponsePresentData>(3);
        return data;
    }

    // Shared by the event handlers and RecordingScreens. Tests clear it after their preparation,
    // so that it holds just the steps under test.
    std::vector<std::string> journal_;
};

}  // namespace

// Follows one full result into the cache. The character badge is refreshed before the item event,
// then come badges and lotteries. The wallet is stored too, yet no header entry appears, unlike
// with received presents or a direct SetupCurrency call.
TEST_F(PlayerDataResponsesTest, AQuestResultRaisesItemsBadgesAndLotteriesInThatOrderWithoutAHeaderRefresh) {
    Installed<IPlayerDataScreens>::Scope screens(std::make_shared<RecordingScreens>(journal_));
    const QuestResultData data = QuestResult();
    Cache().UpdatePlayerData(data);
    EXPECT_EQ(journal_, (std::vector<std::string>{"character badge", "items", "badges 2", "lotteries"}));

    // A const reference, so the checks below can use nothing but the cache's reading side.
    const PlayerDataManager& cache = Cache();
    EXPECT_EQ(cache.PlayerData->userInfo->userLevel, 7);
    EXPECT_EQ(cache.PlayerData->userInfo->userExperience, 640);
    EXPECT_EQ(cache.GetItemNum(400001), 6);
    EXPECT_EQ(cache.GetEquipmentListData->size(), 2u);
    // Where whole records are compared, it is by pointer: the cache shares the answer's record and
    // does not copy it, so later changes to that record would be seen in the cache.
    EXPECT_EQ(cache.PlayerData->virtualCurrency, data.virtualCurrency);
    EXPECT_EQ(cache.PlayerExpeditionData, data.expeditionData);
    EXPECT_EQ(cache.PlayerData->badgeData, data.badgeData);
    EXPECT_EQ(cache.PresentData(), data.presentData);
    EXPECT_EQ(cache.ChanceLotteryDatas()->at(0).chanceLotteryId, 5);
    EXPECT_EQ(cache.DeckList->size(), 1u);
    EXPECT_EQ(cache.QuestData(), data.stageList);
    EXPECT_EQ(cache.PlayerData->ap, 33);
    EXPECT_TRUE(cache.IsOpenedFeature(FeatureType::Equipment));
    EXPECT_FALSE(cache.IsOpenedFeature(FeatureType::Expedition));
    EXPECT_EQ(Cache().GetJustBeforeOpenedFeatures(), std::vector<std::int32_t>{3});
    EXPECT_TRUE(cache.ReviewDisplay);
    const EventQuestDamageRankingData& event = *cache.EventQuestDamageRankingData;
    EXPECT_EQ(event.EventId, 900);
    EXPECT_EQ(event.Rank, 12);
    EXPECT_EQ(event.MaxDamage, 88000);
    EXPECT_EQ(event.CurrentAP, 4) << "the event rights of the event the result named";
    EXPECT_TRUE(event.isMaxDamageUpdated);
    EXPECT_EQ(event.CurrentDamage, 91000);
    EXPECT_EQ(event.CharacterDamages->size(), 2u);

    // Without a lottery list: no lottery event, the cached list stays.
    journal_.clear();
    // Built anew, as the first result shares its records with the cache. The rest stays the same,
    // so the missing lottery entry in the journal can come only from the absent list.
    QuestResultData without = QuestResult();
    without.chanceLotteryDatas.reset();
    Cache().UpdatePlayerData(without);
    EXPECT_EQ(journal_, (std::vector<std::string>{"character badge", "items", "badges 2"}));
    EXPECT_EQ(cache.ChanceLotteryDatas()->size(), 1u);
}

// The second result names event 0 with rank 1 and rights for event 900 with count 2. The stored
// event keeps id 900 and rank 12, but its AP becomes 2, because the rights are looked up by the
// stored id and not by the 0 in the answer.
TEST_F(PlayerDataResponsesTest,
       AnEventIdOfZeroLeavesTheEventStandingAndItsRightsAreLookedUpForTheStoredEvent) {
    QuestResultData first = QuestResult();
    Cache().UpdatePlayerData(first);
    QuestResultData next = QuestResult();
    next.damageRankingEventInfo->eventId = 0;
    next.damageRankingEventInfo->rank = 1;
    next.stageList->eventRights->at(0).rightCount = 2;
    Cache().UpdatePlayerData(next);
    // Stays in use across the next update, which relies on the cache changing its ranking record
    // in place. If the record were replaced, this reference would dangle.
    const EventQuestDamageRankingData& event = *Cache().EventQuestDamageRankingData;
    EXPECT_EQ(event.EventId, 900);
    EXPECT_EQ(event.Rank, 12);
    EXPECT_EQ(event.CurrentAP, 2);
    // Another event's rights do not count.
    next.stageList->eventRights->at(0).eventId = 901;
    // A count of 9 that belongs to event 901. Were the ids not compared, the AP below would read 9
    // instead of 2.
    next.stageList->eventRights->at(0).rightCount = 9;
    Cache().UpdatePlayerData(next);
    EXPECT_EQ(event.CurrentAP, 2);
}

// Checks where this response departs from a quest result: it does ask for a header refresh,
// between items and badges, and it writes the lotteries without raising their event.
TEST_F(PlayerDataResponsesTest,
       ReceivedPresentsRefreshTheHeaderUpdateThePageInPlaceAndStoreTheLotteriesWithoutAnEvent) {
    Installed<IPlayerDataScreens>::Scope screens(std::make_shared<RecordingScreens>(journal_));
    // Seeds a lottery with id 1, so that the 6 found later must come from the response. This
    // setter does raise the event, which is why the journal is cleared before the update.
    Cache().SetChanceLotteryDatas(Lotteries(1));
    const std::shared_ptr<GetPresentResponse> page = std::make_shared<GetPresentResponse>();
    // The test keeps its own pointer to this empty page record and later reads the new page number
    // and totals through it.
    Cache().UpdatePresentData(page);
    journal_.clear();

    PresentReceiveResponse data = PresentReceipt();
    data.chanceLotteryDatas = Lotteries(6);
    Cache().UpdatePlayerData(data);
    EXPECT_EQ(journal_, (std::vector<std::string>{"character badge", "items", "header", "badges 0"}));
    const PlayerDataManager& cache = Cache();
    EXPECT_EQ(cache.GetItemNum(161000), 3);
    EXPECT_EQ(cache.PlayerData->ap, 50);
    EXPECT_EQ(cache.GetEquipmentListData->size(), 4u);
    // The 70 unpaid stones of the answer's wallet are the whole gem count, since the paid amount
    // was left at its default.
    EXPECT_EQ(cache.GetGemNum(), 70);
    EXPECT_EQ(cache.PresentData(), page) << "the page record is updated in place";
    EXPECT_EQ(page->page, 2);
    EXPECT_EQ(page->totalCount, 31);
    EXPECT_EQ(page->presentBoxData->size(), 10u);
    EXPECT_EQ(cache.PresentReceiveDataList()->size(), 3u);
    EXPECT_EQ(cache.ChanceLotteryDatas()->at(0).chanceLotteryId, 6);

    // No lottery list is stored as none, still without an event; no page yet makes one.
    journal_.clear();
    // The new cache has no handlers, no lotteries and no page. Only the lottery handler is added
    // again, as that is the one event this part checks.
    PlayerDataManager::Destroy();
    Cache().OnUpdateChanceLotteryData.Add([this] { journal_.push_back("lotteries"); });
    Cache().UpdatePlayerData(PresentReceipt());
    EXPECT_FALSE(Cache().ChanceLotteryDatas().has_value());
    ASSERT_NE(Cache().PresentData(), nullptr);
    EXPECT_EQ(Cache().PresentData()->page, 2);
    // Counts one kind of entry instead of comparing the whole journal, because the installed
    // screens are still writing their refreshes to it.
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "lotteries"), 0);
}

// Fixes the order inside SetMissionData: groups are stored, the event is raised, and the expiry
// times are stored last. A handler that reads both gets 3 new groups next to the 1 old expiry
// time; the 2 new ones can be read once the call has returned.
TEST_F(PlayerDataResponsesTest, TheMissionListsHandlersSeeTheNewGroupsWithThePreviousExpiryTimes) {
    GetMissionListApiResponse earlier;
    earlier.missionExpires = std::vector<MissionExpire>(1);
    // Runs before the handler below is added, so it sets the older state without touching the two
    // counters.
    Cache().SetMissionData(earlier);
    GetMissionListApiResponse response;
    response.missionGroups = std::vector<MissionGroup>(3);
    response.missionExpires = std::vector<MissionExpire>(2);
    std::size_t groupsSeen = 0;
    std::size_t expiresSeen = 0;
    // Reads the cache while SetMissionData is still running, which is the one way to see the state
    // between its two stores.
    Cache().OnUpdateMissionGroupData.Add([&] {
        groupsSeen = Cache().MissionGroups->size();
        expiresSeen = Cache().MissionExpires()->size();
    });
    Cache().SetMissionData(response);
    EXPECT_EQ(groupsSeen, 3u);
    EXPECT_EQ(expiresSeen, 1u);
    EXPECT_EQ(Cache().MissionExpires()->size(), 2u);
}

// Runs the same stores twice, without and with screens. Values and events are the same both times;
// only the refreshes are added, so the cache can be filled before any screen exists.
TEST_F(PlayerDataResponsesTest, WithNoScreensInstalledTheStoresRefreshNothingAndWithThemEachAsksItsOwn) {
    const auto wallet = std::make_shared<VirtualCurrencyInfo>();
    const auto gifts = std::make_shared<StaminaSendReceiveResponseData>();
    gifts->rechargeData = Stamina(20);
    gifts->virtualCurrency = wallet;
    gifts->friendsAp = std::make_shared<FriendsAp>();
    // No screen manager yet: the values are stored, only the cache's own events run.
    Cache().SetupCurrency(wallet);
    Cache().SetupItemListData(Items(1, 1));
    Cache().SetStaminaSendReceive(gifts);
    // The items entry comes from the cache's own event. The header, character badge and friends
    // entries are missing because nobody is installed to receive them.
    EXPECT_EQ(journal_, std::vector<std::string>{"items"});
    EXPECT_EQ(Cache().PlayerData->virtualCurrency, wallet);
    EXPECT_EQ(Cache().PlayerData->ap, 20);

    journal_.clear();
    // Installed from here to the end of the test, so the stores above ran without it.
    Installed<IPlayerDataScreens>::Scope screens(std::make_shared<RecordingScreens>(journal_));
    Cache().SetupCurrency(wallet);
    Cache().SetupItemListData(Items(1, 1));
    Cache().SetStaminaSendReceive(gifts);
    // The recovery answer has no wallet. Its stamina is stored like that of the gifts, but the
    // null wallet replaces the one held so far.
    auto recovery = std::make_shared<StaminaRecoverResponseData>();
    recovery->rechargeData = Stamina(21);
    Cache().SetStaminaRecover(recovery);
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"header", "character badge", "items", "friends ap", "header"}))
        << "a recovery refreshes no header";
    EXPECT_EQ(Cache().PlayerData->virtualCurrency, nullptr) << "the recovery's wallet, none, is stored";
}

// The failing handler is added between two recording ones: the one from SetUp runs before it and
// the other after it. Both must be called on each update, so one broken view cannot keep the rest
// from hearing of new badges.
TEST_F(PlayerDataResponsesTest, BadgeHandlersGetTheStoredRecordOrNoneAndAFailingHandlerDoesNotStopTheOthers) {
    Cache().OnUpdateBadgeData.Add(
        [](std::shared_ptr<BadgeData>) { throw std::runtime_error("a broken badge view"); });
    Cache().OnUpdateBadgeData.Add(
        [this](std::shared_ptr<BadgeData>) { journal_.push_back("after the broken one"); });
    // Names the text of the exception thrown on purpose, which ties the captured log to the
    // failing handler above.
    testsupport::LogCapture log({"a broken badge view"});
    Cache().UpdateBadgeData(Badges(4));
    // Called without a record, it tells the handlers none but does not overwrite the stored
    // badges, so what a handler receives can differ from what the cache holds.
    Cache().UpdateBadgeData();
    EXPECT_EQ(journal_, (std::vector<std::string>{"badges 4", "after the broken one", "badges none",
                                                  "after the broken one"}));
    EXPECT_EQ(Cache().PlayerData->badgeData->presentBox, 4) << "the record-less form keeps the stored badges";
}

// The required item list has to be checked before the first write. If the characters were stored
// first, the throw would leave them updated while items, badges and wallet were still old.
TEST_F(PlayerDataResponsesTest, ALevelUpAnswerWithoutItsItemListStopsBeforeItWritesAnything) {
    auto answer = std::make_shared<CharacterLevelupData>();
    answer->characterList = std::make_shared<CharacterListData>();
    EXPECT_THROW(Cache().SetupCharacterLevelupData(answer), PlayerDataError);
    EXPECT_EQ(Cache().CharacterListData, nullptr);
    EXPECT_TRUE(journal_.empty());

    // Completes the same answer object, so the second call differs from the refused one by the
    // added sections and shows that the refusal left nothing behind that blocks a retry.
    answer->itemList = Items(400001, 2);
    answer->deckData = std::make_shared<ResDeckList>();
    answer->badgeData = Badges(1);
    answer->virtualCurrency = std::make_shared<VirtualCurrencyInfo>();
    Cache().SetupCharacterLevelupData(answer);
    // No character badge entry comes before the items here, since this test installs no screens.
    EXPECT_EQ(journal_, (std::vector<std::string>{"items", "badges 1"}));
    EXPECT_EQ(Cache().CharacterListData, answer->characterList);
    EXPECT_EQ(Cache().PlayerData->virtualCurrency, answer->virtualCurrency);
}

// A string of small, independent rules checked on one cache. The steps run in order on shared
// state, and the user record is removed last because the rank update cannot work without it.
TEST_F(PlayerDataResponsesTest, PlainStoresKeepTheRecordsTheyAreGivenAndTheirSmallRules) {
    PlayerDataManager& cache = Cache();
    // The information notice is the opposite of the answer's isInfomation.
    cache.SetIsShowedInfomationData(true);
    EXPECT_FALSE(cache.IsShowedInfomation);
    cache.SetIsShowedInfomationData(false);
    EXPECT_TRUE(cache.IsShowedInfomation);
    // No new-character list is an empty queue; the queue pops oldest first and 0 when empty.
    cache.SetNewCharaEffectList(std::nullopt);
    EXPECT_TRUE(cache.NewCharaEffectList().empty());
    EXPECT_EQ(cache.PopNewCharaEffect(), 0);
    // Values come out in the order given, 4 before 2. A 0 means the queue is empty, so a caller
    // can pop until it gets 0.
    cache.SetNewCharaEffectList(std::vector<std::int32_t>{4, 2});
    EXPECT_EQ(cache.PopNewCharaEffect(), 4);
    EXPECT_EQ(cache.PopNewCharaEffect(), 2);
    EXPECT_EQ(cache.PopNewCharaEffect(), 0);
    // The ranking page gives the event its rank; the history takes the page's list, not the page.
    auto ranking = std::make_shared<QuestDamageRankingData>();
    ranking->selfRankData = std::make_shared<DamageRankData>();
    ranking->selfRankData->rank = 41;
    // One call has two effects: the page itself is kept by pointer, and its own-rank entry is
    // copied into the event's ranking, giving 41.
    cache.UpdateQuestDamageRankingData(ranking);
    EXPECT_EQ(cache.QuestDamageRankingData(), ranking);
    EXPECT_EQ(cache.EventQuestDamageRankingData->Rank, 41);
    auto history = std::make_shared<GetPresentResponse>();
    history->presentBoxData = std::vector<ResponsePresentData>(2);
    // Takes over the two presents of the box list as the received list.
    cache.UpdatePresentReceiveData(history);
    EXPECT_EQ(cache.PresentReceiveDataList()->size(), 2u);
    // The assist list form writes into the stored record and counts it.
    EXPECT_THROW(cache.SetupAssistCharacterListData(std::vector<AssistCharacterData>(3)), PlayerDataError);
    auto assists = std::make_shared<AssistCharacterListData>();
    cache.SetupAssistCharacterListData(assists);
    // The list form needs a record stored beforehand, hence the throw above when there was none.
    // With one present it keeps the same object, fills it and sets its counter to the list size,
    // 3.
    cache.SetupAssistCharacterListData(std::vector<AssistCharacterData>(3));
    EXPECT_EQ(cache.AssistCharacterListData, assists);
    EXPECT_EQ(assists->charaCounter, 3);
    // A restart record names the pending deck; none changes nothing.
    auto restart = std::make_shared<QuestRestartInfo>();
    restart->deckInfo = std::make_shared<ResDeckData>();
    cache.SetupQuestRestartResDeckList(restart);
    // The null record must not clear the pending deck, so the check after it still expects the
    // deck of the first call.
    cache.SetupQuestRestartResDeckList(nullptr);
    EXPECT_EQ(cache.QuestRestartPendingDeck(), restart->deckInfo);
    // The maximum stamina and the rank need their records.
    cache.UpdateMaxAp(80);
    EXPECT_EQ(cache.PlayerData->maxAp, 80);
    // Takes away the record SetUp supplied, to show that a rank update throws instead of creating
    // a new one.
    cache.PlayerData->userInfo = nullptr;
    EXPECT_THROW(cache.UpdatePlayerRank(3, 10), PlayerDataError);
}
