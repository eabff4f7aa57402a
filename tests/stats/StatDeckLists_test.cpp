// The deck builders: one character's list from values, from a room record and from owned records,
// the resonance pairs and the all-character list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatTestRows.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"
#include "stats/SharedBuffSkillUtility.h"

using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::EquipmentData;
using statstest::StatMasterData;
using Pairs = std::vector<SharedBuffSkillUtility::IdAndRarity>;

namespace {

using statstest::kAll;
using statstest::kEvolution;
using statstest::kNft;
using statstest::kRarity;

// A BuffInfo cut down to its kind, buff skill id and first value; its other values and its
// condition are not compared in these tests. The defaulted operator== is what lets EXPECT_EQ
// compare whole vectors of entries.
struct Entry {
    int kind;
    int id;
    int value;
    bool operator==(const Entry&) const = default;
};

// Keeps the order of the list, so the comparisons below check the order of the buffs as well as
// their content.
std::vector<Entry> Entries(const std::vector<BuffInfo>& list) {
    std::vector<Entry> entries;
    for (const BuffInfo& buff : list)
        entries.push_back({buff.Kind, buff.BuffSkillId, buff.Value1});
    return entries;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Entry; without it a failed comparison would print raw bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << e.kind << ", " << e.id << ", " << e.value << "}";
}

// Character 9100 at level 1 and evolution 1 with a rarity-3 weapon 9200, armor 9201 (no own
// buffs), a rarity-1 necklace 9200, a resonated 9201 of rarity 3 and NFT rank 2.
const std::vector<Entry> kFullList = {
    {kAll, 9005, 500},                                                  // level 1
    {kEvolution, 9001, 11}, {kAll, 9005, 21},                           // evolution 1
    {kRarity, 9002, 10},    {kRarity, 9001, 300}, {kRarity, 9004, 30},  // weapon rarities 1 and 3
    {kRarity, 9002, 303},                                               // resonance
    {kRarity, 9002, 10},                                                // necklace rarity 1
    {kNft, 9001, 200},                                                  // rank 2; 9004's text has no rank 2
};

// The status record is a shared pointer that must be allocated before rarity and level are written
// through it.
EquipmentData ItemOfRarity(const std::string& instanceId, int equipmentId, int rarity, int level = 1) {
    EquipmentData item;
    item.itemInstanceId = instanceId;
    item.equipmentId = equipmentId;
    item.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    item.status->rarity = rarity;
    item.status->level = level;
    return item;
}

// awakened is the evolution step. Without a rank the NFT list stays unset, which is how the tests
// get a character with no NFT buffs.
CharacterData Character(int id, int level, int awakened, const char* rank = nullptr) {
    CharacterData character;
    character.characterId = id;
    character.level = level;
    character.awakened = awakened;
    character.isOpen = true;
    if (rank != nullptr) {
        KorvoFunctionApp::NftCharaInfo info;
        info.rank = rank;
        character.nftCharaInfoList = std::vector<KorvoFunctionApp::NftCharaInfo>{info};
    }
    return character;
}

}  // namespace

// Expects the order level, evolution, weapon, resonance, remaining pieces, NFT. A worn piece takes
// the rows up to its rarity: the rarity-3 weapon 9200 gives 10 from its rarity-1 row, then 300 and
// 30 from its rarity-3 row. The armor 9201 has only a resonance buff in its row, so wearing it
// adds nothing, while the resonance pair {9201, 3} adds 303.
TEST_F(StatMasterData, TheDeckListPutsResonanceBetweenTheWeaponAndTheArmor) {
    const EquipmentPiece pieces[6] = {{9200, 0, 3, 0}, {9201, 0, 3, 0}, {9200, 0, 1, 0}, {}, {}, {}};
    const Pairs resonance = {{9201, 3}};
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffInfoListByDeck(9100, 1, 1, pieces, resonance, 2)),
              kFullList);

    // No weapon: its rarity buffs go, the resonance buffs keep their place; rank 0: no NFT buffs.
    const EquipmentPiece noWeapon[6] = {{0, 0, 3, 0}, {}, {9200, 0, 1, 0}, {}, {}, {}};
    // The first piece still carries rarity 3 but has id 0, so it matches no row. The 303 of the
    // resonance now directly follows the evolution buffs.
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffInfoListByDeck(9100, 1, 1, noWeapon, resonance, 0)),
              (std::vector<Entry>{{kAll, 9005, 500},
                                  {kEvolution, 9001, 11},
                                  {kAll, 9005, 21},
                                  {kRarity, 9002, 303},
                                  {kRarity, 9002, 10}}));
}

// The record holds the same values as flat fields; what is left at its default must add nothing
// for the two lists to be equal.
TEST_F(StatMasterData, TheRoomRecordGivesTheSameListAsItsValues) {
    InitialPlayerParamNetworkObject record;
    record.CharacterId = 9100;
    record.CharacterLevel = 1;
    record.CharacterAwakend = 1;
    record.WeaponId = 9200;
    record.WeaponRarity = 3;
    record.ArmorId = 9201;
    record.ArmorRarity = 3;
    record.NecklaceId = 9200;
    record.NecklaceRarity = 1;
    record.NftRank = 2;
    // The one valid pair sits in the boots' third slot, so the slots have to be gathered from
    // pieces other than the weapon too.
    record.ResonanceEquipmentBoots.Slot3 = {9201, 3};
    record.ResonanceEquipmentArm.Slot1 = {9200, 0};  // no rarity: dropped
    record.ResonanceEquipmentArm.Slot2 = {0, 3};     // no id: dropped
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffInfoListByDeck(record)), kFullList);
}

// Here the pieces are named by item instance id and must be looked up in the owned list to get
// their equipment id and rarity. "Gold" has to come out as rank 2, which picks 200 from
// '100/200/300'.
TEST_F(StatMasterData, OwnedRecordsGiveTheSameListAsTheirValues) {
    const CharacterData character = Character(9100, 1, 1, "Gold");
    KorvoFunctionApp::CharaEquip equip;
    equip.weapon = "w";
    equip.armor = "a";
    equip.necklace = "n";
    // An id that no owned item has leaves the piece empty and is not an error.
    equip.boots = "missing";
    const std::vector<EquipmentData> owned = {ItemOfRarity("w", 9200, 3), ItemOfRarity("a", 9201, 3),
                                              ItemOfRarity("n", 9200, 1), ItemOfRarity("x", 9201, 3)};
    KorvoFunctionApp::EquipmentResonanceData resonance;
    resonance.weapon = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.weapon->slot1 = "x";
    resonance.arm = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.arm->slot2 = "x";  // the same item twice counts once
    resonance.arm->slot3 = "";
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffInfoListByDeck(character, &equip, &resonance, &owned)),
              kFullList);

    // Without the equipped record, the resonance or the list: empty pieces.
    const std::vector<Entry> bare(kFullList.begin(), kFullList.begin() + 3);
    std::vector<Entry> bareWithNft = bare;
    // The NFT buff comes from the character record alone, so it survives when the equipment or the
    // owned list is absent.
    bareWithNft.push_back({kNft, 9001, 200});
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffInfoListByDeck(character, nullptr, nullptr, &owned)),
              bareWithNft);
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffInfoListByDeck(character, &equip, &resonance, nullptr)),
              bareWithNft);
    // With neither a rank nor a resonance, entry 6 (resonance) and entry 8 (NFT) of the full list
    // drop out, and the necklace follows the weapon directly.
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffInfoListByDeck(Character(9100, 1, 1), &equip, nullptr,
                                                                    &owned)),
              (std::vector<Entry>{kFullList[0], kFullList[1], kFullList[2], kFullList[3], kFullList[4],
                                  kFullList[5], kFullList[7]}));
}

// Two orders are checked: instance ids come out by piece and slot, whereas the id and rarity pairs
// come out in the order of the owned list.
TEST_F(StatMasterData, ResonancePairsFollowTheListOrderAndTheSlotOrder) {
    KorvoFunctionApp::EquipmentResonanceData resonance;
    resonance.earrings = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.earrings->slot1 = "e";
    resonance.weapon = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.weapon->slot3 = "w";
    resonance.weapon->slot2 = "";
    resonance.boots = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.boots->slot1 = "b";
    // The slots were filled earrings first, yet the weapon leads and the earrings come last: the
    // order is fixed by the function.
    EXPECT_EQ(SharedBuffSkillUtility::GetEquipmentResonanceAllSlotItemList(&resonance),
              (std::vector<std::string>{"w", "b", "e"}));
    EXPECT_TRUE(SharedBuffSkillUtility::GetEquipmentResonanceAllSlotItemList(nullptr).empty());
    EXPECT_TRUE(SharedBuffSkillUtility::GetEquipmentResonanceSlotItemList(nullptr).empty());

    const std::vector<EquipmentData> owned = {ItemOfRarity("e", 9201, 2), ItemOfRarity("other", 9200, 5),
                                              ItemOfRarity("w", 9200, 3), ItemOfRarity("b", 9200, 3)};
    // The pairs follow the owned list, so "e" is first although its slot is last. "other" is owned
    // but in no resonance slot and is skipped.
    EXPECT_EQ(SharedBuffSkillUtility::GetEquipmentResonanceIdAndRarityPairs(&owned, &resonance),
              (Pairs{{9201, 2}, {9200, 3}, {9200, 3}}));
    EXPECT_TRUE(SharedBuffSkillUtility::GetEquipmentResonanceIdAndRarityPairs(nullptr, &resonance).empty());
    EXPECT_TRUE(SharedBuffSkillUtility::GetEquipmentResonanceIdAndRarityPairs(&owned, nullptr).empty());
    // Two resonated pieces of the same id and rarity give their rows twice, adjacent.
    const Pairs pairs = SharedBuffSkillUtility::GetEquipmentResonanceIdAndRarityPairs(&owned, &resonance);
    // Resonance takes the row of exactly the pair's rarity, unlike a worn piece: the 101 of 9200's
    // rarity-1 row is absent. {9201, 2} gives nothing because 9201 has a row for rarity 3 only.
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetBuffSkillListByResonanceEquipmentRarity(pairs)),
              (std::vector<Entry>{
                  {kRarity, 9004, 103}, {kRarity, 9001, 203}, {kRarity, 9004, 103}, {kRarity, 9001, 203}}));
}

TEST_F(StatMasterData, TheAllCharacterListHoldsOnlyAllCharacterBuffsWithoutEquipment) {
    CharacterData worn = Character(9100, 10, 2, "Silver");
    worn.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
    worn.charaEquip->weapon = "w";
    const std::vector<EquipmentData> owned = {ItemOfRarity("w", 9200, 3)};
    // Level 10: 9001 (own) and 9005 (all); evolutions 1 and 2 each one of each; rank 1: own only.
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetAllCharacterBuffList({worn, Character(9102, 1, 0)}, &owned)),
              (std::vector<Entry>{{kAll, 9005, 500}, {kAll, 9005, 21}, {kAll, 9005, 31}}));
    // The level buffs of 9102 affect only itself, so its list is empty.
    EXPECT_TRUE(SharedBuffSkillUtility::GetAllCharacterBuffList({Character(9102, 1, 0)}, &owned).empty());
    // Released or not, every record counts.
    CharacterData closed = Character(9100, 1, 0);
    closed.isOpen = false;
    EXPECT_EQ(Entries(SharedBuffSkillUtility::GetAllCharacterBuffList({closed}, nullptr)),
              (std::vector<Entry>{{kAll, 9005, 500}}));
}
