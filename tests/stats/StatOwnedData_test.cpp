// The stat engine over owned records: the base value with the player's owned equipment, the
// parameters built from the player's data, the resonance battle power and the roster's total.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StatTestRows.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/TreasureRecords.h"
#include "stats/CharacterUtility.h"
#include "stats/SharedCharacterUtility.h"
#include "stats/SharedUtility.h"

using KorvoFunctionApp::AssistCharacterData;
using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::EquipmentData;

namespace {

using statstest::Buff;

EquipmentData OwnedItem(const std::string& instanceId, int equipmentId, int level, int rarity) {
    EquipmentData item;
    item.itemInstanceId = instanceId;
    item.equipmentId = equipmentId;
    item.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    item.status->level = level;
    item.status->rarity = rarity;
    return item;
}

CharacterData Character(int id, int level, bool open = true) {
    CharacterData character;
    character.characterId = id;
    character.level = level;
    character.isOpen = open;
    return character;
}

AssistCharacterData Assist(int id, int level, bool open = true) {
    AssistCharacterData assist;
    assist.assistCharacterId = id;
    assist.level = level;
    assist.isOpen = open;
    return assist;
}

// The player's data of the worked example: character 9102 wearing a rarity-3 weapon 9200,
// character 9100 (its 5 % all-character level buff), treasure 9300 (fixed 50) and assists 9401
// (400 HP, in the deck with its 10 % buff) and 9402 at level 20 (2000 HP).
class OwnedStats : public statstest::StatMasterData {
  protected:
    void SetUp() override {
        StatMasterData::SetUp();
        if (HasFatalFailure()) return;
        PlayerDataManager& player = *PlayerDataManager::Instance();
        player.GetEquipmentListData =
            std::vector<EquipmentData>{OwnedItem("spare", 9200, 9, 1), OwnedItem("w", 9200, 1, 3)};
        player.CharacterListData = std::make_shared<KorvoFunctionApp::CharacterListData>();
        player.CharacterListData->characters =
            std::vector<CharacterData>{Character(9102, 1), Character(9100, 1)};
        KorvoFunctionApp::PlayerTreasureInfo treasure;
        treasure.treasureId = 9300;
        treasure.rarity = 2;
        treasure.level = 1;
        player.TreasureInfos = std::vector<KorvoFunctionApp::PlayerTreasureInfo>{treasure};
        player.AssistCharacterListData = std::make_shared<KorvoFunctionApp::AssistCharacterListData>();
        player.AssistCharacterListData->assistCharacters =
            std::vector<AssistCharacterData>{Assist(9401, 10), Assist(9402, 20), Assist(9403, 3, false)};
        equip.weapon = "w";
        KorvoFunctionApp::ResDeckAssistCharacterData slot;
        slot.assistCharaData = std::make_shared<AssistCharacterData>(Assist(9401, 10));
        KorvoFunctionApp::ResDeckAssistCharacterData closed;
        closed.assistCharaData = std::make_shared<AssistCharacterData>(Assist(9402, 20, false));
        deck.deckAssistChara = std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>{slot, closed, {}};
    }
    void TearDown() override {
        PlayerDataManager::Destroy();
        StatMasterData::TearDown();
    }

    KorvoFunctionApp::CharaEquip equip;
    KorvoFunctionApp::ResDeckData deck;
};

}  // namespace

TEST_F(OwnedStats, ThePlayersDataGiveTheWorkedExample) {
    // HP: 1500, +100, +160 and +80 on 1600, +50, +300 of the weapon, +66 (3 % of 2190), +440 and
    // 2 % of 2000: 2736. Attack: 600 + 20 of the weapon + 2 (0.3 % of 620) = 622.
    const CharacterData character = Character(9102, 1);
    const CharacterParameters parameters =
        SharedCharacterUtility::GetCharacterParameters(&deck, character, &equip, nullptr);
    EXPECT_EQ(parameters.Hp, 2736);
    EXPECT_EQ(parameters.Attack, 622);
    EXPECT_EQ(parameters.BattlePower, 248 + 273);
    // Without a deck: no deck assists, 2 % of the whole 2400.
    EXPECT_EQ(SharedCharacterUtility::GetCharacterParameters(nullptr, character, &equip, nullptr).Hp,
              2736 - 480 + 48);
    // The seven-argument form takes the same assist totals.
    const std::optional<std::vector<AssistCharacterInfo>> assists =
        std::vector<AssistCharacterInfo>{{9401, 10, 0, 0}};
    const auto& player = *PlayerDataManager::Instance();
    EXPECT_EQ(CharacterUtility::GetCharacterParameters(
                  character, &equip, nullptr, &*player.CharacterListData->characters, &*player.TreasureInfos,
                  assists, &*player.GetEquipmentListData)
                  .Hp,
              2736);
}

TEST_F(OwnedStats, TheOwnedBaseValueReadsThePiecesOfThePlayersList) {
    const statstest::WorkedExampleBuffs buffs;
    const auto& [chara, treasure, all, assists] = buffs;
    const CharacterData character = Character(9102, 1);
    const auto hp = [&](const KorvoFunctionApp::CharaEquip* worn) {
        return SharedCharacterUtility::CalcCharacterBaseValue(CalcTarget::Hp, character, worn, chara,
                                                              treasure, all, assists, 2400, false);
    };
    EXPECT_EQ(hp(&equip), 2736);
    // No pieces: 1890 + 57 (3 % of 1890, 56.7 up) + 480.
    EXPECT_EQ(hp(nullptr), 2427);
    KorvoFunctionApp::CharaEquip notOwned;
    notOwned.weapon = "gone";
    EXPECT_EQ(hp(&notOwned), 2427);
    EXPECT_EQ(CharacterUtility::CalcCharacterBaseValueWithoutEquipment(
                  CalcTarget::Hp, character, &equip, chara, treasure, all, assists, 2400, false),
              2427);
    PlayerDataManager::Instance()->GetEquipmentListData.reset();
    EXPECT_EQ(hp(&equip), 2427);
}

TEST_F(OwnedStats, ResonanceBattlePowerCountsResonatedItemsByTypeAndRarity) {
    KorvoFunctionApp::EquipmentResonanceData resonance;
    resonance.armor = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.armor->slot1 = "w";  // 9200 of rarity 3: rows of 50 and 7
    resonance.armor->slot2 = "nomaster";
    resonance.boots = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.boots->slot3 = "w";  // counted once
    const std::vector<EquipmentData> owned = {OwnedItem("w", 9200, 1, 3), OwnedItem("nomaster", 9201, 1, 3),
                                              OwnedItem("loose", 9200, 1, 1)};
    EXPECT_EQ(SharedCharacterUtility::GetResonanceEquipmentsBattlePower(&resonance, &owned), 57);
    EXPECT_EQ(SharedCharacterUtility::GetResonanceEquipmentsBattlePower(nullptr, &owned), 0);
    EXPECT_EQ(SharedCharacterUtility::GetResonanceEquipmentsBattlePower(&resonance, nullptr), 0);
}

TEST_F(OwnedStats, TheTotalBattlePowerCountsReleasedCharactersWithoutEquipment) {
    // 9102 without pieces and deck assists: HP 1500 + 100, + 160, + 50, + 2 % of 2400 = 1858 and
    // attack 600: 240 + 185.
    auto& player = *PlayerDataManager::Instance();
    player.CharacterListData->characters =
        std::vector<CharacterData>{Character(9102, 1), Character(9102, 1, false)};
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), 240 + 185);
    player.CharacterListData->characters->push_back(Character(9102, 1));
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), 2 * (240 + 185));
    player.CharacterListData.reset();
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), 0);
}

// The total is the sum of each released character's battle power with the whole roster's
// all-character buffs (9100's 5 %), the treasures and no deck assists.
TEST_F(OwnedStats, TheTotalBattlePowerIsTheSumOfTheReleasedCharactersParameters) {
    const std::vector<std::vector<CharacterData>> rosters = {
        {Character(9102, 1), Character(9100, 1)},
        {Character(9100, 1, false), Character(9102, 1), Character(9102, 1, false)},
        {Character(9100, 1), Character(9100, 1), Character(9102, 1), Character(9100, 1, false),
         Character(9102, 1), Character(9100, 1)},
        {Character(9102, 1, false)},
        {},
    };
    auto& player = *PlayerDataManager::Instance();
    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    const std::optional<std::vector<AssistCharacterInfo>> noAssists = std::vector<AssistCharacterInfo>{};
    for (const std::vector<CharacterData>& roster : rosters) {
        SCOPED_TRACE(roster.size());
        player.CharacterListData->characters = roster;
        std::int32_t expected = 0;
        for (const CharacterData& character : roster)
            if (character.isOpen)
                expected += SharedCharacterUtility::GetCharacterParameters(
                                character, nullptr, nullptr, &roster, SharedUtility::GetTreasureInfos(),
                                noAssists, totals.Hp, totals.Attack, SharedUtility::GetEquipmentListData())
                                .BattlePower;
        EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), expected);
    }
    // 9100's buff raises 9102's power: the roster's list is in the sum.
    const auto total = [&](std::vector<CharacterData> roster) {
        player.CharacterListData->characters = std::move(roster);
        return SharedCharacterUtility::CalcCharacterTotalBattlePower();
    };
    EXPECT_GT(total({Character(9102, 1), Character(9100, 1)}) - total({Character(9100, 1)}),
              total({Character(9102, 1)}));
}

TEST_F(OwnedStats, AssistTotalsAndParametersCountOpenAssists) {
    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    EXPECT_EQ(totals.Hp, 2400);
    EXPECT_EQ(totals.Attack, 0);
    const CharacterParameters assist = SharedCharacterUtility::GetAssistCharacterParameters(Assist(9402, 15));
    EXPECT_EQ(assist.BattlePower, 0);
    EXPECT_EQ(assist.Hp, 1500);
    EXPECT_EQ(assist.Attack, 0);
}
