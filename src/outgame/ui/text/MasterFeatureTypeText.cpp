#include "outgame/ui/text/MasterFeatureTypeText.h"

#include "masterdata/MasterDataExtensions.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace KorvoMasterData {

std::string MasterFeatureTypeText::GetUnlockConditionText(
    const MasterFeatureType& data, const MasterList<MasterFeatureOpenCondition>& conditions,
    const MasterList<MasterQuest>& quests) {
    auto condition = MasterFeatureTypeExtension::GetUnlockCondition(data, conditions, quests);
    if (!condition) return {};
    engine::NamedArguments arguments;
    arguments.Add("tquestName", condition->tquestName);
    return GameTextStringExtensions::GetOutGameLocalizedString(condition->key, {std::move(arguments)});
}

}  // namespace KorvoMasterData
