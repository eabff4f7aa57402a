// The player slot record: its statuses, its wire form and its fills from a deck and from the
// bot tables of the sample master data.
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "backend/records/DeckRecords.h"
#include "core/errors/StandardErrors.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/serializer/NetworkRecordError.h"
#include "multiplayer/slot/CharacterParameterSource.h"

using Record = InitialPlayerParamNetworkObject;
using KorvoFunctionApp::EquipmentData;
using Vesko::Serializer::Bytes;

namespace {

// Joins four bytes, highest first, into one integer: 0, 0, 0, 2 reads as 2. There is no bounds
// check, so the offset must leave four bytes before the end of the record.
int StatusField(const Bytes& bytes, std::size_t offset) {
    return (bytes[offset] << 24) | (bytes[offset + 1] << 16) | (bytes[offset + 2] << 8) | bytes[offset + 3];
}

// Both status fields are stored with values that differ from what a bot must show. The override
// therefore has to come from Status() and from the writer, not from the stored fields.
TEST(InitialPlayerParamNetworkObject, ABotReadsReadyWhateverItStoresAndIsWrittenSo) {
    Record bot;
    bot.IsBot = 1;
    bot._Status = 1;
    bot._PrivateRoomMatchingStatus = 0;
    EXPECT_EQ(bot.Status(), PlayerNetworkStatus::Ready);
    EXPECT_TRUE(bot.IsReady());
    EXPECT_FALSE(bot.IsEmpty());
    const Bytes bytes = Record::Serialize(bot);
    // Name and user id are empty: the status fields sit at 4 + 28 + 4 + 16.
    EXPECT_EQ(StatusField(bytes, 52), 2);
    // The second status field follows straight after the four bytes of the first, at 52 + 4.
    EXPECT_EQ(StatusField(bytes, 56), 3);
    const Record back = Record::Deserialize(bytes);
    // The record read back holds the written values 2 and 3, not the stored 1 and 0, so a round
    // trip changes the raw fields of such a bot.
    EXPECT_EQ(back._Status, 2);
    EXPECT_EQ(back._PrivateRoomMatchingStatus, 3);
}

// Status 1 lies between the two answers: the slot is taken but not ready. Code that treats "not
// empty" as "ready" would go wrong there.
TEST(InitialPlayerParamNetworkObject, APersonsSlotIsEmptyAtZeroAndReadyAtTwo) {
    Record slot;
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_FALSE(slot.IsReady());
    slot._Status = 1;
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_FALSE(slot.IsReady());
    slot._Status = 2;
    EXPECT_TRUE(slot.IsReady());
    slot.ApplyEmptyParams();
    EXPECT_TRUE(slot.IsEmpty());
}

// The threshold is inclusive: 4 fails, 5 passes, and 7 passes too, so the check is a lower bound
// and not a match with one top value.
TEST(InitialPlayerParamNetworkObject, IsMaxRarityFromFiveUpAndOnlyForTheSixCategories) {
    using Category = Record::EquipCategoryEnum;
    Record slot;
    slot.WeaponRarity = 4;
    slot.BootRarity = 5;
    slot.EarringRarity = 7;
    EXPECT_FALSE(slot.IsMaxRarity(Category::Weapon));
    EXPECT_TRUE(slot.IsMaxRarity(Category::Boot));
    EXPECT_TRUE(slot.IsMaxRarity(Category::Earring));
    EXPECT_FALSE(slot.IsMaxRarity(Category::None));
    // A value past the six categories is answered with false, not with an exception.
    EXPECT_FALSE(slot.IsMaxRarity(static_cast<Category>(7)));
}

// A slot's index is three times its category's position plus its slot number less one. Armor slot
// 2 gives 3 + 1 = 4, necklace slot 3 gives 6 + 2 = 8, and boots slot 3 gives 15 + 2 = 17.
TEST(InitialPlayerParamNetworkObject, ResonanceSlotsRunWeaponArmorNecklaceEarringArmBoots) {
    Record slot;
    slot.ResonanceEquipmentWeapon.Slot1 = {1, 1};
    slot.ResonanceEquipmentArmor.Slot2 = {2, 2};
    slot.ResonanceEquipmentNecklace.Slot3 = {3, 3};
    slot.ResonanceEquipmentEarring.Slot1 = {4, 4};
    slot.ResonanceEquipmentArm.Slot1 = {5, 5};
    slot.ResonanceEquipmentBoots.Slot3 = {6, 6};
    const auto slots = slot.ResonanceEquipmentSlots();
    EXPECT_EQ(slots[0].Id, 1);
    EXPECT_EQ(slots[4].Id, 2);
    EXPECT_EQ(slots[8].Id, 3);
    EXPECT_EQ(slots[9].Id, 4);
    EXPECT_EQ(slots[12].Id, 5);
    EXPECT_EQ(slots[17].Id, 6);
    // The wire follows the same order: the earring's slots come before the arm's.
    const Bytes bytes = Record::Serialize(slot);
    // The resonance slots close the record: 18 slots of 5 bytes, a four-byte id and one byte of
    // rarity, make 90 bytes. Counting back from the end keeps the offset independent of the name's
    // length.
    const std::size_t resonance = bytes.size() - 90;
    EXPECT_EQ(StatusField(bytes, resonance + 9 * 5), 4);
    EXPECT_EQ(StatusField(bytes, resonance + 12 * 5), 5);
}

TEST(InitialPlayerParamNetworkObject, ASlotOfExtremeValuesRoundTrips) {
    Record slot;
    // The underscore ends the last hex escape, so the digits after it stay plain characters. The
    // name is 21 bytes long, more than its count of characters, and the size check below counts
    // bytes.
    slot.PlayerName = "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4\xE3\x83\xA4\xE3\x83\xBC_12345";
    slot.UserId = std::string(300, 'u');
    slot.ProfileFrameId = INT_MIN;
    slot.ProfileIconCharacterId = INT_MAX;
    slot.ActorId = -1;
    slot.PlayerId = 4;
    slot._Status = 2;
    slot._PrivateRoomMatchingStatus = 3;
    slot.PrivateRoomEditingDeckStatus = 1;
    slot.WeaponId = INT_MAX;
    slot.WeaponLevel = 255;
    slot.BootAwakend = 255;
    slot.NftRank = 3;
    slot.HpAdjustRate = 0.8f;
    slot.AttackAdjustRate = -0.0f;
    // The last field of the record gets extreme values as well, so a wrong width in any earlier
    // field would shift it and show up in the comparison.
    slot.ResonanceEquipmentBoots.Slot3 = {INT_MIN, 255};
    const Bytes bytes = Record::Serialize(slot);
    // 209 bytes are fixed, and the two strings add their own bytes: 209 + 21 + 300 = 530 here.
    EXPECT_EQ(bytes.size(), 209 + slot.PlayerName.size() + slot.UserId.size());
    EXPECT_EQ(Record::Deserialize(bytes), slot);
}

// The full record is 209 + 3 = 212 bytes and the cut leaves 209. The last resonance slot starts at
// 207 and its id needs four bytes, of which two remain, so the error carries the offset where that
// slot starts, not the end of the data.
TEST(InitialPlayerParamNetworkObject, AShortSlotNamesTheFieldItStoppedAt) {
    Record slot;
    slot.PlayerName = "abc";
    Bytes bytes = Record::Serialize(slot);
    bytes.resize(bytes.size() - 3);
    try {
        Record::Deserialize(bytes);
        // Reaching this line means nothing was thrown. Another exception type would not be caught
        // below and would fail the test by itself.
        ADD_FAILURE() << "a short slot was read";
    } catch (const NetworkRecordError& error) {
        EXPECT_EQ(error.Field(), "ResonanceEquipmentBoots");
        EXPECT_EQ(error.Offset(), 207);
    }
}

// The fills over the sample master data: Elsk (1, tank), Gavro (2, attacker), Fennic (3, support);
// quest bots 1 to 3 of the forest quest.
class SlotFill : public masterdatatest::MasterDataStartup {
  protected:
    // The patch is SQL run on the sample data before the load. A fatal assertion leaves only this
    // function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop their own test as
    // well.
    void LoadSample(const std::string& patch = "") {
        ASSERT_NO_FATAL_FAILURE(PublishSample(patch));
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
    }

    // The instance id is what a deck entry refers to, while the equipment id is what ends up in
    // the slot. Tests pass both so that a mix-up of the two would show.
    static EquipmentData Owned(const std::string& instanceId, int equipmentId, int level, int rarity,
                               int awakened) {
        EquipmentData equipment;
        equipment.itemInstanceId = instanceId;
        equipment.equipmentId = equipmentId;
        equipment.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
        equipment.status->level = level;
        equipment.status->rarity = rarity;
        equipment.status->awakened = awakened;
        return equipment;
    }
    // The smallest entry that a fill accepts as a character: equipment with no instance ids set,
    // and no resonance data. Tests add only the parts they look at.
    static KorvoFunctionApp::ResDeckCharacterData Entry(int characterId) {
        KorvoFunctionApp::ResDeckCharacterData entry;
        entry.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
        entry.characterData->characterId = characterId;
        entry.characterData->level = 7;
        entry.characterData->awakened = 2;
        entry.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
        entry.combatPower = 1234;
        entry.hp = 900;
        entry.attack = 120;
        return entry;
    }
    // The slot is taken by value, so the caller's record stays as it was and can seed several
    // fills. Without one the fill starts from a fresh record.
    Record Fill(const KorvoFunctionApp::ResDeckCharacterData& entry, const Record::EquipmentList* owned,
                Record slot = {}) {
        slot.ApplyParamsByCharacterData("Aki", 310001, 2, 12, PlayerNetworkStatus::Ready, owned, deck, entry);
        return slot;
    }

    // Stays empty throughout; the fills take their character from the entry passed beside it.
    KorvoFunctionApp::ResDeckData deck;
};

// With no weapon instance id and no owned list, the weapon is chosen by the character's class from
// the master data. The fallback piece comes at level 1, rarity 1 and awakening 0.
TEST_F(SlotFill, AClassThreeCharacterWithoutAnOwnedWeaponGetsWeapon10002) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    const Record slot = Fill(Entry(2), nullptr);
    EXPECT_EQ(slot.WeaponId, 10002);
    EXPECT_EQ(slot.WeaponLevel, 1);
    EXPECT_EQ(slot.WeaponRarity, 1);
    EXPECT_EQ(slot.WeaponAwakend, 0);
    EXPECT_EQ(slot.PlayerName, "Aki");
    EXPECT_EQ(slot.ProfileFrameId, 310001);
    EXPECT_EQ(slot.ProfileIconCharacterId, 2);
    EXPECT_EQ(slot.Rank, 12);
    EXPECT_EQ(slot._Status, 2);
    EXPECT_EQ(slot.IsBot, 0);
    EXPECT_EQ(slot.CharacterId, 2);
    EXPECT_EQ(slot.CharacterLevel, 7);
    EXPECT_EQ(slot.CharacterAwakend, 2);
    EXPECT_EQ(slot.HpAdjustRate, 1.0f);
    EXPECT_EQ(slot.AttackAdjustRate, 1.0f);
    // No stat engine installed: the deck entry's own figures.
    EXPECT_EQ(slot.BattlePower, 1234);
    EXPECT_EQ(slot.Hp, 900);
    EXPECT_EQ(slot.Attack, 120);
}

TEST_F(SlotFill, AClassNinetyNineCharacterKeepsItsWeaponFields) {
    // Moves character 3 to a class that has no fallback weapon, so the fill has nothing to write
    // over the previous weapon.
    ASSERT_NO_FATAL_FAILURE(LoadSample("UPDATE master_characters SET class_type = 99 WHERE id = 3;"));
    Record previous;
    previous.WeaponId = 777;
    previous.WeaponLevel = 4;
    KorvoFunctionApp::ResDeckCharacterData entry = Entry(3);
    // The id is not empty but no list can resolve it. Neither the lookup nor the fallback supplies
    // a weapon, so the old id 777 and level 4 stay.
    entry.charaEquip->weapon = "not-owned";
    const Record kept = Fill(entry, nullptr, previous);
    EXPECT_EQ(kept.WeaponId, 777);
    EXPECT_EQ(kept.WeaponLevel, 4);
    // With an empty weapon instance id the id is cleared first.
    entry.charaEquip->weapon = "";
    EXPECT_EQ(Fill(entry, nullptr, previous).WeaponId, 0);
    EXPECT_EQ(Fill(entry, nullptr).WeaponId, 0);
}

TEST_F(SlotFill, OwnedPiecesAndResonanceComeFromTheEquipmentList) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    // The awakening of 300 does not fit in eight bits and is there for the narrowing check below.
    const Record::EquipmentList owned = {Owned("w", 10000, 9, 5, 2), Owned("b", 60001, 3, 2, 300),
                                         Owned("r1", 40001, 1, 4, 0)};
    KorvoFunctionApp::ResDeckCharacterData entry = Entry(1);
    entry.charaEquip->weapon = "w";
    entry.charaEquip->boots = "b";
    // An instance id that the list does not hold leaves the arm at id 0 instead of failing the
    // fill.
    entry.charaEquip->arm = "missing";
    entry.resonance = std::make_shared<KorvoFunctionApp::EquipmentResonanceData>();
    entry.resonance->earrings = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    entry.resonance->earrings->slot2 = "r1";
    entry.resonance->earrings->slot3 = "nobody";
    const Record slot = Fill(entry, &owned);
    EXPECT_EQ(slot.WeaponId, 10000);
    EXPECT_EQ(slot.WeaponLevel, 9);
    EXPECT_EQ(slot.WeaponRarity, 5);
    EXPECT_EQ(slot.WeaponAwakend, 2);
    EXPECT_EQ(slot.BootId, 60001);
    // Only the low eight bits are kept: 300 - 256 = 44.
    EXPECT_EQ(slot.BootAwakend, 300 & 0xFF);
    EXPECT_EQ(slot.ArmId, 0);
    const auto resonance = slot.ResonanceEquipmentSlots();
    for (std::size_t i = 0; i < resonance.size(); ++i) {
        // Earrings are the fourth category, so their slots run from 9 to 11 and slot 2 is index
        // 10. Slot 3 names an unknown instance and must stay empty like the rest.
        const bool filled = i == 10;
        EXPECT_EQ(resonance[i].Id, filled ? 40001 : 0) << i;
        EXPECT_EQ(resonance[i].Rarity, filled ? 4 : 0) << i;
    }
}

TEST_F(SlotFill, ADeckEntryWithoutResonanceGivesEighteenEmptySlots) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    Record previous;
    // Seeds a leftover slot, so the loop below shows that the fill clears old resonance and does
    // not just leave defaults alone.
    previous.ResonanceEquipmentArm.Slot2 = {5, 5};
    const Record slot = Fill(Entry(1), nullptr, previous);
    for (const auto& resonance : slot.ResonanceEquipmentSlots())
        EXPECT_EQ(resonance, Record::ResonanceSlotInfo());
}

// No master data is loaded here: an entry without a character is settled before any table is
// needed. The Ready status passed in gives way to 0, the name is still written, and the old
// character id stays.
TEST_F(SlotFill, AnEntryWithoutCharacterEmptiesTheSlotAndKeepsTheRest) {
    Record previous;
    previous._Status = 2;
    previous.CharacterId = 3;
    const Record slot = Fill(KorvoFunctionApp::ResDeckCharacterData{}, nullptr, previous);
    EXPECT_EQ(slot._Status, 0);
    EXPECT_EQ(slot.CharacterId, 3);
    EXPECT_EQ(slot.PlayerName, "Aki");
}

TEST_F(SlotFill, AnInstalledStatEngineGivesBattlePowerHpAndAttack) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    struct Engine : ICharacterParameterSource {
        CharacterParameters Get(const KorvoFunctionApp::ResDeckData&,
                                const KorvoFunctionApp::ResDeckCharacterData& entry) const override {
            // Building the figure from the character id shows that the entry really reaches the
            // engine: character 2 gives 200, not the entry's own 1234.
            return {entry.characterData->characterId * 100, 5, 6};
        }
    };
    // The installation is tied to this local object, so it has to be alive while Fill runs.
    const engine::Installed<const ICharacterParameterSource>::Scope source(std::make_shared<Engine>());
    const Record slot = Fill(Entry(2), nullptr);
    EXPECT_EQ(slot.BattlePower, 200);
    EXPECT_EQ(slot.Hp, 5);
    EXPECT_EQ(slot.Attack, 6);
}

// The row is looked up while the weapon is chosen, yet not even the new name may appear in the
// slot. The fill must finish its lookups before it changes the record.
TEST_F(SlotFill, AMissingCharacterRowInTheWeaponFallbackIsRefusedAndTheSlotUnchanged) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    Record slot;
    slot.PlayerName = "before";
    try {
        slot.ApplyParamsByCharacterData("Aki", 0, 0, 0, PlayerNetworkStatus::Ready, nullptr, deck,
                                        Entry(999));
        ADD_FAILURE() << "the fill went through";
    } catch (const KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("master_characters has no row with id 999"),
                  std::string::npos);
    }
    // Compares the whole record with a fresh one that has only the name set, so a partial write to
    // any compared field shows up.
    EXPECT_EQ(slot, [] {
        Record expected;
        expected.PlayerName = "before";
        return expected;
    }());
}

TEST_F(SlotFill, ABotComesFromTheQuestBotItsBotUserAndItsEquipment) {
    // Ties item 100012 to character 2, the character of this bot. The profile icon is then that
    // item's id and not the character id.
    ASSERT_NO_FATAL_FAILURE(LoadSample("UPDATE master_items SET icon_character_id = 2 WHERE id = 100012;"));
    Record slot;
    slot.UserId = "someone";
    // This leftover and the user id above must both be gone afterwards, since a bot may take over
    // a slot that a person used.
    slot.ResonanceEquipmentWeapon.Slot1 = {9, 9};
    slot.ApplyByBotUserId("プレイヤー_12345", 3);
    EXPECT_EQ(slot.PlayerName, "プレイヤー_12345");
    EXPECT_EQ(slot.ProfileFrameId, 0);
    // The stored status is 1, but the slot reads Ready on the next line because IsBot is set.
    EXPECT_EQ(slot._Status, 1);
    EXPECT_EQ(slot.Status(), PlayerNetworkStatus::Ready);
    EXPECT_EQ(slot.IsBot, 1);
    EXPECT_EQ(slot.HpAdjustRate, 0.8f);
    EXPECT_EQ(slot.AttackAdjustRate, 0.9f);
    EXPECT_EQ(slot.Rank, 15);
    EXPECT_EQ(slot.ProfileIconCharacterId, 100012);
    // The figures are checked as ranges, each reaching five percent above its lower bound: 1100 to
    // 1155 and 180 to 189.
    EXPECT_GE(slot.Hp, 1100);
    EXPECT_LE(slot.Hp, 1155);
    EXPECT_GE(slot.Attack, 180);
    EXPECT_LE(slot.Attack, 189);
    // Each product is cut to a whole number before the sum. With attack 189 and hp 1155 that is 75
    // + 115 = 190, whereas cutting the sum 191.1 would give 191.
    EXPECT_EQ(slot.BattlePower, static_cast<int>(slot.Attack * 0.4) + static_cast<int>(slot.Hp * 0.1));
    EXPECT_EQ(slot.CharacterId, 2);
    EXPECT_EQ(slot.CharacterLevel, 5);
    EXPECT_EQ(slot.CharacterAwakend, 0);
    EXPECT_EQ(slot.NftRank, 1);
    EXPECT_EQ(slot.UserId, "");
    EXPECT_EQ(slot.WeaponId, 10002);
    EXPECT_EQ(slot.WeaponLevel, 5);
    EXPECT_EQ(slot.WeaponRarity, 2);
    EXPECT_EQ(slot.WeaponAwakend, 1);
    EXPECT_EQ(slot.ResonanceEquipmentWeapon.Slot1, Record::ResonanceSlotInfo());
}

TEST_F(SlotFill, AMissingQuestBotOrBotUserIsRefusedNamingTableAndIdAndTheSlotUnchanged) {
    // On a solo quest's row: the load refuses a co-op quest's bot row without its bot user.
    ASSERT_NO_FATAL_FAILURE(
        LoadSample("UPDATE master_quest_bots SET bot_user_id = 77, quest_id = 10003 WHERE id = 2;"));
    struct Case {
        int questBotId;
        const char* fragment;
    };
    // Id 99 fails at the first table. Id 2 gets past it and fails at the second, through the bot
    // user id 77 that the patch set.
    for (const Case& c : {Case{99, "master_quest_bots has no row with id 99"},
                          Case{2, "master_bot_users has no row with id 77"}}) {
        Record slot;
        slot.PlayerName = "kept";
        try {
            slot.ApplyByBotUserId("bot", c.questBotId);
            ADD_FAILURE() << c.questBotId;
        } catch (const KeyNotFoundException& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
        EXPECT_EQ(slot.PlayerName, "kept");
        EXPECT_EQ(slot.IsBot, 0);
    }
}

TEST_F(SlotFill, BotsFillEditSlotsAndTheRestIsEmptiedOnlyOutsideAPrivateRoom) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    KorvoPhotonManager* gateway = engine::GameObject::Create("Gateway")->AddComponent<KorvoPhotonManager>();
    for (const bool isPrivateRoom : {false, true}) {
        // One gateway serves both passes, so the reset keeps the first pass's bots out of the
        // second.
        gateway->ResetAllData();
        Record waiting;
        // Player id 4 lands at index 3, beyond the two slots that the bots take.
        waiting.PlayerId = 4;
        waiting._Status = 2;
        waiting.PlayerName = "waiting";
        gateway->GetEditPlayerDeck().SetParams(waiting);
        // Index 0 is left to the device's own player, so bots 1 and 3 go to indexes 1 and 2. Quest
        // bot 3 plays character 2, as checked below.
        const std::vector<int> bots = {1, 3};
        gateway->ApplyQuestBotForEditDeck(&bots, isPrivateRoom);
        const PlayerDeck& deck = gateway->GetEditPlayerDeck();
        EXPECT_EQ(deck.initParams[1].IsBot, 1);
        EXPECT_EQ(deck.initParams[1].CharacterId, 1);
        EXPECT_EQ(deck.initParams[2].CharacterId, 2);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check; the rest of the name may vary.
        EXPECT_EQ(deck.initParams[1].PlayerName.rfind("プレイヤー_", 0), 0u) << deck.initParams[1].PlayerName;
        EXPECT_EQ(deck.initParams[3].PlayerName, "waiting");
        // Emptying resets the status alone: the name "waiting" survives in both cases.
        EXPECT_EQ(deck.initParams[3]._Status, isPrivateRoom ? 2 : 0) << isPrivateRoom;
        EXPECT_EQ(gateway->GetLocalSyncPlayerDeck().initParams[2], deck.initParams[2]);
    }
}

TEST_F(SlotFill, AMissingBotLeavesTheWholeEditDeckUnchanged) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    KorvoPhotonManager* gateway = engine::GameObject::Create("Gateway")->AddComponent<KorvoPhotonManager>();
    gateway->ResetAllData();
    // This has to be a copy. A reference to the edit deck would be compared with itself at the
    // end.
    const PlayerDeck before = gateway->GetEditPlayerDeck();
    // The valid bot comes first on purpose. If slots were written one by one, bot 1 would already
    // be in the deck when 99 is refused.
    const std::vector<int> bots = {1, 99};
    EXPECT_THROW(gateway->ApplyQuestBotForEditDeck(&bots, false), KeyNotFoundException);
    EXPECT_EQ(gateway->GetEditPlayerDeck().initParams, before.initParams);
}

}  // namespace
