#pragma once
// What must survive the changes between the out-game and the in-game scene: the pre-set skills
// of a damage-ranking battle, whether the battle is one, and the out-game screen to open after
// it. A scene manager on a scene that stays loaded across those changes. Main thread.
#include <map>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "masterdata/definitions/OutGameManagerDefs.h"
#include "masterdata/definitions/SkillDefs.h"

class InGameBridgeManager : public SingletonScenode<InGameBridgeManager> {
  public:
    using MenuCategory = OutGameManagerDefs::MenuCategory;

    struct PlayerDamageRankingSkillSetting {
        // The character's weapon skill and its level.
        std::pair<SkillDefs::Kind, int> EquipmentSkillKindAndLevel{SkillDefs::Kind::None, 0};
        std::vector<std::pair<SkillDefs::Kind, int>> AttackSkillKindAndLevelList;
        std::vector<std::pair<SkillDefs::Kind, int>> SupportSkillKindAndLevelList;
    };

    // Pre-set skills per player id (1 to the number of event characters). A reset keeps it.
    std::map<int, PlayerDamageRankingSkillSetting> PlayerDamageRankingSkillSettingDictionary;
    bool IsDamageRankingEvent = false;
    MenuCategory OutGameReturnMenu = MenuCategory::Home;

    // Back to a normal battle returning home; the skill map stays as it is.
    void ResetValue();
};
