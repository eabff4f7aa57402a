// The descriptions of BuffSkillUtility.
#include <algorithm>

#include "engine/localization/LocalizedString.h"
#include "engine/localization/SmartFormatter.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "stats/BuffSkillUtility.h"
#include "stats/SharedUtility.h"

namespace {

// Scans the table for the first row with the id. An unknown id gives null, which both description
// builders turn into an empty text.
const KorvoMasterData::MasterBuffSkill* FindBuffSkill(std::int32_t id) {
    const auto& rows = SharedUtility::GetMasterBuffSkill();
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row.id == id; });
    return found != rows.end() ? &*found : nullptr;
}

// Conditions 1, 2 and 3 stand for tank, support and attacker. Any other condition gives an empty
// text, which still takes the condition's position, so the buff values after it keep their
// numbers.
std::string ClassName(std::int32_t condition) {
    const char* key = condition == 3   ? "KEY_CLASS_TYPE_ATTACKER"
                      : condition == 2 ? "KEY_CLASS_TYPE_SUPPORT"
                      : condition == 1 ? "KEY_CLASS_TYPE_TANK"
                                       : nullptr;
    return key != nullptr ? engine::LocalizedString{"OutGameLocalizeTable", key}.GetLocalizedString()
                          : std::string();
}

// An id without a master row gives an empty text rather than an error, and that text still fills
// the condition's position.
std::string CharacterName(std::int32_t id) {
    const auto& rows = SharedUtility::GetMasterCharacters();
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row.id == id; });
    return found != rows.end() ? found->name : std::string();
}

// The first description, then the second after the separator when the second id is not 0.
template <class Row>
std::string TwoBuffs(const Row& row, const char* separator) {
    // Row can be any row type with these column names; the character and the assist evolution rows
    // both come through here.
    std::string text = BuffSkillUtility::CreateBuffSkillDescription(
        row.buff_skill_id, row.buff_skill_condition, row.buff_skill_value, row.buff_skill_value2,
        row.buff_skill_value3);
    if (row.buff_skill_id2 != 0)
        text += separator + BuffSkillUtility::CreateBuffSkillDescription(
                                row.buff_skill_id2, row.buff_skill2_condition, row.buff_skill2_value,
                                row.buff_skill2_value2, row.buff_skill2_value3);
    return text;
}

}  // namespace

std::string BuffSkillUtility::GetBuffSkillDescription(std::int32_t buffSkillId,
                                                      const std::vector<DescriptionValue>& values) {
    const KorvoMasterData::MasterBuffSkill* row = FindBuffSkill(buffSkillId);
    if (row == nullptr) return {};
    // formats[i] tells how values[i] is shown, so both lists need the same layout: an optional
    // condition slot, then the three buff values. A condition of mode 5 is a percentage, one of
    // modes 1 to 4 is shown as it is, and other modes have no slot.
    std::vector<BuffSkillGainType> formats;
    if (row->condition_mode >= 1 && row->condition_mode <= 4) formats.push_back(BuffSkillGainType::None);
    if (row->condition_mode == 5) formats.push_back(BuffSkillGainType::Percent);
    // Taken before the value formats are added, so k is 0 or 1 and is the index of the first buff
    // value.
    const std::size_t k = formats.size();
    for (int format : {row->value_format1, row->value_format2, row->value_format3})
        formats.push_back(static_cast<BuffSkillGainType>(format));

    // Positions past the values read 0.
    std::vector<engine::LocalizeArgument> arguments;
    // Runs to the longer list. A caller that passes a single value still gets arguments for the
    // remaining formats, and values beyond the formats are passed on unscaled.
    for (std::size_t i = 0; i < std::max(values.size(), formats.size()); ++i) {
        // The conditional yields a temporary in both cases; binding it to the reference keeps it
        // alive until the end of the iteration, so the pointer to its text below stays valid.
        const DescriptionValue& entry = i < values.size() ? values[i] : DescriptionValue(0);
        // Texts must be handled before std::get below, which throws when the entry holds a string.
        if (const auto* text = std::get_if<std::string>(&entry)) {
            arguments.emplace_back(*text);
            continue;
        }
        // A double keeps the fraction of a percentage: 1250 becomes 12.5, where an integer
        // division would give 12.
        const double value = std::get<std::int32_t>(entry);
        const bool percent = i < formats.size() && formats[i] == BuffSkillGainType::Percent;
        arguments.emplace_back(percent ? value / 100.0 : value);
    }
    // Null when the first buff value is missing or is a text; the sub description is then left
    // out, as it is for a value of 0.
    const auto* first = values.size() > k ? std::get_if<std::int32_t>(&values[k]) : nullptr;
    const bool withSub = !row->sub_description.empty() && first != nullptr && *first != 0;
    // Both parts are joined before formatting, so the placeholders of sub_description count from
    // the same first argument as those of description.
    return engine::SmartFormatter::Format(
        withSub ? row->description + row->sub_description : row->description, arguments);
}

std::string BuffSkillUtility::CreateBuffSkillDescription(std::int32_t buffSkillId, std::int32_t condition,
                                                         std::int32_t value1, std::int32_t value2,
                                                         std::int32_t value3) {
    return CreateBuffSkillDescription(FindBuffSkill(buffSkillId), condition, value1, value2, value3);
}

std::string BuffSkillUtility::CreateBuffSkillDescription(const KorvoMasterData::MasterBuffSkill* row,
                                                         std::int32_t condition, std::int32_t value1,
                                                         std::int32_t value2, std::int32_t value3) {
    if (row == nullptr) return {};
    std::vector<DescriptionValue> values;
    // Only types 1 to 5 put a condition in front. This has to agree with the row's condition_mode,
    // from which GetBuffSkillDescription decides whether position 0 is a condition. For type 1
    // with condition 3 and value1 500 the list is the attacker class name, 500, value2, value3.
    switch (row->type) {
        case 3:
        case 4:
        case 5:
            values.emplace_back(condition);
            break;
        case 2:
            values.emplace_back(CharacterName(condition));
            break;
        case 1:
            values.emplace_back(ClassName(condition));
            break;
        default:
            break;
    }
    values.insert(values.end(), {value1, value2, value3});
    // Passes only the id on, so the row is looked up again there; the row given here decides just
    // the kind of condition.
    return GetBuffSkillDescription(row->id, values);
}

std::string BuffSkillUtility::GetCharacterLevelBuffSkillDescription(
    const KorvoMasterData::MasterCharacterLevelBuffSkill& row) {
    // No condition is passed, so the value lines up with value_format1 only for a skill whose
    // condition_mode is outside 1 to 5.
    return GetBuffSkillDescription(row.buff_skill_id, {row.value});
}

std::string BuffSkillUtility::GetCharacterEvolutionBuffSkillDescription(
    const KorvoMasterData::MasterCharacterEvolutionBuffSkill& row) {
    return TwoBuffs(row, ", ");
}

std::string BuffSkillUtility::GetAssistCharacterEvolutionBuffSkillDescription(
    const KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill& row) {
    return TwoBuffs(row, "\n");
}

namespace {

// One buff of a row: its id, condition and three values.
struct RowBuff {
    // Callers fill this by position and all fields have the same type, so a changed order would
    // still compile but mix up the values.
    std::int32_t id, condition, value1, value2, value3;
};

// The non-empty descriptions of two buffs, the second only when its id is set.
std::vector<std::string> TwoBuffLines(const RowBuff& first, const RowBuff& second) {
    std::vector<std::string> lines;
    for (const RowBuff* buff : {&first, &second}) {
        // Only the second buff is tested for id 0. The first is always looked up, and is dropped
        // below if its description comes out empty.
        if (buff == &second && second.id == 0) break;
        std::string line = BuffSkillUtility::CreateBuffSkillDescription(
            buff->id, buff->condition, buff->value1, buff->value2, buff->value3);
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::vector<std::string> BuffSkillUtility::GetEquipmentBuffSkillDescription(
    const KorvoMasterData::MasterEquipmentRarityBuffSkill& row) {
    return TwoBuffLines({row.buff_skill_id, row.buff_skill_condition, row.buff_skill_value,
                         row.buff_skill_value2, row.buff_skill_value3},
                        {row.buff_skill_id2, row.buff_skill2_condition, row.buff_skill2_value,
                         row.buff_skill2_value2, row.buff_skill2_value3});
}

std::vector<std::string> BuffSkillUtility::GetResonanceBuffSkillDescription(
    const KorvoMasterData::MasterEquipmentRarityBuffSkill& row) {
    return TwoBuffLines(
        {row.resonance_buff_skill_id, row.resonance_buff_skill_condition, row.resonance_buff_skill_value,
         row.resonance_buff_skill_value2, row.resonance_buff_skill_value3},
        {row.resonance_buff_skill_id2, row.resonance_buff_skill2_condition, row.resonance_buff_skill2_value,
         row.resonance_buff_skill2_value2, row.resonance_buff_skill2_value3});
}

std::string BuffSkillUtility::GetNftCharacterBuffSkillDescription(std::int32_t buffSkillId,
                                                                  const std::string& valueText,
                                                                  NftRank rank) {
    std::int32_t value = 0;
    // The rank's number selects the entry of the value text. Without a usable entry there is no
    // line at all, rather than one showing 0.
    if (!TryParseNftCharacterBuffSkillValue(valueText, static_cast<std::int32_t>(rank), value)) return {};
    return GetBuffSkillDescription(buffSkillId, {value});
}

std::vector<std::string> BuffSkillUtility::GetNftCharacterBuffSkillDescriptions(
    const KorvoMasterData::MasterCharacter& master, NftRank rank) {
    std::vector<std::string> lines;
    // The elements of the braced list are const, so each line is copied out first; the copy can
    // then be moved into the result.
    for (std::string line :
         {GetNftCharacterBuffSkillDescription(master.nft_buff_skill_id1, master.nft_buff_skill_value1, rank),
          GetNftCharacterBuffSkillDescription(master.nft_buff_skill_id2, master.nft_buff_skill_value2, rank)})
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}
