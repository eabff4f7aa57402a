#pragma once
// The game settings: image quality, vibration and the battle's virtual stick as toggle groups,
// and the language button. Nothing is applied until the popup closes; however it closes, the
// three choices are stored and the resolution and the vibration switch follow them.
#include <memory>
#include <string>
#include <vector>

#include "core/configuration/ProjectDefinition.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

class GameSettingPopupParam : public OutGamePopupParamBase {};

class GameSettingPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<engine::ToggleGroup> imageQualityToggleGroup;
    // By ImageQualityType: Low, Standard, High.
    std::vector<engine::ObjectRef<engine::Toggle>> imageQualityToggles;
    engine::ObjectRef<engine::ToggleGroup> vibrationToggleGroup;
    // Off, on.
    std::vector<engine::ObjectRef<engine::Toggle>> vibrationToggles;
    engine::ObjectRef<KorvoButton> languageSettingButton;
    engine::ObjectRef<engine::Text> languageButtonText;
    engine::ObjectRef<engine::ToggleGroup> virtualStickToggleGroup;
    // Off, on.
    std::vector<engine::ObjectRef<engine::Toggle>> virtualStickToggles;
    bool vibrationEnabled = true;
    bool virtualStickEnabled = true;
    int imageQuality = 1;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void ChangeImageQualityToggle(bool state);
    void ChangeVibrationToggle(bool state);
    void ChangeVirtualStickToggle(bool state);
    void SetImageQuality();
    void SetVibration();
    void SetVirtualStick();
    // The close callback.
    void Decide();
    void OpenLanguageSettingPopup();
    // Only the button's label follows the pick.
    void SetLanguageType(ProjectDefinition::LanguageType type);
    static std::string GetLanguageString(ProjectDefinition::LanguageType type);

  private:
    // The index in the list of the group's first toggle that is on; -1 for none.
    static int FirstOnIndex(const engine::ToggleGroup* group,
                            const std::vector<engine::ObjectRef<engine::Toggle>>& toggles);
};
