/*
 * Fills, encodes and decodes the record that describes one participant of a multiplayer room, a
 * person or a bot. The two methods that fill it from a deck or from master data work on a copy and
 * assign it back at the end, so an exception on the way leaves the record as it was. The byte form
 * is purely positional, with no names or tags, so the writer and the reader must change together.
 * One table of member pointers drives the filling, both directions of the encoding and the rarity
 * check. A bot's two statuses are computed on reading, whatever the stored fields hold.
 */
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "backend/core/AuthAccessManager.h"
#include "backend/records/DeckRecords.h"
#include "core/errors/StandardErrors.h"
#include "engine/math/Random.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/ItemTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/serializer/RecordCodec.h"
#include "multiplayer/slot/CharacterParameterSource.h"

using Record = InitialPlayerParamNetworkObject;
using KorvoFunctionApp::EquipmentData;
using Vesko::Serializer::Bytes;

namespace {

// The six pieces in wire order, which is also the order of the equipment categories (Weapon 1 to
// Boot 6) and of the bot equipment types.
struct Piece {
    // The texts are handed to the reader along with each read of the matching field; they are not
    // part of the written bytes.
    const char* idName;
    const char* levelName;
    const char* rarityName;
    const char* awakendName;
    // Shared by all six reads of the piece's resonance, an id and a rarity for each of three
    // slots.
    const char* resonanceName;
    // Pointers to members, so one loop body can serve all six pieces of whichever record it is
    // given.
    std::int32_t Record::*id;
    std::uint8_t Record::*level;
    std::uint8_t Record::*rarity;
    std::uint8_t Record::*awakend;
    Record::ResonanceEquipmentInfo Record::*resonance;
};
// Row order is a contract: the encoding, the category and bot equipment type minus 1,
// PieceInstanceIds and the resonance array in ApplyParamsByCharacterData all index by it. Moving a
// row without changing those would put one piece's values into another.
constexpr Piece kPieces[] = {
    {"WeaponId", "WeaponLevel", "WeaponRarity", "WeaponAwakend", "ResonanceEquipmentWeapon",
     &Record::WeaponId, &Record::WeaponLevel, &Record::WeaponRarity, &Record::WeaponAwakend,
     &Record::ResonanceEquipmentWeapon},
    {"ArmorId", "ArmorLevel", "ArmorRarity", "ArmorAwakend", "ResonanceEquipmentArmor", &Record::ArmorId,
     &Record::ArmorLevel, &Record::ArmorRarity, &Record::ArmorAwakend, &Record::ResonanceEquipmentArmor},
    {"NecklaceId", "NecklaceLevel", "NecklaceRarity", "NecklaceAwakend", "ResonanceEquipmentNecklace",
     &Record::NecklaceId, &Record::NecklaceLevel, &Record::NecklaceRarity, &Record::NecklaceAwakend,
     &Record::ResonanceEquipmentNecklace},
    {"EarringId", "EarringLevel", "EarringRarity", "EarringAwakend", "ResonanceEquipmentEarring",
     &Record::EarringId, &Record::EarringLevel, &Record::EarringRarity, &Record::EarringAwakend,
     &Record::ResonanceEquipmentEarring},
    {"ArmId", "ArmLevel", "ArmRarity", "ArmAwakend", "ResonanceEquipmentArm", &Record::ArmId,
     &Record::ArmLevel, &Record::ArmRarity, &Record::ArmAwakend, &Record::ResonanceEquipmentArm},
    {"BootId", "BootLevel", "BootRarity", "BootAwakend", "ResonanceEquipmentBoots", &Record::BootId,
     &Record::BootLevel, &Record::BootRarity, &Record::BootAwakend, &Record::ResonanceEquipmentBoots},
};
// The weapon is handled apart from the other pieces because it alone has a class-based fallback.
constexpr int kWeapon = 0;

// The owned piece with the instance id (first match); none for an absent or empty id.
const EquipmentData* FindOwned(const Record::EquipmentList* list,
                               const std::optional<std::string>& instanceId) {
    if (!list || !instanceId || instanceId->empty()) return nullptr;
    // The result points into the caller's list, so it holds only while that list is alive and
    // unchanged.
    for (const EquipmentData& equipment : *list) {
        if (equipment.itemInstanceId == instanceId) return &equipment;
    }
    return nullptr;
}

void SetPiece(Record& record, const Piece& piece, std::int32_t id, std::int32_t level, std::int32_t rarity,
              std::int32_t awakened) {
    record.*piece.id = id;
    // The record keeps these three in one byte each, so only the low eight bits survive: 255 stays
    // 255, but 256 becomes 0.
    record.*piece.level = static_cast<std::uint8_t>(level);
    record.*piece.rarity = static_cast<std::uint8_t>(rarity);
    record.*piece.awakend = static_cast<std::uint8_t>(awakened);
}

// Sets the piece from the owned equipment; false when it is not owned.
bool SetOwnedPiece(Record& record, const Piece& piece, const Record::EquipmentList* list,
                   const std::optional<std::string>& instanceId) {
    const EquipmentData* owned = FindOwned(list, instanceId);
    // Nothing has been written at this point, so a caller that gets false can still choose its own
    // values for the piece.
    if (!owned) return false;
    // An owned piece may come without a status; it then keeps its equipment id, with level, rarity
    // and awakening 0.
    const auto* status = owned->status.get();
    SetPiece(record, piece, owned->equipmentId, status ? status->level : 0, status ? status->rarity : 0,
             status ? status->awakened : 0);
    return true;
}

// The instance ids of the entry's pieces in wire order.
std::array<std::optional<std::string>, 6> PieceInstanceIds(const KorvoFunctionApp::CharaEquip* equip) {
    // Six absent ids, so an entry without equipment takes the same path as one whose pieces are
    // all unset.
    if (!equip) return {};
    return {equip->weapon, equip->armor, equip->necklace, equip->earrings, equip->arm, equip->boots};
}

// The highest NFT rank named in the character's NFT records (a rank member's name in any case, or
// its number); 0 without records or for texts that name no rank.
std::uint8_t HighestNftRank(const KorvoFunctionApp::CharacterData& character) {
    // Ranks are 1 for silver, 2 for gold and 3 for diamond, and the largest wins whatever the
    // order. Records reading "Gold", "3" and "bronze" count as 2, 3 and 0, so the result is 3.
    if (!character.nftCharaInfoList) return 0;
    int highest = 0;
    for (const auto& info : *character.nftCharaInfoList) {
        if (!info.rank) continue;
        std::string lower(*info.rank);
        // The unsigned char parameter matters: std::tolower is undefined for negative values other
        // than EOF, which a plain char can hold for bytes outside ASCII.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        int rank = 0;
        if (lower == "silver")
            rank = 1;
        else if (lower == "gold")
            rank = 2;
        else if (lower == "diamond")
            rank = 3;
        else {
            int number = 0;
            const auto [end, error] = std::from_chars(lower.data(), lower.data() + lower.size(), number);
            // Requiring the parse to stop at the end of the text rejects "2x", which from_chars
            // alone would accept as 2. Numbers outside 1 to 3 leave this record's rank at 0.
            if (error == std::errc() && end == lower.data() + lower.size() && number >= 1 && number <= 3)
                rank = number;
        }
        highest = std::max(highest, rank);
    }
    return static_cast<std::uint8_t>(highest);
}

template <class Row>
const Row& RowById(const KorvoMasterData::MasterList<Row>* rows, int id, const char* table) {
    // An absent table and an absent row end in the same exception. With duplicate ids the first
    // row wins, and the returned reference points into the table, so it must not outlive it.
    if (rows) {
        for (const Row& row : *rows) {
            if (row.id == id) return row;
        }
    }
    throw KeyNotFoundException("[InitialPlayerParamNetworkObject] " + std::string(table) +
                               " has no row with id " + std::to_string(id));
}

// Gives the loaded master data, or raises the same exception type as a missing row, so callers
// have one kind of failure to handle. The table and id serve only the message.
const MasterDataManager& Master(const char* table, int id) {
    if (const MasterDataManager* master = MasterDataManager::Instance()) return *master;
    throw KeyNotFoundException("[InitialPlayerParamNetworkObject] no master data for " + std::string(table) +
                               " id " + std::to_string(id));
}

// value times a draw in [1.0, 1.05], rounded up, held within the 32-bit range.
std::int32_t DrawnDisplayValue(std::int32_t value) {
    // Computed in double, which holds every 32-bit integer exactly. A value of 1001 with a draw of
    // about 1.02 gives about 1021.02 and is rounded up to 1022.
    const double drawn =
        std::ceil(static_cast<double>(value) * static_cast<double>(engine::Random::Range(1.0f, 1.05f)));
    // The clamp must come before the cast, since converting an out-of-range double to an integer
    // is undefined. For example, 2,100,000,000 at about 1.05 exceeds the maximum and becomes
    // 2,147,483,647.
    return static_cast<std::int32_t>(
        std::clamp(drawn, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

Record::ResonanceSlotInfo::ResonanceSlotInfo(const EquipmentList* equipmentList,
                                             const std::string* itemInstanceId) {
    // A null id, or an id that is not in the list, leaves the slot at its default values.
    if (!itemInstanceId) return;
    if (const EquipmentData* owned = FindOwned(equipmentList, *itemInstanceId)) {
        Id = owned->equipmentId;
        Rarity = static_cast<std::uint8_t>(owned->status ? owned->status->rarity : 0);
    }
}

Record::ResonanceEquipmentInfo::ResonanceEquipmentInfo(const EquipmentList* equipmentList,
                                                       const KorvoFunctionApp::ResonanceSlotData* slotData) {
    // Both the owned list and the slot data are needed; without either, all three slots stay at
    // their defaults.
    if (!equipmentList || !slotData) return;
    const auto slot = [&](const std::optional<std::string>& id) {
        // The slot constructor takes a pointer to tell an absent id from a text, so the optional
        // is turned into a null or an address inside slotData.
        return ResonanceSlotInfo(equipmentList, id ? &*id : nullptr);
    };
    Slot1 = slot(slotData->slot1);
    Slot2 = slot(slotData->slot2);
    Slot3 = slot(slotData->slot3);
}

PlayerNetworkStatus Record::Status() const {
    // Only the exact value 1 marks a bot, which always reports Ready. ApplyByBotUserId stores
    // InPreparation in _Status, and that value shows only if IsBot is later changed.
    return IsBot == 1 ? PlayerNetworkStatus::Ready : static_cast<PlayerNetworkStatus>(_Status);
}

Record::PrivateRoomMatchingStatusEnum Record::PrivateRoomMatchingStatus() const {
    // The same rule as Status(): a bot never holds back a private room, whatever was stored for
    // it.
    return IsBot == 1 ? PrivateRoomMatchingStatusEnum::PrepareGoToIngame_ready
                      : static_cast<PrivateRoomMatchingStatusEnum>(_PrivateRoomMatchingStatus);
}

std::array<Record::ResonanceSlotInfo, Record::NumReaonanceSlot> Record::ResonanceEquipmentSlots() const {
    // Flattened as piece index times 3 plus slot, so the second earring slot is 3 * 3 + 1 = 10.
    // The array must hold exactly 6 * 3 = 18 entries: fewer would be written past the end, and
    // more would make Serialize write slots that Deserialize does not read.
    std::array<ResonanceSlotInfo, NumReaonanceSlot> slots;
    std::size_t i = 0;
    for (const Piece& piece : kPieces) {
        const ResonanceEquipmentInfo& info = this->*piece.resonance;
        slots[i++] = info.Slot1;
        slots[i++] = info.Slot2;
        slots[i++] = info.Slot3;
    }
    return slots;
}

bool Record::IsMaxRarity(EquipCategoryEnum category) const {
    // Categories count from 1 and table rows from 0. Anything outside 1 to 6 is answered with
    // false instead of indexing past the table.
    const int index = static_cast<int>(category) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kPieces))) return false;
    // Rarity 5 and above counts as the maximum; 4 does not.
    return this->*kPieces[index].rarity > 4;
}

void Record::ApplyParamsByCharacterData(const std::string& name, std::int32_t profileFrameId,
                                        std::int32_t profileIconCharacterId, std::int32_t rank,
                                        PlayerNetworkStatus status, const EquipmentList* equipmentList,
                                        const KorvoFunctionApp::ResDeckData& deck,
                                        const KorvoFunctionApp::ResDeckCharacterData& deckCharacter) {
    Record next = *this;
    next.PlayerName = name;
    next.ProfileIconCharacterId = profileIconCharacterId;
    next.ProfileFrameId = profileFrameId;
    next.Rank = rank;
    const KorvoFunctionApp::CharacterData* character = deckCharacter.characterData.get();
    // Without a character only the name, icon, frame and rank are taken over and the stored status
    // becomes 0; the status argument is ignored and the remaining fields keep their values.
    if (!character) {
        next._Status = 0;
        *this = std::move(next);
        return;
    }
    next.Status(status);
    // IsBot has to be cleared here, or a record that described a bot before would go on reporting
    // Ready instead of the status just given.
    next.IsBot = 0;
    // Asked only after the check above, because the source's contract requires the entry's
    // character to be present.
    const CharacterParameters parameters = CharacterParameterSource::Get(deck, deckCharacter);
    next.BattlePower = parameters.BattlePower;
    next.Hp = parameters.Hp;
    next.Attack = parameters.Attack;
    next.CharacterId = character->characterId;
    next.CharacterLevel = character->level;
    next.CharacterAwakend = character->awakened;
    next.UserId = AuthAccessManager::Instance()->UserId().value_or("");

    const auto instanceIds = PieceInstanceIds(deckCharacter.charaEquip.get());
    // Decides the outcome only when no class default applies below: an unset weapon then reads as
    // id 0 instead of the id from an earlier call.
    if (!instanceIds[kWeapon] || instanceIds[kWeapon]->empty()) next.WeaponId = 0;
    // Master data is consulted only when the weapon is not owned, so an owned weapon works without
    // it.
    if (!SetOwnedPiece(next, kPieces[kWeapon], equipmentList, instanceIds[kWeapon])) {
        const auto* row =
            Master("master_characters", character->characterId).GetCharacter(character->characterId);
        if (!row) {
            throw KeyNotFoundException(
                "[InitialPlayerParamNetworkObject] master_characters has no row with id " +
                std::to_string(character->characterId));
        }
        const int classType = static_cast<int>(row->ClassType());
        // The default weapon's id follows from the class: class 1 gives 10000, class 2 gives 10001
        // and class 3 gives 10002, each at level 1, rarity 1 and not awakened.
        if (classType >= 1 && classType <= 3) SetPiece(next, kPieces[kWeapon], classType + 9999, 1, 1, 0);
    }
    for (std::size_t i = kWeapon + 1; i < std::size(kPieces); ++i) {
        SetOwnedPiece(next, kPieces[i], equipmentList, instanceIds[i]);
    }
    next.NftRank = HighestNftRank(*character);
    next.HpAdjustRate = 1.0f;
    next.AttackAdjustRate = 1.0f;

    const KorvoFunctionApp::EquipmentResonanceData* resonance = deckCharacter.resonance.get();
    // Listed in the order of kPieces, since the loop below pairs the two by index.
    const KorvoFunctionApp::ResonanceSlotData* slotData[] = {
        resonance ? resonance->weapon.get() : nullptr,   resonance ? resonance->armor.get() : nullptr,
        resonance ? resonance->necklace.get() : nullptr, resonance ? resonance->earrings.get() : nullptr,
        resonance ? resonance->arm.get() : nullptr,      resonance ? resonance->boots.get() : nullptr};
    for (std::size_t i = 0; i < std::size(kPieces); ++i) {
        // Runs for all six pieces even without resonance data, so slots left from an earlier call
        // are reset to their defaults.
        next.*kPieces[i].resonance = ResonanceEquipmentInfo(resonance ? equipmentList : nullptr, slotData[i]);
    }
    *this = std::move(next);
}

void Record::ApplyByBotUserId(const std::string& name, std::int32_t questBotId) {
    // The quest bot row names a bot user, and that row names the character and the equipment set.
    // Both lookups come before any change, and a missing row raises KeyNotFoundException.
    const MasterDataManager& master = Master("master_quest_bots", questBotId);
    const auto& questBot = RowById(master.GetQuestBots(), questBotId, "master_quest_bots");
    const auto& botUser = RowById(master.GetBotUsers(), questBot.bot_user_id, "master_bot_users");

    Record next = *this;
    next.PlayerName = name;
    next.ProfileFrameId = 0;
    next._Status = static_cast<std::int32_t>(PlayerNetworkStatus::InPreparation);
    next.IsBot = 1;
    // The rates are stored in ten-thousandths: 10000 becomes 1.0 and 12500 becomes 1.25.
    next.HpAdjustRate = static_cast<float>(questBot.hp_adjust_rate) / 10000.0f;
    next.AttackAdjustRate = static_cast<float>(questBot.ap_adjust_rate) / 10000.0f;
    next.Rank = botUser.rank;
    // Stays 0 when the item table is absent or no item has the bot's character as its icon;
    // otherwise the first matching item is used.
    next.ProfileIconCharacterId = 0;
    if (const auto* items = master.GetItemData()) {
        for (const auto& item : *items) {
            if (item.icon_character_id == botUser.character_id) {
                next.ProfileIconCharacterId = item.id;
                break;
            }
        }
    }
    // Each call draws anew, and separately for HP and attack, so the same bot can show different
    // figures each time it is applied.
    next.Hp = DrawnDisplayValue(botUser.display_hp);
    next.Attack = DrawnDisplayValue(botUser.display_attack);
    // Must follow the two draws, as it uses their results. Each part is rounded down on its own:
    // attack 1009 and HP 5005 give 403 + 500 = 903, while rounding the sum would give 904.
    next.BattlePower = static_cast<std::int32_t>(std::floor(next.Attack * 0.4) + std::floor(next.Hp * 0.1));
    next.CharacterId = botUser.character_id;
    next.CharacterLevel = botUser.level;
    next.CharacterAwakend = botUser.evolution;
    next.NftRank = static_cast<std::uint8_t>(botUser.nft_rank);
    next.UserId.clear();
    if (const auto* equipments = master.GetBotEquipments()) {
        for (const auto& equipment : *equipments) {
            // Rows of all sets share one table. Within the bot's set, types 1 to 6 map to rows 0
            // to 5, other types are skipped, and a later row of the same type overwrites an
            // earlier one.
            if (equipment.equipment_set_id != botUser.equipment_set_id) continue;
            const int index = equipment.equipment_type - 1;
            if (index < 0 || index >= static_cast<int>(std::size(kPieces))) continue;
            SetPiece(next, kPieces[index], equipment.equipment_id, equipment.level, equipment.rarity,
                     equipment.awakened);
        }
    }
    // Bots carry no resonance, so anything a person's deck left in these slots is cleared.
    for (const Piece& piece : kPieces)
        next.*piece.resonance = ResonanceEquipmentInfo();
    *this = std::move(next);
}

Bytes Record::Serialize(const Record& value) {
    using NetworkRecordCodec::WriteValue;
    Bytes bytes;
    // 209 is everything except the characters of the two texts: their two 4-byte counts (8), 15
    // integers (60), six pieces of 7 bytes (42), the NFT rank (1), two floats (8) and 18 slots of
    // 5 bytes (90). It only saves reallocations; the content does not depend on it.
    bytes.reserve(209 + value.PlayerName.size() + value.UserId.size());
    WriteValue(value.PlayerName, bytes);
    for (const std::int32_t field : {value.ProfileFrameId, value.ProfileIconCharacterId, value.Rank,
                                     value.BattlePower, value.Hp, value.Attack, value.PlayerId}) {
        WriteValue(field, bytes);
    }
    WriteValue(value.UserId, bytes);
    // The two statuses go through their getters, so a bot is sent as ready and the receiver stores
    // that value in its own fields.
    for (const std::int32_t field : {value.ActorId, value.CharacterId, value.CharacterLevel,
                                     value.CharacterAwakend, static_cast<std::int32_t>(value.Status()),
                                     static_cast<std::int32_t>(value.PrivateRoomMatchingStatus()),
                                     value.PrivateRoomEditingDeckStatus, value.IsBot}) {
        WriteValue(field, bytes);
    }
    for (const Piece& piece : kPieces) {
        WriteValue(value.*piece.id, bytes);
        WriteValue(value.*piece.level, bytes);
        WriteValue(value.*piece.rarity, bytes);
        WriteValue(value.*piece.awakend, bytes);
    }
    WriteValue(value.NftRank, bytes);
    WriteValue(value.HpAdjustRate, bytes);
    WriteValue(value.AttackAdjustRate, bytes);
    // The flattened order, piece by piece and slot 1 to 3 within each, is the one the nested loops
    // in Deserialize follow.
    for (const ResonanceSlotInfo& slot : value.ResonanceEquipmentSlots()) {
        WriteValue(slot.Id, bytes);
        WriteValue(slot.Rarity, bytes);
    }
    return bytes;
}

Record Record::Deserialize(const Bytes& bytes) {
    RecordReader reader(bytes, RecordName);
    Record value;
    // Each read starts where the previous one ended, so a read moved, added or dropped here shifts
    // every value after it.
    value.PlayerName = reader.Read<std::string>("PlayerName");
    value.ProfileFrameId = reader.Read<std::int32_t>("ProfileFrameId");
    value.ProfileIconCharacterId = reader.Read<std::int32_t>("ProfileIconCharacterId");
    value.Rank = reader.Read<std::int32_t>("Rank");
    value.BattlePower = reader.Read<std::int32_t>("BattlePower");
    value.Hp = reader.Read<std::int32_t>("Hp");
    value.Attack = reader.Read<std::int32_t>("Attack");
    value.PlayerId = reader.Read<std::int32_t>("PlayerId");
    value.UserId = reader.Read<std::string>("UserId");
    value.ActorId = reader.Read<std::int32_t>("ActorId");
    value.CharacterId = reader.Read<std::int32_t>("CharacterId");
    value.CharacterLevel = reader.Read<std::int32_t>("CharacterLevel");
    value.CharacterAwakend = reader.Read<std::int32_t>("CharacterAwakend");
    // Goes straight into the stored field, without the enum; Status() still overrides it once
    // IsBot is read as 1.
    value._Status = reader.Read<std::int32_t>("Status");
    value._PrivateRoomMatchingStatus = reader.Read<std::int32_t>("PrivateRoomMatchingStatus");
    value.PrivateRoomEditingDeckStatus = reader.Read<std::int32_t>("PrivateRoomEditingDeckStatus");
    value.IsBot = reader.Read<std::int32_t>("IsBot");
    for (const Piece& piece : kPieces) {
        value.*piece.id = reader.Read<std::int32_t>(piece.idName);
        value.*piece.level = reader.Read<std::uint8_t>(piece.levelName);
        value.*piece.rarity = reader.Read<std::uint8_t>(piece.rarityName);
        value.*piece.awakend = reader.Read<std::uint8_t>(piece.awakendName);
    }
    value.NftRank = reader.Read<std::uint8_t>("NftRank");
    value.HpAdjustRate = reader.Read<float>("HpAdjustRate");
    value.AttackAdjustRate = reader.Read<float>("AttackAdjustRate");
    for (const Piece& piece : kPieces) {
        ResonanceEquipmentInfo& info = value.*piece.resonance;
        for (ResonanceSlotInfo* slot : {&info.Slot1, &info.Slot2, &info.Slot3}) {
            slot->Id = reader.Read<std::int32_t>(piece.resonanceName);
            slot->Rarity = reader.Read<std::uint8_t>(piece.resonanceName);
        }
    }
    return value;
}

void Record::ApplyPrivateRoomMatchingStatusEnum(PrivateRoomMatchingStatusEnum status) {
    using Key = KorvoPhotonCustomProperty::Room::Key;
    KorvoPhotonManager* gateway = KorvoPhotonManager::Instance();
    // Only these two states start a countdown, so only they need a start time in the room's
    // properties.
    const bool stamps = status == PrivateRoomMatchingStatusEnum::Matching ||
                        status == PrivateRoomMatchingStatusEnum::PrepareGoToIngame;
    // Only the host writes the stamp, so the devices in the room do not overwrite each other's.
    // The comparison has to run before the new status is stored, or it would never see a change.
    if (gateway && gateway->IsThisHostDevice() && status != PrivateRoomMatchingStatus() && stamps) {
        const Key::Kind kind = status == PrivateRoomMatchingStatusEnum::Matching
                                   ? Key::Kind::LobbyKeyPrivateRoomMatchingStartCountDownAt
                                   : Key::Kind::LobbyKeyPrivateRoomPrepareGoToInGameCountDownAt;
        // The time comes from the Photon server and not the device's clock, giving the room one
        // common reference.
        gateway->SetRoomCustomPropertiesAtOnce({{Key::GetKey(kind), gateway->GetPhotonServerTimeStamp()}});
    }
    // Reached on every path: without a gateway, or on a device that is not the host, the status is
    // still recorded.
    PrivateRoomMatchingStatus(status);
}
