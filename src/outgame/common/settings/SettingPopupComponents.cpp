/*
 * Ties the settings classes to the names and fields their templates use, so that the objects
 * arrive with their references filled before Setup runs. Each popup entry joins a category, a
 * template name, a field list that starts with the shared popup fields, and a function that makes
 * a parameter record. The name strings are independent of the C++ identifiers, so renaming a
 * member does not rename its field.
 */
#include "outgame/common/settings/SettingPopupComponents.h"

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/common/settings/GameSettingPopup.h"
#include "outgame/common/settings/NotificationSettingPopup.h"
#include "outgame/common/settings/SoundSettingController.h"
#include "outgame/common/settings/SoundSettingPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using engine::ComponentFields;

// The row adds no field of its own to the shared channel fields. Its soundType is left out because
// SoundSettingController::Setup assigns it.
void RegisterSettingComponents(engine::ComponentRegistry& registry) {
    registry.Register<SoundSettingController>(
        "SoundSettingController",
        ComponentFields<SoundSettingController>().Include(SoundChannelSettingFields()));
}

// Only references are bound here. Values such as imageQuality and vibrationEnabled are absent
// because GameSettingPopup::Setup reads them from the local save.
void RegisterSettingPopups(PopupTable& popups) {
    popups.Register<GameSettingPopup>(
        PopupDefinition::PopupCategory::GameSettingPopup, "GameSettingPopup",
        ComponentFields<GameSettingPopup>()
            .Include(PopupControllerBaseFields())
            .Field("imageQualityToggleGroup", &GameSettingPopup::imageQualityToggleGroup)
            .Field("imageQualityToggles", &GameSettingPopup::imageQualityToggles)
            .Field("vibrationToggleGroup", &GameSettingPopup::vibrationToggleGroup)
            .Field("vibrationToggles", &GameSettingPopup::vibrationToggles)
            .Field("languageSettingButton", &GameSettingPopup::languageSettingButton)
            .Field("languageButtonText", &GameSettingPopup::languageButtonText)
            .Field("virtualStickToggleGroup", &GameSettingPopup::virtualStickToggleGroup)
            .Field("virtualStickToggles", &GameSettingPopup::virtualStickToggles),
        [] { return std::make_shared<GameSettingPopupParam>(); });
    // The three rows are separate named fields, so their order here has no meaning;
    // SoundSettingPopup::Setup gives each its sound type.
    popups.Register<SoundSettingPopup>(
        PopupDefinition::PopupCategory::SoundSettingPopup, "SoundSettingPopup",
        ComponentFields<SoundSettingPopup>()
            .Include(PopupControllerBaseFields())
            .Field("bgmSoundSettingController", &SoundSettingPopup::bgmSoundSettingController)
            .Field("seSoundSettingController", &SoundSettingPopup::seSoundSettingController)
            .Field("voiceSoundSettingController", &SoundSettingPopup::voiceSoundSettingController),
        [] { return std::make_shared<OutGamePopupParamBase>(); });
    // The order of the expeditionToggles entries matters, since Setup compares the index with the
    // stored value. This popup has no parameters of its own, so a plain base record is enough.
    popups.Register<NotificationSettingPopup>(
        PopupDefinition::PopupCategory::NotificationSettingPopup, "NotificationSettingPopup",
        ComponentFields<NotificationSettingPopup>()
            .Include(PopupControllerBaseFields())
            .Field("expeditionToggleGroup", &NotificationSettingPopup::expeditionToggleGroup)
            .Field("expeditionToggles", &NotificationSettingPopup::expeditionToggles),
        [] { return std::make_shared<OutGamePopupParamBase>(); });
}
