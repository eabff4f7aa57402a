#pragma once
// The shown text of a locked feature's unlock condition: the out-game text of its condition key
// with the quest's name as `tquestName`, or the empty string when the feature has no quest
// condition.
#include <optional>
#include <string>

#include "masterdata/MasterIndex.h"

namespace KorvoMasterData {

class MasterFeatureOpenCondition;
class MasterFeatureType;
class MasterQuest;

class MasterFeatureTypeText {
  public:
    static std::string GetUnlockConditionText(const MasterFeatureType& data,
                                              const MasterList<MasterFeatureOpenCondition>& conditions,
                                              const MasterList<MasterQuest>& quests);
    // The unlock text of the feature type of that id from the loaded master data; none when the
    // master feature types have no such row (or master data is not loaded).
    static std::optional<std::string> FindUnlockConditionText(int featureTypeId);
};

}  // namespace KorvoMasterData
