#pragma once
// The legal information of the shop: two buttons open the web view of the money law and the
// trade law notices above it.
#include "outgame/ui/popups/PopupControllerBase.h"

class LegalInfoPopupParam : public OutGamePopupParamBase {};

class LegalInfoPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> moneyLawBtn;
    engine::ObjectRef<KorvoButton> tradeLawBtn;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};
