#pragma once
// One slot of a party deck as every device sees it: who plays it (a person or a bot), with which
// character and strength, the six pieces of equipment and their resonance slots, and how far the
// slot is in the ready and private-room protocols. Custom type 69; decks travel as arrays of it
// (player property "ld", room property "hd"). A default record (all zero) is an empty slot.
//
// Wire form: the name, profile frame, profile icon (frame before icon, unlike the declaration),
// rank, battle power, HP, attack, player id, user id, actor id, character id, level and
// awakening, the Status and PrivateRoomMatchingStatus properties (2 and 3 for a bot), the editing
// status, IsBot, the six pieces (id as 4 bytes, level, rarity and awakening as one byte each),
// the NFT rank, the two adjust rates and the 18 resonance slots (id, rarity) in the order weapon,
// armor, necklace, earring, arm, boots: 209 bytes plus the UTF-8 lengths of the two strings.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/definitions/EquipmentCategoryDefs.h"
#include "multiplayer/serializer/Serializer.h"

namespace KorvoFunctionApp {
struct EquipmentData;
struct ResDeckData;
struct ResDeckCharacterData;
struct ResonanceSlotData;
}  // namespace KorvoFunctionApp

// The ready status of a slot.
enum class PlayerNetworkStatus : std::int32_t {
    Empty = 0,
    InPreparation = 1,
    Ready = 2,
};

struct InitialPlayerParamNetworkObject {
    static constexpr const char* RecordName = "InitialPlayerParamNetworkObject";
    // Six equipment slots of three resonance slots each.
    static constexpr int NumReaonanceSlot = 18;

    using EquipCategoryEnum = EquipmentCategoryDefs::EquipCategoryEnum;
    using EquipmentList = std::vector<KorvoFunctionApp::EquipmentData>;

    enum class PrivateRoomMatchingStatusEnum : std::int32_t {
        None = 0,
        Matching = 1,
        PrepareGoToIngame = 2,
        PrepareGoToIngame_ready = 3,
    };
    enum class PrivateRoomEditingDeckStatusEnum : std::int32_t {
        None = 0,
        EdittingDeck = 1,
    };

    struct ResonanceSlotInfo {
        // The equipment placed in the slot; 0 when none.
        std::int32_t Id = 0;
        std::uint8_t Rarity = 0;

        ResonanceSlotInfo() = default;
        ResonanceSlotInfo(std::int32_t id, std::uint8_t rarity) : Id(id), Rarity(rarity) {}
        // The owned piece whose itemInstanceId is the given one (first match), else both 0.
        ResonanceSlotInfo(const EquipmentList* equipmentList, const std::string* itemInstanceId);
        bool operator==(const ResonanceSlotInfo&) const = default;
    };
    struct ResonanceEquipmentInfo {
        ResonanceSlotInfo Slot1;
        ResonanceSlotInfo Slot2;
        ResonanceSlotInfo Slot3;

        ResonanceEquipmentInfo() = default;
        // From the slot data's slot1 to slot3 when both are given; else all three empty.
        ResonanceEquipmentInfo(const EquipmentList* equipmentList,
                               const KorvoFunctionApp::ResonanceSlotData* slotData);
        bool operator==(const ResonanceEquipmentInfo&) const = default;
    };

    std::string PlayerName;
    std::int32_t ProfileIconCharacterId = 0;
    std::int32_t ProfileFrameId = 0;
    std::int32_t Rank = 0;
    std::int32_t BattlePower = 0;
    std::int32_t Hp = 0;
    std::int32_t Attack = 0;
    // The slot, 1 to 4.
    std::int32_t PlayerId = 0;
    // Empty for bots.
    std::string UserId;
    // Room actor number of the device that plays the slot; -1 for an unowned host slot.
    std::int32_t ActorId = 0;
    std::int32_t CharacterId = 0;
    std::int32_t CharacterLevel = 0;
    std::int32_t CharacterAwakend = 0;
    // 0 none, 1 Silver, 2 Gold, 3 Diamond.
    std::uint8_t NftRank = 0;
    float HpAdjustRate = 0.0f;
    float AttackAdjustRate = 0.0f;
    std::int32_t _Status = 0;
    std::int32_t _PrivateRoomMatchingStatus = 0;
    std::int32_t PrivateRoomEditingDeckStatus = 0;
    // 1 for a bot.
    std::int32_t IsBot = 0;
    std::int32_t WeaponId = 0;
    std::uint8_t WeaponLevel = 0, WeaponRarity = 0, WeaponAwakend = 0;
    std::int32_t ArmorId = 0;
    std::uint8_t ArmorLevel = 0, ArmorRarity = 0, ArmorAwakend = 0;
    std::int32_t NecklaceId = 0;
    std::uint8_t NecklaceLevel = 0, NecklaceRarity = 0, NecklaceAwakend = 0;
    std::int32_t EarringId = 0;
    std::uint8_t EarringLevel = 0, EarringRarity = 0, EarringAwakend = 0;
    std::int32_t ArmId = 0;
    std::uint8_t ArmLevel = 0, ArmRarity = 0, ArmAwakend = 0;
    std::int32_t BootId = 0;
    std::uint8_t BootLevel = 0, BootRarity = 0, BootAwakend = 0;
    ResonanceEquipmentInfo ResonanceEquipmentWeapon;
    ResonanceEquipmentInfo ResonanceEquipmentArmor;
    ResonanceEquipmentInfo ResonanceEquipmentNecklace;
    ResonanceEquipmentInfo ResonanceEquipmentArm;
    ResonanceEquipmentInfo ResonanceEquipmentEarring;
    ResonanceEquipmentInfo ResonanceEquipmentBoots;

    // Ready for a bot, else the stored status.
    PlayerNetworkStatus Status() const;
    void Status(PlayerNetworkStatus status) { _Status = static_cast<std::int32_t>(status); }
    // PrepareGoToIngame_ready for a bot, else the stored status.
    PrivateRoomMatchingStatusEnum PrivateRoomMatchingStatus() const;
    void PrivateRoomMatchingStatus(PrivateRoomMatchingStatusEnum status) {
        _PrivateRoomMatchingStatus = static_cast<std::int32_t>(status);
    }
    // Not a bot and Empty.
    bool IsEmpty() const { return IsBot != 1 && _Status == 0; }
    // A bot, or Ready.
    bool IsReady() const { return IsBot == 1 || _Status == 2; }
    // The 18 resonance slots: weapon, armor, necklace, earring, arm, boots, each Slot1 to Slot3.
    std::array<ResonanceSlotInfo, NumReaonanceSlot> ResonanceEquipmentSlots() const;
    // True when the rarity of the piece of that category is 5 or more; false for other values.
    bool IsMaxRarity(EquipCategoryEnum category) const;

    // Sets the ready status to Empty and nothing else.
    void ApplyEmptyParams() { _Status = 0; }
    // On the host, a change to Matching or PrepareGoToIngame first stamps the matching (or the
    // go-to-battle) count-down start in the room with the server time; then the status is stored.
    void ApplyPrivateRoomMatchingStatusEnum(PrivateRoomMatchingStatusEnum status);
    // Fills the slot for a person from the player's profile, the deck and one of its character
    // entries and the owned equipment. Battle power, HP and attack come from the installed
    // CharacterParameterSource. A weapon that is not owned falls back to the class's default; the
    // character's master row must then exist, or KeyNotFoundException names table and id and the
    // slot is unchanged.
    void ApplyParamsByCharacterData(const std::string& name, std::int32_t profileFrameId,
                                    std::int32_t profileIconCharacterId, std::int32_t rank,
                                    PlayerNetworkStatus status, const EquipmentList* equipmentList,
                                    const KorvoFunctionApp::ResDeckData& deck,
                                    const KorvoFunctionApp::ResDeckCharacterData& deckCharacter);
    // Fills the slot as the quest bot from master data (HP and attack drawn from the engine's
    // random numbers). A missing quest bot or bot user row raises KeyNotFoundException naming
    // table and id, the slot unchanged.
    void ApplyByBotUserId(const std::string& name, std::int32_t questBotId);

    static Vesko::Serializer::Bytes Serialize(const InitialPlayerParamNetworkObject& value);
    // Raises NetworkRecordError naming the field and offset for bytes that do not hold a record.
    static InitialPlayerParamNetworkObject Deserialize(const Vesko::Serializer::Bytes& bytes);

    bool operator==(const InitialPlayerParamNetworkObject&) const = default;
};
