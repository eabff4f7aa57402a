#pragma once
// The one-button common popup: OK runs the opener's first action, or closes without the second
// one; the second action is the close callback (the close button, the background, the back key).
// The opener sets the texts after opening; a null text leaves its label.
#include <functional>
#include <optional>
#include <string>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class CommonPopupParam : public OutGamePopupParamBase {};

class CommonPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> okButton;
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> descriptionText;
    engine::ObjectRef<engine::Text> okButtonText;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override {
        Setup(std::move(param), nullptr, nullptr);
    }
    virtual void Setup(std::shared_ptr<OutGamePopupParamBase> param, std::function<void()> firstAction,
                       std::function<void()> secondAction);
    // Closes without the close callback.
    virtual void OnClickProcess();

    void TitleText(const std::optional<std::string>& str);
    void DescriptionText(const std::optional<std::string>& str);
    void ButonText(const std::optional<std::string>& str);
};
