/*
 * Fills the panel of one quest from its master row and the player's record of it. UpdateContent
 * first hides the drop list, the reward icons and the chest, then writes the picture, name, cost,
 * status and drop label, and last turns on only the part the quest type needs. An event quest ends
 * at its reward icons; the other types go on to the chest. The chest's rewards wait in
 * normalQuestRewards for the tap, which is bound in SetUp and not in UpdateContent.
 */
#include "outgame/home/QuestStageInfoDisplayComponent.h"

#include <algorithm>
#include <optional>

#include "backend/records/BackendEnums.h"
#include "core/configuration/ProjectDefinition.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataExtensions.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/home/QuestMapPicture.h"
#include "outgame/home/QuestRewardIcon.h"
#include "outgame/home/QuestStageSelect.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

constexpr int kEventQuest = static_cast<int>(KorvoFunctionApp::StageType::Event);

// The rewards the quest's panel lists: display_reward 1, by display_reward_sort.
std::vector<const KorvoMasterData::MasterQuestReward*> DisplayedRewards(int stageId) {
    // The pointers refer into the master data's own table, so they hold only while that table
    // stays loaded and unchanged; UpdateContent uses them up at once.
    std::vector<const KorvoMasterData::MasterQuestReward*> rewards;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetQuestRewardList() : nullptr;
    if (!rows) return rewards;
    for (const KorvoMasterData::MasterQuestReward& row : *rows)
        if (row.quest_id == stageId && row.display_reward == 1) rewards.push_back(&row);
    // Stable, so rows with the same sort value keep their table order: values 2, 1, 1 come out as
    // the second, third and first row.
    std::ranges::stable_sort(rewards, {}, &KorvoMasterData::MasterQuestReward::display_reward_sort);
    return rewards;
}

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

QuestStageInfoDisplayComponentParam::QuestStageInfoDisplayComponentParam(const QuestStageSelectCellData& cell)
    : QuestStageInfoDisplayComponentParam(cell.masterQuest, cell.questData, cell.isClear, cell.isMulti) {}

void QuestStageInfoDisplayComponent::SetUp() {
    if (KorvoButton* chest = treasureChestButton.Get())
        chest->CustomOnClickCallBack = [this] { OpenRewardDetailsPopup(); };
}

void QuestStageInfoDisplayComponent::UpdateContent(const QuestStageInfoDisplayComponentParam* param) {
    if (!param || !param->MasterQuest) return;
    const KorvoMasterData::MasterQuest& quest = *param->MasterQuest;
    // The panel can be filled again for another quest, so what the former one showed is hidden
    // first. Without this, going from an event quest with three rewards to one with a single
    // reward would leave two old icons on show.
    Show(DropItemsObj, false);
    for (const auto& icon : rewardIcons)
        if (QuestRewardIcon* shown = icon.Get()) shown->gameObject()->SetActive(false);
    KorvoButton* chest = treasureChestButton.Get();
    if (chest) chest->gameObject()->SetActive(false);
    // The picture loads on its own; nothing below waits for it.
    LoadQuestMapPicture(*this, bgImage, quest.cell_bg).Forget();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* levels = master ? master->GetMasterDifficultyLevels() : nullptr;
    if (engine::Text* name = questName.Get())
        name->SetText(levels
                          ? KorvoMasterData::MasterQuestExtensions::GetQuestNameWithDifficulty(quest, *levels)
                          : quest.name);
    if (engine::Text* cost = questCost.Get()) cost->SetText(std::to_string(quest.cost));
    SetStatusText(*param);
    SetDropText(quest.quest_type);
    if (quest.quest_type == kEventQuest) {
        Show(DropItemsObj, true);
        const auto rewards = DisplayedRewards(param->QuestData.stageId);
        // Stops at the shorter of the two lists: five rewards on three icons show the first three,
        // and two rewards leave the third icon hidden. An icon that is missing drops its reward
        // instead of passing it on to the next icon.
        for (std::size_t i = 0; i < rewards.size() && i < rewardIcons.size(); ++i)
            if (QuestRewardIcon* icon = rewardIcons[i].Get()) {
                icon->SetData(rewards[i]->item_id, rewards[i]->unit_type, rewards[i]->rarity,
                              rewards[i]->display_reward_num);
                icon->gameObject()->SetActive(true);
            }
        return;
    }
    if (!chest) return;
    chest->gameObject()->SetActive(true);
    // The rewards are fetched here and not on the tap, so OpenRewardDetailsPopup needs no quest at
    // hand.
    if (param->QuestData.clearCount < 1) {
        normalQuestRewards = QuestUtility::FirstClearRewards(param->QuestData.stageId);
        chest->SetButtonEnable(true);
        return;
    }
    if (engine::Image* image = treasureChestImage.Get()) image->SetSprite(openedTreasureChest);
    chest->SetButtonEnable(false);
}

void QuestStageInfoDisplayComponent::SetStatusText(const QuestStageInfoDisplayComponentParam& param) {
    // Never played is tested first, so playCount 0 shows NEW even when IsClear is set. A quest
    // played three times but not cleared shows no status at all.
    if (param.QuestData.playCount == 0)
        SetNewText();
    else if (param.IsClear)
        SetClearText();
    else
        HideStatusText();
}

void QuestStageInfoDisplayComponent::SetDropText(int questType) {
    if (engine::Text* text = dropText.Get())
        text->SetText(questType == kEventQuest
                          ? std::string(Drop)
                          : GameTextStringExtensions::GetOutGameLocalizedString(rewardLocalizedString));
}

void QuestStageInfoDisplayComponent::SetClearText() {
    if (engine::Text* text = statusText.Get()) {
        text->SetText(GameTextStringExtensions::GetOutGameLocalizedString(clearLocalizedString));
        text->SetColor(clearTextColor);
        // Enabled again because HideStatusText may have turned this same text off for an earlier
        // quest.
        text->SetEnabled(true);
    }
}

void QuestStageInfoDisplayComponent::SetNewText() {
    if (engine::Text* text = statusText.Get()) {
        text->SetText(GameTextStringExtensions::GetOutGameLocalizedString(newLocalizedString));
        text->SetColor(newTextColor);
        text->SetEnabled(true);
    }
}

void QuestStageInfoDisplayComponent::HideStatusText() {
    if (engine::Text* text = statusText.Get()) text->SetEnabled(false);
}

void QuestStageInfoDisplayComponent::OpenRewardDetailsPopup() {
    std::vector<RewardItemDetailListPopupParam::RewardItemDetailInfo> infos;
    for (const KorvoMasterData::MasterQuestReward& reward : normalQuestRewards)
        infos.push_back({reward.item_id, reward.unit_type, reward.rarity, reward.display_reward_num, false});
    OutGameTargets::OpenPopup("QuestStageInfoDisplayComponent",
                              PopupDefinition::PopupCategory::RewardItemDetailListPopup,
                              std::make_shared<RewardItemDetailListPopupParam>(
                                  ProjectDefinition::ItemDetailPopupType::FirstQuestReward, std::move(infos),
                                  std::nullopt, std::nullopt));
}
