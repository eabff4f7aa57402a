#pragma once
// The title screen's menu: information and support pages, the data transfer from another device,
// and the clearing of the cache. A successful transfer closes the menu and starts the login with
// the transferred account (LoginSuccessCallBack). The cache is cleared only after its confirmation;
// the clearing runs on after the menu is gone (the confirmation closes it) and ends with the
// cleared message, or with the failure message when a cache could not be cleared.
#include <functional>
#include <memory>

#include "engine/task/CancellationToken.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class TitleMenuPopupParam : public OutGamePopupParamBase {
  public:
    // May be absent.
    std::function<void()> LoginSuccessCallBack;
};

class TitleMenuPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> InformationButton;
    engine::ObjectRef<KorvoButton> SupportButton;
    engine::ObjectRef<KorvoButton> DataTransferButton;
    engine::ObjectRef<KorvoButton> ClearCacheButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    engine::Task<void> OnClickDataTransfer(engine::CancellationToken token);
    // Not bound to the menu: it goes on once the confirmation has closed the menu.
    static engine::Task<void> OnClickClearCache();
    static engine::Task<void> ClearCache();

  private:
    // The record it was opened with; none for a record of another type.
    std::shared_ptr<TitleMenuPopupParam> param;
};
