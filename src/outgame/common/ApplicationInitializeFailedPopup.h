#pragma once
// The title's start-up failure notice: its text carries the failed step's code; decide closes.
#include <string>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class ApplicationInitializeFailedPopupParam : public OutGamePopupParamBase {
  public:
    explicit ApplicationInitializeFailedPopupParam(int errorCode) : ErrorCode(errorCode) {}
    int ErrorCode;
};

class ApplicationInitializeFailedPopup : public PopupControllerBase {
  public:
    // The name of the text's argument.
    static constexpr const char* ErrorCode = "errorCode";

    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<engine::Text> text;
    // Key of the out-game string table; the text takes {errorCode}.
    std::string textLocalizedString;

    // Nothing at all unless the record is exactly an ApplicationInitializeFailedPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};
