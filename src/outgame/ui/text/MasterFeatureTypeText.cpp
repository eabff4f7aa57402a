/*
 * Turns a feature's unlock condition from master data into display text, by resolving the
 * condition to a key and a quest name and then filling the out-game string.
 */
#include "outgame/ui/text/MasterFeatureTypeText.h"

#include "masterdata/MasterDataExtensions.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace KorvoMasterData {

std::string MasterFeatureTypeText::GetUnlockConditionText(
    const MasterFeatureType& data, const MasterList<MasterFeatureOpenCondition>& conditions,
    const MasterList<MasterQuest>& quests) {
    auto condition = MasterFeatureTypeExtension::GetUnlockCondition(data, conditions, quests);
    // An empty string means that no condition was found for the feature.
    if (!condition) return {};
    engine::NamedArguments arguments;
    // The argument name must match the placeholder in the string table entry exactly.
    arguments.Add("tquestName", condition->tquestName);
    return GameTextStringExtensions::GetOutGameLocalizedString(condition->key, {std::move(arguments)});
}

// No value means that the master data or the feature itself is missing; an empty string means that
// the feature exists but has no condition to show.
std::optional<std::string> MasterFeatureTypeText::FindUnlockConditionText(int featureTypeId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* types = master ? master->GetFeatureTypes() : nullptr;
    if (!types) return std::nullopt;
    for (const MasterFeatureType& type : *types) {
        if (type.id != featureTypeId) continue;
        // Stand in for tables that are not available, so the lookup sees empty lists. As named
        // const objects they also let the choice below bind by reference without copying a table.
        static const MasterList<MasterFeatureOpenCondition> noConditions;
        static const MasterList<MasterQuest> noQuests;
        const auto* conditions = master->GetFeatureOpenConditions();
        const auto* quests = master->GetQuestList();
        return GetUnlockConditionText(type, conditions ? *conditions : noConditions,
                                      quests ? *quests : noQuests);
    }
    return std::nullopt;
}

}  // namespace KorvoMasterData
