// On the sample database, the battle's figures of a party slot (its room record's list and the
// value form of the base value) equal the screens' figures from the owned records, and the slot
// takes the screens' figures from the installed stat engine.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/TreasureRecords.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"
#include "stats/SharedBuffSkillUtility.h"
#include "stats/SharedCharacterUtility.h"
#include "stats/SharedUtility.h"
#include "stats/StatEngineParameterSource.h"

using namespace KorvoFunctionApp;

namespace {

// The instance id is the key by which the worn equipment and the resonance slot name an item, so
// it has to match the strings set in Own. The status object is created here because level and
// rarity are written through its pointer.
EquipmentData Item(const std::string& instanceId, int equipmentId, int level, int rarity) {
    EquipmentData item;
    item.itemInstanceId = instanceId;
    item.equipmentId = equipmentId;
    item.status = std::make_shared<EquipmentCustomData>();
    item.status->level = level;
    item.status->rarity = rarity;
    return item;
}

// Wraps one rank in the optional list form that both character and assist records hold.
std::optional<std::vector<NftCharaInfo>> Rank(const char* rank) {
    NftCharaInfo info;
    info.rank = rank;
    return std::vector<NftCharaInfo>{info};
}

// With no rank given, nftCharaInfoList keeps its default, which gives the sweep one assist with an
// NFT rank and one without.
AssistCharacterData Assist(int id, int level, int awakened, const char* rank = nullptr) {
    AssistCharacterData assist;
    assist.assistCharacterId = id;
    assist.level = level;
    assist.awakened = awakened;
    assist.isOpen = true;
    if (rank != nullptr) assist.nftCharaInfoList = Rank(rank);
    return assist;
}

// One combination of the sweep. characterId must be 1 to 3, because Own uses it less one as an
// index into the three-character roster.
struct Slot {
    int characterId;
    int level;
    int weaponId;
    int rarity;
    bool assists;
};

// Holds one slot's deck and entry, while the player's lists live in the PlayerDataManager
// singleton. Own has to run before Fill or FromRoomRecord, as both dereference lists that it sets.
class SampleAgreement : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(PublishSample());
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
    }
    // gtest runs TearDown even after a fatal failure in SetUp, so this can be reached before Own
    // has filled anything. Destroying the singleton keeps one test's player data out of the next,
    // and the base is torn down last, the reverse of SetUp.
    void TearDown() override {
        PlayerDataManager::Destroy();
        MasterDataStartup::TearDown();
    }

    // The player's data for the slot: the three sample characters at the slot's level, the worn
    // weapon and armour at its rarity, a resonated rarity-3 weapon, two treasures and, with
    // assists, Mira and Talon owned and in the deck.
    void Own(const Slot& slot) {
        // The singleton lives through the whole sweep, so each list below is replaced, not added
        // to; otherwise data of the slot before would count again.
        PlayerDataManager& player = *PlayerDataManager::Instance();
        // "w" and "a" take the slot's rarity, while the resonated "r" stays at level 1 and rarity
        // 3 in each slot.
        player.GetEquipmentListData =
            std::vector<EquipmentData>{Item("w", slot.weaponId, 3, slot.rarity),
                                       Item("a", 20001, 2, slot.rarity), Item("r", 10000, 1, 3)};
        std::vector<CharacterData> roster;
        // All three characters are owned at the slot's level, not just the one in the slot,
        // because the buffs of the whole roster enter the figures too.
        for (int id = 1; id <= 3; ++id) {
            CharacterData character;
            character.characterId = id;
            character.level = slot.level;
            character.awakened = 2;
            character.isOpen = true;
            character.nftCharaInfoList = Rank("Gold");
            roster.push_back(character);
        }
        player.CharacterListData = std::make_shared<CharacterListData>();
        player.CharacterListData->characters = roster;
        PlayerTreasureInfo compass;
        compass.treasureId = 1;
        compass.rarity = 2;
        compass.level = 3;
        PlayerTreasureInfo pendant;
        pendant.treasureId = 2;
        pendant.rarity = 2;
        pendant.level = 2;
        player.TreasureInfos = std::vector<PlayerTreasureInfo>{compass, pendant};
        deck = {};
        // The sweep alternates between slots without and with assists. Without this reset, a slot
        // without them would keep the owned assists of the slot before it.
        player.AssistCharacterListData.reset();
        if (slot.assists) {
            const std::vector<AssistCharacterData> assists = {Assist(1, 5, 1, "Silver"), Assist(2, 15, 0)};
            player.AssistCharacterListData = std::make_shared<AssistCharacterListData>();
            player.AssistCharacterListData->assistCharacters = assists;
            // The optional has to hold a vector before the loop can push into it.
            deck.deckAssistChara.emplace();
            for (const AssistCharacterData& assist : assists) {
                ResDeckAssistCharacterData entry;
                entry.assistCharaData = std::make_shared<AssistCharacterData>(assist);
                deck.deckAssistChara->push_back(entry);
            }
        }
        entry = {};
        // The slot gets its own copy of the roster's character, so the deck entry and the owned
        // list agree in level, awakening and rank but are separate objects.
        entry.characterData = std::make_shared<CharacterData>(roster[slot.characterId - 1]);
        entry.charaEquip = std::make_shared<CharaEquip>();
        entry.charaEquip->weapon = "w";
        entry.charaEquip->armor = "a";
        // Only slot2 of the weapon resonance is filled, with "r". The comparisons that pass a null
        // resonance leave it out.
        entry.resonance = std::make_shared<EquipmentResonanceData>();
        entry.resonance->weapon = std::make_shared<ResonanceSlotData>();
        entry.resonance->weapon->slot2 = "r";
    }

    // HP and attack as the battle computes them from the slot's room record.
    static CharacterParameters FromRoomRecord(const InitialPlayerParamNetworkObject& record,
                                              const ResDeckData& deck) {
        // Only the slot's own buffs come from the record. Treasure and roster buffs and the assist
        // totals are read from the player's shared data, and the assist list from the deck, so the
        // record must be used while the Own call it was filled from is still current.
        const std::vector<BuffInfo> own = SharedBuffSkillUtility::GetBuffInfoListByDeck(record);
        const std::vector<BuffInfo> treasure =
            SharedBuffSkillUtility::GetBuffSkillListByTreasure(*SharedUtility::GetTreasureInfos());
        const std::vector<BuffInfo> all = SharedBuffSkillUtility::GetAllCharacterBuffList(
            *SharedUtility::GetCharacterListData()->characters, SharedUtility::GetEquipmentListData());
        const std::optional<std::vector<AssistCharacterInfo>> assists =
            SharedUtility::GetAssistCharacterInfoListByDataList(deck.deckAssistChara);
        const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
        // Each piece is id, level, rarity and awakening. Own equips only a weapon and armour, so
        // the other four carry whatever Fill left in the record.
        const EquipmentPiece pieces[6] = {
            {record.WeaponId, record.WeaponLevel, record.WeaponRarity, record.WeaponAwakend},
            {record.ArmorId, record.ArmorLevel, record.ArmorRarity, record.ArmorAwakend},
            {record.NecklaceId, record.NecklaceLevel, record.NecklaceRarity, record.NecklaceAwakend},
            {record.EarringId, record.EarringLevel, record.EarringRarity, record.EarringAwakend},
            {record.ArmId, record.ArmLevel, record.ArmRarity, record.ArmAwakend},
            {record.BootId, record.BootLevel, record.BootRarity, record.BootAwakend}};
        CharacterParameters figures;
        // Both calls take the same pieces and buff lists; only the target and the matching assist
        // total differ. BattlePower is not set here, so callers can compare just HP and attack.
        figures.Hp = SharedCharacterUtility::CalcCharacterBaseValue(CalcTarget::Hp, record.CharacterId,
                                                                    record.CharacterLevel, pieces, own,
                                                                    treasure, all, assists, totals.Hp, false);
        figures.Attack = SharedCharacterUtility::CalcCharacterBaseValue(
            CalcTarget::AttackPower, record.CharacterId, record.CharacterLevel, pieces, own, treasure, all,
            assists, totals.Attack, false);
        return figures;
    }

    // Builds the room record from the deck, the entry and the singleton's equipment list. The
    // record's own HP, attack and battle power come from the installed parameter source, so a
    // Scope has to be alive when this is called.
    InitialPlayerParamNetworkObject Fill() const {
        InitialPlayerParamNetworkObject record;
        record.ApplyParamsByCharacterData("Aki", 0, 0, 1, PlayerNetworkStatus::Ready,
                                          &*PlayerDataManager::Instance()->GetEquipmentListData, deck, entry);
        return record;
    }

    ResDeckData deck;
    ResDeckCharacterData entry;
};

}  // namespace

TEST_F(SampleAgreement, TheRoomRecordAndTheOwnedRecordsGiveTheSameHpAndAttack) {
    // The source stays installed for as long as this local lives, so it is declared ahead of the
    // loops that call Fill.
    const engine::Installed<const ICharacterParameterSource>::Scope source(
        std::make_shared<StatEngineParameterSource>());
    std::set<std::pair<int, int>> distinct;
    int slots = 0;
    for (const int characterId : {1, 2, 3})
        for (const int level : {1, 3, 5})
            for (const int weaponId : {10000, 10001, 10002})
                for (int rarity = 1; rarity <= 5; ++rarity)
                    for (const bool assists : {false, true}) {
                        const Slot slot{characterId, level, weaponId, rarity, assists};
                        Own(slot);
                        const InitialPlayerParamNetworkObject record = Fill();
                        const CharacterParameters room = FromRoomRecord(record, deck);
                        // This overload is handed the owned lists one by one, and the resonance
                        // too, so that it covers the same buffs as the figures from the room
                        // record.
                        const CharacterParameters owned = SharedCharacterUtility::GetCharacterParameters(
                            *entry.characterData, entry.charaEquip.get(), entry.resonance.get(),
                            &*PlayerDataManager::Instance()->CharacterListData->characters,
                            &*PlayerDataManager::Instance()->TreasureInfos,
                            SharedUtility::GetAssistCharacterInfoListByDataList(deck.deckAssistChara),
                            SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack().Hp,
                            SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack().Attack,
                            SharedUtility::GetEquipmentListData());
                        // Names the combination in a failure message. The checks below are
                        // EXPECTs, so the sweep goes on and reports each slot that differs.
                        const std::string name = "character " + std::to_string(characterId) + " level " +
                                                 std::to_string(level) + " weapon " +
                                                 std::to_string(weaponId) + " rarity " +
                                                 std::to_string(rarity) + (assists ? " with assists" : "");
                        EXPECT_EQ(room.Hp, owned.Hp) << name;
                        EXPECT_EQ(room.Attack, owned.Attack) << name;
                        // The slot's own figures: the engine's, without resonance.
                        const CharacterParameters screen = SharedCharacterUtility::GetCharacterParameters(
                            &deck, *entry.characterData, entry.charaEquip.get(), nullptr);
                        EXPECT_EQ(record.Hp, screen.Hp) << name;
                        EXPECT_EQ(record.Attack, screen.Attack) << name;
                        EXPECT_EQ(record.BattlePower, screen.BattlePower) << name;
                        // Counts different HP and attack pairs. Two computations that both
                        // returned the same constant would pass the comparisons above, but would
                        // leave a single pair here.
                        distinct.insert({owned.Hp, owned.Attack});
                        ++slots;
                    }
    // 3 characters, 3 levels, 3 weapons, 5 rarities and 2 assist choices make 270; changing a
    // loop's list changes this number.
    EXPECT_EQ(slots, 270);
    // Levels, pieces, rarities and assists all move the figures.
    EXPECT_GT(distinct.size(), 200u);
}

// Pins absolute numbers, where the sweep only shows that two computations agree. The sums also
// rest on what Own fixes for each slot: awakening 2, weapon level 3, armour level 2 and the two
// treasures.
TEST_F(SampleAgreement, FennicAtLevelFiveWithARarityFourWandHasTheFiguresOfTheRows) {
    // HP: 1000 + 440, + 8 % (116, 115.2 up) of level and evolution buffs, + 120 of the compass,
    // + 200 of the wand and 420 of the armour: 2296. Attack: 90 + 40, + 25 fixed of the second
    // awakening, + 88 of the wand: 243. No assists; 2 % of nothing.
    Own({3, 5, 10001, 4, false});
    // The entry does carry the resonated "r", but the null last argument keeps it out, so the sums
    // above have no term for it. No Scope is needed, as no room record is filled.
    const CharacterParameters figures = SharedCharacterUtility::GetCharacterParameters(
        &deck, *entry.characterData, entry.charaEquip.get(), nullptr);
    EXPECT_EQ(figures.Hp, 2296);
    EXPECT_EQ(figures.Attack, 243);
    EXPECT_EQ(figures.BattlePower, 97 + 229);
}
