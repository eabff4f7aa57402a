#pragma once
// The quest stage selection screen (QuestStageSelect): the player's open stages of the quests
// playable in the screen's mode (join_type), each with a schedule row in force, as the cells of two
// recycling grids: normal quests (tutorial quests left out) by order_no, and event quests by
// order_no, those of quest_group 0 one cell each, every other group one cell (its first member,
// cleared when all are), a quest whose daily tries are used up left out. A cell tap opens the
// stamina recovery popup when the AP is below the cost, the difficulty popup for a quest with
// difficulty levels, else the deck selection, whose decision starts the solo quest. Its set-up
// installs the start's period action (QuestPeriodErrorPopup, then Home).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/DeckRecords.h"
#include "backend/records/StageRecords.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/core/OutGameControllerBase.h"
#include "outgame/core/OutGameMenuParamBase.h"
#include "outgame/ui/lists/KorvoGridScroll.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class AttributeIcon;
class KorvoButton;
class QuestDifficultyTitleFrame;
class QuestRewardIcon;

class QuestStageSelectParam : public OutGameMenuParamBase {
  public:
    QuestStageSelectParam(bool setIsEvent, bool setIsMulti) : isEvent(setIsEvent), isMulti(setIsMulti) {}
    const bool isEvent;
    const bool isMulti;
};

// One cell's record.
struct QuestStageSelectCellData {
    const KorvoMasterData::MasterQuest* masterQuest = nullptr;
    const KorvoMasterData::MasterQuestSchedule* masterQuestSchedule = nullptr;
    KorvoFunctionApp::StageData questData;
    bool isClear = false;
    bool isMulti = false;
    // Run by the deck selection when the player departs.
    std::function<void(const KorvoFunctionApp::ResDeckData&)> SelectDeckCallBack;
    std::optional<KorvoFunctionApp::PlayLimitInfo> playLimitInfo;
};

class QuestStageSelectCellBase;

// The live cell that last showed each quest.
class QuestStageSelectContext {
  public:
    int SelectedIndex = -1;
    void SetCell(int questId, QuestStageSelectCellBase* cell) { questIdToCellDictionary[questId] = cell; }
    QuestStageSelectCellBase* GetCell(int questId) const;

  private:
    std::map<int, engine::ObjectRef<QuestStageSelectCellBase>> questIdToCellDictionary;
};

// What both stage cells show: name, cost, NEW or CLEAR, and the tap that departs.
class QuestStageSelectCellBase
    : public KorvoGridScrollCell<QuestStageSelectCellData, QuestStageSelectContext> {
  public:
    // The quest's map picture.
    engine::ObjectRef<engine::Image> bgImage;
    engine::ObjectRef<AttributeIcon> attributeIcon;
    engine::ObjectRef<engine::Text> questName;
    engine::ObjectRef<engine::Text> questCost;
    engine::ObjectRef<KorvoButton> cellButton;
    engine::ObjectRef<engine::GameObject> clearObject;
    engine::ObjectRef<engine::GameObject> newObject;

    const std::optional<QuestStageSelectCellData>& Data() const { return data_; }
    // The tap: stamina, difficulty levels or the deck selection.
    void OnClick();
    // The records of the difficulty popup: the quests of this cell's quest_group by order_no that
    // have a record in the player's event stage list, with this cell's schedule and mode.
    std::vector<QuestStageSelectCellData> DifficultyLevelRecords() const;
    // NEW when never played, else CLEAR when cleared, else neither.
    void SetStatusText(const QuestStageSelectCellData& data);

  protected:
    void Awake() override;
    // Registers the cell under the quest, keeps the record, starts loading the quest's map picture
    // and shows the name, the cost and the status; false without a quest row.
    bool ShowCommon(const QuestStageSelectCellData& data);

  private:
    std::optional<QuestStageSelectCellData> data_;
};

// A normal stage cell: the quest's element, the recommended battle power (red when the player's is below it),
// the time left of a schedule that shows it (remaining_dates_flag) and the first-clear chest (opened and
// without a tap once received, else its tap lists the first-clear rewards).
class QuestStageSelectCell : public QuestStageSelectCellBase {
  public:
    engine::ObjectRef<KorvoButton> treasureChestButton;
    engine::ObjectRef<engine::Image> treasureChestImage;
    std::shared_ptr<const engine::Sprite> openedTreasureChest;
    std::shared_ptr<const engine::Sprite> closedTreasureChest;
    engine::ObjectRef<engine::GameObject> remainingTime;
    engine::ObjectRef<engine::Text> remainingTimeText;
    engine::ObjectRef<engine::GameObject> battlePowerGroup;
    engine::ObjectRef<engine::Text> battlePowerText;
    std::vector<KorvoMasterData::MasterQuestReward> normalQuestRewards;

    void UpdateContent(const QuestStageSelectCellData& data) override;
    void OpenRewardDetailsPopup();
    void SetTreasureChestButtonEnable(bool isEnabled);
    // The time from now to endTime (Unix seconds): whole days from one day on, else hours and
    // minutes in two digits each; "--" for both once it has passed.
    static std::string GetRemainingTimeString(std::int64_t endTime);

  protected:
    void Awake() override;
};

// An event stage cell: the element recommended against the quest's, its drop slots on the first
// reward icon, the time left (days, hours, or minutes, none below zero) of a schedule that shows
// it, the tries left today and the daily tries of a quest with a daily limit, and its boost.
class QuestStageSelectEventCell : public QuestStageSelectCellBase {
  public:
    engine::ObjectRef<engine::GameObject> dropItemsObj;
    std::vector<engine::ObjectRef<QuestRewardIcon>> rewardIcons;
    engine::ObjectRef<engine::GameObject> remainingTimeObject;
    engine::ObjectRef<QuestDifficultyTitleFrame> questDifficultyTitleFrame;
    engine::ObjectRef<engine::Text> remainingTimeText;
    engine::ObjectRef<engine::GameObject> remainingCountObject;
    engine::ObjectRef<engine::Text> remainingCountText;
    engine::ObjectRef<engine::GameObject> boostObject;
    engine::ObjectRef<engine::Text> boostText;
    engine::ObjectRef<engine::Text> dailyTryCountText;

    void UpdateContent(const QuestStageSelectCellData& data) override;
    // The time left until endTime (Unix seconds) as the event cell shows it.
    static std::string GetRemainingTimeString(std::int64_t endTime);
};

class QuestStageSelectGridView
    : public KorvoGridScroll<QuestStageSelectCellBase, QuestStageSelectCellData, QuestStageSelectContext> {
  public:
    engine::ObjectRef<engine::GameObject> cellPrefab;

    void GenerateCells(std::vector<QuestStageSelectCellData> cells);
    QuestStageSelectCellBase* GetCellByQuestId(int questId) { return Context().GetCell(questId); }

  protected:
    void SetupCellTemplate() override { Setup(cellPrefab.Get()); }
};

class QuestStageSelectController : public OutGameControllerBase {
  public:
    static constexpr int NoDifficulty = 0;

    engine::ObjectRef<QuestStageSelectGridView> questStageSelectGridView;
    engine::ObjectRef<QuestStageSelectGridView> questStageSelectEventGridView;
    std::vector<engine::ObjectRef<engine::GameObject>> nomalQuestObjects;
    std::vector<engine::ObjectRef<engine::GameObject>> eventQuestObjects;

    BgmKind Bgm() const override { return BgmKind::Home; }
    engine::Task<void> Setup(OutGameMenuParam param) override;
    // Rebuilds the cells of one tab and shows that tab's grid.
    void SetData(bool isEvent);
    bool IsMulti() const { return questStageSelectParam_ && questStageSelectParam_->isMulti; }

    // The cells of a tab from the player's current stage lists.
    std::vector<QuestStageSelectCellData> BuildCells(bool isEvent) const;
    static engine::Task<void> QuestStartSequence(int questMasterId);
    // The deck-decision callback of a stage: the solo start of the quest, or quick matching.
    static std::function<void(const KorvoFunctionApp::ResDeckData&)> DecideCallback(int questId,
                                                                                    bool isMulti);
    // The player's record of the quest in the first event stage list, or null.
    static const KorvoFunctionApp::StageData* EventStageData(int questId);
    // The strongest main character's battle power, or the strongest deck's; 0 without decks.
    static int PlayerBattlePower(bool mainCharacter);

  private:
    // The quests playable in the screen's mode, in table order.
    std::vector<const KorvoMasterData::MasterQuest*> GetJoinTypeQuestList() const;
    const KorvoMasterData::MasterQuest* GetMasterQuest(int stageId) const;

    std::shared_ptr<const QuestStageSelectParam> questStageSelectParam_;
    std::vector<const KorvoMasterData::MasterQuest*> masterQuestsByJoinType_;
};
