// "Home" through the facade against a loopback back end: the JSON answer, read by the real codec,
// lands section by section in the player data cache; an answer without a section Home always
// carries, or with a member of the wrong kind, leaves the cache as it was.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "LogCapture.h"
#include "LoopbackBackend.h"
#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AnswerDecoding.h"
#include "backend/records/HomeRecords.h"
#include "core/device/NotificationManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/platform/FakeDeviceServices.h"

using namespace KorvoFunctionApp;
using nlohmann::json;

namespace {

// A Home answer of a player on level 3: 45 of 60 stamina, 1 000 gold, 2 + 50 gems, two characters of
// which one is owned, one assist, two item entries, one equipment piece, two decks, two open stages
// of three, an expedition running until far ahead, an event standing and its rights.
json HomeAnswer() {
    // The numbers are chosen so that each source can be told apart. The player record says ap 12
    // while the stamina record says 45, and paid and unpaid gems differ, 2 and 50. Feature 4 is
    // the one that opens expeditions. The member names are what the codec looks up, so they must
    // stay exactly as spelled here. Other tests change or erase single members of this answer, and
    // the checks below depend on its values.
    return json::parse(R"({
  "status": "200", "timestamp": "2030-01-01T00:00:00+09:00", "dataVersion": "latest",
  "data": {
    "playerData": {"userID": "u-42", "name": "Ayla", "ap": 12, "maxAp": 60,
                   "virtualCurrency": {"stonePaid": 2, "stoneUnpaid": 50, "gold": 1000},
                   "badgeData": {"presentBox": 1},
                   "userInfo": {"userLevel": 3, "userExperience": 120},
                   "purchaseData": {"timestampToBuyMonthlyPassExpire": null}},
    "characterList": {"charaCounter": 2, "characters": [{"characterId": 1, "isOpen": true, "level": 4},
                                                        {"characterId": 2, "isOpen": false}]},
    "assistCharacterList": {"charaCounter": 1, "assistCharacters": [{"assistCharacterId": 7, "isOpen": true}]},
    "itemList": {"items": [{"itemId": 400001, "num": 5}, {"itemId": 161000, "num": 2}]},
    "equipmentList": {"equipmentDatas": [{"itemInstanceId": "e-1", "equipmentId": 10000,
                                          "status": {"level": 1, "rarity": 1}}]},
    "expeditionData": {"expeditionData": {"expeditionId": 3, "startDatetime": "2029-12-31T00:00:00+09:00",
                                          "endDatetime": "2099-01-01T00:00:00+09:00"}},
    "expeditinId": 3,
    "dailyLoginRewards": [{"loginBonusId": 1, "loginDay": 2, "dailyLoginReward": []}],
    "totalLoginReward": [{"itemID": 150001, "amount": 10, "unitType": 1}],
    "friendLists": {"friends": [{"userId": "f-1"}]},
    "staminaRechargeData": {"ap": 45, "RechargeTime": "2030-01-01T00:05:00+09:00", "SecondsToRecharge": 300},
    "nftCharacterItems": [{"characterId": 1, "nftAddItemType": 1}],
    "playerStaminaRecover": {"targetDate": "2030-01-01T00:00:00+09:00", "recoverData": []},
    "openedFeatures": [1, 2, 4],
    "justBeforeOpenedFeatures": [2, 4],
    "treasureDatas": [{"itemInstanceId": "t-1"}],
    "treasureBoxInfo": {"level": 2},
    "rankUpPassData": {"stageData": {"1": 3}, "claimedRewardIds": []},
    "deckData": {"deckList": [{"deckNumber": 1, "totalPower": 900}, {"deckNumber": 2}]},
    "stageList": {"stageInfo": [{"stageType": 1, "stages": [{"stageId": 10001, "isOpen": true},
                                                            {"stageId": 10002, "isOpen": true},
                                                            {"stageId": 10003, "isOpen": false}]}],
                  "eventRights": [{"eventId": 900, "rightCount": 5}]},
    "ShopTypeLists": [{"shopType": 1, "shopDetails": []}],
    "gachaLists": [{"gachaId": 1, "srRemainingCount": 30}],
    "presentData": {"page": 1, "totalCount": 4, "presentBoxData": []},
    "presentReceiveData": {"page": 1, "totalCount": 2, "presentBoxData": [{"presentId": 8}, {"presentId": 9}]},
    "isInfomation": true,
    "chanceLotteryDatas": [{"chanceLotteryId": 11, "gachaCoin": 2}],
    "newCharaEffectList": [1],
    "damageRankingEventInfo": {"eventId": 900, "maxDamage": 123456, "rank": 17},
    "myRoomCharacterIds": [1],
    "nftCharacters": [{"characterId": 1, "nftCharaInfoList": []}],
    "trainingData": {"trainingDatas": []},
    "dailyQuestData": null,
    "questContinueData": null
  }
})");
}

class HomeTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        // Must come before any login, so that login and Home both go to the loopback back end.
        SetBackendUrl(backend_.Url());
        PlayerDataManager& cache = *PlayerDataManager::Instance();
        // The handlers record names in the order the events are raised, so a test can check the
        // order as well as the number.
        cache.OnUpdateItemData.Add([this] { events_.push_back("items"); });
        cache.OnUpdateChanceLotteryData.Add([this] { events_.push_back("lotteries"); });
        cache.OnUpdateBadgeData.Add([this](std::shared_ptr<BadgeData>) { events_.push_back("badges"); });
    }
    // Sets the body Home will receive; call it before Home, and again whenever the next answer
    // should differ.
    void Answer(const json& answer) { backend_.Answer(answer.dump()); }
    void LogIn() {
        auto login = AuthAccessManager::Instance()->AccountLogin({});
        ASSERT_TRUE(Finish(login));
    }
    // HomeAsync to its end; the message of the error it raised, empty when none.
    std::string Home() {
        // A failure can show in two ways. One raised by HomeAsync itself comes back as its
        // message, while one handed to the hub, or a call refused before sending, leaves the text
        // empty. An empty result is therefore no proof of success, and tests also check IsSuccess.
        auto home = facade_->HomeAsync();
        EXPECT_TRUE(Finish(home));
        return backendtest::FailureOf(home);
    }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }

    // The login yields this user id, and the Home request must carry it.
    backendtest::LoopbackBackend backend_{"u-42"};
    std::vector<std::string> events_;
};

// What a test compares before and after an answer that must write nothing.
struct CacheSnapshot {
    // Shared records are compared by pointer, so a replaced record counts as a change even when
    // its contents are equal. Holding them here keeps the old ones alive, so a new record cannot
    // land at the same address and pass for the old.
    std::shared_ptr<KorvoFunctionApp::PlayerData> player;
    std::shared_ptr<ItemListData> items;
    std::shared_ptr<StaminaRechargeData> stamina;
    std::shared_ptr<CharacterListData> characters;
    // For the two optional lists only presence is compared, which catches a list that appears or
    // disappears.
    std::optional<std::vector<EquipmentData>> equipment;
    std::optional<std::vector<ResDeckData>> decks;
    std::shared_ptr<UserStageList> stages;
    // 99 stands for a cache without a lottery list, which keeps that state apart from an empty
    // list of size 0.
    std::size_t lotteries;
    bool infomationShown;

    static CacheSnapshot Of(const PlayerDataManager& cache) {
        // The values are matched to the members by position, so a new member has to be added at
        // the same place in both lists.
        return {
            cache.PlayerData,           cache.ItemListData,
            cache.StaminaRechargeData,  cache.CharacterListData,
            cache.GetEquipmentListData, cache.DeckList,
            cache.QuestData(),          cache.ChanceLotteryDatas() ? cache.ChanceLotteryDatas()->size() : 99,
            cache.IsShowedInfomation};
    }
    // Takes the live cache after the call and reports every difference, since no check here stops
    // the others.
    void ExpectSame(const PlayerDataManager& cache) const {
        EXPECT_EQ(cache.PlayerData, player);
        EXPECT_EQ(cache.ItemListData, items);
        EXPECT_EQ(cache.StaminaRechargeData, stamina);
        EXPECT_EQ(cache.CharacterListData, characters);
        EXPECT_EQ(cache.GetEquipmentListData.has_value(), equipment.has_value());
        EXPECT_EQ(cache.DeckList.has_value(), decks.has_value());
        EXPECT_EQ(cache.QuestData(), stages);
        EXPECT_EQ(cache.ChanceLotteryDatas() ? cache.ChanceLotteryDatas()->size() : 99, lotteries);
        EXPECT_EQ(cache.IsShowedInfomation, infomationShown);
    }
};

}  // namespace

TEST_F(HomeTest, TheAnswerFillsTheCacheSectionBySectionAndTheSummaryIsLogged) {
    // Home needs the session of a finished login; without it nothing is sent.
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // Features opened earlier and not yet played stay ahead of the answer's.
    Cache().AddJustBeforeOpenedFeatures(std::vector<std::int32_t>{4, 9});
    ASSERT_NO_FATAL_FAILURE(Answer(HomeAnswer()));
    testsupport::LogCapture log;
    EXPECT_EQ(Home(), "");
    EXPECT_TRUE(facade_->IsSuccess());
    EXPECT_FALSE(facade_->IsLoding());
    ASSERT_EQ(backend_.Functions(), (std::vector<std::string>{"AccountLogin", "Home"}));
    // Index 1 is the Home request, as the login came first.
    EXPECT_EQ(backend_.Bodies()[1]["userID"], "u-42");
    // The summary counts what is open, not what is listed: one of two characters and two of three
    // stages. The ap is 45 from the stamina record over 60 from the player record.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log,
                     "[ServerAccessManager] Home: level 3, ap 45/60, gold 1000, gems 2+50, characters 1, "
                     "assists 1, decks 2, items 2, equipment 1, open stages 2"));
    // Home raises the item and lottery events, not the badge event (the badges come in the player).
    EXPECT_EQ(events_, (std::vector<std::string>{"items", "lotteries"}));

    const PlayerDataManager& cache = Cache();
    // Stops the test here when the record is missing, because the next lines dereference it.
    ASSERT_NE(cache.PlayerData, nullptr);
    EXPECT_EQ(cache.PlayerData->name, "Ayla");
    // The player record arrives with 12, so 45 shows that the stamina section is applied after it.
    EXPECT_EQ(cache.PlayerData->ap, 45) << "the stamina record's ap, after the player record";
    EXPECT_EQ(cache.PlayerData->badgeData->presentBox, 1);
    // Paid and unpaid gems are added together: 2 + 50.
    EXPECT_EQ(cache.GetGemNum(), 52);
    EXPECT_EQ(cache.CharacterListData->characters->size(), 2u);
    EXPECT_EQ(cache.AssistCharacterListData->assistCharacters->at(0).assistCharacterId, 7);
    EXPECT_EQ(cache.GetItemNum(400001), 5);
    EXPECT_EQ(cache.GetItemNum(161000), 2);
    EXPECT_EQ(cache.GetEquipmentListData->at(0).itemInstanceId, "e-1");
    EXPECT_EQ(cache.FriendData->friends->at(0).userId, "f-1");
    EXPECT_EQ(cache.StaminaRechargeData->SecondsToRecharge, 300);
    EXPECT_EQ(cache.DailyLoginRewards->at(0).loginDay, 2);
    EXPECT_EQ(cache.TotalLoginRewards->at(0).amount, 10);
    ASSERT_NE(cache.PlayerStaminaRecoverData, nullptr);
    // True because openedFeatures contains 4; the notification test below leaves that number out
    // to close the feature.
    EXPECT_TRUE(cache.IsOpenedFeature(FeatureType::Expedition));
    EXPECT_EQ(cache.PlayerExpeditionData->expeditionData->expeditionId, 3);
    EXPECT_EQ(cache.ExpeditionId, 3);
    EXPECT_EQ(cache.GetTreasureInfos()->at(0).itemInstanceId, "t-1");
    EXPECT_EQ(cache.GetTreasureBoxInfo()->level, 2);
    EXPECT_EQ(cache.GetNftCharacterItems()->at(0).nftAddItemType, 1);
    // The stage is looked up by text because the keys of a JSON object are strings.
    EXPECT_EQ(cache.GetRankUpPassData()->stageData->at("1"), 3);
    // The cache held 4 and 9 and the answer brings 2 and 4. The old entries keep their place, 4 is
    // not added twice, and only 2 goes to the end.
    EXPECT_EQ(Cache().GetJustBeforeOpenedFeatures(), (std::vector<std::int32_t>{4, 9, 2}));
    ASSERT_EQ(cache.DeckList->size(), 2u);
    EXPECT_EQ(cache.DeckList->at(0).totalPower, 900);
    // The cache keeps all three stages, including the one that is not open; only the logged
    // summary leaves it out.
    EXPECT_EQ(cache.QuestData()->stageInfo->at(0).stages->size(), 3u);
    EXPECT_EQ(cache.ShopTypeLists()->size(), 1u);
    EXPECT_EQ(cache.GachaLists()->at(0).srRemainingCount, 30);
    // The count of 4 belongs to the presents still waiting; the received ones come from a separate
    // section that says 2.
    EXPECT_EQ(cache.PresentData()->totalCount, 4);
    EXPECT_EQ(cache.PresentReceiveDataList()->at(1).presentId, 9);
    // The flag is the reverse of the answer's: isInfomation true means there is something to show,
    // so it has not been shown yet.
    EXPECT_FALSE(cache.IsShowedInfomation) << "news to show";
    EXPECT_EQ(cache.ChanceLotteryDatas()->at(0).gachaCoin, 2);
    EXPECT_EQ(cache.NewCharaEffectList(), std::vector<std::int32_t>{1});
    EXPECT_EQ(cache.EventQuestDamageRankingData->EventId, 900);
    EXPECT_EQ(cache.EventQuestDamageRankingData->Rank, 17);
    EXPECT_EQ(cache.EventQuestDamageRankingData->MaxDamage, 123456);
    // CurrentAP is not part of the ranking section. It is the rightCount of the eventRights entry
    // with the same event id, 900.
    EXPECT_EQ(cache.EventQuestDamageRankingData->CurrentAP, 5);
    EXPECT_EQ(cache.MyRoomEquippingSdCharacterIds, std::vector<std::int32_t>{1});
    EXPECT_EQ(cache.NftCharacters->at(0).characterId, 1);
}

TEST_F(HomeTest, AnAnswerWithoutARequiredSectionWritesNothingAndNamesTheSection) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Cache().SetIsShowedInfomationData(false);
    for (const char* section :
         {"playerData", "staminaRechargeData", "equipmentList", "deckData", "itemList"}) {
        // A section set to null and one left out must fail alike, with the same message and the
        // same untouched cache.
        for (const bool asNull : {false, true}) {
            SCOPED_TRACE(std::string(section) + (asNull ? " null" : " absent"));
            json answer = HomeAnswer();
            if (asNull)
                answer["data"][section] = nullptr;
            else
                answer["data"].erase(section);
            ASSERT_NO_FATAL_FAILURE(Answer(answer));
            // Taken just before the call, so the comparison covers this Home alone.
            const CacheSnapshot before = CacheSnapshot::Of(Cache());
            const std::string error = Home();
            // This failure is raised by HomeAsync and names the section as it is spelled in the
            // JSON. Only one section is missing at a time, so the message has to name that one.
            EXPECT_EQ(error, std::string("Home: the answer carries no ") + section);
            EXPECT_FALSE(facade_->IsSuccess());
            EXPECT_FALSE(facade_->IsLoding());
            before.ExpectSame(Cache());
            // The list is not cleared between the ten rounds, so an event raised in one round also
            // fails those after it.
            EXPECT_TRUE(events_.empty());
        }
    }
    json noData = HomeAnswer();
    // Without data there is no section to look for, so the message names data itself.
    noData["data"] = nullptr;
    ASSERT_NO_FATAL_FAILURE(Answer(noData));
    EXPECT_EQ(Home(), "Home: the answer carries no data");
    EXPECT_FALSE(facade_->IsSuccess());
}

TEST_F(HomeTest, AMemberOfTheWrongKindIsRefusedNamingItsRecordAndMemberAndWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    struct Case {
        const char* name;
        // A pointer reaches a nested member by its path; the 0 in the item path is an index into
        // the array.
        json::json_pointer member;
        json value;
        const char* record;
        const char* named;
    };
    // Three kinds of misfit: text for a number, an object for an array, and a number too large for
    // its member. 1LL << 40 is 1099511627776, far above 2147483647, and its low 32 bits are all
    // zero, so a narrowing read would quietly give 0 items instead of an error.
    for (const Case& c : {
             Case{"a level of text", json::json_pointer("/data/playerData/userInfo/userLevel"), "three",
                  "PlayerInfo", "userLevel"},
             Case{"a deck list of one object", json::json_pointer("/data/deckData/deckList"), json::object(),
                  "ResDeckList", "deckList"},
             Case{"an item count past 32 bits", json::json_pointer("/data/itemList/items/0/num"), 1LL << 40,
                  "ItemInfo", "num"},
         }) {
        SCOPED_TRACE(c.name);
        json answer = HomeAnswer();
        // The path already exists in the answer, so this replaces one value and leaves the rest
        // valid; a refusal can only come from that member.
        answer[c.member] = c.value;
        ASSERT_NO_FATAL_FAILURE(Answer(answer));
        Published().clear();
        const CacheSnapshot before = CacheSnapshot::Of(Cache());
        // Unlike a missing section, a body that does not decode raises nothing from HomeAsync. It
        // shows in IsSuccess and in the one exception published to the hub.
        EXPECT_EQ(Home(), "");
        EXPECT_FALSE(facade_->IsSuccess());
        before.ExpectSame(Cache());
        ASSERT_EQ(Published().size(), 1u) << "a critical failure for the hub";
        // The published text gives only the function and the kind of error, so the record and
        // member are checked on the decoder's own error below.
        EXPECT_STREQ(Published()[0]->what(), "Home : DeserializeError");
        // The error record of the same body names the record and member that did not fit.
        HomeApiResponse response;
        // Decodes the same body directly into a fresh record; a returned value means failure, and
        // no value would mean that the body fitted.
        const std::optional<AuthAccessErrorResponse> error =
            AnswerDecoding::DecodeAnswer(answer.dump(), response);
        ASSERT_TRUE(error.has_value());
        // An absent message becomes an empty text, so the searches below fail with a plain report
        // instead of an exception.
        const std::string message = error->ErrorMessage.value_or("");
        EXPECT_NE(message.find(c.record), std::string::npos) << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
}

TEST_F(HomeTest, BeforeTheLoginNothingIsSentAndTheCallFails) {
    ASSERT_NO_FATAL_FAILURE(Answer(HomeAnswer()));
    // Empty although the call fails: a missing login is not raised as an error, so IsSuccess has
    // to be asked.
    EXPECT_EQ(Home(), "");
    EXPECT_FALSE(facade_->IsSuccess());
    // The back end saw no request at all, so the call was stopped on the client and not refused by
    // an answer.
    EXPECT_TRUE(backend_.Functions().empty());
    EXPECT_EQ(Cache().ItemListData, nullptr);
}

TEST_F(HomeTest, OptionalSectionsMayBeAbsentAndAZeroEventIdKeepsTheStoredStanding) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(Answer(HomeAnswer()));
    // The first Home fills the cache, so the second answer has stored values to keep, replace or
    // clear.
    ASSERT_EQ(Home(), "");
    json answer = HomeAnswer();
    // An event id of 0 means no current event. The rank is changed to 1 as well, so a standing
    // written in spite of the 0 would show instead of the stored 17.
    answer["data"]["damageRankingEventInfo"]["eventId"] = 0;
    answer["data"]["damageRankingEventInfo"]["rank"] = 1;
    // The two entries tell apart which id is used for the lookup: the answer's id 0 would give 8
    // rights, the stored event 900 gives 2. The old value was 5, so 2 also proves that the rights
    // are refreshed while the standing is kept.
    answer["data"]["stageList"]["eventRights"] = json::parse(R"([{"eventId": 0, "rightCount": 8},
                                                                 {"eventId": 900, "rightCount": 2}])");
    // The first answer said true, so the shown flag has to change with this one.
    answer["data"]["isInfomation"] = false;
    for (const char* section :
         {"chanceLotteryDatas", "newCharaEffectList", "presentReceiveData", "characterList", "expeditionData",
          "friendLists", "ShopTypeLists", "nftCharacters"})
        answer["data"].erase(section);
    ASSERT_NO_FATAL_FAILURE(Answer(answer));
    // Drops the events of the first Home, so the check below sees only those of the second.
    events_.clear();
    EXPECT_EQ(Home(), "");
    EXPECT_TRUE(facade_->IsSuccess());
    const PlayerDataManager& cache = Cache();
    EXPECT_EQ(cache.EventQuestDamageRankingData->EventId, 900);
    EXPECT_EQ(cache.EventQuestDamageRankingData->Rank, 17);
    EXPECT_EQ(cache.EventQuestDamageRankingData->CurrentAP, 2) << "the rights of the stored event";
    EXPECT_TRUE(cache.IsShowedInfomation);
    // Absent sections are not all treated alike. The lottery list keeps its old content, while the
    // effect list, the received presents, the characters and the expedition checked below are
    // emptied.
    EXPECT_EQ(cache.ChanceLotteryDatas()->at(0).chanceLotteryId, 11) << "an absent list keeps the old one";
    EXPECT_EQ(events_, std::vector<std::string>{"items"}) << "and raises no lottery event";
    // The first answer had put character 1 in this list, so an empty list means that the absence
    // cleared it.
    EXPECT_TRUE(cache.NewCharaEffectList().empty());
    EXPECT_FALSE(cache.PresentReceiveDataList().has_value());
    EXPECT_EQ(cache.CharacterListData, nullptr);
    EXPECT_EQ(cache.PlayerExpeditionData, nullptr);
}

TEST_F(HomeTest, TheExpeditionNotificationIsScheduledOnlyWhenTheExpeditionFeatureIsOpen) {
    // Records the notification calls as text while the test runs, so they can be counted without a
    // real device.
    testsupport::FakeDeviceServices devices;
    engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    // The player's own setting is switched on for both rounds, which leaves the opened feature as
    // the only difference between them.
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::IsExpeditionNotificationEnable, 1);
    ASSERT_NO_FATAL_FAILURE(LogIn());
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "not open");
        devices.notifications.calls.clear();
        json answer = HomeAnswer();
        // Feature 4 is present only in the open round. The expedition itself is in both answers
        // and ends in 2099, so the closed round has an expedition that could be announced and
        // still must not be.
        answer["data"]["openedFeatures"] = open ? json::array({1, 4}) : json::array({1, 2});
        ASSERT_NO_FATAL_FAILURE(Answer(answer));
        ASSERT_EQ(Home(), "");
        const std::vector<std::string>& calls = devices.notifications.calls;
        // rfind with position 0 can match only at the very start, which makes it a prefix test:
        // calls beginning with "Send " are counted and others are passed over.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& call) { return call.rfind("Send ", 0) == 0; }),
                  open ? 1 : 0);
        // With the feature closed there must be no notification call of any kind, not merely no
        // Send. When it is open, other calls may accompany the single Send.
        EXPECT_EQ(calls.empty(), !open);
    }
}
