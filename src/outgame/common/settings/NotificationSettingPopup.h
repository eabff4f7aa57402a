#pragma once
// The notification settings: the expedition-finished notification on or off as a toggle group.
// However the popup closes, the choice is stored and the notification is scheduled again (or
// dropped) for the player's running expedition.
#include <string_view>
#include <vector>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class ToggleGroup;
}  // namespace engine
class KorvoToggleButton;

class NotificationSettingPopup : public PopupControllerBase {
  public:
    static constexpr std::string_view expeditionToggleName = "EnableToggle";

    engine::ObjectRef<engine::ToggleGroup> expeditionToggleGroup;
    // The toggle at index v stands for the stored value v: off, then "EnableToggle".
    std::vector<engine::ObjectRef<KorvoToggleButton>> expeditionToggles;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

  private:
    // The close callback.
    void Save();
};
