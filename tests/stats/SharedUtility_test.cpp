// NFT ranks, the assist conversions and the class helpers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StatTestRows.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "stats/CharacterUtility.h"
#include "stats/NftUtility.h"
#include "stats/SharedUtility.h"

using KorvoFunctionApp::AssistCharacterData;
using KorvoFunctionApp::NftCharaInfo;
using statstest::StatMasterData;

namespace {

// The result holds a list even when no texts are given, so Ranks({}) tests an empty list, which is
// a different input from nullopt. A nullopt text makes an entry whose rank is unset.
std::optional<std::vector<NftCharaInfo>> Ranks(std::vector<std::optional<std::string>> texts) {
    std::vector<NftCharaInfo> list;
    for (auto& text : texts) {
        NftCharaInfo info;
        info.rank = std::move(text);
        list.push_back(info);
    }
    return list;
}

AssistCharacterData Assist(int id, int level, int awakened, bool open, const char* rank = nullptr) {
    AssistCharacterData assist;
    assist.assistCharacterId = id;
    assist.level = level;
    assist.awakened = awakened;
    assist.isOpen = open;
    // Without a rank the list is left as the record's default, not set to an empty one.
    if (rank != nullptr) assist.nftCharaInfoList = Ranks({std::string(rank)});
    return assist;
}

}  // namespace

TEST(NftUtility, RanksAreReadByNameInAnyCaseOrByValue) {
    struct Case {
        const char* text;
        int rank;
    };
    // Numbers count from 1 to 3; 0, 4 and -1 fall outside and give 0. Names ignore case but must
    // match in full, so the trailing space in "Gold " makes it unknown.
    const Case cases[] = {{"Silver", 1}, {"GOLD", 2}, {"diamond", 3}, {"2", 2},     {"3", 3},       {"0", 0},
                          {"4", 0},      {"-1", 0},   {"", 0},        {"Gold ", 0}, {"Platinum", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(NftUtility::ConvertRank(c.text)), c.rank) << c.text;
        // Asked a second time so that the remembered answer is checked too, including the 0 of
        // unreadable texts.
        EXPECT_EQ(static_cast<int>(NftUtility::ConvertRank(c.text)), c.rank) << c.text << " (cached)";
    }
    // The highest rank wins wherever it stands, here in the middle.
    EXPECT_EQ(NftUtility::GetNftRankByNftCharacterInfoList(Ranks({"Silver", "diamond", "Gold"})),
              NftRank::Diamond);
    EXPECT_EQ(static_cast<int>(NftUtility::GetNftRankByNftCharacterInfoList(Ranks({}))), 0);
    EXPECT_EQ(static_cast<int>(NftUtility::GetNftRankByNftCharacterInfoList(std::nullopt)), 0);
    // Entries with no text or an unknown name are passed over and don't spoil the others.
    EXPECT_EQ(NftUtility::GetNftRankByNftCharacterInfoList(Ranks({std::nullopt, "silver", "nonsense"})),
              NftRank::Silver);
    KorvoFunctionApp::CharacterData character;
    character.nftCharaInfoList = Ranks({"Gold"});
    EXPECT_EQ(NftUtility::GetNftRank(character), NftRank::Gold);
    EXPECT_EQ(NftUtility::GetNftRank(Assist(1, 1, 0, true, "Silver")), NftRank::Silver);
    EXPECT_EQ(static_cast<int>(NftUtility::GetNftRank(Assist(1, 1, 0, true))), 0);
}

TEST(SharedUtility, AssistRecordsConvertToTheirInfo) {
    EXPECT_EQ(SharedUtility::GetAssistCharacterInfoByData(Assist(7, 12, 2, true, "diamond")),
              (AssistCharacterInfo{7, 12, 2, 3}));
    // Entry 2 keeps a null record and entry 1 isn't open. Both are left out, and the other two
    // keep their order.
    std::vector<KorvoFunctionApp::ResDeckAssistCharacterData> deck(4);
    deck[0].assistCharaData = std::make_shared<AssistCharacterData>(Assist(7, 12, 2, true));
    deck[1].assistCharaData = std::make_shared<AssistCharacterData>(Assist(8, 3, 0, false));
    deck[3].assistCharaData = std::make_shared<AssistCharacterData>(Assist(9, 5, 1, true, "Silver"));
    EXPECT_EQ(SharedUtility::GetAssistCharacterInfoListByDataList(deck),
              (std::vector<AssistCharacterInfo>{{7, 12, 2, 0}, {9, 5, 1, 1}}));
    EXPECT_TRUE(SharedUtility::GetAssistCharacterInfoListByDataList(std::nullopt).empty());

    PlayerDataManager& player = *PlayerDataManager::Instance();
    // The three stages need this order: no list object yet, then an object without assists, then a
    // filled one. The first two give an empty list.
    EXPECT_TRUE(SharedUtility::GetAllAssistCharacterInfoList().empty());
    player.AssistCharacterListData = std::make_shared<KorvoFunctionApp::AssistCharacterListData>();
    EXPECT_TRUE(SharedUtility::GetAllAssistCharacterInfoList().empty());
    player.AssistCharacterListData->assistCharacters = std::vector<AssistCharacterData>{
        Assist(8, 3, 0, false), Assist(9, 5, 1, true), Assist(7, 1, 0, true)};
    // Stored order is kept, 9 before 7, and the closed assist 8 is dropped.
    EXPECT_EQ(SharedUtility::GetAllAssistCharacterInfoList(),
              (std::vector<AssistCharacterInfo>{{9, 5, 1, 0}, {7, 1, 0, 0}}));
    // The manager is shared by the process, so it is removed here to keep this list out of later
    // tests.
    PlayerDataManager::Destroy();
}

TEST(CharacterUtility, EachClassHasItsDefaultWeapon) {
    // Classes 1 to 3 map to 10000 to 10002. Other values give 0, the id that stands for an empty
    // slot, including 99, the Common class.
    const int cases[][2] = {{1, 10000}, {2, 10001}, {3, 10002}, {0, 0}, {99, 0}, {4, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CharacterUtility::GetEquipmentMasterIdByClassType(c[0]), c[1]) << c[0];
}

TEST_F(StatMasterData, ACharactersClassComesFromItsMasterRow) {
    EXPECT_EQ(CharacterUtility::GetCharacterClassType(9100), 2);
    EXPECT_EQ(CharacterUtility::GetCharacterClassType(1), 1);
    // An unknown character gives class 0 and no refusal. Id 0 gives 0 here as well, whereas the
    // buff target check counts it as class 99.
    EXPECT_EQ(CharacterUtility::GetCharacterClassType(8888), 0);
    EXPECT_EQ(CharacterUtility::GetCharacterClassType(0), 0);
}
