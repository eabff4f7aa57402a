/*
 * Shows the maintenance text from the record and lets the decide button close the popup.
 */
#include "outgame/ui/popups/MaintenancePopup.h"

#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

void MaintenancePopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    const auto* own = dynamic_cast<const MaintenancePopupParam*>(param.get());
    // Checked before the base setup, so a record of another type changes nothing.
    if (!own) return;
    PopupControllerBase::Setup(param);
    if (KorvoButton* decide = decideButton.Get()) decide->CustomOnClickCallBack = [this] { Close(); };
    if (engine::Text* description = descriptionText.Get()) description->SetText(own->DescriptionText);
}
