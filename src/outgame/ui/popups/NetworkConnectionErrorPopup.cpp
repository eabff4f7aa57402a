/*
 * Runs the base setup with whatever record it is given and makes the OK button close the box.
 */
#include "outgame/ui/popups/NetworkConnectionErrorPopup.h"

#include "outgame/ui/buttons/KorvoButton.h"

void NetworkConnectionErrorPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* ok = okButton.Get()) ok->CustomOnClickCallBack = [this] { Close(); };
}
