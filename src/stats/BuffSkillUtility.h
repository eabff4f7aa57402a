#pragma once
// The buff-list builders that client code calls, forwarded to SharedBuffSkillUtility; the
// all-character list is built over the player's owned equipment. The descriptions format a buff
// skill's description with its values (Percent values divided by 100) for the screens that list
// buffs.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "stats/NftUtility.h"
#include "stats/SharedBuffSkillUtility.h"

namespace KorvoMasterData {
class MasterAssistCharacterEvolutionBuffSkill;
class MasterBuffSkill;
class MasterCharacter;
class MasterCharacterEvolutionBuffSkill;
class MasterCharacterLevelBuffSkill;
class MasterEquipmentRarityBuffSkill;
}  // namespace KorvoMasterData

class BuffSkillUtility : private SharedBuffSkillUtility {
  public:
    using SharedBuffSkillUtility::GetBuffInfoListByDeck;
    using SharedBuffSkillUtility::GetBuffSkillListByTreasure;
    using SharedBuffSkillUtility::IsSkillBuffTarget;
    using SharedBuffSkillUtility::TryParseNftCharacterBuffSkillValue;

    static std::vector<BuffInfo> GetAllCharacterBuffList(
        const std::vector<KorvoFunctionApp::CharacterData>& characterDataList);

    // One argument of a description: an integer value or a text.
    using DescriptionValue = std::variant<std::int32_t, std::string>;

    // The buff skill's description with {i} set to value i; description directly followed by
    // sub_description when the first buff value (after the condition slot of condition modes 1-5)
    // is an integer other than 0. Empty without a row.
    static std::string GetBuffSkillDescription(std::int32_t buffSkillId,
                                               const std::vector<DescriptionValue>& values);
    // One buff with its condition: the condition, the named character or the class name comes
    // first by the row's type. Empty without a row.
    static std::string CreateBuffSkillDescription(std::int32_t buffSkillId, std::int32_t condition,
                                                  std::int32_t value1, std::int32_t value2,
                                                  std::int32_t value3);
    static std::string CreateBuffSkillDescription(const KorvoMasterData::MasterBuffSkill* row,
                                                  std::int32_t condition, std::int32_t value1,
                                                  std::int32_t value2, std::int32_t value3);

    static std::string GetCharacterLevelBuffSkillDescription(
        const KorvoMasterData::MasterCharacterLevelBuffSkill& row);
    // Two buffs joined by ", " (also after an empty first).
    static std::string GetCharacterEvolutionBuffSkillDescription(
        const KorvoMasterData::MasterCharacterEvolutionBuffSkill& row);
    // Two buffs joined by a line break.
    static std::string GetAssistCharacterEvolutionBuffSkillDescription(
        const KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill& row);
    // The descriptions of the row's buff skill 1 and, when its id is set, buff skill 2; empty ones
    // dropped.
    static std::vector<std::string> GetEquipmentBuffSkillDescription(
        const KorvoMasterData::MasterEquipmentRarityBuffSkill& row);
    // The same of the row's resonance buff skills 1 and 2.
    static std::vector<std::string> GetResonanceBuffSkillDescription(
        const KorvoMasterData::MasterEquipmentRarityBuffSkill& row);
    // Empty when the rank has no integer entry in the "/"-separated value text.
    static std::string GetNftCharacterBuffSkillDescription(std::int32_t buffSkillId,
                                                           const std::string& valueText, NftRank rank);
    // The non-empty descriptions of the character's two NFT buffs at the rank, in order.
    static std::vector<std::string> GetNftCharacterBuffSkillDescriptions(
        const KorvoMasterData::MasterCharacter& master, NftRank rank);
};
