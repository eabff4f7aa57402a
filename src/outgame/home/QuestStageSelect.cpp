/*
 * Builds the quest lists of the stage select screen, fills their cells and acts on a tap. Setup
 * collects the quests the play mode allows, then SetData switches between the normal and event
 * grids and fills the shown one from BuildCells, which joins the player's stage records with
 * master rows and schedules. Each cell keeps its data, so a later tap can lead to AP recovery, the
 * difficulty choice or the deck selection. The callback carried in that data then starts the solo
 * quest or opens matching. Master rows travel as pointers, so the master data has to outlive the
 * cells.
 */
#include "outgame/home/QuestStageSelect.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/BackendEnums.h"
#include "core/time/TimeUtility.h"
#include "core/utility/StringExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/core/Element.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/home/ApRecoveryPopup.h"
#include "outgame/home/DeckSelectPopup.h"
#include "outgame/home/QuestDifficultyPopup.h"
#include "outgame/home/QuestMapPicture.h"
#include "outgame/home/QuestPeriodErrorPopup.h"
#include "outgame/home/QuestRewardIcon.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

namespace {

using KorvoFunctionApp::StageData;
using KorvoMasterData::MasterQuest;
using PopupCategory = PopupDefinition::PopupCategory;

constexpr const char* kStageSelectTag = "QuestStageSelect";
// JoinType.
constexpr int kJoinBoth = 1;
constexpr int kJoinSolo = 2;
constexpr int kJoinMulti = 3;
// A quest_group of 0 marks an event quest that stands alone; the quests of any other group share
// one cell.
constexpr int kNoGroup = 0;
constexpr const char* kRemainingHoursKey = "KEY_QUEST_STAGE_REMAINING_TIME_HOURS";
constexpr const char* kRemainingDaysKey = "KEY_QUEST_STAGE_REMAINING_TIME_DAYS";
// The event texts take a single named argument, Time, while the two stage texts above take Hours
// with Minutes, or Days.
constexpr const char* kEventRemainingDaysKey = "KEY_QUEST_REMAINING_TIME_DAYS";
constexpr const char* kEventRemainingHoursKey = "KEY_QUEST_REMAINING_TIME_HOURS";
constexpr const char* kEventRemainingMinutesKey = "KEY_QUEST_REMAINING_TIME_MINUTES";
constexpr const char* kRemainingCountKey = "KEY_QUEST_REMAINING_COUNT";
constexpr const char* kDailyTryCountKey = "KEY_QUEST_DAILY_TRY_COUNT";
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;

// One effective stage: the player's record and the schedule row in force.
struct QuestData {
    StageData stage;
    const KorvoMasterData::MasterQuestSchedule* schedule = nullptr;
};

// The first schedule row of the quest whose window TimeUtility::CheckExpired accepts, so the table
// order decides between overlapping windows. Null when no row matches or the master data is not
// there; BuildCells then leaves the stage out.
const KorvoMasterData::MasterQuestSchedule* ScheduleInForce(int questId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* schedules = master ? master->GetQuestScheduleList() : nullptr;
    if (!schedules) return nullptr;
    for (const auto& row : *schedules)
        if (row.quest_id == questId && TimeUtility::CheckExpired(row.start_time, row.end_time)) return &row;
    return nullptr;
}

// The first stage list of the type, or null.
const std::vector<StageData>* StagesOfType(KorvoFunctionApp::StageType type) {
    // The list returned lies inside the player data, so a caller has to finish with it before that
    // data is replaced.
    const auto& data = PlayerDataManager::Instance()->QuestData();
    if (!data || !data->stageInfo) return nullptr;
    for (const KorvoFunctionApp::StageLists& list : *data->stageInfo)
        if (list.stageType == static_cast<int>(type)) return list.stages ? &*list.stages : nullptr;
    return nullptr;
}

// A quest with no record in the player's event list counts as not cleared.
bool ClearedInEvents(int questId) {
    const StageData* stage = QuestStageSelectController::EventStageData(questId);
    return stage && stage->clearCount > 0;
}

}  // namespace

// Null for an id that no cell is registered under. ShowCommon registers a cell when it takes on a
// quest.
QuestStageSelectCellBase* QuestStageSelectContext::GetCell(int questId) const {
    const auto it = questIdToCellDictionary.find(questId);
    return it == questIdToCellDictionary.end() ? nullptr : it->second.Get();
}

void QuestStageSelectCellBase::Awake() {
    if (KorvoButton* button = cellButton.Get()) button->CustomOnClickCallBack = [this] { OnClick(); };
}

// The new mark wins: with playCount 0 it shows alone even if isClear is set. A quest played but
// not cleared shows neither mark.
void QuestStageSelectCellBase::SetStatusText(const QuestStageSelectCellData& data) {
    const bool isNew = data.questData.playCount == 0;
    if (engine::GameObject* mark = newObject.Get()) mark->SetActive(isNew);
    if (engine::GameObject* mark = clearObject.Get()) mark->SetActive(!isNew && data.isClear);
}

// The part both kinds of cell share. False means there is no master quest and nothing was changed;
// the caller must stop then, because it dereferences masterQuest next.
bool QuestStageSelectCellBase::ShowCommon(const QuestStageSelectCellData& data) {
    if (!data.masterQuest) return false;
    const MasterQuest& quest = *data.masterQuest;
    if (QuestStageSelectContext* context = Context()) context->SetCell(quest.id, this);
    // Kept for OnClick and DifficultyLevelRecords, which run on a later tap without the data at
    // hand.
    data_ = data;
    LoadQuestMapPicture(*this, bgImage, quest.cell_bg).Forget();
    if (engine::Text* name = questName.Get()) name->SetText(quest.name);
    if (engine::Text* cost = questCost.Get()) cost->SetText(std::to_string(quest.cost));
    SetStatusText(data);
    return true;
}

void QuestStageSelectCell::Awake() {
    // The base call binds the tap on the cell itself; without it only the chest would react.
    QuestStageSelectCellBase::Awake();
    if (KorvoButton* chest = treasureChestButton.Get())
        chest->CustomOnClickCallBack = [this] { OpenRewardDetailsPopup(); };
}

void QuestStageSelectCell::UpdateContent(const QuestStageSelectCellData& data) {
    if (!ShowCommon(data)) return;
    const MasterQuest& quest = *data.masterQuest;
    if (AttributeIcon* element = attributeIcon.Get()) element->SetType(quest.element);
    // The schedule may be null, and this flag also guards the read of its end_time below.
    const bool showRemaining =
        data.masterQuestSchedule && data.masterQuestSchedule->remaining_dates_flag != 0;
    if (engine::GameObject* remaining = remainingTime.Get()) remaining->SetActive(showRemaining);
    if (engine::Text* remaining = remainingTimeText.Get(); remaining && showRemaining)
        remaining->SetText(GetRemainingTimeString(data.masterQuestSchedule->end_time));
    const bool showPower = quest.recommend_force > 0;
    if (engine::GameObject* group = battlePowerGroup.Get()) group->SetActive(showPower);
    if (engine::Text* power = battlePowerText.Get(); power && showPower) {
        const std::string value = std::to_string(quest.recommend_force);
        // The value turns red when the player's power falls short: 4999 against 5000 is red, 5000
        // is plain. Only a quest limited to multi is measured by the main character; one open to
        // both modes is measured by the deck, whichever mode is on.
        power->SetText(QuestStageSelectController::PlayerBattlePower(quest.join_type == kJoinMulti) <
                               quest.recommend_force
                           ? StringExtensions::AppendColor(value, engine::Color(1, 0, 0, 1))
                           : value);
    }
    if (KorvoButton* chest = treasureChestButton.Get()) chest->gameObject()->SetActive(true);
    const bool received = data.questData.isFirstRewardReceived;
    // A chest sprite the template lacks leaves the image's own.
    if (engine::Image* image = treasureChestImage.Get())
        if (const auto& sprite = received ? openedTreasureChest : closedTreasureChest)
            image->SetSprite(sprite);
    SetTreasureChestButtonEnable(!received);
    // A received reward empties the list, so the cell does not keep the rewards of a quest it
    // showed before.
    normalQuestRewards = received ? std::vector<KorvoMasterData::MasterQuestReward>()
                                  : QuestUtility::FirstClearRewards(data.questData.stageId);
}

void QuestStageSelectCell::OpenRewardDetailsPopup() {
    QuestUtility::OpenRewardPopup("KEY_COMMON_FIRSTREWARD", normalQuestRewards);
}

void QuestStageSelectCell::SetTreasureChestButtonEnable(bool isEnabled) {
    if (KorvoButton* chest = treasureChestButton.Get()) chest->SetButtonEnable(isEnabled);
}

// Gives whole days from one day up, and hours with minutes below that, both padded to two digits.
// 90000 seconds give 1 day, 3900 give 01 and 05, and 59 give 00 and 00.
std::string QuestStageSelectCell::GetRemainingTimeString(std::int64_t endTime) {
    const std::int64_t span = endTime - TimeUtility::GetUnixTimeNow();
    const auto text = [](const char* key, std::vector<std::pair<std::string, std::string>> values) {
        return GameTextStringExtensions::GetOutGameLocalizedString(
            key, {engine::NamedArguments::FromPairs(values)});
    };
    // Only an end already past gives dashes; a span of exactly 0 goes on and reads 00 and 00.
    if (span < 0) return text(kRemainingHoursKey, {{"Hours", "--"}, {"Minutes", "--"}});
    if (span >= kSecondsPerDay)
        return text(kRemainingDaysKey, {{"Days", std::to_string(span / kSecondsPerDay)}});
    const auto twoDigits = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return text(kRemainingHoursKey, {{"Hours", twoDigits(span / kSecondsPerHour)},
                                     {"Minutes", twoDigits(span % kSecondsPerHour / kSecondsPerMinute)}});
}

// The checks run in order and the first that applies decides: too little AP, then a quest with
// difficulty levels, then the deck selection. Having exactly the cost is enough. Missing player
// data counts as 0 AP, so a quest with a cost asks for recovery while a free one goes on.
void QuestStageSelectCellBase::OnClick() {
    if (!data_ || !data_->masterQuest) return;
    const MasterQuest& quest = *data_->masterQuest;
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const int ap = cache->PlayerData ? cache->PlayerData->ap : 0;
    if (ap < quest.cost) {
        OutGameTargets::OpenPopup(kStageSelectTag, PopupCategory::ApRecoveryPopup,
                                  std::make_shared<ApRecoveryPopupParam>());
        return;
    }
    // The cell may stand for a whole group, so the level is chosen before the deck. The popup gets
    // one record for each level, with that level's own callback.
    if (quest.difficult != QuestStageSelectController::NoDifficulty) {
        OutGameTargets::OpenPopup(
            kStageSelectTag, PopupCategory::QuestDifficultyPopup,
            std::make_shared<QuestDifficultyPopup::QuestDifficultyParam>(DifficultyLevelRecords()));
        return;
    }
    engine::Debug::Log("[QuestStageSelect] Quest " + std::to_string(quest.id) +
                       " tapped: the deck selection opens");
    // The address of quest is that of the master row, not of data_, so it stays good when the cell
    // takes on another quest.
    OutGameTargets::OpenPopup(
        kStageSelectTag, PopupCategory::DeckSelectPopup,
        std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, &quest, data_->questData, data_->isMulti, data_->SelectDeckCallBack, nullptr));
}

// Collects the levels of the tapped quest's group by order_no, as cell data for the difficulty
// popup. A level with no event record for the player is left out. The result is empty when the
// cell has no quest or the master list is missing.
std::vector<QuestStageSelectCellData> QuestStageSelectCellBase::DifficultyLevelRecords() const {
    std::vector<QuestStageSelectCellData> records;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* quests = master ? master->GetQuestList() : nullptr;
    if (!data_ || !data_->masterQuest || !quests) return records;
    std::vector<const MasterQuest*> levels;
    for (const MasterQuest& row : *quests)
        if (row.quest_group == data_->masterQuest->quest_group) levels.push_back(&row);
    std::ranges::stable_sort(levels, {}, &MasterQuest::order_no);
    // Each level carries its own stage record, clear state and callback, so picking it starts that
    // level. The schedule and the mode are taken over from the tapped cell.
    for (const MasterQuest* level : levels)
        if (const StageData* stage = QuestStageSelectController::EventStageData(level->id))
            records.push_back(
                {level, data_->masterQuestSchedule, *stage, stage->clearCount > 0, data_->isMulti,
                 QuestStageSelectController::DecideCallback(level->id, data_->isMulti), std::nullopt});
    return records;
}

void QuestStageSelectEventCell::UpdateContent(const QuestStageSelectCellData& data) {
    if (!ShowCommon(data)) return;
    const MasterQuest& quest = *data.masterQuest;
    // Shows the element recommended for the quest's element, where QuestStageSelectCell shows the
    // quest's own.
    if (AttributeIcon* element = attributeIcon.Get())
        element->SetType(Element::GetRecommendElement(static_cast<Element::Type>(quest.element)));
    if (engine::GameObject* drops = dropItemsObj.Get()) drops->SetActive(true);
    for (const auto& icon : rewardIcons)
        if (QuestRewardIcon* hidden = icon.Get()) hidden->gameObject()->SetActive(false);
    // An item id or unit type of 0 marks an unused slot. The used ones close up, so a quest with
    // drops 1 and 3 gives a list of two.
    std::vector<QuestRewardIcon::Reward> slots;
    for (const auto& [itemId, unitType] :
         {std::pair{quest.drop_reward_item_id1, quest.drop_reward_unit_type1},
          std::pair{quest.drop_reward_item_id2, quest.drop_reward_unit_type2},
          std::pair{quest.drop_reward_item_id3, quest.drop_reward_unit_type3}})
        if (itemId != 0 && unitType != 0) slots.emplace_back(itemId, unitType, 0, 0);
    if (QuestRewardIcon* first = rewardIcons.empty() ? nullptr : rewardIcons.front().Get();
        first && !slots.empty()) {
        // The whole list goes to the first icon, which draws its first entry and keeps the rest
        // for the tap; the other icons stay hidden. The list overload also replaces what the icon
        // held for an earlier quest, which the single-reward one would not.
        first->SetData(slots);
        first->gameObject()->SetActive(true);
    }
    // Visibility follows the flag, but the text is written whenever there is a schedule, so it may
    // be set while hidden.
    const bool showRemaining = data.masterQuestSchedule && data.masterQuestSchedule->remaining_dates_flag > 0;
    if (engine::Text* remaining = remainingTimeText.Get(); remaining && data.masterQuestSchedule)
        remaining->SetText(GetRemainingTimeString(data.masterQuestSchedule->end_time));
    if (engine::GameObject* remaining = remainingTimeObject.Get()) remaining->SetActive(showRemaining);
    const bool limited = quest.daily_try_count > 0;
    const auto count = [](const char* key, int value) {
        return GameTextStringExtensions::GetOutGameLocalizedString(
            key, {engine::NamedArguments::FromPairs({{"Count", std::to_string(value)}})});
    };
    // No record counts as no plays: a daily limit of 3 leaves 3 without a record and 1 after two
    // plays. The count texts are written even for a quest without a limit, whose objects are then
    // hidden.
    const int played = data.playLimitInfo ? data.playLimitInfo->playCount : 0;
    if (engine::Text* left = remainingCountText.Get())
        left->SetText(count(kRemainingCountKey, quest.daily_try_count - played));
    if (engine::GameObject* left = remainingCountObject.Get()) left->SetActive(limited);
    if (engine::Text* daily = dailyTryCountText.Get()) {
        daily->SetText(count(kDailyTryCountKey, quest.daily_try_count));
        daily->gameObject()->SetActive(limited);
    }
    const std::string boost = QuestUtility::GetBoostText(quest);
    if (engine::Text* text = boostText.Get()) text->SetText(boost);
    if (engine::GameObject* shown = boostObject.Get()) shown->SetActive(!boost.empty());
    if (QuestDifficultyTitleFrame* frame = questDifficultyTitleFrame.Get())
        frame->gameObject()->SetActive(false);
}

// Unlike the text of QuestStageSelectCell, this one names a single unit, the largest that reaches
// 1: 90000 seconds give 1 day, 7300 give 2 hours and 125 give 2 minutes.
std::string QuestStageSelectEventCell::GetRemainingTimeString(std::int64_t endTime) {
    const std::int64_t span = endTime - TimeUtility::GetUnixTimeNow();
    const auto text = [](const char* key, std::int64_t value) {
        return GameTextStringExtensions::GetOutGameLocalizedString(
            key, {engine::NamedArguments::FromPairs({{"Time", std::to_string(value)}})});
    };
    // The parts of the span as a time span gives them: cut toward zero.
    const std::int64_t days = span / kSecondsPerDay;
    const std::int64_t hours = span % kSecondsPerDay / kSecondsPerHour;
    if (days >= 1) return text(kEventRemainingDaysKey, days);
    // An end already past lands here too, since its days and hours are 0 or below. A span of -300
    // would come to -5 minutes, which the max turns into 0.
    if (hours < 1)
        return text(kEventRemainingMinutesKey,
                    std::max<std::int64_t>(0, span % kSecondsPerHour / kSecondsPerMinute));
    return text(kEventRemainingHoursKey, hours);
}

void QuestStageSelectGridView::GenerateCells(std::vector<QuestStageSelectCellData> cells) {
    UpdateContents(std::move(cells));
    AnimationParamReset(false);
}

// Keeps quests open to both modes and those of the current one, so multi leaves out join type 2
// and solo leaves out 3. The pointers lead into the master list; Setup stores them, and they go
// stale if that list is replaced before the next Setup.
std::vector<const MasterQuest*> QuestStageSelectController::GetJoinTypeQuestList() const {
    std::vector<const MasterQuest*> quests;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* list = master ? master->GetQuestList() : nullptr;
    if (!list) return quests;
    const int mode = IsMulti() ? kJoinMulti : kJoinSolo;
    for (const MasterQuest& quest : *list)
        if (quest.join_type == kJoinBoth || quest.join_type == mode) quests.push_back(&quest);
    return quests;
}

// Searches only the quests of the current mode, so null can also mean that the quest belongs to
// the other one. BuildCells relies on this to filter the stages.
const MasterQuest* QuestStageSelectController::GetMasterQuest(int stageId) const {
    for (const MasterQuest* quest : masterQuestsByJoinType_)
        if (quest->id == stageId) return quest;
    return nullptr;
}

// Turns the player's stages of one type into cells, ordered by order_no. For events, the ungrouped
// quests come first, then one cell for each group, and quests with no daily tries left are
// dropped.
std::vector<QuestStageSelectCellData> QuestStageSelectController::BuildCells(bool isEvent) const {
    std::vector<QuestStageSelectCellData> cells;
    const auto effective = [&](const std::vector<StageData>& stages) {
        std::vector<QuestData> kept;
        for (const StageData& stage : stages) {
            // Each kept entry has passed the GetMasterQuest test here, which is why the sort and
            // the loops further down dereference its result without a check. Loosening this filter
            // would break them.
            if (!stage.isOpen || !GetMasterQuest(stage.stageId)) continue;
            if (const auto* schedule = ScheduleInForce(stage.stageId)) kept.push_back({stage, schedule});
        }
        // Stable, so stages with equal order_no keep the order of the player's list.
        std::ranges::stable_sort(
            kept, {}, [&](const QuestData& q) { return GetMasterQuest(q.stage.stageId)->order_no; });
        return kept;
    };
    const auto decideCallback = [multi = IsMulti()](int questId) { return DecideCallback(questId, multi); };
    const auto& data = PlayerDataManager::Instance()->QuestData();
    if (!isEvent) {
        if (const std::vector<StageData>* normal = StagesOfType(KorvoFunctionApp::StageType::Normal))
            for (const QuestData& entry : effective(*normal)) {
                const MasterQuest* quest = GetMasterQuest(entry.stage.stageId);
                // The type of the stage list and that of the quest are separate fields: a tutorial
                // quest found in the normal list gets no cell.
                if (quest->quest_type == static_cast<int>(KorvoFunctionApp::StageType::Tutorial)) continue;
                cells.push_back({quest, entry.schedule, entry.stage, entry.stage.clearCount > 0, IsMulti(),
                                 decideCallback(quest->id), std::nullopt});
            }
        return cells;
    }
    const std::vector<StageData>* events = StagesOfType(KorvoFunctionApp::StageType::Event);
    if (!events) return cells;
    std::vector<QuestData> entries;
    std::vector<int> groups;
    const std::vector<QuestData> ordered = effective(*events);
    for (const QuestData& entry : ordered)
        if (GetMasterQuest(entry.stage.stageId)->quest_group == kNoGroup) entries.push_back(entry);
    // The first quest of a group in order_no stands for all of it. Ordered quests with groups 0,
    // 5, 5, 0, 7 give the first, fourth, second and fifth.
    for (const QuestData& entry : ordered) {
        const int group = GetMasterQuest(entry.stage.stageId)->quest_group;
        if (group == kNoGroup || std::ranges::find(groups, group) != groups.end()) continue;
        groups.push_back(group);
        entries.push_back(entry);
    }
    const MasterDataManager* master = MasterDataManager::Instance();
    for (const QuestData& entry : entries) {
        const MasterQuest* quest = GetMasterQuest(entry.stage.stageId);
        std::optional<KorvoFunctionApp::PlayLimitInfo> limit;
        if (data && data->playLimitInfos)
            for (const KorvoFunctionApp::PlayLimitInfo& info : *data->playLimitInfos)
                if (info.questGroupId == quest->id) {
                    limit = info;
                    break;
                }
        const int played = limit ? limit->playCount : 0;
        // A limit of 3 with three plays leaves 0 and the quest is skipped; with two plays it
        // stays. A daily_try_count of 0 sets no limit.
        if (quest->daily_try_count > 0 && quest->daily_try_count - played < 1) continue;
        // The cell of a group counts as cleared only when all its levels do: one with clearCount
        // 0, or one missing from the player's event list, is enough to leave it uncleared.
        bool cleared = true;
        for (const MasterQuest& row : *master->GetQuestList())
            if (row.quest_group == quest->quest_group && !ClearedInEvents(row.id)) cleared = false;
        cells.push_back(
            {quest, entry.schedule, entry.stage, cleared, IsMulti(), decideCallback(quest->id), limit});
    }
    return cells;
}

void QuestStageSelectController::SetData(bool isEvent) {
    for (const auto& object : nomalQuestObjects)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(!isEvent);
    for (const auto& object : eventQuestObjects)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(isEvent);
    QuestStageSelectGridView* shown =
        (isEvent ? questStageSelectEventGridView : questStageSelectGridView).Get();
    QuestStageSelectGridView* hidden =
        (isEvent ? questStageSelectGridView : questStageSelectEventGridView).Get();
    if (hidden) hidden->gameObject()->SetActive(false);
    std::vector<QuestStageSelectCellData> cells = BuildCells(isEvent);
    std::string listed;
    for (const QuestStageSelectCellData& cell : cells)
        listed += (listed.empty() ? "" : ", ") + std::to_string(cell.masterQuest->id);
    engine::Debug::Log(std::string("[QuestStageSelect] ") + (isEvent ? "Event" : "Normal") +
                       " quests: " + (listed.empty() ? "none" : listed));
    // Tested only here, so the other grid is hidden and the quests are logged even when there is
    // no grid to fill.
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    shown->GenerateCells(std::move(cells));
}

engine::Task<void> QuestStageSelectController::Setup(OutGameMenuParam param) {
    // A parameter of another type casts to null and is replaced by one with both flags off, so the
    // code below can read it without a check.
    questStageSelectParam_ = std::dynamic_pointer_cast<const QuestStageSelectParam>(param);
    if (!questStageSelectParam_)
        questStageSelectParam_ = std::make_shared<QuestStageSelectParam>(false, false);
    // Must come before SetData: BuildCells finds master rows only through this list and would give
    // no cells while it is empty.
    masterQuestsByJoinType_ = GetJoinTypeQuestList();
    QuestPeriodErrorPopup::InstallPeriodOverAction();
    SetData(questStageSelectParam_->isEvent);
    co_return;
}

// Makes the callback that a cell's data carries to the deck selection. The deck it receives is not
// read; the mode alone decides between matching and a solo start. It captures two plain values and
// no object, so it still works after the cell or the controller is gone.
std::function<void(const KorvoFunctionApp::ResDeckData&)> QuestStageSelectController::DecideCallback(
    int questId, bool isMulti) {
    return [isMulti, questId](const KorvoFunctionApp::ResDeckData&) {
        if (isMulti) {
            OutGameTargets::OpenPopup(kStageSelectTag, PopupCategory::QuickMatchingPopup,
                                      std::make_shared<OutGamePopupParamBase>());
            return;
        }
        // The callback returns nothing and cannot await, so the start runs on as a task of its
        // own.
        QuestStartSequence(questId).Forget();
    };
}

// Looks in the player's event list only, whatever the quest's schedule or join type. The pointer
// leads into that list, so the callers here read or copy the record at once.
const StageData* QuestStageSelectController::EventStageData(int questId) {
    const std::vector<StageData>* events = StagesOfType(KorvoFunctionApp::StageType::Event);
    if (!events) return nullptr;
    const auto it = std::ranges::find(*events, questId, &StageData::stageId);
    return it == events->end() ? nullptr : &*it;
}

// Without a deck the power is 0, so every recommended power a cell shows turns red.
int QuestStageSelectController::PlayerBattlePower(bool mainCharacter) {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    if (!cache->DeckList || cache->DeckList->empty()) return 0;
    return mainCharacter ? cache->CurrentMaximumMainCharaBattlePower()
                         : cache->CurrentMaximumDeckBattlePower();
}

// The id is taken by value, so the coroutine has its own copy after the callback that started it
// has returned.
engine::Task<void> QuestStageSelectController::QuestStartSequence(int questMasterId) {
    co_await QuestUtility::StartSoloQuest(questMasterId);
}
