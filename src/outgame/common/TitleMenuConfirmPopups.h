#pragma once
// The title menu's confirmations and the cache-cleared notice. The two confirmations (cache
// clearing, user-data deletion) share their code: decide answers IsSelectedDecide true,
// force-closes the title menu popup and closes; every other close answers false. The notice
// returns to the title however it is closed.
#include "outgame/ui/popups/PopupControllerBase.h"

class DecideConfirmPopupResult : public IResultPopup {
  public:
    bool IsSelectedDecide = false;
};

class DecideConfirmPopupBase : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> decideButton;
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

  protected:
    virtual std::shared_ptr<DecideConfirmPopupResult> MakeResult() const = 0;
};

// A confirmation answering its own result type.
template <class Result>
class DecideConfirmPopup : public DecideConfirmPopupBase {
  protected:
    std::shared_ptr<DecideConfirmPopupResult> MakeResult() const override {
        return std::make_shared<Result>();
    }
};

class ClearCacheConfirmPopupParam : public OutGamePopupParamBase {};
class ClearCacheConfirmPopupResult : public DecideConfirmPopupResult {};
class ClearCacheConfirmPopup : public DecideConfirmPopup<ClearCacheConfirmPopupResult> {};

class DeleteUserConfirmPopupParam : public OutGamePopupParamBase {};
class DeleteUserConfirmPopupResult : public DecideConfirmPopupResult {};
class DeleteUserConfirmPopup : public DecideConfirmPopup<DeleteUserConfirmPopupResult> {};

class ClearCachePopupParam : public OutGamePopupParamBase {};
class ClearCachePopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> decideButton;
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    // The forced return to the title, then the close.
    void Close() override;
};
