#pragma once
// The stat calculations that client code calls, forwarded to SharedCharacterUtility, and the
// client's own: a character without equipment, the parameters with the player's assist totals,
// the default weapon of a class, a character's class, whether its next awakening can be paid and
// whether its next level can.
#include "stats/SharedCharacterUtility.h"

namespace KorvoFunctionApp {
struct ItemInfo;
}
namespace KorvoMasterData {
class MasterCharacterEvolution;
}

class CharacterUtility : private SharedCharacterUtility {
  public:
    using SharedCharacterUtility::CalcAttackPowerByCharacter;
    using SharedCharacterUtility::CalcAttackPowerByEquipment;
    using SharedCharacterUtility::CalcAttackPowerByEquipmentData;
    using SharedCharacterUtility::CalcCharacterBaseValue;
    using SharedCharacterUtility::CalcCharacterTotalBattlePower;
    using SharedCharacterUtility::CalcHpByCharacter;
    using SharedCharacterUtility::CalcHpByEquipment;
    using SharedCharacterUtility::CalcHpByEquipmentData;
    using SharedCharacterUtility::GetCharacterParameters;
    using SharedCharacterUtility::GetMasterCharacterBattlePower;

    // The base value of the owned-data form with six empty pieces; charaEquip is not read.
    static std::int32_t CalcCharacterBaseValueWithoutEquipment(
        CalcTarget calcTarget, const KorvoFunctionApp::CharacterData& characterData,
        const KorvoFunctionApp::CharaEquip* charaEquip, const std::vector<BuffInfo>& charaBuffList,
        const std::vector<BuffInfo>& treasureBuffList, const std::vector<BuffInfo>& allCharaBuffList,
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
        std::int32_t totalAssistCharacterTargetValue, bool isAI);
    // The full parameters with the HP and attack totals of all owned open assists.
    static CharacterParameters GetCharacterParameters(
        const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
        const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
        const std::vector<KorvoFunctionApp::CharacterData>* allCharacterDataList,
        const std::vector<KorvoFunctionApp::PlayerTreasureInfo>* treasureList,
        const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
        const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList);
    // 10000, 10001, 10002 for Tank, Support, Attacker; 0 for any other class.
    static std::int32_t GetEquipmentMasterIdByClassType(std::int32_t classType);
    // The class_type of the first master character of the id; 0 when there is none.
    static std::int32_t GetCharacterClassType(std::int32_t characterId);
    // The next awakening can be paid: the first row of the character at awakened + 1 exists and
    // the first owned item of its item id holds at least its count (false without either).
    static bool IsEvolvable(const KorvoFunctionApp::CharacterData& characterData,
                            const std::vector<KorvoMasterData::MasterCharacterEvolution>& evolutions,
                            const std::vector<KorvoFunctionApp::ItemInfo>& items);
    // The next level can be paid and is allowed: the step to level + 1 exists and is not above the
    // player's rank, the player's gold holds its coin and every material the character uses at
    // that step is owned in its count (the player's cached state).
    static bool IsLevelUpPossible(const KorvoFunctionApp::CharacterData& characterData);
};
