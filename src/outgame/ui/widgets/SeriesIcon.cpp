/*
 * Binds an icon to one armour series id and fetches its picture through the asset manager. Setup
 * stores the id, installs the button callbacks and then has LoadImage search the series table for
 * that id. The id is shared state: both the tap callback and the table search read it.
 */
#include "outgame/ui/widgets/SeriesIcon.h"

#include <utility>

#include "assets/AssetCrateManager.h"
#include "assets/AssetCrateReleaseLabel.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/ui/buttons/KorvoButton.h"

void SeriesIcon::Setup(int id, std::function<void(int)> onClickAction,
                       std::function<void()> onLongTapAction) {
    Id = id;
    if (KorvoButton* button = iconButton.Get()) {
        // The callback holds this and reads Id when the tap happens, so a later change of Id is
        // what the action receives. An empty action is tolerated.
        button->CustomOnClickCallBack = [this, action = std::move(onClickAction)] {
            if (action) action(Id);
        };
        if (onLongTapAction) button->CustomOnLongTapCallBack = std::move(onLongTapAction);
    }
    LoadImage();
}

void SeriesIcon::LoadImage() {
    imageName_.clear();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* series = master ? master->GetArmorSeries() : nullptr;
    if (!series) return;
    for (const KorvoMasterData::MasterArmorseries& row : *series) {
        if (row.id != Id) continue;
        // The name is recorded before the image and the asset manager are checked, so ImageName
        // answers even when no load can be started. The first matching row wins.
        imageName_ = row.image;
        engine::Image* image = seriesImage.Get();
        if (AssetCrateManager* assets = AssetCrateManager::Instance(); assets && image)
            assets->LoadImage(image, imageName_, SeriesIconAtlasType, false, AssetCrateReleaseLabel::Outgame);
        return;
    }
}

void SeriesIcon::DisableInteraction() {
    if (KorvoButton* button = iconButton.Get()) button->SetButtonEnable(false, true);
}

void SeriesIcon::UpdateSelectedCheckMark(bool selected) {
    if (engine::GameObject* mark = selectedCheckMark.Get()) mark->SetActive(selected);
    if (KorvoButton* button = iconButton.Get()) button->SetButtonEnableColor(!selected);
}
