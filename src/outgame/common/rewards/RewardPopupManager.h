#pragma once
// The detail popups of a reward icon's tap, and their records. RewardPopupManager picks the popup
// by the reward: a select box's contents (whatever the unit type), an equipment piece's skills, a
// random reward's candidates with their rates, or the one line of a plain reward.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/configuration/ProjectDefinition.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupDefinition.h"

namespace KorvoMasterData {
class MasterEquipment;
}

// One line of the detail popup; Rate in hundredths of a percent (10000 is 100 %).
struct RewardItemDetailPopupItemData {
    int ItemId = 0;
    int UnitType = 0;
    int Rarity = 0;
    int Amount = 0;
    int Rate = 0;

    bool operator==(const RewardItemDetailPopupItemData&) const = default;
};

class RewardItemDetailPopupParam : public OutGamePopupParamBase {
  public:
    RewardItemDetailPopupParam(std::string title, std::string message,
                               std::vector<RewardItemDetailPopupItemData> items, bool rateDisplay)
        : Title(std::move(title)),
          Message(std::move(message)),
          Items(std::move(items)),
          RateDisplay(rateDisplay) {}
    std::string Title;
    std::string Message;
    std::vector<RewardItemDetailPopupItemData> Items;
    bool RateDisplay;
};

// The skills of an equipment piece at a rarity.
class MasterEquipmentSkillCheckPopupParam : public OutGamePopupParamBase {
  public:
    MasterEquipmentSkillCheckPopupParam(const KorvoMasterData::MasterEquipment& equipment, int rarity)
        : Equipment(&equipment), Rarity(rarity) {}
    const KorvoMasterData::MasterEquipment* Equipment;
    int Rarity;
};

class RewardItemDetailListPopupParam : public OutGamePopupParamBase {
  public:
    struct RewardItemDetailInfo {
        int itemId = 0;
        int unitType = 0;
        int rarity = 0;
        int count = 0;
        bool locked = false;

        bool operator==(const RewardItemDetailInfo&) const = default;
    };
    RewardItemDetailListPopupParam(ProjectDefinition::ItemDetailPopupType type,
                                   std::vector<RewardItemDetailInfo> infos, std::optional<std::string> title,
                                   std::optional<std::string> message)
        : Type(type), Infos(std::move(infos)), Title(std::move(title)), Message(std::move(message)) {}

    // The cells of the list: the lines grouped by (item, unit type, rarity, locked) in order of
    // first appearance with their counts summed; lines of item id 0 are dropped.
    std::vector<RewardItemDetailInfo> MergedInfos() const;

    ProjectDefinition::ItemDetailPopupType Type;
    std::vector<RewardItemDetailInfo> Infos;
    std::optional<std::string> Title;
    std::optional<std::string> Message;
};

// The popup a reward's detail opens, with its record.
struct RewardDetailPopup {
    PopupDefinition::PopupCategory category;
    std::shared_ptr<OutGamePopupParamBase> param;
};

class RewardPopupManager {
  public:
    // The popup of the reward: a select box's contents (SelectBoxContentsPopup) whatever the unit
    // type; for unit type Equipment with an equipment row its skills (EquipmentSkillCheckPopup);
    // for DrawItem every candidate row with its rate and the random-reward message; else the one
    // line without rates. popupTitle: the title's text; none or empty gives KEY_MISSION_REWARD's.
    static RewardDetailPopup DetailPopupOf(int itemId, int unitType, int rarity, int amount,
                                           const std::optional<std::string>& popupTitle);
    // Opens DetailPopupOf's popup without waiting for it, logging "[RewardPopupManager] <category>"
    // (with ": N lines" for a RewardItemDetailPopup).
    static void OpenRewardDetailPopup(int itemId, int unitType, int rarity, int amount,
                                      const std::optional<std::string>& popupTitle);
};
