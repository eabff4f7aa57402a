#pragma once
// A plain information box: a title, a description (both shown as given) and a decide button
// that closes it.
#include <string>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class InformationPopupParam : public OutGamePopupParamBase {
  public:
    InformationPopupParam(std::string title, std::string description)
        : TitleText(std::move(title)), DescriptionText(std::move(description)) {}
    std::string TitleText;
    std::string DescriptionText;
};

class InformationPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> descriptionText;

    // Nothing at all for a record of another type.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};
