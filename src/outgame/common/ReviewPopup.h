#pragma once
// The store-review request: the review button opens the store page, answers Review and closes;
// any other close (the close button, the background, the back key) answers Cancel. One answer per
// dialog, sent without waiting; a failed answer does not reach the dialog.
#include <memory>

#include "backend/records/BackendEnums.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class ReviewPopupPopupParam : public OutGamePopupParamBase {};

class ReviewPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> reviewButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickReview();

  private:
    static void SendAnswer(KorvoFunctionApp::ReviewUpdateType answer);
};
