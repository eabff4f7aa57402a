/*
 * Lets the player choose how many levels to raise a character and sends that choice to the server.
 * Setup reads the cached state and works out levelMaxValue; the count buttons change levelUpCount
 * and call Refresh, which redraws the costs, the stat gains and the buttons from it. Confirming
 * only moves phase from 0 to 1; Update sends the request at 1, waits at 2, and on success returns
 * to 0 and reloads the character from the cache. The count buttons ignore presses unless phase is
 * 0, so the count stays as sent while a request is out.
 */
#include "outgame/characters/LevelUpPopupController.h"

#include <algorithm>
#include <map>
#include <string>

#include "backend/cache/IPlayerDataScreens.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/singletons/Installed.h"
#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "stats/CharacterUtility.h"

namespace {

using KorvoMasterData::MasterCharacterLevel;
using KorvoMasterData::MasterCharacterLevelMaterial;

constexpr int kCoinId = static_cast<int>(ProjectDefinition::ItemID::Coin);
// The distance between the centres of two material cells.
constexpr float kCellSpacing = 160;

const KorvoMasterData::MasterList<MasterCharacterLevel>& LevelRows() {
    static const KorvoMasterData::MasterList<MasterCharacterLevel> kNone;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetCharacterLevel() : nullptr;
    return rows ? *rows : kNone;
}

int PlayerGold() {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    return player && player->virtualCurrency ? player->virtualCurrency->gold : 0;
}

// "+#;-#;0": a sign before a gain or a loss, "0" for none.
std::string Signed(int value) {
    // to_string writes the minus itself, so only a gain needs its sign added: 60 gives "+60", -5
    // gives "-5".
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void SetText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Enable(const engine::ObjectRef<KorvoButton>& button, bool enabled) {
    if (KorvoButton* shown = button.Get()) shown->SetButtonEnable(enabled);
}

}  // namespace

void LevelUpPopupController::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto refresh = [this] { Refresh(); };
    if (KorvoButton* button = levelUpButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickLevelUp(); };
    if (KorvoButton* button = minButton.Get()) button->CustomOnClickCallBack = [this] { OnClickMinButton(); };
    if (KorvoButton* button = maxButton.Get()) button->CustomOnClickCallBack = [this] { OnClickMaxButton(); };
    for (auto [button, step] : {std::pair{minusButton.Get(), &LevelUpPopupController::OnClickMinusButton},
                                std::pair{plusButton.Get(), &LevelUpPopupController::OnClickPlusButton}}) {
        if (!button) continue;
        const auto press = [this, step] { (this->*step)(); };
        button->CustomOnClickCallBack = press;
        button->CustomOnLongTapCallBack = press;
        button->CustomOnLongTapRepeatCallBack = press;
        button->CustomOnLongTapStopCallBack = refresh;
    }
    param_ = std::dynamic_pointer_cast<LevelUpPopupParam>(param);
    if (!param_ || !param_->characterData || !param_->charaMasterData) return;
    characterData = param_->characterData;
    ReadState();
    // The highest id in the level table is the character's cap; an empty table gives 0, and
    // ResetLevelUpCount then offers no level.
    characterLevelLimit = 0;
    for (const MasterCharacterLevel& row : LevelRows())
        characterLevelLimit = std::max(characterLevelLimit, row.id);
    // levelMaxValue needs the items, rank limit and cap set above, and Refresh needs both the
    // count and the maximum.
    ResetLevelUpCount();
    levelMaxValue = GetLevelMaxValue();
    Refresh();
}

void LevelUpPopupController::ReadState() {
    PlayerDataManager& cache = *PlayerDataManager::Instance();
    playerItemList = cache.ItemListData
                         ? cache.ItemListData->items.value_or(std::vector<KorvoFunctionApp::ItemInfo>{})
                         : std::vector<KorvoFunctionApp::ItemInfo>{};
    nowLevelValue = characterData->level;
    playerRankLevelLimit =
        cache.PlayerData && cache.PlayerData->userInfo ? cache.PlayerData->userInfo->userLevel : 0;
}

void LevelUpPopupController::ResetLevelUpCount() {
    // One level is preselected even when it can't be paid for, so its cost is still shown; at the
    // cap the count is 0.
    levelUpCount = nowLevelValue < characterLevelLimit ? 1 : 0;
}

int LevelUpPopupController::OwnedCount(int itemId) const {
    for (const KorvoFunctionApp::ItemInfo& item : playerItemList)
        if (item.itemId == itemId) return item.num;
    return 0;
}

std::vector<const MasterCharacterLevelMaterial*> LevelUpPopupController::MaterialsOf(
    const MasterCharacterLevel& step) const {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* materials = master ? master->GetCharacterLevelMaterial() : nullptr;
    if (!materials) return {};
    return step.GetUseMaterial(param_->charaMasterData->id, master->Tables().masterCharacterByCharacterID,
                               *materials);
}

// The highest level the player can pay for, found by adding up the steps above the current one
// until gold or an item runs out. With level 10, player level 12, 500 gold and coin costs of 200
// and 350 for levels 11 and 12, the totals are 200 and 550, so without a material shortage the
// result is 11. Stopping at the first unaffordable row relies on the rows being in ascending id
// order.
int LevelUpPopupController::GetLevelMaxValue() const {
    int result = characterData->level;
    const int gold = PlayerGold();
    int goldTotal = 0;
    std::map<int, int> need;
    for (const MasterCharacterLevel& row : LevelRows()) {
        if (row.id > playerRankLevelLimit || row.id <= characterData->level) continue;
        goldTotal += row.coin;
        if (goldTotal > gold) break;
        // need sums each item over the steps taken so far: 3 and then 4 of an item with 6 owned
        // makes 7, which is short; exactly 6 would be enough.
        bool materialShort = false;
        for (const MasterCharacterLevelMaterial* material : MaterialsOf(row))
            if ((need[material->item_id] += material->num) > OwnedCount(material->item_id))
                materialShort = true;
        if (materialShort) break;
        result = std::min(playerRankLevelLimit, result) + 1;
    }
    return std::min({result, playerRankLevelLimit, characterLevelLimit});
}

// Reuses the cell of an item or adds a clone to the list. A new cell isn't yet given the item: the
// caller must call Setup on it before the next search, or a second one would be made for the same
// item. Null without a template or registry.
NeedItemCountCell* LevelUpPopupController::CellOf(int itemId) {
    for (NeedItemCountCell* cell : needItemCountCellList)
        if (cell->ItemId() == itemId) return cell;
    const NeedItemCountCell* original = defaultItemCountCell.Get();
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!original || !registry) return nullptr;
    engine::GameObject* copy =
        engine::ObjectClone::Instantiate(*registry, *original->gameObject(), itemCountCellParent.Get());
    copy->SetActive(true);
    auto* cell = copy->GetComponent<NeedItemCountCell>();
    needItemCountCellList.push_back(cell);
    return cell;
}

void LevelUpPopupController::SetItemsByLevel() {
    if (nowLevelValue < playerRankLevelLimit) {
        SetShown(levelLimitTextObject.Get(), false);
    } else {
        // At the player's level limit the notice shows only while the table has further levels; at
        // the cap itself there is nothing left to wait for.
        SetShown(levelLimitTextObject.Get(), nowLevelValue < characterLevelLimit);
        isAlreadyMax = true;
    }
    // Cells are kept between refreshes, so the old counts are cleared before the chosen steps are
    // added up.
    for (NeedItemCountCell* cell : needItemCountCellList)
        cell->ResetCount();
    int goldTotal = 0;
    for (const MasterCharacterLevel& row : LevelRows()) {
        if (row.id <= nowLevelValue || row.id > nowLevelValue + levelUpCount) continue;
        for (const MasterCharacterLevelMaterial* material : MaterialsOf(row)) {
            // Asked before CellOf, which adds a missing cell to the list: an existing cell adds to
            // its count, a new one is set up with its item.
            const bool existed = std::ranges::any_of(needItemCountCellList, [&](NeedItemCountCell* cell) {
                return cell->ItemId() == material->item_id;
            });
            NeedItemCountCell* cell = CellOf(material->item_id);
            if (!cell) continue;
            if (existed)
                cell->AddCount(material->num, OwnedCount(material->item_id));
            else
                cell->Setup(material->item_id, material->num, OwnedCount(material->item_id));
        }
        goldTotal += row.coin;
    }
    if (goldTotal != 0) {
        const bool existed = std::ranges::any_of(
            needItemCountCellList, [](NeedItemCountCell* cell) { return cell->ItemId() == kCoinId; });
        if (NeedItemCountCell* gold = CellOf(kCoinId)) {
            if (!existed) gold->Setup(kCoinId, goldTotal, PlayerGold());
            gold->UpdateCount(goldTotal, PlayerGold());
        }
    }
    // Items go in ascending id with the coin cell last, whatever its id.
    std::ranges::stable_sort(needItemCountCellList,
                             [](const NeedItemCountCell* a, const NeedItemCountCell* b) {
                                 const bool aGold = a->ItemId() == kCoinId;
                                 const bool bGold = b->ItemId() == kCoinId;
                                 return aGold != bGold ? bGold : a->ItemId() < b->ItemId();
                             });
    // The shown cells side by side, centred in the parent.
    const auto shown = std::ranges::count_if(
        needItemCountCellList, [](const NeedItemCountCell* cell) { return cell->NeedCount() > 0; });
    // With 3 cells shown, places 0, 1 and 2 give x = -160, 0 and 160; with 2 they give -80 and 80.
    // place counts only shown cells, so hidden ones leave no gap.
    int place = 0;
    for (std::size_t index = 0; index < needItemCountCellList.size(); ++index) {
        NeedItemCountCell* cell = needItemCountCellList[index];
        cell->transform()->SetSiblingIndex(static_cast<int>(index));
        cell->gameObject()->SetActive(cell->NeedCount() > 0);
        if (cell->NeedCount() <= 0) continue;
        if (auto* rect = cell->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({(place - (static_cast<float>(shown) - 1) / 2) * kCellSpacing, 0});
        ++place;
    }
}

void LevelUpPopupController::SetLevelView() {
    const int target = nowLevelValue + levelUpCount;
    SetText(levelUpgradeValue, isAlreadyMax ? std::to_string(nowLevelValue)
                                            : std::to_string(nowLevelValue) + " > " + std::to_string(target));
    // With level 10, count 3 and maximum 14 the target is 13: it can be bought, and plus and max
    // stay on because 13 is below 14. If nothing is affordable the maximum is 10 and the target
    // 11, so all three are off.
    Enable(levelUpButton, levelMaxValue >= target && nowLevelValue < characterLevelLimit);
    SetText(targetLevelText, std::to_string(target));
    Enable(minusButton, levelUpCount > 1);
    Enable(minButton, levelUpCount > 1);
    Enable(plusButton, target < levelMaxValue);
    Enable(maxButton, target < levelMaxValue);
}

void LevelUpPopupController::SetStatusByLevel() {
    for (const auto* label : {&hpUpgradeValue, &attackUpgradeValue})
        if (engine::Text* shown = label->Get()) shown->gameObject()->SetActive(levelUpCount > 0);
    // Only this copy gets the higher level; both calls use the same equipment and resonance, so
    // the difference is the gain from levels alone.
    KorvoFunctionApp::CharacterData raised = *characterData;
    raised.level += levelUpCount;
    const CharacterParameters now = CharacterUtility::GetCharacterParameters(
        nullptr, *characterData, param_->charaEquipData.get(), param_->equipmentResonanceData.get());
    const CharacterParameters after = CharacterUtility::GetCharacterParameters(
        nullptr, raised, param_->charaEquipData.get(), param_->equipmentResonanceData.get());
    SetText(hpValue, std::to_string(now.Hp));
    SetText(attackValue, std::to_string(now.Attack));
    SetText(hpUpgradeValue, Signed(after.Hp - now.Hp));
    SetText(attackUpgradeValue, Signed(after.Attack - now.Attack));
}

void LevelUpPopupController::Refresh() {
    if (!characterData) return;
    // SetItemsByLevel comes before SetLevelView, which reads the isAlreadyMax it may set.
    SetItemsByLevel();
    SetStatusByLevel();
    SetLevelView();
}

void LevelUpPopupController::OnClickMinButton() {
    if (phase != 0 || !characterData) return;
    levelUpCount = 1;
    Refresh();
}

void LevelUpPopupController::OnClickMaxButton() {
    if (phase != 0 || !characterData) return;
    // If no level can be paid for, the count is 1 and not 0, keeping the next level's cost in
    // view; with level 10 and maximum 14 it is 4.
    levelUpCount = levelMaxValue == nowLevelValue ? 1 : levelMaxValue - nowLevelValue;
    Refresh();
}

void LevelUpPopupController::OnClickMinusButton() {
    if (phase != 0 || !characterData) return;
    if (levelUpCount > 1) --levelUpCount;
    Refresh();
}

void LevelUpPopupController::OnClickPlusButton() {
    if (phase != 0 || !characterData) return;
    if (nowLevelValue + levelUpCount < levelMaxValue) ++levelUpCount;
    Refresh();
}

void LevelUpPopupController::OnClickLevelUp() {
    if (!characterData) return;
    // Only marks the request; Update sends it. A press while one is pending does nothing, as phase
    // is no longer 0.
    if (levelMaxValue >= nowLevelValue + levelUpCount && !isAlreadyMax && phase == 0) phase = 1;
}

void LevelUpPopupController::Update() {
    ServerAccessManager* facade = ServerAccessManager::Instance();
    if (!facade) return;
    if (phase == 1) {
        beforeGold_ = PlayerGold();
        beforeLevel_ = nowLevelValue;
        facade->CharacterLevelUpAsync(characterData->uniqueId, nowLevelValue + levelUpCount);
        // Moving on at once keeps the next frame from sending the request again.
        phase = 2;
        return;
    }
    if (phase != 2 || facade->IsLoding() || !facade->IsSuccess()) return;
    UiSound::PlayOneShotOutGameSound(
        static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::CharaLevelUp));
    phase = 0;
    RefreshAfterLevelUp();
}

void LevelUpPopupController::RefreshAfterLevelUp() {
    const auto& list = PlayerDataManager::Instance()->CharacterListData;
    // Looked up by character id and copied, so the popup's record stays apart from the cached
    // list; without a match nothing is redrawn and no callback runs.
    std::shared_ptr<KorvoFunctionApp::CharacterData> fresh;
    if (list && list->characters)
        for (const KorvoFunctionApp::CharacterData& one : *list->characters)
            if (one.characterId == param_->charaMasterData->id)
                fresh = std::make_shared<KorvoFunctionApp::CharacterData>(one);
    if (!fresh) return;
    characterData = fresh;
    // Needs the new characterData, and ResetLevelUpCount needs the level read here.
    ReadState();
    engine::Debug::Log("[LevelUpPopup] Character " + std::to_string(characterData->characterId) + ": level " +
                       std::to_string(beforeLevel_) + " → " + std::to_string(nowLevelValue) + ", gold " +
                       std::to_string(beforeGold_) + " → " + std::to_string(PlayerGold()));
    ResetLevelUpCount();
    Refresh();
    if (IPlayerDataScreens* screens = Installed<IPlayerDataScreens>::Get()) screens->SetupHeader();
    if (param_->onLevelUpCompleteAction) param_->onLevelUpCompleteAction();
}

// A copy in display order, hidden cells with no need included.
std::vector<NeedItemCountCell*> LevelUpPopupController::ItemCountCells() const {
    return needItemCountCellList;
}
