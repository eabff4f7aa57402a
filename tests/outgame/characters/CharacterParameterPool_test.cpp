// The parameter pool over the stat engine's worked example (character 9102 wearing weapon 9200,
// HP 2736 in a deck with assist 9401): each character is computed once, by its id alone, until
// Clear; a member without a character record gives zeros.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "StatTestRows.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "outgame/characters/CharacterParameterPool.h"
#include "stats/CharacterUtility.h"

using KorvoFunctionApp::CharacterData;
using Parameter = CharacterParameterPool::Parameter;

namespace {

CharacterData Character(int id, int level) {
    CharacterData character;
    character.characterId = id;
    character.level = level;
    character.isOpen = true;
    return character;
}

// The roster holds 9102, the character under test, and 9100, whose buff reaches all characters, so
// the expected figures depend on the cached roster as well as on the deck and the worn pieces.
class CharacterParameterPoolTest : public statstest::StatMasterData {
  protected:
    void SetUp() override {
        StatMasterData::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // player cache would be filled over master data that failed to load.
        if (HasFatalFailure()) return;
        PlayerDataManager& player = *PlayerDataManager::Instance();
        KorvoFunctionApp::EquipmentData weapon;
        // The instance id joins two records: equip names only "w", and the equipment list is what
        // turns it into equipment 9200 at level 1. The two strings must stay equal.
        weapon.itemInstanceId = "w";
        weapon.equipmentId = 9200;
        weapon.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
        weapon.status->level = 1;
        weapon.status->rarity = 3;
        player.GetEquipmentListData = std::vector<KorvoFunctionApp::EquipmentData>{weapon};
        player.CharacterListData = std::make_shared<KorvoFunctionApp::CharacterListData>();
        player.CharacterListData->characters =
            std::vector<CharacterData>{Character(9102, 1), Character(9100, 1)};
        equip.weapon = "w";
    }
    void TearDown() override {
        // The player cache is a singleton, so it is dropped here to keep this roster and weapon
        // out of the next test.
        PlayerDataManager::Destroy();
        StatMasterData::TearDown();
    }

    // Calculates the figures past the pool, from whatever the player cache holds at the moment of
    // the call. The braces fill Parameter by position, so battle power, HP and attack must stay in
    // its field order.
    static Parameter Computed(const KorvoFunctionApp::ResDeckData& deck, const CharacterData& character,
                              const KorvoFunctionApp::CharaEquip* worn) {
        const CharacterParameters computed =
            CharacterUtility::GetCharacterParameters(&deck, character, worn, nullptr);
        return {computed.BattlePower, computed.Hp, computed.Attack};
    }

    KorvoFunctionApp::CharaEquip equip;
    KorvoFunctionApp::ResDeckData deck;
};

}  // namespace

TEST_F(CharacterParameterPoolTest, EachCharacterIsComputedOnceByItsIdUntilCleared) {
    const CharacterData character = Character(9102, 1);
    CharacterParameterPool pool;
    const Parameter worn = pool.Get(deck, character, &equip, nullptr);
    EXPECT_EQ(worn, Computed(deck, character, &equip));
    const Parameter bare = Computed(deck, character, nullptr);
    ASSERT_NE(bare, worn) << "the weapon must change the figures for the cache to show";

    // Other pieces, another deck and a roster without 9100's all-character buff: the first value
    // still.
    KorvoFunctionApp::ResDeckData otherDeck;
    KorvoFunctionApp::ResDeckAssistCharacterData slot;
    slot.assistCharaData = std::make_shared<KorvoFunctionApp::AssistCharacterData>();
    otherDeck.deckAssistChara = std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>{slot};
    EXPECT_EQ(pool.Get(deck, character, nullptr, nullptr), worn);
    EXPECT_EQ(pool.Get(otherDeck, character, nullptr, nullptr), worn);
    // From here a fresh calculation would lack 9100's buff, so getting the old value back means
    // the roster was not read again.
    PlayerDataManager::Instance()->CharacterListData->characters = std::vector<CharacterData>{character};
    EXPECT_EQ(pool.Get(deck, character, &equip, nullptr), worn);

    // A second character has its own entry, computed on its first request.
    const CharacterData second = Character(9100, 1);
    EXPECT_EQ(pool.Get(deck, second, nullptr, nullptr), Computed(deck, second, nullptr));
    EXPECT_EQ(pool.Get(deck, character, nullptr, nullptr), worn);

    pool.Clear();
    // The roster was cut down above, so the expected value is calculated anew; bare was taken
    // while 9100 was still listed and would not do here.
    EXPECT_EQ(pool.Get(deck, character, nullptr, nullptr), Computed(deck, character, nullptr));
    EXPECT_NE(pool.Get(deck, character, nullptr, nullptr), worn);
}

TEST_F(CharacterParameterPoolTest, TheMemberFormPassesItsPiecesAndGivesZerosWithoutARecord) {
    KorvoFunctionApp::ResDeckCharacterData member;
    CharacterParameterPool pool;
    // Without characterData there is no id to store a value under. The same pool serves 9102 next,
    // so this answer must not leak into a later one.
    EXPECT_EQ(pool.Get(deck, member), Parameter{});

    member.characterData = std::make_shared<CharacterData>(Character(9102, 1));
    member.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>(equip);
    const Parameter worn = pool.Get(deck, member);
    EXPECT_EQ(worn, Computed(deck, *member.characterData, &equip));
    // Taking the pieces off after the first request shows that the member form, too, answers from
    // the stored entry.
    member.charaEquip.reset();
    EXPECT_EQ(pool.Get(deck, member), worn);
}
