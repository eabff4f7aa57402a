#pragma once
// The outcome of an account linking (42) or of a data transfer (59): the succeeded or the failed
// title and body; decide closes. The two share their code.
#include <string>
#include <typeinfo>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class GameDataResultPopupBase : public PopupControllerBase {
  public:
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> bodyText;
    engine::ObjectRef<KorvoButton> decideButton;
    // Keys of the out-game string table.
    std::string succeededTitleLocalizedString;
    std::string failedTitleLocalizedString;
    std::string succeededBodyLocalizedString;
    std::string failedBodyLocalizedString;

    void OnClickDecideButton() { Close(); }

  protected:
    void SetupResult(std::shared_ptr<OutGamePopupParamBase> param, bool isSucceeded);
};

// A result popup reading exactly its own record; nothing at all for another.
template <class Param>
class GameDataResultPopup : public GameDataResultPopupBase {
  public:
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override {
        if (!param || typeid(*param) != typeid(Param)) return;
        const bool isSucceeded = static_cast<const Param&>(*param).IsSucceeded;
        SetupResult(std::move(param), isSucceeded);
    }
};

class GameDataLinkageResultPopupParam : public OutGamePopupParamBase {
  public:
    explicit GameDataLinkageResultPopupParam(bool isSucceeded) : IsSucceeded(isSucceeded) {}
    bool IsSucceeded;
};
class GameDataLinkageResultPopup : public GameDataResultPopup<GameDataLinkageResultPopupParam> {};

class GameDataTransferResultPopupParam : public OutGamePopupParamBase {
  public:
    explicit GameDataTransferResultPopupParam(bool isSucceeded) : IsSucceeded(isSucceeded) {}
    bool IsSucceeded;
};
class GameDataTransferResultPopup : public GameDataResultPopup<GameDataTransferResultPopupParam> {};
