/*
 * Fills an equipment icon from either an owned piece or a master row. Both paths store the row and
 * the tap action, install the click handler, decide whether the icon takes touches, and then draw
 * the face and level; of the two, the master-row path alone writes the amount. The tap handlers
 * read the stored members when they run, so their arguments follow the latest stored state. The
 * reward-list path draws just the face and amount and leaves that state alone.
 */
#include "outgame/ui/widgets/EquipmentIcon.h"

#include <algorithm>
#include <string>

#include "assets/AssetCrateManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/ui/buttons/KorvoButton.h"

void EquipmentIconBase::ShowEquipment(const KorvoMasterData::MasterEquipment& equipInfo, int count,
                                      int rarity, bool isAmountRed, AssetCrateReleaseLabel releaseLabel) {
    ShowFace(equipInfo, rarity, releaseLabel);
    SetAmount(count, isAmountRed);
}

void EquipmentIconBase::ShowFace(const KorvoMasterData::MasterEquipment& equipInfo, int rarity,
                                 AssetCrateReleaseLabel releaseLabel) {
    equipmentId_ = equipInfo.id;
    rarity_ = rarity;
    // The name is recorded even when there is no asset manager or image, so PictureName() tells
    // which picture was wanted, not that it was loaded.
    pictureName_ = PictureNameOf(equipInfo.id);
    // The placeholder tile below stays under the picture until the atlas brings it.
    if (AssetCrateManager* assets = AssetCrateManager::Instance(); assets && iconImage.Get())
        assets->LoadImage(iconImage.Get(), pictureName_, EquipmentIconAtlasType(), false, releaseLabel);
    // Rarity is clamped to 0..5, which gives shades from 0.4 to 0.9. Rarity 3 gives 0.7, so the
    // tile has red 0.7 and green 0.56.
    const float shade = 0.4f + 0.1f * static_cast<float>(std::clamp(rarity, 0, 5));
    if (engine::Image* image = iconImage.Get())
        image->SetColor(engine::Color(shade, shade * 0.8f, 0.3f, 1.0f));
    if (engine::Text* text = idText.Get()) text->SetText(std::to_string(equipInfo.id));
}

void EquipmentIconBase::ShowLevel(const KorvoMasterData::MasterEquipment& equipInfo, int level) {
    engine::Text* text = levelText.Get();
    if (!text) return;
    // The owned-piece Setup passes level 0 when the piece has no status, which hides the label; a
    // synthetic material hides it at whatever level.
    const bool shown = level >= 1 && equipInfo.is_synthetic_material == 0;
    // Switched both ways, so an icon reused for another piece gets its label back.
    text->gameObject()->SetActive(shown);
    if (shown) text->SetText("LV." + std::to_string(level));
}

void EquipmentIconBase::Setup(const KorvoFunctionApp::EquipmentData& equipmentData,
                              const KorvoMasterData::MasterEquipment& equipInfo, bool isSelected, bool isGray,
                              EquipmentAction onClickAction,
                              std::function<void()> onCloseEquipmentSkillCheckPopupAction) {
    equipmentData_ = equipmentData;
    // The piece above is copied, but the row is held by address only, so it must stay alive as
    // long as a tap can reach this icon.
    equipInfo_ = &equipInfo;
    onClickAction_ = std::move(onClickAction);
    onCloseEquipmentSkillCheckPopupAction_ = std::move(onCloseEquipmentSkillCheckPopupAction);
    InstallClick();
    SetTakesTouches(static_cast<bool>(onClickAction_));
    UpdateSelectedCheckMark(isSelected);
    // Must follow UpdateSelectedCheckMark, which sets the same button colour from isSelected: for
    // a grey piece that is not selected it would put the enabled colour back.
    if (isGray)
        if (KorvoButton* button = iconButton.Get()) button->SetButtonEnableColor(false);
    // Without a status the piece shows as rarity 0, with no level and unlocked.
    const KorvoFunctionApp::EquipmentCustomData* status = equipmentData.status.get();
    ShowFace(equipInfo, status ? status->rarity : 0, AssetCrateReleaseLabel::Outgame);
    ShowLevel(equipInfo, status ? status->level : 0);
    SetLockMark(status && status->isLocked);
}

void EquipmentIconBase::Setup(const KorvoMasterData::MasterEquipment& equipInfo, int rarity, int, int level,
                              int count, EquipmentAction onClickAction, std::function<void()> onLongTapAction,
                              AssetCrateReleaseLabel releaseLabel, bool isLock) {
    // This form has no colour parameter, so the amount takes the mark IsAmountRed() reports.
    SetupMasterRow(equipInfo, rarity, level, count, IsAmountRed(), std::move(onClickAction),
                   std::move(onLongTapAction), releaseLabel);
    SetLockMark(isLock);
}

void EquipmentIconBase::SetupMasterRow(const KorvoMasterData::MasterEquipment& equipInfo, int rarity,
                                       int level, int count, bool isAmountRed, EquipmentAction onClickAction,
                                       std::function<void()> onLongTapAction,
                                       AssetCrateReleaseLabel releaseLabel) {
    equipInfo_ = &equipInfo;
    onClickAction_ = std::move(onClickAction);
    InstallClick();
    // Either action makes the icon take touches (a tap action alone too, or its tap is never reached).
    SetTakesTouches(onClickAction_ || onLongTapAction);
    // Moved only here because the touch test above still needs the action. This replaces the
    // button's whole long-tap callback, including one installed by SetLongTapAction.
    if (KorvoButton* button = iconButton.Get()) button->CustomOnLongTapCallBack = std::move(onLongTapAction);
    ShowEquipment(equipInfo, count, rarity, isAmountRed, releaseLabel);
    ShowLevel(equipInfo, level);
}

void EquipmentIconBase::InstallClick() {
    KorvoButton* button = iconButton.Get();
    if (!button) return;
    // The action is looked up when the tap comes, so an empty onClickAction_ makes the tap do
    // nothing. The lambda captures this, so the icon must live as long as the button can call it.
    button->CustomOnClickCallBack = [this] {
        // Static, so the reference passed for an icon without an owned piece stays valid after the
        // call.
        static const KorvoFunctionApp::EquipmentData kNoPiece;
        if (onClickAction_ && equipInfo_)
            onClickAction_(equipmentData_ ? *equipmentData_ : kNoPiece, *equipInfo_);
    };
}

void EquipmentIconBase::SetTakesTouches(bool takesTouches) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(takesTouches);
}

// Call this after a master-row set-up, which overwrites the button's long-tap callback; the
// owned-piece Setup leaves it in place. Whether the icon takes touches stays as the last set-up
// chose.
void EquipmentIconBase::SetLongTapAction(EquipmentAction onLongTapAction) {
    onLongTapAction_ = std::move(onLongTapAction);
    if (KorvoButton* button = iconButton.Get())
        button->CustomOnLongTapCallBack = [this] {
            // Unlike the tap, a long tap gets no empty piece: without a stored one nothing runs.
            if (onLongTapAction_ && equipmentData_ && equipInfo_)
                onLongTapAction_(*equipmentData_, *equipInfo_);
        };
}

void EquipmentIconBase::UpdateSelectedCheckMark(bool selected) {
    if (engine::GameObject* mark = selectedCheckMark.Get()) mark->SetActive(selected);
    if (KorvoButton* button = iconButton.Get()) button->SetButtonEnableColor(!selected);
}

void EquipmentIconBase::SetupOnlyElementAndEquipmentType(const KorvoMasterData::MasterEquipment& equipInfo,
                                                         int rarity, int amount) {
    // Row, actions, level, lock and touch setting keep their earlier values, which matters when an
    // icon is reused.
    ShowEquipment(equipInfo, amount, rarity, false, AssetCrateReleaseLabel::Outgame);
}

void EquipmentIconBase::SetLockMark(bool locked) {
    if (engine::GameObject* mark = lockMark.Get()) mark->SetActive(locked);
}

void EquipmentIcon::SetUpWithCount(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                                   bool isAmountRed, int, int level, bool, EquipmentAction onClickAction,
                                   std::function<void()> onLongTapAction,
                                   AssetCrateReleaseLabel releaseLabel) {
    SetupMasterRow(equipInfo, rarity, level, count, isAmountRed, std::move(onClickAction),
                   std::move(onLongTapAction), releaseLabel);
}

std::string EquipmentIconBase::PictureNameOf(int masterEquipmentId) const {
    std::string name = EquipmentIconPathFormat();
    const std::string::size_type slot = name.find("{0}");
    // Replaces the three characters of the slot: "Equipment_L_{0}" with id 1201 gives
    // "Equipment_L_1201". A format without the slot is returned unchanged.
    if (slot != std::string::npos) name.replace(slot, 3, std::to_string(masterEquipmentId));
    return name;
}
