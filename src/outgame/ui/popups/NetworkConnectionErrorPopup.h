#pragma once
// The back end's connection-error box: OK, the close button and the back key close it; a tap on
// the background does nothing.
#include "outgame/ui/popups/PopupControllerBase.h"

class NetworkConnectionErrorPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> okButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickBG() override {}
};
