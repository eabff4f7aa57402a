/*
 * Repacks the flat equipment fields of a deck slot into the piece array the stat engine takes, and
 * hands the character, level, buff lists, assists and NPC flag through unchanged.
 */
#include "ingame/player/InGameBattlePowerBaseValue.h"

#include "stats/CharacterUtility.h"
#include "stats/EquipmentPiece.h"

std::int32_t CalcCharacterBaseValue(
    CalcTarget calcTarget, const InitialPlayerParamNetworkObject& deck,
    const std::vector<BuffInfo>& charaBuffList, const std::vector<BuffInfo>& treasureBuffList,
    const std::vector<BuffInfo>& allCharaBuffList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterInfoList,
    std::int32_t totalAssistCharacterTargetValue, bool isAI) {
    // Each piece is filled by position: id, level, rarity, awakening value. A slot is passed on
    // whatever its id, so a piece keeps its index even when another slot holds nothing.
    const EquipmentPiece pieces[6] = {
        {deck.WeaponId, deck.WeaponLevel, deck.WeaponRarity, deck.WeaponAwakend},
        {deck.ArmorId, deck.ArmorLevel, deck.ArmorRarity, deck.ArmorAwakend},
        {deck.NecklaceId, deck.NecklaceLevel, deck.NecklaceRarity, deck.NecklaceAwakend},
        {deck.EarringId, deck.EarringLevel, deck.EarringRarity, deck.EarringAwakend},
        {deck.ArmId, deck.ArmLevel, deck.ArmRarity, deck.ArmAwakend},
        {deck.BootId, deck.BootLevel, deck.BootRarity, deck.BootAwakend},
    };
    return CharacterUtility::CalcCharacterBaseValue(
        calcTarget, deck.CharacterId, deck.CharacterLevel, pieces, charaBuffList, treasureBuffList,
        allCharaBuffList, assistCharacterInfoList, totalAssistCharacterTargetValue, isAI);
}
