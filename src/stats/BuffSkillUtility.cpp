/*
 * Supplies the player's own equipment list to the shared all-character buff builder, so callers
 * pass only the characters.
 */
#include "stats/BuffSkillUtility.h"

#include "stats/SharedUtility.h"

std::vector<BuffInfo> BuffSkillUtility::GetAllCharacterBuffList(
    const std::vector<KorvoFunctionApp::CharacterData>& characterDataList) {
    return SharedBuffSkillUtility::GetAllCharacterBuffList(characterDataList,
                                                           SharedUtility::GetEquipmentListData());
}
