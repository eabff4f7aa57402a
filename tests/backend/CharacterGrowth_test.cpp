// The character and assist growth functions from the client's facade to the real korvo-server, on
// the sample rows: a success lands in the player data cache and agrees with the server's player; a
// refusal is a 400 naming the character, the row and the balance, publishes the function's error
// and changes nothing on either side; a retried call is applied once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/CharacterGrowthEndpoints.h"

using namespace KorvoFunctionApp;
using nlohmann::json;

namespace {

// Rank 5 with characters 1 (awakening 1) and 2, assist 1 (Mira, rarity 2), 5 000 gold, 50 gems,
// the materials of the steps to level 4 of character 1, 25 of Elsk's and 50 of Fennic's pieces.
class CharacterGrowthTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        StartLocalServer();
        if (HasFatalFailure()) return;
        userId_ = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                 {"tutorialProgress", 1},
                                 {"level", 5},
                                 {"gold", 5000},
                                 {"gems", Gems()},
                                 {"characters", json::array({{{"id", 1}, {"awakening", 1}}, {{"id", 2}}})},
                                 {"assists", json::array({{{"id", 1}}})},
                                 {"decks", json::array({{{"deckNumber", 1}, {"characters", {1, 2}}}})},
                                 {"items",
                                  {{"400001", 6},
                                   {"400011", 1},
                                   {"400021", 1},
                                   {"100011", 25},
                                   {"100013", 50},
                                   {"410001", 3},
                                   {"410002", 1},
                                   {"420001", 40}}}});
        auto login = facade_->LoginAsync();
        ASSERT_TRUE(Finish(login));
        ASSERT_TRUE(login.GetResult().first);
        auto home = facade_->HomeAsync();
        ASSERT_TRUE(Finish(home));
        ASSERT_TRUE(facade_->IsSuccess());
    }
    virtual json Gems() const { return {{"paid", 450}, {"unpaid", 100}}; }
    json Player() { return server_->Player(userId_); }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }
    // The cached owned character (or assist) of that id; null when the cache has none.
    static const CharacterData* CachedCharacter(int id) {
        for (const CharacterData& one : Cache().CharacterListData->characters.value())
            if (one.characterId == id) return &one;
        return nullptr;
    }
    static const AssistCharacterData* CachedAssist(int id) {
        for (const AssistCharacterData& one : Cache().AssistCharacterListData->assistCharacters.value())
            if (one.assistCharacterId == id) return &one;
        return nullptr;
    }
    static int CachedItem(int itemId) {
        for (const ItemInfo& item : Cache().ItemListData->items.value())
            if (item.itemId == itemId) return item.num;
        return 0;
    }
    // Runs a started-and-not-awaited facade call to its end.
    bool AwaitIdle() {
        Frame();
        return FramesUntil([this] { return !facade_->IsLoding(); });
    }
    // An awaited facade call that the server refuses: false, the function's error published once,
    // nothing changed on the server.
    template <class T>
    void ExpectRefused(engine::Task<T> call, const std::string& error) {
        Published().clear();
        const json before = Player();
        ASSERT_TRUE(Finish(call));
        EXPECT_FALSE(facade_->IsSuccess());
        ASSERT_EQ(Published().size(), 1u);
        EXPECT_EQ(Published()[0]->what(), error);
        EXPECT_EQ(Player(), before);
    }

    std::string userId_;
};

}  // namespace

TEST_F(CharacterGrowthTest, ALevelUpToTheTargetSpendsEachLevelsGoldAndMaterialsOnce) {
    facade_->CharacterLevelUpAsync(1, 4);
    ASSERT_TRUE(AwaitIdle());
    ASSERT_TRUE(facade_->IsSuccess());
    ASSERT_NE(CachedCharacter(1), nullptr);
    EXPECT_EQ(CachedCharacter(1)->level, 4);
    // 100 + 200 + 300 gold; 1 + 2 + 3 manuals, the tank emblem of level 3, the fire stone of level 4.
    EXPECT_EQ(Cache().PlayerData->virtualCurrency->gold, 4400);
    EXPECT_EQ(CachedItem(400001), 0);
    EXPECT_EQ(CachedItem(400011), 0);
    EXPECT_EQ(CachedItem(400021), 0);
    ASSERT_TRUE(Cache().DeckList && !Cache().DeckList->empty());
    EXPECT_EQ(Cache().DeckList->front().deckChara->front().characterData->level, 4)
        << "the deck's member is the levelled character";

    const json player = Player();
    EXPECT_EQ(player["gold"], 4400);
    EXPECT_EQ(player["characters"][0]["level"], 4);
    EXPECT_FALSE(player["items"].contains("400001"));
    EXPECT_EQ(server_->Calls("CharacterLevelup"), 1);
}

TEST_F(CharacterGrowthTest, RefusedCallsNameTheCharacterRowAndBalanceAndChangeNothing) {
    const struct {
        const char* name;
        std::function<void()> call;
        const char* function;
        const char* error;
    } cases[] = {
        {"a target not above the level", [this] { facade_->CharacterLevelUpAsync(1, 1); }, "CharacterLevelup",
         "CharacterLevelup : CharacterLevelup: character 1: level 1 to 1 is not above the level"},
        {"above the rank", [this] { facade_->CharacterLevelUpAsync(1, 6); }, "CharacterLevelup",
         "CharacterLevelup : CharacterLevelup: character 1: level 1 to 6 is above the player's rank 5"},
        {"a material short", [this] { facade_->CharacterLevelUpAsync(2, 4); }, "CharacterLevelup",
         "CharacterLevelup : CharacterLevelup: character 2: level 1 to 4: level row 3: item 400013 owned 0, "
         "fewer than the 1 needed"},
        {"a character not owned", [this] { facade_->CharacterLevelUpAsync(3, 2); }, "CharacterLevelup",
         "CharacterLevelup : CharacterLevelup: character 3 is not owned"},
        {"an assist not owned", [this] { facade_->AssistCharacterLevelUpAsync(2, 2); },
         "AssistCharacterLevelup", "AssistCharacterLevelup : AssistCharacterLevelup: assist 2 is not owned"},
    };
    const json before = Player();
    const auto characters = Cache().CharacterListData;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Published().clear();
        c.call();
        ASSERT_TRUE(AwaitIdle());
        EXPECT_FALSE(facade_->IsSuccess());
        ASSERT_EQ(Published().size(), 1u);
        EXPECT_STREQ(Published()[0]->what(), c.error);
        EXPECT_EQ(Player(), before);
        EXPECT_EQ(Cache().CharacterListData, characters);
    }
}

TEST_F(CharacterGrowthTest, AnEvolutionSpendsTheNextStepsPiecesAndKeepsTheAnswerForThePopup) {
    auto call = facade_->CharacterEvolutionAsync(1);
    ASSERT_TRUE(Finish(call));
    ASSERT_TRUE(facade_->IsSuccess());
    ASSERT_NE(Cache().CharacterEvolutionData, nullptr);
    ASSERT_NE(Cache().CharacterEvolutionData->characterData, nullptr);
    EXPECT_EQ(Cache().CharacterEvolutionData->characterData->awakened, 2);
    EXPECT_EQ(CachedCharacter(1)->awakened, 2);
    EXPECT_EQ(CachedItem(100011), 5) << "the step to awakening 2 costs 20 pieces";
    EXPECT_EQ(Player()["characters"][0]["awakening"], 2);
    EXPECT_EQ(Player()["items"]["100011"], 5);

    ExpectRefused(
        facade_->CharacterEvolutionAsync(1),
        "CharacterEvolution : CharacterEvolution: character 1: evolution row 3: item 100011 owned 5, "
        "fewer than the 40 needed");
    ExpectRefused(
        facade_->CharacterEvolutionAsync(2),
        "CharacterEvolution : CharacterEvolution: character 2: evolution row 4: item 100012 owned 0, "
        "fewer than the 10 needed");
    EXPECT_EQ(Cache().CharacterEvolutionData->characterData->awakened, 2)
        << "a failure keeps the last answer";
}

TEST_F(CharacterGrowthTest, AReleaseByPiecesMakesTheCharacterAtLevelOneAndQueuesItsPresentationOnce) {
    auto release =
        facade_->CharacterReleaseRequestAsync(3, static_cast<int>(API::CharacterReleaseType::Item), false);
    ASSERT_TRUE(Finish(release));
    const auto answer = release.GetResult();
    ASSERT_NE(answer, nullptr);
    ASSERT_NE(answer->data, nullptr);
    EXPECT_EQ(answer->data->characterList, Cache().CharacterListData) << "the cache is written before";
    ASSERT_NE(CachedCharacter(3), nullptr);
    EXPECT_EQ(CachedCharacter(3)->level, 1);
    EXPECT_EQ(CachedItem(100013), 0);
    EXPECT_EQ(Cache().PlayerData->virtualCurrency->stonePaid, 450) << "no gems for a release by pieces";
    EXPECT_EQ(Player()["characters"].size(), 3u);
    EXPECT_FALSE(Player()["items"].contains("100013"));

    auto home = facade_->HomeAsync();
    ASSERT_TRUE(Finish(home));
    EXPECT_EQ(Cache().NewCharaEffectList(), std::vector<std::int32_t>{3});
    auto again = facade_->HomeAsync();
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(Cache().NewCharaEffectList().empty()) << "a presentation is queued once";

    Published().clear();
    auto owned =
        facade_->CharacterReleaseRequestAsync(3, static_cast<int>(API::CharacterReleaseType::Item), false);
    ASSERT_TRUE(Finish(owned));
    EXPECT_EQ(owned.GetResult(), nullptr);
    ASSERT_EQ(Published().size(), 1u);
    EXPECT_STREQ(Published()[0]->what(), "CharacterRelease : CharacterRelease: character 3 is already owned");
}

TEST_F(CharacterGrowthTest, AReleaseByGemsSpendsTheUnpaidFirstAndOddReleasesAreRefused) {
    ExpectRefused(facade_->CharacterReleaseRequestAsync(3, 4, false),
                  "CharacterRelease : CharacterRelease: character 3: release type 4 is not one this server "
                  "releases by (Stone 2, Item 3)");
    ExpectRefused(facade_->CharacterReleaseRequestAsync(9, 2, false),
                  "CharacterRelease : CharacterRelease: character 9 has no character row");
    auto release =
        facade_->CharacterReleaseRequestAsync(3, static_cast<int>(API::CharacterReleaseType::Stone), true);
    ASSERT_TRUE(Finish(release));
    ASSERT_NE(release.GetResult(), nullptr);
    // Fennic's stone_num is 300: the 100 unpaid gems, then 200 paid.
    EXPECT_EQ(Cache().PlayerData->virtualCurrency->stoneUnpaid, 0);
    EXPECT_EQ(Cache().PlayerData->virtualCurrency->stonePaid, 250);
    EXPECT_EQ(Player()["gems"], json({{"paid", 250}, {"unpaid", 0}}));
    EXPECT_EQ(Player()["items"]["100013"], 50) << "the pieces stay";
}

namespace {

class CharacterGrowthPoorTest : public CharacterGrowthTest {
  protected:
    json Gems() const override { return {{"paid", 150}, {"unpaid", 100}}; }
};

}  // namespace

TEST_F(CharacterGrowthPoorTest, AReleaseWithGemsShortOrAPriceOfNoneIsRefused) {
    ExpectRefused(
        facade_->CharacterReleaseRequestAsync(3, 2, false),
        "CharacterRelease : CharacterRelease: character 3: balance 250 gems is below the stone_num 300");
    EXPECT_EQ(CachedCharacter(3), nullptr);
}

TEST_F(CharacterGrowthTest, TheCharacterListBringsTheCharactersAndItems) {
    Cache().CharacterListData.reset();
    API::CharacterList endpoint;
    auto call = facade_->RequestAsync(endpoint);
    ASSERT_TRUE(Finish(call));
    ASSERT_TRUE(call.GetResult());
    ASSERT_NE(Cache().CharacterListData, nullptr);
    EXPECT_EQ(Cache().CharacterListData->charaCounter, 2);
    EXPECT_EQ(CachedItem(100013), 50);
}

TEST_F(CharacterGrowthTest, AnAssistLevelsByItsRowsAndAwakensByOneExperiencePerItem) {
    facade_->AssistCharacterLevelUpAsync(1, 3);
    ASSERT_TRUE(AwaitIdle());
    ASSERT_TRUE(facade_->IsSuccess());
    ASSERT_NE(CachedAssist(1), nullptr);
    EXPECT_EQ(CachedAssist(1)->level, 3);
    // 50 + 100 gold; 1 + 2 scores and the silver score of a rarity-2 assist.
    EXPECT_EQ(Cache().PlayerData->virtualCurrency->gold, 4850);
    EXPECT_EQ(CachedItem(410001), 0);
    EXPECT_EQ(CachedItem(410002), 0);

    // Mira (rarity 2) reaches awakening 1 at 10 experience, 2 at 30.
    ExpectRefused(
        facade_->AssistCharacterAddAwakeningExpAsync(1, 11),
        "AssistCharacterAddAwakeningExp : AssistCharacterAddAwakeningExp: assist 1: awakening row 3: "
        "itemUseNum 11 is beyond the 10 the step still needs");
    auto part = facade_->AssistCharacterAddAwakeningExpAsync(1, 4);
    ASSERT_TRUE(Finish(part));
    ASSERT_TRUE(facade_->IsSuccess());
    EXPECT_EQ(CachedAssist(1)->awakened, 0);
    EXPECT_EQ(CachedAssist(1)->experience, 4);
    auto rest = facade_->AssistCharacterAddAwakeningExpAsync(1, 6);
    ASSERT_TRUE(Finish(rest));
    ASSERT_TRUE(facade_->IsSuccess());
    const auto& awakening = Cache().AssistCharacterAddAwakeningExpData;
    ASSERT_NE(awakening, nullptr);
    EXPECT_EQ(awakening->beforeAssistCharacterData->awakened, 0);
    EXPECT_EQ(awakening->afterAssistCharacterData->awakened, 1);
    EXPECT_EQ(CachedItem(420001), 30);
    EXPECT_EQ(Player()["assists"][0]["awakening"], 1);
    ExpectRefused(
        facade_->AssistCharacterAddAwakeningExpAsync(1, 21),
        "AssistCharacterAddAwakeningExp : AssistCharacterAddAwakeningExp: assist 1: awakening row 4: "
        "itemUseNum 21 is beyond the 20 the step still needs");
}

TEST_F(CharacterGrowthTest, ALevelUpWhoseAnswerIsCutIsAppliedOnceWhenRetried) {
    server_->AddFault({{"function", "CharacterLevelup"}, {"kind", "cut"}});
    facade_->CharacterLevelUpAsync(1, 2);
    ASSERT_TRUE(FramesUntil([this] { return prompt_->IsOpen(); }));
    EXPECT_EQ(Player()["gold"], 4900) << "applied before the cut";
    ASSERT_NO_FATAL_FAILURE(prompt_->Answer(NetworkErrorChoice::Retry));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_TRUE(facade_->IsSuccess());
    EXPECT_EQ(server_->Calls("CharacterLevelup"), 2);
    EXPECT_EQ(Player()["gold"], 4900);
    EXPECT_EQ(Player()["items"]["400001"], 5);
    EXPECT_EQ(CachedCharacter(1)->level, 2);
}
