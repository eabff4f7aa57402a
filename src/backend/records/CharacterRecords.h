#pragma once
// Characters and assist characters as the back end sends them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

// The itemInstanceId of the equipment worn in each slot; null or empty means the slot is empty.
struct CharaEquip {
    std::optional<std::string> weapon;
    std::optional<std::string> arm;
    std::optional<std::string> necklace;
    std::optional<std::string> armor;
    std::optional<std::string> boots;
    std::optional<std::string> earrings;

    static constexpr auto Fields() {
        return std::tuple{Field{"weapon", &CharaEquip::weapon},     Field{"arm", &CharaEquip::arm},
                          Field{"necklace", &CharaEquip::necklace}, Field{"armor", &CharaEquip::armor},
                          Field{"boots", &CharaEquip::boots},       Field{"earrings", &CharaEquip::earrings}};
    }
};

// One NFT as the NFT platform describes it; display strings only.
struct NftCharaInfo {
    std::optional<std::string> description;
    std::optional<std::string> imageUrl;
    std::optional<std::string> status;
    std::optional<std::string> name;
    std::optional<std::string> serialNumber;
    std::optional<std::string> rank;

    static constexpr auto Fields() {
        return std::tuple{Field{"description", &NftCharaInfo::description},
                          Field{"imageUrl", &NftCharaInfo::imageUrl},
                          Field{"status", &NftCharaInfo::status},
                          Field{"name", &NftCharaInfo::name},
                          Field{"serialNumber", &NftCharaInfo::serialNumber},
                          Field{"rank", &NftCharaInfo::rank}};
    }
};

struct CharacterData {
    std::int32_t uniqueId = 0;
    bool isLocked = false;
    bool isNft = false;
    // Owned by the player; entries with false are not yet released.
    bool isOpen = false;
    std::int32_t characterId = 0;
    std::int32_t level = 0;
    std::int32_t levelLimit = 0;
    std::int32_t experience = 0;
    std::int32_t awakened = 0;
    std::int32_t combatPower = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t baseCombatPower = 0;
    std::int32_t baseHp = 0;
    std::int32_t baseAttack = 0;
    std::shared_ptr<CharaEquip> charaEquip;
    std::optional<std::vector<NftCharaInfo>> nftCharaInfoList;

    static constexpr auto Fields() {
        return std::tuple{Field{"uniqueId", &CharacterData::uniqueId},
                          Field{"isLocked", &CharacterData::isLocked},
                          Field{"isNft", &CharacterData::isNft},
                          Field{"isOpen", &CharacterData::isOpen},
                          Field{"characterId", &CharacterData::characterId},
                          Field{"level", &CharacterData::level},
                          Field{"levelLimit", &CharacterData::levelLimit},
                          Field{"experience", &CharacterData::experience},
                          Field{"awakened", &CharacterData::awakened},
                          Field{"combatPower", &CharacterData::combatPower},
                          Field{"hp", &CharacterData::hp},
                          Field{"attack", &CharacterData::attack},
                          Field{"baseCombatPower", &CharacterData::baseCombatPower},
                          Field{"baseHp", &CharacterData::baseHp},
                          Field{"baseAttack", &CharacterData::baseAttack},
                          Field{"charaEquip", &CharacterData::charaEquip},
                          Field{"nftCharaInfoList", &CharacterData::nftCharaInfoList}};
    }
};

struct CharacterListData {
    std::int32_t charaCounter = 0;
    // All characters, owned or not.
    std::optional<std::vector<CharacterData>> characters;

    static constexpr auto Fields() {
        return std::tuple{Field{"charaCounter", &CharacterListData::charaCounter},
                          Field{"characters", &CharacterListData::characters}};
    }
};

struct AssistCharacterData {
    std::int32_t uniqueId = 0;
    bool isNft = false;
    std::int32_t nftExp = 0;
    bool isOpen = false;
    std::int32_t assistCharacterId = 0;
    std::int32_t level = 0;
    std::int32_t levelLimit = 0;
    std::int32_t experience = 0;
    std::int32_t overExperience = 0;
    std::int32_t awakened = 0;
    std::optional<std::vector<NftCharaInfo>> nftCharaInfoList;

    static constexpr auto Fields() {
        return std::tuple{Field{"uniqueId", &AssistCharacterData::uniqueId},
                          Field{"isNft", &AssistCharacterData::isNft},
                          Field{"nftExp", &AssistCharacterData::nftExp},
                          Field{"isOpen", &AssistCharacterData::isOpen},
                          Field{"assistCharacterId", &AssistCharacterData::assistCharacterId},
                          Field{"level", &AssistCharacterData::level},
                          Field{"levelLimit", &AssistCharacterData::levelLimit},
                          Field{"experience", &AssistCharacterData::experience},
                          Field{"overExperience", &AssistCharacterData::overExperience},
                          Field{"awakened", &AssistCharacterData::awakened},
                          Field{"nftCharaInfoList", &AssistCharacterData::nftCharaInfoList}};
    }
};

struct AssistCharacterListData {
    std::int32_t charaCounter = 0;
    std::optional<std::vector<AssistCharacterData>> assistCharacters;

    static constexpr auto Fields() {
        return std::tuple{Field{"charaCounter", &AssistCharacterListData::charaCounter},
                          Field{"assistCharacters", &AssistCharacterListData::assistCharacters}};
    }
};

// A character's values before a level-up.
struct CharacterLevelupInfo {
    std::int32_t level = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"level", &CharacterLevelupInfo::level},
                          Field{"hp", &CharacterLevelupInfo::hp},
                          Field{"attack", &CharacterLevelupInfo::attack}};
    }
};

}  // namespace KorvoFunctionApp
