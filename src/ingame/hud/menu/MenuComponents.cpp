/*
 * Ties each menu component type to a name and its serialized members to field names. Each entry
 * pairs a string with a member pointer, so data finds its way into the right member by name. State
 * that the popups set while running is left out of the lists.
 */
#include "ingame/hud/menu/MenuComponents.h"

#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ingame/hud/menu/InGameRetireConfirmPopup.h"
#include "ingame/hud/menu/InGameSoundSettingController.h"
#include "ingame/hud/menu/InGameSoundSettingPopup.h"
#include "ingame/hud/menu/InGameToggleMenuPopup.h"
#include "ingame/hud/skills/InGameToggleMenuAttackSkillForm.h"
#include "outgame/ui/buttons/KorvoButton.h"

// Each field string repeats its member's spelling. A renamed member needs its string looked at
// too, because the compiler checks the pointer but not the text.
void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    using Menu = InGameToggleMenuPopup;
    // The player, the multi flag, the back-key flag and the result are not listed: Setup and the
    // button callbacks supply them.
    registry.Register<Menu>("InGameToggleMenuPopup",
                            ComponentFields<Menu>()
                                .Field("header", &Menu::header)
                                .Field("attackSkillForm", &Menu::attackSkillForm)
                                .Field("supportSkillIcon", &Menu::supportSkillIcon)
                                .Field("supportSkillLevelText", &Menu::supportSkillLevelText)
                                .Field("closeButton", &Menu::closeButton)
                                .Field("retireButton", &Menu::retireButton)
                                .Field("soundButton", &Menu::soundButton));
    using Form = InGameToggleMenuAttackSkillForm;
    // These are the components that the menu's attackSkillForm list refers to.
    registry.Register<Form>("InGameToggleMenuAttackSkillForm",
                            ComponentFields<Form>()
                                .Field("skillIcon", &Form::skillIcon)
                                .Field("skillLevelText", &Form::skillLevelText)
                                .Field("skillNameText", &Form::skillNameText)
                                .Field("totalAttackDamageText", &Form::totalAttackDamageText)
                                .Field("attackDamageBar", &Form::attackDamageBar)
                                .Field("attackDamageRateText", &Form::attackDamageRateText)
                                .Field("frameFlashImage", &Form::frameFlashImage)
                                .Field("frameGlowImage", &Form::frameGlowImage)
                                .Field("timeScale", &Form::timeScale));
    using Confirm = InGameRetireConfirmPopup;
    // The spelling "canselButton" is part of the registered name, so correcting it here alone
    // would part it from the member and from data using that name.
    registry.Register<Confirm>("InGameRetireConfirmPopup",
                               ComponentFields<Confirm>()
                                   .Field("retireButton", &Confirm::retireButton)
                                   .Field("canselButton", &Confirm::canselButton));
    using Sound = InGameSoundSettingPopup;
    // The three controller fields share one type, so swapping two of the pointers would still
    // compile and would connect a row to the wrong channel.
    registry.Register<Sound>("InGameSoundSettingPopup",
                             ComponentFields<Sound>()
                                 .Field("bgmSoundSettingController", &Sound::bgmSoundSettingController)
                                 .Field("seSoundSettingController", &Sound::seSoundSettingController)
                                 .Field("voiceSoundSettingController", &Sound::voiceSoundSettingController)
                                 .Field("decisionButton", &Sound::decisionButton)
                                 .Field("canselButton", &Sound::canselButton)
                                 .Field("backgroundButton", &Sound::backgroundButton));
    // The controller has no fields of its own to list and takes over the set of its base class.
    // Its sound type is absent because Setup assigns it.
    registry.Register<InGameSoundSettingController>(
        "InGameSoundSettingController",
        ComponentFields<InGameSoundSettingController>().Include(SoundChannelSettingFields()));
}
