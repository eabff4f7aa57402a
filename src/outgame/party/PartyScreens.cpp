/*
 * Describes the party edit components, one screen and two popups to the application's tables, each
 * as a type, a string name and a list that ties field names to members. The three functions fill
 * three different tables and share no state, so none relies on another having run. Base fields
 * come from functions such as KorvoButtonFields and are merged with Include, so a change to a base
 * list reaches the types here as well.
 */
#include "outgame/party/PartyScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "outgame/characters/CharacterEquipmentSlotPanel.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/party/AutoPartyEditPopup.h"
#include "outgame/party/PartiEditStandSpineOffset.h"
#include "outgame/party/PartyEditButton.h"
#include "outgame/party/PartyEditCharacterCell.h"
#include "outgame/party/PartyEditController.h"
#include "outgame/party/PartyEditPartyBlock.h"
#include "outgame/party/PartyNameChangePopup.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/toggles/ToggleGroupController.h"
#include "outgame/ui/widgets/AttributeIcon.h"

// Each quoted field name is plain text beside a member pointer: the compiler checks that the
// member exists, not that the two agree. Renaming a member in code therefore leaves its key
// unchanged, and a new template member needs its own Field line.
void RegisterPartyComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<PartiEditStandSpineOffset>("PartiEditStandSpineOffset",
                                                 ComponentFields<PartiEditStandSpineOffset>());
    // PartyEditButton lists no names of its own. It takes KorvoButton's list from the same
    // function that KorvoButton's own registration uses, so the two stay in step.
    registry.Register<PartyEditButton>("PartyEditButton",
                                       ComponentFields<PartyEditButton>().Include(KorvoButtonFields()));
    using Cell = PartyEditCharacterCell;
    // There is no Include in this list, so the names below are all that is registered for the
    // cell.
    registry.Register<Cell>("PartyEditCharacterCell",
                            ComponentFields<Cell>()
                                .Field("attributeIcon", &Cell::attributeIcon)
                                .Field("characterNameText", &Cell::characterNameText)
                                .Field("characterLevelText", &Cell::characterLevelText)
                                .Field("characterHpText", &Cell::characterHpText)
                                .Field("characterAttackText", &Cell::characterAttackText)
                                .Field("characterBattlePowerText", &Cell::characterBattlePowerText)
                                .Field("characterActiveCell", &Cell::characterActiveCell)
                                .Field("characterStandSpineOffset", &Cell::characterStandSpineOffset)
                                .Field("characterSdSpineParent", &Cell::characterSdSpineParent)
                                .Field("characterBannerButton", &Cell::characterBannerButton)
                                .Field("characterDetailButton", &Cell::characterDetailButton)
                                .Field("awakenObject", &Cell::awakenObject)
                                .Field("awakenLevelText", &Cell::awakenLevelText)
                                .Field("classTypeObjects", &Cell::classTypeObjects)
                                .Field("equipmentSlotPanel", &Cell::equipmentSlotPanel)
                                .Field("partyEditButton", &Cell::partyEditButton)
                                .Field("gradations", &Cell::gradations)
                                .Field("titleStringEvents", &Cell::titleStringEvents));
    // The order inside this list carries meaning: the block treats index i as slot i + 1, so the
    // first entry shows the deck's first member. The block's button manager is private to it and
    // is not a registered field.
    registry.Register<PartyEditPartyBlock>("PartyEditPartyBlock",
                                           ComponentFields<PartyEditPartyBlock>().Field(
                                               "characterCellList", &PartyEditPartyBlock::characterCellList));
}

void RegisterPartyScreens(OutGameScreenTable& screens) {
    using Screen = PartyEditController;
    // The menu category and the name string are separate arguments, so changing one does not
    // change the other. Include brings in the shared controller fields, and the lines after it add
    // those of this screen.
    screens.RegisterPooled<Screen>(OutGameManagerDefs::MenuCategory::PartyEdit, "PartyEditController",
                                   engine::ComponentFields<Screen>()
                                       .Include(OutGameControllerBaseFields())
                                       .Field("defaultPartyBlock", &Screen::defaultPartyBlock)
                                       .Field("clearPartyButton", &Screen::clearPartyButton)
                                       .Field("partyNameInputField", &Screen::partyNameInputField)
                                       .Field("partyNamePlaceHolder", &Screen::partyNamePlaceHolder)
                                       .Field("deckBattlePowerValueText", &Screen::deckBattlePowerValueText)
                                       .Field("partyNameEditButton", &Screen::partyNameEditButton)
                                       .Field("arrowLeftButton", &Screen::arrowLeftButton)
                                       .Field("arrowRightButton", &Screen::arrowRightButton)
                                       .Field("partyAutoEditButton", &Screen::partyAutoEditButton)
                                       .Field("partyAllClearButton", &Screen::partyAllClearButton)
                                       .Field("tipsButton", &Screen::tipsButton));
}

void RegisterPartyPopups(PopupTable& popups) {
    // The last argument builds a param that holds no screen. Setup accepts it, since the type
    // matches, but finds no controller: the placeholder gets no deck name, and deciding closes the
    // popup without passing the text on. To have a name saved, the param must hold a
    // PartyEditController.
    popups.Register<PartyNameChangePopup>(
        PopupDefinition::PopupCategory::PartyNameChangePopup, "PartyNameChangePopup",
        engine::ComponentFields<PartyNameChangePopup>()
            .Include(PopupControllerBaseFields())
            .Field("inputField", &PartyNameChangePopup::inputField)
            .Field("decideButton", &PartyNameChangePopup::decideButton),
        [] { return std::make_shared<PartyNameChangePopupParam>(nullptr); });
    using Auto = AutoPartyEditPopup;
    // Both popups use the key decideButton without a clash, because each list is built for its own
    // type. The param made here likewise starts from nullptr.
    popups.Register<Auto>(PopupDefinition::PopupCategory::AutoPartyEditPopup, "AutoPartyEditPopup",
                          engine::ComponentFields<Auto>()
                              .Include(PopupControllerBaseFields())
                              .Field("classToggleGroupController", &Auto::classToggleGroupController)
                              .Field("elementToggleGroupController", &Auto::elementToggleGroupController)
                              .Field("weaponToggleGroupController", &Auto::weaponToggleGroupController)
                              .Field("decideButton", &Auto::decideButton),
                          [] { return std::make_shared<AutoPartyEditPopupParam>(nullptr); });
}
