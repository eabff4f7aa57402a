#pragma once
// The maintenance notice (the critical-error hub's large one and the maintenance timer's small
// one: two templates, one class): the maintenance text as given and a decide button that closes.
#include <string>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class MaintenancePopupParam : public OutGamePopupParamBase {
  public:
    explicit MaintenancePopupParam(std::string description) : DescriptionText(std::move(description)) {}
    std::string DescriptionText;
};

class MaintenancePopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<engine::Text> descriptionText;

    // Nothing at all for a record of another type.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};
