// The deck utilities over the player data cache: the saved record, worn and resonance pieces in
// one deck or any cached one, and resonance slots that follow their piece.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "outgame/party/DeckUtility.h"

namespace {

using KorvoFunctionApp::ResDeckCharacterData;
using KorvoFunctionApp::ResDeckData;
using KorvoFunctionApp::ResonanceSlotData;
using Category = DeckUtility::Category;

// A null argument leaves the slot without a value, which is not the same as an empty id. The third
// slot stays unset in every set made here.
std::shared_ptr<ResonanceSlotData> Slots(const char* slot1, const char* slot2 = nullptr) {
    auto slots = std::make_shared<ResonanceSlotData>();
    if (slot1) slots->slot1 = slot1;
    if (slot2) slots->slot2 = slot2;
    return slots;
}

// A member of character id (0: no character record) wearing the weapon and boots given.
ResDeckCharacterData Member(int position, int characterId, const char* weapon = nullptr,
                            const char* boots = nullptr) {
    // The unique id is ten times the character id, so a test can tell which of the two was used:
    // character 1 is sent as 10.
    ResDeckCharacterData member;
    member.position = position;
    if (characterId != 0) {
        member.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
        member.characterData->characterId = characterId;
        member.characterData->uniqueId = characterId * 10;
    }
    member.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
    if (weapon) member.charaEquip->weapon = weapon;
    if (boots) member.charaEquip->boots = boots;
    // The resonance record exists but has no slot set for any category; tests assign the
    // categories they need through it.
    member.resonance = std::make_shared<KorvoFunctionApp::EquipmentResonanceData>();
    return member;
}

ResDeckData Deck(int number, std::vector<ResDeckCharacterData> members) {
    ResDeckData deck;
    deck.deckNumber = number;
    deck.deckName = "deck " + std::to_string(number);
    deck.deckChara = std::move(members);
    return deck;
}

class DeckUtilityTest : public testing::Test {
  protected:
    // Fills the process-wide player data with the decks as saved. The functions under test read
    // this cache, while the decks built inside the tests stand for the edited state.
    void SetUp() override {
        // Deck 1 as saved: character 1 wears w1 with its resonance r1 and r2, character 2 wears
        // w2 and holds s1 in an armour resonance slot. Deck 2: character 3 wears w3.
        ResDeckData saved = Deck(1, {Member(1, 1, "w1"), Member(2, 2, "w2")});
        (*saved.deckChara)[0].resonance->weapon = Slots("r1", "r2");
        (*saved.deckChara)[1].resonance->armor = Slots("s1");
        PlayerDataManager::Instance()->DeckList =
            std::vector<ResDeckData>{saved, Deck(2, {Member(1, 3, "w3")})};
    }
    void TearDown() override { PlayerDataManager::Destroy(); }
};

TEST_F(DeckUtilityTest, ConvertToSetDeckInfoSendsMembersWithRecordsAndEveryAssistEntry) {
    // Members 2 and 4 have no character record and are dropped. Member 3 keeps its record with
    // character id 0, so the record's presence is what counts, not its id.
    ResDeckData deck = Deck(3, {Member(1, 1, "w1"), Member(2, 0), Member(3, 2), Member(4, 0)});
    (*deck.deckChara)[2].characterData->characterId = 0;  // a record of character 0 is still sent
    KorvoFunctionApp::SetDeckInfo sent = DeckUtility::ConvertToSetDeckInfo(deck);
    EXPECT_EQ(sent.deckNumber, 3);
    EXPECT_EQ(sent.deckName, "deck 3");
    EXPECT_FALSE(sent.deckAssistChara);
    ASSERT_EQ(sent.deckChara->size(), 2u);
    EXPECT_EQ((*sent.deckChara)[0].position, 1);
    EXPECT_EQ((*sent.deckChara)[0].characterDataId, 10);
    // The comparison is between pointers: the converted entry shares the equipment record of the
    // deck instead of holding a copy, and the same goes for resonance.
    EXPECT_EQ((*sent.deckChara)[0].charaEquip, (*deck.deckChara)[0].charaEquip);
    EXPECT_EQ((*sent.deckChara)[0].resonance, (*deck.deckChara)[0].resonance);
    // The second entry sent still says position 3; dropping member 2 does not renumber those after
    // it.
    EXPECT_EQ((*sent.deckChara)[1].position, 3);
    EXPECT_EQ((*sent.deckChara)[1].characterDataId, 20);

    deck.deckAssistChara.emplace();
    for (int position = 1; position <= 6; ++position) {
        KorvoFunctionApp::ResDeckAssistCharacterData assist;
        assist.position = position;
        // Positions 3 and 6 get no assist record. Unlike free member slots they are still sent,
        // with their position and no id, so six entries go in and six come out.
        if (position % 3 != 0) {
            assist.assistCharaData = std::make_shared<KorvoFunctionApp::AssistCharacterData>();
            assist.assistCharaData->uniqueId = 100 + position;
        }
        deck.deckAssistChara->push_back(assist);
    }
    sent = DeckUtility::ConvertToSetDeckInfo(deck);
    ASSERT_EQ(sent.deckAssistChara->size(), 6u);
    for (int position = 1; position <= 6; ++position) {
        const auto& assist = (*sent.deckAssistChara)[static_cast<std::size_t>(position - 1)];
        EXPECT_EQ(assist.position, position);
        if (position % 3 == 0)
            EXPECT_FALSE(assist.assistCharacterDataId) << position;
        else
            EXPECT_EQ(assist.assistCharacterDataId, 100 + position);
    }
}

TEST_F(DeckUtilityTest, WornAndResonatedPiecesInOneDeckOrAnyCachedDeck) {
    // The two checks do not overlap: a worn piece is not found among the resonance slots, nor the
    // other way round. "r2" sits in a second slot and "s1" under armour, so both the slots and the
    // categories are searched. A null deck means every cached deck, and an empty id matches
    // nothing.
    const struct {
        const char* id;
        bool wornAnywhere, resonatedAnywhere;
    } cases[] = {{"w1", true, false}, {"w3", true, false}, {"r2", false, true},
                 {"s1", false, true}, {"x", false, false}, {"", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeckUtility::CheckEquippedTargetId(c.id, nullptr), c.wornAnywhere) << c.id;
        EXPECT_EQ(DeckUtility::CheckResonatedTargetId(c.id, nullptr), c.resonatedAnywhere) << c.id;
    }
    const ResDeckData& deck2 = (*PlayerDataManager::Instance()->DeckList)[1];
    EXPECT_FALSE(DeckUtility::CheckEquippedTargetId("w1", &deck2));
    EXPECT_TRUE(DeckUtility::CheckEquippedTargetId("w3", &deck2));
    // The weapon slot set exists but holds no ids, so an empty id must not be taken as equal to an
    // absent one.
    ResDeckCharacterData emptySlots = Member(1, 1);
    emptySlots.resonance->weapon = std::make_shared<ResonanceSlotData>();
    EXPECT_FALSE(DeckUtility::CheckResonatedDeckCharacterData("", &emptySlots));
    EXPECT_FALSE(DeckUtility::CheckResonatedDeckCharacterData("r1", nullptr));
}

TEST_F(DeckUtilityTest, MembersFoundByCharacterAndByWornPiece) {
    // Members 1 and 4 both wear "w9", but member 1 has no character record and is passed over, so
    // the search gives member 4.
    ResDeckData deck = Deck(1, {Member(1, 0, "w9"), Member(2, 2, "w2"), Member(3, 0), Member(4, 4, "w9")});
    // The result points into the deck's own vector, so it is good only while that vector is
    // neither resized nor destroyed.
    EXPECT_EQ(DeckUtility::GetDeckCharacterData(&deck, 2), &(*deck.deckChara)[1]);
    EXPECT_EQ(DeckUtility::GetDeckCharacterData(&deck, 7), nullptr);
    EXPECT_EQ(DeckUtility::GetDeckCharacterData(nullptr, 2), nullptr);
    EXPECT_EQ(DeckUtility::GetEquippedCharacterData(deck, "w9"), &(*deck.deckChara)[3]);
    EXPECT_EQ(DeckUtility::GetEquippedCharacterData(deck, "w3"), nullptr);
}

TEST_F(DeckUtilityTest, UpdateResonanceCarriesTheSavedSlotsWithTheirPiece) {
    // w1 moved from character 1 to character 3; w5 was never worn in deck 1; character 2's boots
    // slot is free and keeps its record.
    ResDeckData edited = Deck(1, {Member(1, 2, "w5"), Member(2, 3, "w1")});
    const auto keptBoots = Slots("b1");
    (*edited.deckChara)[0].resonance->boots = keptBoots;
    // The saved slots are looked up by deck number and piece, not by member, so the edited deck
    // must carry the number of the saved one.
    DeckUtility::UpdateResonance(edited);
    const auto& first = *(*edited.deckChara)[0].resonance;
    const auto& second = *(*edited.deckChara)[1].resonance;
    // Pointer equality: the member now wearing "w1" gets the very slot set saved with it, r1 and
    // r2 included.
    EXPECT_EQ(second.weapon, (*(*PlayerDataManager::Instance()->DeckList)[0].deckChara)[0].resonance->weapon);
    // A piece without saved slots gets a new, empty slot set, not a null one.
    ASSERT_TRUE(first.weapon);
    EXPECT_FALSE(first.weapon->slot1 || first.weapon->slot2 || first.weapon->slot3);
    EXPECT_EQ(first.boots, keptBoots);
    EXPECT_FALSE(second.boots);

    // The same piece in deck 2 is not deck 1's.
    EXPECT_FALSE(DeckUtility::GetResonanceFromPlayerData(2, "w1", Category::Weapon)->slot1);
    // The lookup needs deck, piece and category to agree. On a miss it still returns a slot set,
    // an empty one, which is why these lines dereference the result unchecked.
    EXPECT_EQ(DeckUtility::GetResonanceFromPlayerData(1, "w1", Category::Weapon)->slot2, "r2");
    EXPECT_FALSE(DeckUtility::GetResonanceFromPlayerData(1, "w1", Category::Boot)->slot1);
}

}  // namespace
