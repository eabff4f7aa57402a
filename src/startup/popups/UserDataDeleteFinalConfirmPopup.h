#pragma once
// The last confirmation before the account is deleted: its delete button asks the back end to
// delete the account. When the back end answers that the account is deleted, the deleted message
// opens, whose close fades the screen out and quits the application, and this popup closes. Any
// other answer leaves it open (a failed request has been reported by the critical-exception hub).
// Presses while the request runs are ignored.
#include <memory>

#include "outgame/ui/popups/PopupControllerBase.h"

class UserDataDeleteFinalConfirmPopupParam : public OutGamePopupParamBase {};

class UserDataDeleteFinalConfirmPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> deleteButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    void OnClickDeleteButton();
    engine::Task<void> UserDataDeleteAsync();

  private:
    bool isRequesting_ = false;
};
