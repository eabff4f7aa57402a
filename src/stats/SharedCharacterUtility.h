#pragma once
// HP, attack and battle power of characters: the master level status of the character and of its
// six equipment pieces (slot order weapon, armor, necklace, earring, arm, boots), its buff lists
// and the assist characters' bonus. Stateless; 32-bit integer arithmetic that wraps as two's
// complement, single precision where the figures say so, so that every device agrees.
#include <cstdint>
#include <optional>
#include <vector>

#include "multiplayer/buffs/BuffRecords.h"
#include "multiplayer/slot/CharacterParameterSource.h"
#include "stats/BuffDefinitions.h"
#include "stats/EquipmentPiece.h"

namespace KorvoMasterData {
class MasterEquipment;
class MasterEquipmentLevelStatus;
class MasterAssistCharacterLevelStatus;
class MasterCharacter;
}  // namespace KorvoMasterData

namespace KorvoFunctionApp {
struct AssistCharacterData;
struct CharacterData;
struct CharaEquip;
struct EquipmentData;
struct EquipmentResonanceData;
struct PlayerTreasureInfo;
struct ResDeckData;
}  // namespace KorvoFunctionApp

// The HP sum and the attack sum of a list of assists.
struct AssistTotals {
    std::int32_t Hp = 0;
    std::int32_t Attack = 0;
};

// The assist level lookup: the segment row of the level (null: none), the level its segment
// starts after, and the growth of the segments below it.
struct AssistLevelSegment {
    const KorvoMasterData::MasterAssistCharacterLevelStatus* row = nullptr;
    std::int32_t startLevel = 0;
    std::int32_t lowerGrowth = 0;
};

class SharedCharacterUtility {
  public:
    // The character's hp (attack) plus its level-status row's total_hp (total_attack). Throws
    // MasterRowMissingException without the character's row or without the row of (type, level).
    static std::int32_t CalcHpByCharacter(std::int32_t characterId, std::int32_t characterLevel);
    static std::int32_t CalcAttackPowerByCharacter(std::int32_t characterId, std::int32_t characterLevel);

    // None for id 0; a non-zero id without its row throws MasterRowMissingException.
    static const KorvoMasterData::MasterEquipment* GetEquipmentDataAcceptZero(std::int32_t equimpentId);
    // None without an equipment row; no row of (type, class, rarity, awakening) throws.
    static const KorvoMasterData::MasterEquipmentLevelStatus* GetEquipmentLevelStatusData(
        const KorvoMasterData::MasterEquipment* equipmentData, std::int32_t rarity, std::int32_t awakend);
    // init_hp + hp x (level - 1) of the piece's status row; 0 for no piece.
    static std::int32_t CalcHpByEquipment(const EquipmentPiece& piece);
    static std::int32_t CalcAttackPowerByEquipment(const EquipmentPiece& piece);
    // The same for an owned item: its equipmentId and status level, rarity, awakening.
    static std::int32_t CalcHpByEquipment(const KorvoFunctionApp::EquipmentData& equipment);
    static std::int32_t CalcAttackPowerByEquipment(const KorvoFunctionApp::EquipmentData& equipment);
    static std::int32_t CalcHpByEquipmentData(
        const KorvoMasterData::MasterEquipment* equipment,
        const KorvoMasterData::MasterEquipmentLevelStatus* equipmentLevelStatus, std::int32_t level);
    static std::int32_t CalcAttackPowerByEquipmentData(
        const KorvoMasterData::MasterEquipment* equipment,
        const KorvoMasterData::MasterEquipmentLevelStatus* equipmentLevelStatus, std::int32_t level);
    // The six pieces in slot order.
    static std::int32_t CalcHpByEquipments(const EquipmentPiece (&pieces)[6]);
    static std::int32_t CalcAttackPowerByEquipments(const EquipmentPiece (&pieces)[6]);

    // The base value from the values of a room record: the character's level status, its fixed and
    // percentage buffs, the treasure buffs, the equipment and its rarity buffs, the assist bonus.
    static std::int32_t CalcCharacterBaseValue(
        CalcTarget calcTarget, std::int32_t characterId, std::int32_t characterLevel,
        const EquipmentPiece (&pieces)[6], const std::vector<BuffInfo>& charaBuffList,
        const std::vector<BuffInfo>& treasureBuffList, const std::vector<BuffInfo>& allCharaBuffList,
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
        std::int32_t totalAssistCharacterTargetValue, bool isAI);

    // The same for an owned character: its pieces are the owned equipment (PlayerDataManager) worn
    // in the slots of charaEquip (null: no pieces).
    static std::int32_t CalcCharacterBaseValue(
        CalcTarget calcTarget, const KorvoFunctionApp::CharacterData& characterData,
        const KorvoFunctionApp::CharaEquip* charaEquip, const std::vector<BuffInfo>& charaBuffList,
        const std::vector<BuffInfo>& treasureBuffList, const std::vector<BuffInfo>& allCharaBuffList,
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
        std::int32_t totalAssistCharacterTargetValue, bool isAI);
    // The character's attack plus the pieces' attack, without buffs.
    static std::int32_t CalcCharacterAttackPower(std::int32_t characterId, std::int32_t characterLevel,
                                                 const EquipmentPiece (&pieces)[6]);

    // The segment of the assist's level; none without the assist's row or its type's rows.
    static AssistLevelSegment GetAssistCharacterLevelStatusAndMinLevel(
        const AssistCharacterInfo& assistCharacterInfo, CalcTarget calcTarget);
    // The assist's HP (attack) at its level; 0 without a segment.
    static std::int32_t CalcHpByAssistCharacterInfo(const AssistCharacterInfo& assistCharacterInfo);
    static std::int32_t CalcAttackByAssistCharacterInfo(const AssistCharacterInfo& assistCharacterInfo);
    // Sums over the assists with an id.
    static std::int32_t CalcHpByAssisstCharacterInfoList(
        const std::vector<AssistCharacterInfo>& assistCharacterInfoList);
    static std::int32_t CalcAttackByAssisstCharacterInfoList(
        const std::vector<AssistCharacterInfo>& assistCharacterInfoList);
    // The deck's assists in full with their percentage buffs, plus 2 % of the rest of the total.
    static std::int32_t CalcAssistCharacterTargetBonusValue(
        CalcTarget calcTarget, std::int32_t characterId, bool isAI,
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
        std::int32_t totalAssistCharacterTargetValue);

    // Battle power, HP and attack of an owned character with its lists built here: its own list
    // from equipDataList, the treasures' and the roster's all-character buffs; HP and attack
    // with the deck's assists and the totals of all owned open assists. Every pointer may be null
    // (no pieces, no resonance, no roster, no treasures, no list).
    static CharacterParameters GetCharacterParameters(
        const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
        const std::vector<KorvoFunctionApp::CharacterData>* allCharacterDataList,
        const std::vector<KorvoFunctionApp::PlayerTreasureInfo>* treasureList,
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
        std::int32_t totalAssistCharacterHp, std::int32_t totalAssistCharacterAttack,
        const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList);
    // The same from the player's data: the whole roster, the treasures, the deck's open assists
    // (none without a deck), the assist totals and the owned equipment.
    static CharacterParameters GetCharacterParameters(
        const KorvoFunctionApp::ResDeckData* deckData, const KorvoFunctionApp::CharacterData& charaData,
        const KorvoFunctionApp::CharaEquip* charaEquip,
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance);
    // The resonance battle power of the listed items that stand in a resonance slot, by their
    // equipment type and rarity; items without a master row add nothing. 0 when either is null.
    static std::int32_t GetResonanceEquipmentsBattlePower(
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
        const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList);
    // HP and attack sums of all owned open assists.
    static AssistTotals CalcTotalAssistCharacterHpAndAttack();
    // The battle power of every released character without equipment, resonance and deck assists.
    static std::int32_t CalcCharacterTotalBattlePower();
    // (0, HP, attack) of the assist at its level.
    static CharacterParameters GetAssistCharacterParameters(
        const KorvoFunctionApp::AssistCharacterData& assistData);

    // resonance + floor(attack x 0.4f) + floor(hp x 0.1f).
    static std::int32_t GetCharacterBattlePower(std::int32_t attack, std::int32_t hp,
                                                std::int32_t resonanceEquipmentBattlePower);
    static std::int32_t GetMasterCharacterBattlePower(
        const KorvoMasterData::MasterCharacter& masterCharacter);

  private:
    // GetCharacterParameters with the character's own, the treasure and the all-character buff
    // lists already built.
    static CharacterParameters GetCharacterParametersByBuffLists(
        const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
        const std::vector<BuffInfo>& charaBuffList, const std::vector<BuffInfo>& treasureBuffList,
        const std::vector<BuffInfo>& allCharaBuffList,
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
        std::int32_t totalAssistCharacterHp, std::int32_t totalAssistCharacterAttack,
        const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList);
};
