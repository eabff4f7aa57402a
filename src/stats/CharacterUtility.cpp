/*
 * Answers questions about a character's stats and progress. Stat calculations go on to
 * SharedCharacterUtility with the missing inputs filled in, either empty equipment or the player's
 * assist totals. The class, awakening and level-up answers are worked out here from master rows.
 * IsEvolvable judges only the lists it is given, while IsLevelUpPossible reads the master data and
 * the player's cached state through their singletons. Both only test the cost and spend nothing.
 */
#include "stats/CharacterUtility.h"

#include <algorithm>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/ItemRecords.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "stats/SharedUtility.h"

std::int32_t CharacterUtility::CalcCharacterBaseValueWithoutEquipment(
    CalcTarget calcTarget, const KorvoFunctionApp::CharacterData& characterData,
    const KorvoFunctionApp::CharaEquip*, const std::vector<BuffInfo>& charaBuffList,
    const std::vector<BuffInfo>& treasureBuffList, const std::vector<BuffInfo>& allCharaBuffList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
    std::int32_t totalAssistCharacterTargetValue, bool isAI) {
    // Value-initialised pieces have id 0, which means no piece in that slot.
    const EquipmentPiece noPieces[6] = {};
    return SharedCharacterUtility::CalcCharacterBaseValue(
        calcTarget, characterData.characterId, characterData.level, noPieces, charaBuffList, treasureBuffList,
        allCharaBuffList, assistCharacterList, totalAssistCharacterTargetValue, isAI);
}

CharacterParameters CharacterUtility::GetCharacterParameters(
    const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
    const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
    const std::vector<KorvoFunctionApp::CharacterData>* allCharacterDataList,
    const std::vector<KorvoFunctionApp::PlayerTreasureInfo>* treasureList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
    const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList) {
    // Worked out anew on each call. The totals are passed beside assistCharacterList, HP before
    // attack.
    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    return SharedCharacterUtility::GetCharacterParameters(
        characterData, charaEquip, charaEquipResonance, allCharacterDataList, treasureList,
        assistCharacterList, totals.Hp, totals.Attack, equipDataList);
}

std::int32_t CharacterUtility::GetEquipmentMasterIdByClassType(std::int32_t classType) {
    // Class 2 gives 2 + 9999 = 10001. The range check keeps class 0 from turning into the id 9999.
    return classType >= 1 && classType <= 3 ? classType + 9999 : 0;
}

std::int32_t CharacterUtility::GetCharacterClassType(std::int32_t characterId) {
    for (const KorvoMasterData::MasterCharacter& row : SharedUtility::GetMasterCharacters())
        if (row.id == characterId) return row.class_type;
    return 0;
}

bool CharacterUtility::IsEvolvable(const KorvoFunctionApp::CharacterData& characterData,
                                   const std::vector<KorvoMasterData::MasterCharacterEvolution>& evolutions,
                                   const std::vector<KorvoFunctionApp::ItemInfo>& items) {
    const auto step =
        std::ranges::find_if(evolutions, [&](const KorvoMasterData::MasterCharacterEvolution& row) {
            // Rows are keyed by the awakening they lead to: a character at awakened 2 needs the
            // row of level 3.
            return row.character_id == characterData.characterId && row.level == characterData.awakened + 1;
        });
    // No row means there is no further awakening, so the step must not be read below.
    if (step == evolutions.end()) return false;
    const auto owned = std::ranges::find_if(
        items, [&](const KorvoFunctionApp::ItemInfo& item) { return item.itemId == step->item_id; });
    return owned != items.end() && owned->num >= step->num;
}

bool CharacterUtility::IsLevelUpPossible(const KorvoFunctionApp::CharacterData& characterData) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* levels = master ? master->GetCharacterLevel() : nullptr;
    const auto* materials = master ? master->GetCharacterLevelMaterial() : nullptr;
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    // Everything dereferenced below is tested here; while data is not loaded the answer is simply
    // false.
    if (!levels || !materials || !player.PlayerData || !player.PlayerData->userInfo ||
        !player.PlayerData->virtualCurrency)
        return false;
    const int rank = player.PlayerData->userInfo->userLevel;
    const auto step = std::ranges::find_if(*levels, [&](const KorvoMasterData::MasterCharacterLevel& row) {
        // The player's level caps the character's: at userLevel 10 a character of level 9 can
        // reach 10, but one of level 10 finds no step.
        return row.id == characterData.level + 1 && row.id <= rank;
    });
    // The end test has to come first, since step->coin may only be read from a found row.
    if (step == levels->end() || player.PlayerData->virtualCurrency->gold < step->coin) return false;
    // A step without materials passes, because all_of is true for an empty range; gold and rank
    // alone then decide.
    return std::ranges::all_of(
        step->GetUseMaterial(characterData.characterId, master->Tables().masterCharacterByCharacterID,
                             *materials),
        [&](const KorvoMasterData::MasterCharacterLevelMaterial* material) {
            return player.GetItemNum(material->item_id) >= material->num;
        });
}
