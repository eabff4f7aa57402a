// The template components of the debug start screen and its rows.
#include "devtools/DebugRoomSelectorUI.h"
#include "devtools/NetworkManagerUI.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/buttons/KorvoButton.h"

// Ties the names of three component types to their C++ classes in the registry passed in. For the
// row type and the screen type it also builds a table that pairs field names with pointers to
// members, so a value can be put into the right member from its name alone. The compiler checks
// the member pointers but not the strings: a renamed member stops the build here, while a changed
// string compiles and simply becomes another name. A new bindable field therefore needs its member
// and its line in the table together.
void NetworkManagerUI::Register(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // Registered by name alone, without a field table, so no member of this type is bound by name
    // here.
    registry.Register<DebugRoomSelectorUI>("DebugRoomSelectorUI");
    using Row = InGameDebugPlayerSelectDropdown;
    // Row only shortens the member pointers below. The registered name stays the full type name,
    // so changing the alias has no effect on lookups by string.
    registry.Register<Row>("InGameDebugPlayerSelectDropdown",
                           ComponentFields<Row>()
                               .Field("dropdown", &Row::dropdown)
                               .Field("titleText", &Row::titleText)
                               .Field("levelDropdown", &Row::levelDropdown)
                               .Field("evoDropdown", &Row::evoDropdown)
                               .Field("nftDropdown", &Row::nftDropdown)
                               .Field("invincibleDropdown", &Row::invincibleDropdown)
                               .Field("hpAdjustInputField", &Row::hpAdjustInputField)
                               .Field("attackAdjustInputField", &Row::attackAdjustInputField)
                               .Field("participantMultiToggle", &Row::participantMultiToggle)
                               .Field("baseHPText", &Row::baseHPText)
                               .Field("baseAttackPowerText", &Row::baseAttackPowerText));
    // The strings repeat the members' own spelling, basePlayerDorpdown included, so a spelling
    // change has to cover both sides and whatever uses the name. Members such as
    // debugEquipmentSelector, playerTypeDropDowns and Team are not in this table and get their
    // values by other means.
    registry.Register<NetworkManagerUI>(
        "NetworkManagerUI", ComponentFields<NetworkManagerUI>()
                                .Field("playerSelectorPrefab", &NetworkManagerUI::playerSelectorPrefab)
                                .Field("playersPanel", &NetworkManagerUI::playersPanel)
                                .Field("basePlayerDorpdown", &NetworkManagerUI::basePlayerDorpdown)
                                .Field("debugCharaSetDropdown", &NetworkManagerUI::debugCharaSetDropdown)
                                .Field("debugDropDown", &NetworkManagerUI::debugDropDown)
                                .Field("questSelectDropDown", &NetworkManagerUI::questSelectDropDown)
                                .Field("areaSelectDropDown", &NetworkManagerUI::areaSelectDropDown)
                                .Field("waveSelectDropDown", &NetworkManagerUI::waveSelectDropDown)
                                .Field("startTimeDropDown", &NetworkManagerUI::startTimeDropDown)
                                .Field("useUnpauseSkillUp", &NetworkManagerUI::useUnpauseSkillUp)
                                .Field("enableEnemyToggle", &NetworkManagerUI::enableEnemyToggle)
                                .Field("enableSpawnerLineToggle", &NetworkManagerUI::enableSpawnerLineToggle)
                                .Field("enableRealTimeDebugUI", &NetworkManagerUI::enableRealTimeDebugUI)
                                .Field("comDropdown", &NetworkManagerUI::comDropdown)
                                .Field("roomStatusText", &NetworkManagerUI::roomStatusText)
                                .Field("recruitMultButton", &NetworkManagerUI::recruitMultButton)
                                .Field("recruitMultButtonText", &NetworkManagerUI::recruitMultButtonText)
                                .Field("roomNumberInputField", &NetworkManagerUI::roomNumberInputField)
                                .Field("joinMultButton", &NetworkManagerUI::joinMultButton)
                                .Field("joinMultButtonText", &NetworkManagerUI::joinMultButtonText)
                                .Field("startMultiButton", &NetworkManagerUI::startMultiButton)
                                .Field("startSoloButton", &NetworkManagerUI::startSoloButton)
                                .Field("loadSettingButton", &NetworkManagerUI::loadSettingButton)
                                .Field("saveSettingButton", &NetworkManagerUI::saveSettingButton));
}
