/*
 * Fills the box from its record and makes the decide button close it.
 */
#include "outgame/ui/popups/InformationPopup.h"

#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

void InformationPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    const auto* own = dynamic_cast<const InformationPopupParam*>(param.get());
    if (!own) return;
    // Passed on without a move, because own points into this record and is read below.
    PopupControllerBase::Setup(param);
    if (KorvoButton* decide = decideButton.Get()) decide->CustomOnClickCallBack = [this] { Close(); };
    if (engine::Text* title = titleText.Get()) title->SetText(own->TitleText);
    if (engine::Text* description = descriptionText.Get()) description->SetText(own->DescriptionText);
}
