/*
 * Turns the message box into a question: Setup registers a negative result that stands unless the
 * yes button replaces it before closing.
 */
#include "outgame/common/YesNoSelectionPopup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

void YesNoSelectionPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    // param is passed on as a copy, because it is read again below.
    MessagePopup::Setup(param);
    SetPopupResult(std::make_shared<Result>());
    if (KorvoButton* yes = yesButton.Get()) yes->CustomOnClickCallBack = [this] { OnClickYes(); };
    if (KorvoButton* no = noButton.Get()) no->CustomOnClickCallBack = [this] { OnClickNo(); };
    const auto* own = dynamic_cast<const YesNoSelectionPopupParam*>(param.get());
    // With another parameter type the buttons still work, but labels and visibility stay as they
    // were.
    if (!own) return;
    if (engine::Text* label = yesButtonText.Get()) label->SetText(own->YesButtonText);
    if (engine::Text* label = noButtonText.Get()) label->SetText(own->NoButtonText);
    const bool yesAndClose = own->UseYesAndClockButtonStyle;
    if (KorvoButton* no = noButton.Get()) no->gameObject()->SetActive(!yesAndClose);
    if (KorvoButton* close = closeButton.Get()) close->gameObject()->SetActive(yesAndClose);
}

void YesNoSelectionPopup::OnClickYes() {
    auto yes = std::make_shared<Result>();
    yes->IsSelectedYes = true;
    // The new result must be in place before Close, or the close would still carry the negative
    // one.
    SetPopupResult(std::move(yes));
    Close();
}
