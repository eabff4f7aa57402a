/*
 * Fills the difficulty popup by cloning one cell per level record and wiring each cell's tap to
 * the deck selection. QuestDifficultyPopup::Setup keeps the parameter in param_, rebuilds cells_
 * and passes each cell a callback that leads to OnClick. A cell takes its look from the quest row,
 * while its marks, buttons and chest come from the player's stage record. Within a cell
 * SetCellStatus runs first and the chest rules after it refine what it set.
 */
#include "outgame/home/QuestDifficultyPopup.h"

#include <algorithm>
#include <string>

#include "core/utility/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/home/DeckSelectPopup.h"
#include "outgame/home/QuestMapPicture.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

namespace {

constexpr const char* kDifficultyPopupTag = "QuestDifficultyPopup";

bool HasDifficultyRow(int level) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* levels = master ? master->GetMasterDifficultyLevels() : nullptr;
    return levels && std::ranges::any_of(*levels, [level](const auto& row) { return row.id == level; });
}

}  // namespace

// The title and badge are set at once, while the map picture arrives later from a load nobody
// waits for.
void QuestFrame::Setup(const KorvoMasterData::MasterQuest& masterQuest) {
    if (engine::Text* title = titleText.Get()) title->SetText(masterQuest.name);
    LoadQuestMapPicture(*this, backgroundImage, masterQuest.cell_bg).Forget();
    if (QuestDifficultyTitleFrame* frame = difficultyTitleFrame.Get()) frame->Setup(masterQuest.difficult);
}

void Difficultycell::Setup(const KorvoMasterData::MasterQuest& master, bool isMulti,
                           std::function<void()> buttonAction) {
    // Leaving here means no callback is attached and no status is applied to the cell.
    if (!HasDifficultyRow(master.difficult)) return;
    // Levels count from 1 and colours from 0, so level 1 takes entry 0. Level 0 would give -1,
    // which turns into a huge unsigned value and fails the size check below.
    const auto colour = static_cast<std::size_t>(master.difficult - 1);
    if (engine::Image* background = backgroundImage.Get(); background && colour < difficultyColors.size()) {
        background->SetColor(difficultyColors[colour]);
        // The button's enabled and disabled looks start from the level's colour.
        if (KorvoButton* button = cellButton.Get()) button->SetPartsOriginalColorToCurrent();
    }
    if (QuestDifficultyTitleFrame* frame = difficultyTitleFrame.Get()) frame->Setup(master.difficult);
    // With 12000 recommended and 15000 required the cell shows 15000. A player at exactly 15000
    // sees it plain, since only a lower power turns it red.
    const int needed = std::max(master.recommend_force, master.require_force);
    if (engine::Text* label = bpLabelText.Get())
        label->SetText(master.GetReccommendOrRequireBpLabel(
            [](const std::string& key) { return GameTextStringExtensions::GetOutGameLocalizedString(key); }));
    if (engine::Text* value = bpValueText.Get()) {
        const std::string shown = needed < 1 ? std::string() : std::to_string(needed);
        value->SetText(QuestStageSelectController::PlayerBattlePower(isMulti) < needed
                           ? StringExtensions::AppendColor(shown, engine::Color(1, 0, 0, 1))
                           : shown);
    }
    const KorvoFunctionApp::StageData* stage = QuestStageSelectController::EventStageData(master.id);
    // Has to come before the chest code below: it enables the chest for any open stage, and the
    // later lines narrow that to rewards not yet received.
    SetCellStatus(stage);
    if (KorvoButton* button = cellButton.Get()) button->CustomOnClickCallBack = std::move(buttonAction);
    KorvoButton* chest = treasureChestButton.Get();
    // The rewards are read at the tap, not here, so it doesn't matter that they are filled in
    // further down.
    if (chest) chest->CustomOnClickCallBack = [this] { OpenRewardDetailsPopup(); };
    // SetCellStatus has already hidden the chest and disabled the cell when there is no record.
    if (!stage) return;
    if (stage->isFirstRewardReceived)
        if (engine::Image* image = treasureChestImage.Get()) image->SetSprite(openedTreasureChest);
    rewards = QuestUtility::FirstClearRewards(stage->stageId);
    if (!chest) return;
    chest->SetButtonEnable(stage->isOpen && !stage->isFirstRewardReceived);
    chest->gameObject()->SetActive(!rewards.empty());
}

void Difficultycell::OpenRewardDetailsPopup() {
    QuestUtility::OpenRewardPopup("KEY_COMMON_FIRSTREWARD", rewards);
}

// The two marks never show together. An open stage with no plays is NEW; 3 plays and 1 clear is
// CLEAR; 3 plays without a clear shows neither. A closed stage that was cleared keeps CLEAR,
// though its button is disabled.
void Difficultycell::SetCellStatus(const KorvoFunctionApp::StageData* data) {
    if (engine::GameObject* mark = newObject.Get())
        mark->SetActive(data && data->playCount == 0 && data->isOpen);
    if (engine::GameObject* mark = clearObject.Get())
        mark->SetActive(data && !(data->playCount == 0 && data->isOpen) && data->clearCount > 0);
    if (KorvoButton* button = cellButton.Get()) button->SetButtonEnable(data && data->isOpen);
    if (KorvoButton* chest = treasureChestButton.Get()) {
        if (data)
            chest->SetButtonEnable(data->isOpen);
        else
            chest->gameObject()->SetActive(false);
    }
}

void QuestDifficultyPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    param_ = std::dynamic_pointer_cast<QuestDifficultyParam>(param);
    // A missing or foreign parameter is replaced by an empty one, so param_ is never null after
    // this and the popup simply has no cells.
    if (!param_) param_ = std::make_shared<QuestDifficultyParam>();
    // Removes the clones of an earlier Setup, which would otherwise stay beside the new ones. The
    // template isn't in cells_ and survives.
    for (const auto& cell : cells_)
        if (Difficultycell* made = cell.Get()) engine::Object::Destroy(made->gameObject());
    cells_.clear();
    if (param_->selectCellData.empty()) return;
    if (QuestFrame* frame = questFrame.Get(); frame && param_->selectCellData.front().masterQuest)
        frame->Setup(*param_->selectCellData.front().masterQuest);
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    Difficultycell* original = difficultCell.Get();
    engine::GameObject* top = difficultCellTop.Get();
    if (!registry || !original || !top) return;
    for (std::size_t i = 0; i < param_->selectCellData.size(); ++i) {
        const QuestStageSelectCellData& record = param_->selectCellData[i];
        if (!record.masterQuest) continue;
        engine::GameObject* made =
            engine::ObjectClone::Instantiate(*registry, *original->gameObject(), top->transform());
        // Shows the clone whether or not the template itself is active.
        made->SetActive(true);
        auto* cell = made->GetComponent<Difficultycell>();
        if (!cell) continue;
        // The index counts records, not cells: if record 1 has no quest, the second cell made
        // carries index 2. The record is read through param_, which this popup holds, so the
        // loop's reference isn't needed later.
        cell->Setup(*record.masterQuest, record.isMulti, [this, i] { OnClick(param_->selectCellData[i]); });
        cells_.emplace_back(cell);
    }
}

void QuestDifficultyPopup::OnClick(const QuestStageSelectCellData& record) {
    OutGameTargets::OpenPopup(
        kDifficultyPopupTag, PopupDefinition::PopupCategory::DeckSelectPopup,
        std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, record.masterQuest, record.questData, record.isMulti, record.SelectDeckCallBack,
            [self = engine::ObjectRef<QuestDifficultyPopup>(this)] {
                // Goes through an object reference instead of a bare this, because the popup may
                // already be gone when the callback runs.
                if (QuestDifficultyPopup* popup = self.Get()) popup->Close();
            }));
}
