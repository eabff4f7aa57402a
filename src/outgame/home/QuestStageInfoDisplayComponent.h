#pragma once
// The stage information panel of one quest: its map picture, its name with the difficulty, its cost, NEW
// (never played) or CLEAR in their colours, and its rewards. An event quest lists its displayed rewards
// (display_reward 1, by display_reward_sort) on the reward icons, one each, under "DROP"; any other
// quest shows the first-clear chest, whose tap lists the first-clear rewards until the quest is
// cleared, and which shows opened and takes no tap after.
#include <memory>
#include <string>
#include <vector>

#include "backend/records/StageRecords.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/tables/QuestTables.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class KorvoButton;
class QuestRewardIcon;
struct QuestStageSelectCellData;

class QuestStageInfoDisplayComponentParam {
  public:
    QuestStageInfoDisplayComponentParam(const KorvoMasterData::MasterQuest* masterQuest,
                                        KorvoFunctionApp::StageData questData, bool isClear, bool isMulti)
        : MasterQuest(masterQuest), QuestData(questData), IsClear(isClear), IsMulti(isMulti) {}
    explicit QuestStageInfoDisplayComponentParam(const QuestStageSelectCellData& cell);

    const KorvoMasterData::MasterQuest* MasterQuest = nullptr;
    KorvoFunctionApp::StageData QuestData;
    bool IsClear = false;
    bool IsMulti = false;
    engine::Vector2 CellSize;
};

class QuestStageInfoDisplayComponent : public engine::Behaviour {
  public:
    static constexpr const char* Drop = "DROP";

    engine::Color newTextColor;
    engine::Color clearTextColor;
    engine::ObjectRef<engine::Image> bgImage;
    engine::ObjectRef<engine::Text> statusText;
    engine::ObjectRef<engine::Text> questName;
    engine::ObjectRef<engine::Text> questCost;
    engine::ObjectRef<engine::Text> dropText;
    // Text keys.
    std::string rewardLocalizedString;
    std::string newLocalizedString;
    std::string clearLocalizedString;
    engine::ObjectRef<KorvoButton> treasureChestButton;
    engine::ObjectRef<engine::Image> treasureChestImage;
    std::shared_ptr<const engine::Sprite> openedTreasureChest;
    engine::ObjectRef<engine::GameObject> DropItemsObj;
    std::vector<engine::ObjectRef<QuestRewardIcon>> rewardIcons;
    std::vector<KorvoMasterData::MasterQuestReward> normalQuestRewards;

    void SetUp();
    void UpdateContent(const QuestStageInfoDisplayComponentParam* param);
    void SetStatusText(const QuestStageInfoDisplayComponentParam& param);
    void SetDropText(int questType);
    void SetClearText();
    void SetNewText();
    void HideStatusText();
    // The first-clear rewards' list popup.
    void OpenRewardDetailsPopup();
};
