/*
 * Gives the registry each character UI component under a string name, together with a table that
 * pairs field names with pointers to members, so that templates can refer to both by text. The one
 * function is a flat run of Register calls, and none uses the result of another. Where components
 * share a set of fields, the table comes from a helper function or takes the helper's fields in
 * through Include. The include list also brings in full definitions of types that a component
 * header may only forward-declare, as AssistSlotParts.h does with KorvoButton and engine::Text.
 */
#include "outgame/characters/CharacterComponents.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/characters/AssistIcon.h"
#include "outgame/characters/AssistSlotParts.h"
#include "outgame/characters/CharacterDetailSpineExpansionController.h"
#include "outgame/characters/CharacterEquipmentSlotPanel.h"
#include "outgame/characters/CharacterPortraitIcon.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/characters/EvoPopupEffectController.h"
#include "outgame/characters/EvoSkillCell.h"
#include "outgame/characters/NftIcon.h"
#include "outgame/characters/SkillCheckLists.h"
#include "outgame/characters/SkillCheckTabContents.h"
#include "outgame/characters/WeaponTypeIcon.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/EmptyEquipmentIcon.h"

// The compiler checks the member pointers but not the strings. Renaming a member breaks the build
// until its pointer is changed here, while a mistyped or outdated string still compiles. When a
// field is renamed, added or removed, change the string and the templates that use it together.
void RegisterCharacterComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // AssistSlotParts refers to components of this type through its icons list, so a template with
    // the assist strip depends on this entry as well as on the next one.
    registry.Register<AssistIcon>("AssistIcon",
                                  ComponentFields<AssistIcon>()
                                      .Field("button", &AssistIcon::button)
                                      .Field("mainIcon", &AssistIcon::mainIcon)
                                      .Field("locked", &AssistIcon::locked)
                                      .Field("empty", &AssistIcon::empty)
                                      .Field("equipping", &AssistIcon::equipping)
                                      .Field("selecting", &AssistIcon::selecting)
                                      .Field("alert", &AssistIcon::alert)
                                      .Field("glow", &AssistIcon::glow)
                                      .Field("nftAlert", &AssistIcon::nftAlert)
                                      .Field("bgImages", &AssistIcon::bgImages)
                                      .Field("rarityImages", &AssistIcon::rarityImages)
                                      .Field("showGroup", &AssistIcon::showGroup)
                                      .Field("showNotObtainGroup", &AssistIcon::showNotObtainGroup)
                                      .Field("emptyGroup", &AssistIcon::emptyGroup)
                                      .Field("lockGroup", &AssistIcon::lockGroup)
                                      .Field("evoText", &AssistIcon::evoText)
                                      .Field("levelText", &AssistIcon::levelText)
                                      .Field("animator", &AssistIcon::animator)
                                      .Field("selectedCheckMark", &AssistIcon::selectedCheckMark)
                                      .Field("evoImage", &AssistIcon::evoImage)
                                      .Field("charaName", &AssistIcon::charaName));
    // Just the public template fields are listed. The two reference sums, the two shown values and
    // the cancellation source are private running state. The four numbers start at 0 through their
    // in-class initialisers, so the first count-up of a new strip starts from 0 and not from
    // anything in the template. The icons are in slot order, so their order in the template
    // decides which icon shows which assist.
    registry.Register<AssistSlotParts>("AssistSlotParts",
                                       ComponentFields<AssistSlotParts>()
                                           .Field("icons", &AssistSlotParts::icons)
                                           .Field("allButton", &AssistSlotParts::allButton)
                                           .Field("alertImage", &AssistSlotParts::alertImage)
                                           .Field("hpText", &AssistSlotParts::hpText)
                                           .Field("attackText", &AssistSlotParts::attackText));
    // equipmentType is an enum value and not an object reference. The panel picks the piece for a
    // slot by this value alone, so each slot in a template needs its own type. A slot that leaves
    // it out keeps the in-class default, Weapon, and shows the weapon piece.
    registry.Register<CharacterEquipmentSlot>(
        "CharacterEquipmentSlot",
        ComponentFields<CharacterEquipmentSlot>()
            .Field("equipmentType", &CharacterEquipmentSlot::equipmentType)
            .Field("emptyEquipmentIcon", &CharacterEquipmentSlot::emptyEquipmentIcon)
            .Field("equipmentIcon", &CharacterEquipmentSlot::equipmentIcon));
    // The order of slots does not affect which piece goes where, because the panel looks pieces up
    // by each slot's equipmentType. An entry whose reference is null is skipped.
    registry.Register<CharacterEquipmentSlotPanel>(
        "CharacterEquipmentSlotPanel",
        ComponentFields<CharacterEquipmentSlotPanel>().Field("slots", &CharacterEquipmentSlotPanel::slots));
    // Registered by name alone, without a field table, so this entry offers a template no fields
    // to fill in.
    registry.Register<CharacterSpineGenerator>("CharacterSpineGenerator");
    using Zoom = CharacterDetailSpineExpansionController;
    // The alias just shortens the member pointers. The string stays the full class name, and it is
    // the string that the registry receives. The default pose is left out of the table because
    // Setup records it from spineParent at run time. Both references may be null: without
    // spineParent nothing moves, and without hideObject nothing is hidden.
    registry.Register<Zoom>("CharacterDetailSpineExpansionController",
                            ComponentFields<Zoom>()
                                .Field("spineParent", &Zoom::spineParent)
                                .Field("hideObject", &Zoom::hideObject));
    using Effect = EvoPopupEffectController;
    registry.Register<Effect>("EvoPopupEffectController",
                              ComponentFields<Effect>()
                                  .Field("effectObj", &Effect::effectObj)
                                  .Field("playableDirector", &Effect::playableDirector)
                                  .Field("spineRootRect", &Effect::spineRootRect)
                                  .Field("starRootRect", &Effect::starRootRect)
                                  .Field("starImages", &Effect::starImages)
                                  .Field("starActiveColor", &Effect::starActiveColor));
    using PassiveCell = SkillCheckListPassiveCell;
    // This cell and the awake cell below have separate tables, so a field added to one does not
    // reach the other, even where both show a similar row.
    registry.Register<PassiveCell>("SkillCheckListPassiveCell",
                                   ComponentFields<PassiveCell>()
                                       .Field("grayOutImage", &PassiveCell::grayOutImage)
                                       .Field("statusText", &PassiveCell::statusText)
                                       .Field("levelText", &PassiveCell::levelText)
                                       .Field("lockIconObj", &PassiveCell::lockIconObj));
    using AwakeCell = SkillCheckListAwakeCell;
    registry.Register<AwakeCell>("SkillCheckListAwakeCell",
                                 ComponentFields<AwakeCell>()
                                     .Field("rarityStars", &AwakeCell::rarityStars)
                                     .Field("skillValueText", &AwakeCell::skillValueText)
                                     .Field("lockedMaskImage", &AwakeCell::lockedMaskImage));
    // Neither scroll view lists a field here. KorvoScrollRectFields builds the table for the class
    // given as its template argument, so that argument has to be the same class as the one being
    // registered. Fields common to these views belong in the helper, where both pick them up.
    registry.Register<SkillCheckListPassiveScrollView>(
        "SkillCheckListPassiveScrollView", KorvoScrollRectFields<SkillCheckListPassiveScrollView>());
    registry.Register<SkillCheckListAwakeScrollView>("SkillCheckListAwakeScrollView",
                                                     KorvoScrollRectFields<SkillCheckListAwakeScrollView>());
    // Include takes in the fields common to tab contents, and the Field call then adds the one
    // that belongs to this class. A change to KorvoTabContentFields therefore affects this tab and
    // the second one together, while scrollView is declared separately for each.
    registry.Register<SkillCheckTab1Content>("SkillCheckTab1Content",
                                             ComponentFields<SkillCheckTab1Content>()
                                                 .Include(KorvoTabContentFields())
                                                 .Field("scrollView", &SkillCheckTab1Content::scrollView));
    registry.Register<SkillCheckTab2Content>("SkillCheckTab2Content",
                                             ComponentFields<SkillCheckTab2Content>()
                                                 .Include(KorvoTabContentFields())
                                                 .Field("scrollView", &SkillCheckTab2Content::scrollView));
    // The controller adds no field of its own, so its whole table is the one from
    // KorvoTabControllerFields.
    registry.Register<SkillCheckTabController>(
        "SkillCheckTabController",
        ComponentFields<SkillCheckTabController>().Include(KorvoTabControllerFields()));
    // Three of the names, rarityStars, skillValueText and lockedMaskImage, also appear in the
    // table of SkillCheckListAwakeCell. The classes are registered independently, so a rename in
    // one leaves the other as it was.
    registry.Register<EvoSkillCell>("EvoSkillCell",
                                    ComponentFields<EvoSkillCell>()
                                        .Field("rarityStars", &EvoSkillCell::rarityStars)
                                        .Field("skillNameText", &EvoSkillCell::skillNameText)
                                        .Field("skillValueText", &EvoSkillCell::skillValueText)
                                        .Field("lockedMaskImage", &EvoSkillCell::lockedMaskImage));
    registry.Register<WeaponTypeIcon>("WeaponTypeIcon",
                                      ComponentFields<WeaponTypeIcon>()
                                          .Field("weaponTankIcon", &WeaponTypeIcon::weaponTankIcon)
                                          .Field("weaponSupportIcon", &WeaponTypeIcon::weaponSupportIcon)
                                          .Field("weaponAttackerIcon", &WeaponTypeIcon::weaponAttackerIcon));
    registry.Register<NftIcon>("NftIcon",
                               ComponentFields<NftIcon>().Field("rankBadges", &NftIcon::rankBadges));
    using Portrait = CharacterPortraitIcon;
    // The strings repeat the spelling of the members exactly, including backGround and
    // chararaLevelTitleText. Correcting the spelling on one side alone would make the string and
    // the member differ, so treat these names as fixed keys.
    registry.Register<Portrait>("CharacterPortraitIcon",
                                ComponentFields<Portrait>()
                                    .Field("flame", &Portrait::flame)
                                    .Field("backGround", &Portrait::backGround)
                                    .Field("characterIcon", &Portrait::characterIcon)
                                    .Field("attributeIcon", &Portrait::attributeIcon)
                                    .Field("weaponTypeIcon", &Portrait::weaponTypeIcon)
                                    .Field("kakeraFrameObj", &Portrait::kakeraFrameObj)
                                    .Field("kakeraText", &Portrait::kakeraText)
                                    .Field("maxAwakenedText", &Portrait::maxAwakenedText)
                                    .Field("chararaLevelTitleText", &Portrait::chararaLevelTitleText)
                                    .Field("characterLevelText", &Portrait::characterLevelText)
                                    .Field("characterNameText", &Portrait::characterNameText)
                                    .Field("checkMark", &Portrait::checkMark)
                                    .Field("iconButton", &Portrait::iconButton)
                                    .Field("nftIcon", &Portrait::nftIcon)
                                    .Field("awakenCountText", &Portrait::awakenCountText)
                                    .Field("badgeImage", &Portrait::badgeImage)
                                    .Field("grayOutMaterial", &Portrait::grayOutMaterial)
                                    .Field("grayOutImages", &Portrait::grayOutImages)
                                    .Field("grayOutTexts", &Portrait::grayOutTexts));
}
