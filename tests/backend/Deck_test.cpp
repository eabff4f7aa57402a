// The deck functions from the client's facade to the real korvo-server, on the sample rows: a
// valid save lands in the cache and in the server's state; every broken rule is a 400 naming the
// deck, the slot and the piece or character, and stores no deck at all; a forbidden word in a
// name is code 840, handed to the caller's failed action without an exception; every answered deck
// carries its totalPower as the stat engine sums it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
#include "masterdata/MasterDataManager.h"
#include "stats/SharedUtility.h"

using namespace KorvoFunctionApp;
using nlohmann::json;

namespace {

// Characters 1 (Elsk, Tank), 2 (Gavro, Attacker) and 3 (Fennic, Support); assists 1 and 2 with the
// first assist slot open. Pieces by uid: 1 the Tank's spear at SR (one resonance slot), 2 the
// Attacker's bow at UR (two), 3 and 4 leather armour, 5 the Supporter's wand at N.
class DeckTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        StartLocalServer();
        if (HasFatalFailure()) return;
        userId_ = server_->Seed({{"deviceId", DeviceManager::Instance()->GetDeviceID()},
                                 {"tutorialProgress", 1},
                                 {"characters", json::array({{{"id", 1}}, {{"id", 2}}, {{"id", 3}}})},
                                 {"assists", json::array({{{"id", 1}}, {{"id", 2}}})},
                                 {"equipment", json::array({{{"id", 10000}, {"rarity", 3}},
                                                            {{"id", 10002}, {"rarity", 4}},
                                                            {{"id", 20001}},
                                                            {{"id", 20001}},
                                                            {{"id", 10001}}})},
                                 {"features", {15}},
                                 {"decks", json::array({{{"deckNumber", 1}, {"characters", {1}}}})}});
        auto login = facade_->LoginAsync();
        ASSERT_TRUE(Finish(login));
        ASSERT_TRUE(login.GetResult().first);
    }
    json Player() { return server_->Player(userId_); }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }

    static DeckCharacterData Member(int position, int characterId,
                                    std::shared_ptr<CharaEquip> equip = nullptr,
                                    std::shared_ptr<EquipmentResonanceData> resonance = nullptr) {
        DeckCharacterData member;
        member.position = position;
        member.characterDataId = characterId;
        member.charaEquip = std::move(equip);
        member.resonance = std::move(resonance);
        return member;
    }
    static std::shared_ptr<CharaEquip> Wearing(const char* weapon, const char* armor = nullptr) {
        auto equip = std::make_shared<CharaEquip>();
        if (weapon) equip->weapon = weapon;
        if (armor) equip->armor = armor;
        return equip;
    }
    static std::shared_ptr<EquipmentResonanceData> WeaponResonance(const char* slot1,
                                                                   const char* slot2 = nullptr) {
        auto resonance = std::make_shared<EquipmentResonanceData>();
        resonance->weapon = std::make_shared<ResonanceSlotData>();
        if (slot1) resonance->weapon->slot1 = slot1;
        if (slot2) resonance->weapon->slot2 = slot2;
        return resonance;
    }
    static SetDeckInfo Deck(int number, std::string name, std::vector<DeckCharacterData> members,
                            std::optional<std::vector<DeckAssistCharacterData>> assists = std::nullopt) {
        return {number, std::move(name), std::move(members), std::move(assists)};
    }
    // A save that keeps every rule: deck 1 with the Attacker (bow, armour 3, armour 4 in the bow's
    // second resonance slot), the Tank and the Supporter; deck 2 the Tank with the spear.
    static std::vector<SetDeckInfo> ValidSave() {
        return {
            Deck(1, "Forest Team",
                 {Member(1, 2, Wearing("2", "3"), WeaponResonance(nullptr, "4")), Member(2, 1), Member(3, 3)},
                 std::vector<DeckAssistCharacterData>{{1, 2, 0, 0}, {2, std::nullopt, 0, 0}}),
            Deck(2, "Second", {Member(1, 1, Wearing("1"))})};
    }

    std::string userId_;
};

}  // namespace

TEST_F(DeckTest, AValidSaveIsStoredAnsweredAndCachedWithItsPiecesResonanceAndAssists) {
    auto fetch = facade_->GetDeckListAsync();
    ASSERT_TRUE(Finish(fetch));
    ASSERT_TRUE(facade_->IsSuccess());
    ASSERT_TRUE(Cache().DeckList);
    EXPECT_EQ(Cache().DeckList->size(), 5u);

    auto save = facade_->SetDeckListAsync(ValidSave(), false);
    ASSERT_TRUE(Finish(save));
    ASSERT_TRUE(save.GetResult());
    const json decks = Player()["decks"];
    EXPECT_EQ(decks[0], json::parse(R"({"deckNumber":1,"name":"ForestTeam","characters":[2,1,3,0],
        "worn":[[1,1,2],[1,2,3]],"resonance":[[1,2,4]],"assists":{"1":2}})"))
        << "the name is cleaned as the name popup cleans it";
    EXPECT_EQ(decks[1],
              json::parse(R"({"deckNumber":2,"name":"Second","characters":[1,0,0,0],"worn":[[1,1,1]]})"));
    EXPECT_EQ(decks[2], json::parse(R"({"deckNumber":3,"characters":[]})"));

    const ResDeckData& cached = Cache().DeckList->front();
    EXPECT_EQ(cached.deckName, "ForestTeam");
    ASSERT_EQ(cached.deckChara->size(), 4u);
    const ResDeckCharacterData& first = (*cached.deckChara)[0];
    EXPECT_EQ(first.characterData->characterId, 2);
    EXPECT_EQ(first.charaEquip->weapon, "2");
    EXPECT_EQ(first.charaEquip->armor, "3");
    EXPECT_EQ(first.resonance->weapon->slot2, "4");
    EXPECT_FALSE((*cached.deckChara)[3].characterData);
    ASSERT_EQ(cached.deckAssistChara->size(), 1u);
    EXPECT_EQ((*cached.deckAssistChara)[0].position, 1);
    EXPECT_EQ((*cached.deckAssistChara)[0].assistCharaData->assistCharacterId, 2);
    EXPECT_EQ(Cache().DeckList->size(), 5u) << "the answer's decks merged by number";
}

// The server's totalPower of each deck equals the stat engine's sum on the client over the same
// holdings (the home answer's characters, pieces and assists), for SetDeck and GetDeckList alike.
TEST_F(DeckTest, EveryAnsweredDeckCarriesTheStatEnginesPower) {
    auto save = facade_->SetDeckListAsync(ValidSave(), false);
    ASSERT_TRUE(Finish(save));
    ASSERT_TRUE(save.GetResult());
    std::vector<int> saved;
    for (const ResDeckData& deck : *Cache().DeckList)
        saved.push_back(deck.totalPower);
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_GT(saved[0], saved[1]) << "three members with pieces, resonance and an assist against one";
    EXPECT_GT(saved[1], 0);
    EXPECT_EQ(saved[2], 0) << "an empty deck";

    auto fetch = facade_->GetDeckListAsync();
    ASSERT_TRUE(Finish(fetch));
    std::vector<int> fetched;
    for (const ResDeckData& deck : *Cache().DeckList)
        fetched.push_back(deck.totalPower);
    EXPECT_EQ(fetched, saved);

    auto home = facade_->HomeAsync();
    ASSERT_TRUE(Finish(home));
    ASSERT_TRUE(Cache().CharacterListData && Cache().GetEquipmentListData && Cache().AssistCharacterListData);
    engine::GameObject* host = engine::GameObject::Create("Master");
    host->AddComponent<MasterDataManager>()->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE,
                                                              KORVO_MASTERDATA_PASSWORD);
    std::vector<int> summed;
    for (ResDeckData deck : *Cache().DeckList) {
        deck.totalPower = 0;
        summed.push_back(SharedUtility::GetClientDeckBattlePower(deck));
    }
    engine::Object::Destroy(host);
    engine::DestroyQueue::Flush();
    EXPECT_EQ(summed, saved);
}

TEST_F(DeckTest, EveryBrokenRuleIsRefusedNamingDeckSlotAndPieceAndStoresNoDeck) {
    const auto withFirst = [](std::vector<DeckCharacterData> members,
                              std::optional<std::vector<DeckAssistCharacterData>> assists = std::nullopt) {
        std::vector<SetDeckInfo> save = ValidSave();
        save[1] = Deck(3, "Third", std::move(members), std::move(assists));
        return save;
    };
    const struct {
        const char* name;
        std::vector<SetDeckInfo> save;
        const char* error;
    } cases[] = {
        {"a deck number twice", {Deck(1, "a", {}), Deck(1, "b", {})}, "SetDeck: deck 1 appears twice"},
        {"a deck number out of range", {Deck(6, "a", {})}, "SetDeck: deck 6 is out of the range 1..5"},
        {"a slot out of range", withFirst({Member(5, 1)}), "SetDeck: deck 3 slot 5 is out of the range 1..4"},
        {"a slot twice", withFirst({Member(1, 1), Member(1, 2)}), "SetDeck: deck 3 slot 1 appears twice"},
        {"a character not owned", withFirst({Member(2, 9)}),
         "SetDeck: deck 3 slot 2: character 9 is not owned"},
        {"a character twice", withFirst({Member(1, 1), Member(2, 1)}),
         "SetDeck: deck 3 slot 2: character 1 appears twice"},
        {"a piece not owned", withFirst({Member(1, 1, Wearing("77"))}),
         "SetDeck: deck 3 slot 1: instance 77 is not owned"},
        {"a piece of another slot", withFirst({Member(1, 1, Wearing("3"))}),
         "SetDeck: deck 3 slot 1: instance 3 is not a piece of the weapon slot"},
        {"a weapon of another class", withFirst({Member(1, 1, Wearing("2"))}),
         "SetDeck: deck 3 slot 1: instance 2 is not a weapon of class 1"},
        {"a piece worn twice",
         withFirst({Member(1, 1, Wearing(nullptr, "3")), Member(2, 2, Wearing(nullptr, "3"))}),
         "SetDeck: deck 3 slot 2: instance 3 is worn twice in this deck"},
        {"resonance past the rarity's slots",
         withFirst({Member(1, 1, Wearing("1"), WeaponResonance(nullptr, "3"))}),
         "SetDeck: deck 3 slot 1: resonance weapon slot 2 instance 3 is in a slot its weapon's rarity does "
         "not open"},
        {"resonance without a weapon", withFirst({Member(1, 3, nullptr, WeaponResonance("3"))}),
         "SetDeck: deck 3 slot 1: resonance weapon slot 1 instance 3 is in a slot its weapon's rarity does "
         "not open"},
        {"resonance holding a worn piece", withFirst({Member(1, 1, Wearing("1", "3"), WeaponResonance("3"))}),
         "SetDeck: deck 3 slot 1: resonance slot 1 holds instance 3, worn in this deck"},
        {"resonance of a piece not owned", withFirst({Member(1, 1, Wearing("1"), WeaponResonance("88"))}),
         "SetDeck: deck 3 slot 1: resonance weapon slot 1 instance 88 is not owned"},
        {"an assist slot out of range", withFirst({}, std::vector<DeckAssistCharacterData>{{7, 1, 0, 0}}),
         "SetDeck: deck 3 assist slot 7 is out of the range 1..6"},
        {"an assist not owned", withFirst({}, std::vector<DeckAssistCharacterData>{{1, 5, 0, 0}}),
         "SetDeck: deck 3 assist slot 1: assist 5 is not owned"},
        {"an assist in a closed slot", withFirst({}, std::vector<DeckAssistCharacterData>{{2, 1, 0, 0}}),
         "SetDeck: deck 3 assist slot 2: assist 1 is in a slot whose feature is not open"},
    };
    const json before = Player();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Published().clear();
        int failedCalls = 0;
        auto save =
            facade_->SetDeckListAsync(c.save, false, [&](const AuthAccessErrorResponse*) { ++failedCalls; });
        ASSERT_TRUE(Finish(save));
        EXPECT_FALSE(save.GetResult());
        ASSERT_EQ(Published().size(), 1u);
        EXPECT_EQ(std::string(Published()[0]->what()), std::string("SetDeck : ") + c.error);
        EXPECT_EQ(failedCalls, 0) << "the default handling calls no failed action";
        EXPECT_EQ(Player(), before) << "not even the valid deck before it is stored";
    }
}

TEST_F(DeckTest, AForbiddenWordInANameIsCode840ToTheFailedActionAndStoresNothing) {
    const json before = Player();
    std::vector<SetDeckInfo> save = ValidSave();
    save[1].deckName = "Team IDIOT";
    Published().clear();
    std::vector<int> codes;
    auto call = facade_->SetDeckListAsync(
        save, false, [&](const AuthAccessErrorResponse* error) { codes.push_back(error->Code); });
    ASSERT_TRUE(Finish(call));
    EXPECT_FALSE(call.GetResult());
    EXPECT_EQ(codes, std::vector<int>{840});
    EXPECT_TRUE(Published().empty()) << "code 840 raises nothing";
    EXPECT_EQ(Player(), before);
    EXPECT_FALSE(Cache().DeckList) << "nothing was cached";
}
