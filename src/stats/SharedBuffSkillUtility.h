#pragma once
// Buff lists of a character and their application: which buffs reach a character, their summed
// amount, and the builders that turn master rows and owned records into buff lists. Stateless:
// every call reads the current master lists and returns a new list owned by the caller.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "multiplayer/buffs/BuffRecords.h"
#include "stats/BuffDefinitions.h"
#include "stats/EquipmentPiece.h"

struct InitialPlayerParamNetworkObject;

namespace KorvoFunctionApp {
struct CharacterData;
struct CharaEquip;
struct EquipmentData;
struct EquipmentResonanceData;
struct PlayerTreasureInfo;
struct ResonanceSlotData;
}  // namespace KorvoFunctionApp

class SharedBuffSkillUtility {
  public:
    // Whether the buff reaches the character by its skill's target; never without a skill row.
    static bool IsSkillBuffTarget(const BuffInfo& buffInfo, std::int32_t characterId, std::int32_t classType,
                                  bool isAI, bool isAllChara);
    // Whether the buff skill's target is AllCharacter or ClassType. Throws
    // MasterRowMissingException (master_buff_skills, the id) without an enabled row.
    static bool IsAllCharaBuff(std::int32_t buffSkillId);

    // The summed amount of the buffs that pass every filter, rounded up: Percent buffs count
    // value x EffectValue, ActualValue buffs EffectValue x 10000, summed in 64 bits and divided
    // by 10000. kinds absent: every kind passes. characterId 0 means class type Common; another
    // id without a master_characters row throws MasterRowMissingException.
    static std::int32_t ApplyBuffValue(std::int32_t value, BuffSkillEffectMode effectMode,
                                       BuffSkillGainType gainType,
                                       std::optional<std::span<const BuffKind>> kinds,
                                       std::span<const BuffSkillCheckTiming> timings,
                                       std::int32_t characterId, bool isAI, bool isAllCharaBuffList,
                                       const std::vector<BuffInfo>& buffInfoList);

    // Level rows of the character at or below the level.
    static std::vector<BuffInfo> GetBuffSkillListByCharacterLevel(std::int32_t id, std::int32_t level);
    // Evolution rows of the character at or below the evolution count; each row gives its first
    // set and, with a second id, its second.
    static std::vector<BuffInfo> GetBuffSkillListByCharacterEvolution(std::int32_t id,
                                                                      std::int32_t evolution);
    // Equipment-rarity rows of the equipment at or below the rarity.
    static std::vector<BuffInfo> GetBuffSkillListByEquipmentRarity(std::int32_t id, std::int32_t rarity);
    // The resonance sets of the rows of each (equipment id, rarity) pair with both above 0, rarity
    // matched exactly; equal pairs are grouped at the place of their first.
    static std::vector<BuffInfo> GetBuffSkillListByResonanceEquipmentRarity(
        std::span<const std::pair<std::int32_t, std::int32_t>> idAndRarityPairs);
    // The NFT pairs of the character's row that have a value for the rank; empty without a row.
    static std::vector<BuffInfo> GetBuffSkillListByNft(std::int32_t characterId, std::int32_t nftRank);
    // The same for an assist character; every buff is an AssistBuff.
    static std::vector<BuffInfo> GetBuffSkillListByNftAssistCharacter(std::int32_t characterId,
                                                                      std::int32_t nftRank);
    // Evolution buffs of every assist with an id, then NFT buffs of every assist.
    static std::vector<BuffInfo> GetBuffSkillListByAssitCharacterInfoList(
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterInfoList);
    // One buff per treasure, its value grown by level. A treasure without its
    // master_treasure_buff_skills row of (id, rarity) throws MasterRowMissingException.
    static std::vector<BuffInfo> GetBuffSkillListByTreasure(
        const std::vector<KorvoFunctionApp::PlayerTreasureInfo>& treasureList);

    using IdAndRarity = std::pair<std::int32_t, std::int32_t>;
    using EquipmentList = std::vector<KorvoFunctionApp::EquipmentData>;

    // A character's own list: level, evolution, the weapon's rarity buffs (id not 0), the
    // resonance buffs, the other five pieces' rarity buffs in slot order, the NFT buffs (rank not
    // 0). Only the id and rarity of each piece are read.
    static std::vector<BuffInfo> GetBuffInfoListByDeck(
        std::int32_t characterId, std::int32_t characterLevel, std::int32_t characterAwakened,
        const EquipmentPiece (&pieces)[6], std::span<const IdAndRarity> resonanceEquipmentIdAndRarityPairs,
        std::int32_t nftRank);
    // The same from a party slot's room record and its 18 resonance slots.
    static std::vector<BuffInfo> GetBuffInfoListByDeck(const InitialPlayerParamNetworkObject& deckChara);
    // The same from owned records; charaEquip, charaEquipResonance and equipDataList may be null.
    static std::vector<BuffInfo> GetBuffInfoListByDeck(
        const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
        const EquipmentList* equipDataList);
    // (equipmentId, rarity) of the listed items that stand in a resonance slot, in list order, each
    // once; empty when either is null.
    static std::vector<IdAndRarity> GetEquipmentResonanceIdAndRarityPairs(
        const EquipmentList* equipDataList,
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance);
    // slot1, slot2, slot3 that are present and not empty; empty for null.
    static std::vector<std::string> GetEquipmentResonanceSlotItemList(
        const KorvoFunctionApp::ResonanceSlotData* slotData);
    // Every slot of weapon, arm, necklace, armor, boots, earrings in this order; empty for null.
    static std::vector<std::string> GetEquipmentResonanceAllSlotItemList(
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance);
    // The AllCharacterBuff entries of every record's own list built without equipment.
    static std::vector<BuffInfo> GetAllCharacterBuffList(
        const std::vector<KorvoFunctionApp::CharacterData>& characterDataList,
        const EquipmentList* equipDataList);

    // The value of the rank in a "/"-separated text, rank 1 first; false (value 0) without a part
    // for the rank or when the part is no 32-bit decimal integer.
    static bool TryParseNftCharacterBuffSkillValue(std::string_view buffSkillValueString,
                                                   std::int32_t nftRank, std::int32_t& value);
};
