/*
 * Registers the home's components, screens and popups: each registration joins a C++ type to a
 * name and to a list that ties field names to member pointers. The three functions each write only
 * to the table they are given and keep no state between them. Those for components and popups
 * first bring in the registrations of other groups, then add their own. Screens and popups are
 * also keyed by a category, and a popup carries a factory for its parameter record. Field names
 * are plain strings, so the compiler checks the member but not the name beside it.
 */
#include "outgame/home/HomeScreens.h"

#include <memory>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/characters/AssistSlotParts.h"
#include "outgame/characters/CharacterComponents.h"
#include "outgame/characters/CharacterEquipmentSlotPanel.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/home/ApRecoveryPopup.h"
#include "outgame/home/DeckSelectCharacterCell.h"
#include "outgame/home/DeckSelectPopup.h"
#include "outgame/home/FeatureUnlockEffect.h"
#include "outgame/home/HomeBadge.h"
#include "outgame/home/HomeBannerCarousel.h"
#include "outgame/home/HomeBannerCarouselAutoScroller.h"
#include "outgame/home/HomeBannerCarouselScrollView.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeEntryScreens.h"
#include "outgame/home/HomeEventListLayer.h"
#include "outgame/home/HomeMenuButton.h"
#include "outgame/home/HomeMenuEventQuestDamageRankingButton.h"
#include "outgame/home/HomeMenuMissionPassButton.h"
#include "outgame/home/HomeMenuTimeLimitButtons.h"
#include "outgame/home/QuestDifficultyPopup.h"
#include "outgame/home/QuestPeriodErrorPopup.h"
#include "outgame/home/QuestRewardIcon.h"
#include "outgame/home/QuestStageInfoDisplayComponent.h"
#include "outgame/home/QuestStageSelect.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/lists/Scroller.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/CharacterIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

namespace {

// The fields of a home menu button, for each of its kinds.
template <class T>
engine::ComponentFields<T> HomeMenuButtonFields() {
    // The list is typed for the concrete button: HomeMenuButtonFields<HomeMenuTimeLimitButton>()
    // gives ComponentFields<HomeMenuTimeLimitButton>, to which the caller can still chain that
    // class's own fields. The KorvoButton part comes in through Include, so a field added to
    // KorvoButtonFields reaches the five button kinds registered below without a change here.
    return engine::ComponentFields<T>()
        .Include(KorvoButtonFields())
        .Field("badgeObject", &T::badgeObject)
        .Field("lockObject", &T::lockObject);
}

// The fields both stage cells share.
template <class T>
engine::ComponentFields<T> StageCellFields() {
    // T must have all eight members under these names, or the instantiation does not compile. A
    // field of one kind only belongs in that kind's registration. remainingTimeText is listed by
    // both registrations themselves, so adding it here as well would list it twice.
    return engine::ComponentFields<T>()
        .Field("canvasGroup", &T::canvasGroup)
        .Field("bgImage", &T::bgImage)
        .Field("attributeIcon", &T::attributeIcon)
        .Field("questName", &T::questName)
        .Field("questCost", &T::questCost)
        .Field("cellButton", &T::cellButton)
        .Field("clearObject", &T::clearObject)
        .Field("newObject", &T::newObject);
}

}  // namespace

// Registers the character and home entry components before the home's own, because the home's
// template holds character visuals too. One call therefore covers all three groups. A member that
// is not listed in its component's fields is unknown to the registry, so a new reference needs a
// line here besides its declaration.
void RegisterHomeComponents(engine::ComponentRegistry& registry) {
    RegisterCharacterComponents(registry);
    RegisterHomeEntryComponents(registry);
    // The cell is a component apart from the popup that uses it: DeckSelectPopup, registered in
    // RegisterHomePopups, has its own deckSelectCharacterCells field. A text added to the cell
    // belongs in this list, not in the popup's.
    registry.Register<DeckSelectCharacterCell>(
        "DeckSelectCharacterCell",
        engine::ComponentFields<DeckSelectCharacterCell>()
            .Field("characterIcon", &DeckSelectCharacterCell::characterIcon)
            .Field("equipmentSlotPanel", &DeckSelectCharacterCell::equipmentSlotPanel)
            .Field("characterLevelText", &DeckSelectCharacterCell::characterLevelText)
            .Field("characterHpText", &DeckSelectCharacterCell::characterHpText)
            .Field("characterAttackText", &DeckSelectCharacterCell::characterAttackText)
            .Field("bpText", &DeckSelectCharacterCell::bpText));
    // The plain button needs nothing beyond the common list. The four kinds after it start from
    // the same list and add one field each.
    registry.Register<HomeMenuButton>("HomeMenuButton", HomeMenuButtonFields<HomeMenuButton>());
    registry.Register<HomeMenuMissionPassButton>(
        "HomeMenuMissionPassButton",
        HomeMenuButtonFields<HomeMenuMissionPassButton>().Field("image", &HomeMenuMissionPassButton::image));
    // remainingTimeText is declared in HomeMenuTimeLimitButton and not in HomeMenuButton, so the
    // list must be made for this class: a pointer to a derived class's member does not fit a list
    // typed for the base. Setup skips the text when the reference is empty, so a button without it
    // is still shown and hidden by its limit.
    registry.Register<HomeMenuTimeLimitButton>(
        "HomeMenuTimeLimitButton", HomeMenuButtonFields<HomeMenuTimeLimitButton>().Field(
                                       "remainingTimeText", &HomeMenuTimeLimitButton::remainingTimeText));
    // Neither time limit class derives from the other, so this one lists its own remainingTimeText
    // under the same field name. SetVisible switches on the text's object as well as the button,
    // so the text may start out inactive.
    registry.Register<HomeMenuDisabledTimeLimitButton>(
        "HomeMenuDisabledTimeLimitButton",
        HomeMenuButtonFields<HomeMenuDisabledTimeLimitButton>().Field(
            "remainingTimeText", &HomeMenuDisabledTimeLimitButton::remainingTimeText));
    registry.Register<HomeMenuEventQuestDamageRankingButton>(
        "HomeMenuEventQuestDamageRankingButton",
        HomeMenuButtonFields<HomeMenuEventQuestDamageRankingButton>().Field(
            "titleText", &HomeMenuEventQuestDamageRankingButton::titleText));
    // The spelling badgeCountVale is the same in the string and in the member, but only the member
    // is checked by the compiler. Renaming the member leaves the registered name as it is;
    // changing the string changes what a template has to use.
    registry.Register<HomeBadge>("HomeBadge", engine::ComponentFields<HomeBadge>()
                                                  .Field("badgeObject", &HomeBadge::badgeObject)
                                                  .Field("badgeCountVale", &HomeBadge::badgeCountVale));
    // The banner carousel is split over five components that are joined by fields like these: this
    // one refers to the scroll view and the pagination, the scroll view to its scroller and cell
    // prefab, and the auto scroller to a scroller of its own field.
    registry.Register<HomeBannerCarousel>("HomeBannerCarousel",
                                          engine::ComponentFields<HomeBannerCarousel>()
                                              .Field("scrollView", &HomeBannerCarousel::scrollView)
                                              .Field("pagination", &HomeBannerCarousel::pagination));
    // A reference such as originalToggle and a setting such as dotSpacing go through the same
    // Field call, which takes the type from the member pointer. Changing a member's type therefore
    // needs no edit here, as long as the registry can handle the new type.
    registry.Register<HomeBannerCarouselPagination>(
        "HomeBannerCarouselPagination",
        engine::ComponentFields<HomeBannerCarouselPagination>()
            .Field("originalToggle", &HomeBannerCarouselPagination::originalToggle)
            .Field("dotSpacing", &HomeBannerCarouselPagination::dotSpacing));
    registry.Register<HomeBannerCarouselScrollView>(
        "HomeBannerCarouselScrollView",
        engine::ComponentFields<HomeBannerCarouselScrollView>()
            .Field("cellPrefab", &HomeBannerCarouselScrollView::cellPrefab)
            .Field("scroller", &HomeBannerCarouselScrollView::scroller)
            .Field("cellInterval", &HomeBannerCarouselScrollView::cellInterval));
    registry.Register<HomeBannerCarouselCell>("HomeBannerCarouselCell",
                                              engine::ComponentFields<HomeBannerCarouselCell>()
                                                  .Field("image", &HomeBannerCarouselCell::image)
                                                  .Field("button", &HomeBannerCarouselCell::button));
    using AutoScroller = HomeBannerCarouselAutoScroller;
    // The alias only shortens the member pointers. The registered name is the full class name in
    // the string, so renaming the alias does not affect it; the same holds for the other aliases
    // in this function.
    registry.Register<AutoScroller>("HomeBannerCarouselAutoScroller",
                                    engine::ComponentFields<AutoScroller>()
                                        .Field("scroller", &AutoScroller::scroller)
                                        .Field("intervalSec", &AutoScroller::intervalSec)
                                        .Field("durationSecAuto", &AutoScroller::durationSecAuto)
                                        .Field("durationSecDragEnd", &AutoScroller::durationSecDragEnd));
    using NormalCell = QuestStageSelectCell;
    // Adds the chest, battle power and remaining time to the common stage cell fields. The two
    // chest sprites are not named fields: Copied takes only a reader and a writer, so the pair can
    // carry a sprite from one cell to another but gives a template no name under which to set it.
    registry.Register<NormalCell>("QuestStageSelectCell",
                                  StageCellFields<NormalCell>()
                                      .Field("treasureChestButton", &NormalCell::treasureChestButton)
                                      .Field("treasureChestImage", &NormalCell::treasureChestImage)
                                      .Copied([](const NormalCell& c) { return c.openedTreasureChest; },
                                              [](NormalCell& c, std::shared_ptr<const engine::Sprite> chest) {
                                                  // The reader returns the shared_ptr by value and the
                                                  // writer moves its argument in, so the reference
                                                  // count is not raised a second time. Both cells then
                                                  // hold the same sprite, which is const through this
                                                  // pointer; the picture itself is not duplicated.
                                                  c.openedTreasureChest = std::move(chest);
                                              })
                                      .Copied([](const NormalCell& c) { return c.closedTreasureChest; },
                                              [](NormalCell& c, std::shared_ptr<const engine::Sprite> chest) {
                                                  // Each pair carries one member. Without this second
                                                  // one the opened chest would still come across, but
                                                  // the closed one would not.
                                                  c.closedTreasureChest = std::move(chest);
                                              })
                                      .Field("battlePowerGroup", &NormalCell::battlePowerGroup)
                                      .Field("battlePowerText", &NormalCell::battlePowerText)
                                      .Field("remainingTime", &NormalCell::remainingTime)
                                      .Field("remainingTimeText", &NormalCell::remainingTimeText));
    using EventCell = QuestStageSelectEventCell;
    // Besides the common fields, only remainingTimeText has the same name as in the normal cell:
    // that one lists remainingTime, for instance, and this one remainingTimeObject. A template for
    // one kind therefore does not fit the other by a change of component name alone.
    registry.Register<EventCell>(
        "QuestStageSelectEventCell",
        StageCellFields<EventCell>()
            .Field("dropItemsObj", &EventCell::dropItemsObj)
            .Field("rewardIcons", &EventCell::rewardIcons)
            .Field("remainingTimeObject", &EventCell::remainingTimeObject)
            .Field("questDifficultyTitleFrame", &EventCell::questDifficultyTitleFrame)
            .Field("remainingTimeText", &EventCell::remainingTimeText)
            .Field("remainingCountObject", &EventCell::remainingCountObject)
            .Field("remainingCountText", &EventCell::remainingCountText)
            .Field("boostObject", &EventCell::boostObject)
            .Field("boostText", &EventCell::boostText)
            .Field("dailyTryCountText", &EventCell::dailyTryCountText));
    // QuestFrame and Difficultycell both list a difficultyTitleFrame. Each list belongs to its own
    // class, so the equal names do not clash and the two frames are set independently.
    registry.Register<QuestFrame>("QuestFrame",
                                  engine::ComponentFields<QuestFrame>()
                                      .Field("titleText", &QuestFrame::titleText)
                                      .Field("backgroundImage", &QuestFrame::backgroundImage)
                                      .Field("difficultyTitleFrame", &QuestFrame::difficultyTitleFrame));
    // The lower-case c belongs to the registered name as well as to the class name, so a template
    // has to use exactly this spelling.
    registry.Register<Difficultycell>(
        "Difficultycell", engine::ComponentFields<Difficultycell>()
                              .Field("bpLabelText", &Difficultycell::bpLabelText)
                              .Field("bpValueText", &Difficultycell::bpValueText)
                              .Field("cellButton", &Difficultycell::cellButton)
                              .Field("treasureChestButton", &Difficultycell::treasureChestButton)
                              .Field("treasureChestImage", &Difficultycell::treasureChestImage)
                              .Copied([](const Difficultycell& c) { return c.openedTreasureChest; },
                                      [](Difficultycell& c, std::shared_ptr<const engine::Sprite> sprite) {
                                          // This cell carries over one chest sprite, where
                                          // QuestStageSelectCell has a pair each for the opened
                                          // and the closed one. Another sprite held in the same
                                          // way would need its own reader and writer.
                                          c.openedTreasureChest = std::move(sprite);
                                      })
                              .Field("newObject", &Difficultycell::newObject)
                              .Field("clearObject", &Difficultycell::clearObject)
                              .Field("backgroundImage", &Difficultycell::backgroundImage)
                              .Field("difficultyColors", &Difficultycell::difficultyColors)
                              .Field("difficultyTitleFrame", &Difficultycell::difficultyTitleFrame));
    // The icon is registered as a component of its own, so its button and item icon are listed
    // once here and not again in the cells and panels that have a rewardIcons field.
    registry.Register<QuestRewardIcon>("QuestRewardIcon", engine::ComponentFields<QuestRewardIcon>()
                                                              .Field("button", &QuestRewardIcon::button)
                                                              .Field("itemIcon", &QuestRewardIcon::itemIcon));
    using Info = QuestStageInfoDisplayComponent;
    // DropItemsObj starts with a capital here, while QuestStageSelectEventCell lists dropItemsObj.
    // They are two different names, so neither can be copied from one list to the other unchanged.
    registry.Register<Info>("QuestStageInfoDisplayComponent",
                            engine::ComponentFields<Info>()
                                .Field("newTextColor", &Info::newTextColor)
                                .Field("clearTextColor", &Info::clearTextColor)
                                .Field("bgImage", &Info::bgImage)
                                .Field("statusText", &Info::statusText)
                                .Field("questName", &Info::questName)
                                .Field("questCost", &Info::questCost)
                                .Field("dropText", &Info::dropText)
                                .Field("rewardLocalizedString", &Info::rewardLocalizedString)
                                .Field("newLocalizedString", &Info::newLocalizedString)
                                .Field("clearLocalizedString", &Info::clearLocalizedString)
                                .Field("treasureChestButton", &Info::treasureChestButton)
                                .Field("treasureChestImage", &Info::treasureChestImage)
                                .Copied([](const Info& c) { return c.openedTreasureChest; },
                                        [](Info& c, std::shared_ptr<const engine::Sprite> sprite) {
                                            // The sprite lives until its last holder lets go, so a
                                            // component that received it this way keeps a valid
                                            // chest picture even if the one it was read from is
                                            // destroyed first.
                                            c.openedTreasureChest = std::move(sprite);
                                        })
                                .Field("DropItemsObj", &Info::DropItemsObj)
                                .Field("rewardIcons", &Info::rewardIcons));
    // KorvoGridScrollFields is called with the view's class and gives a list already typed for it,
    // so cellPrefab can be chained on directly. Lists without a template argument, such as
    // KorvoButtonFields() or OutGameControllerBaseFields(), are brought in through Include
    // instead.
    registry.Register<QuestStageSelectGridView>("QuestStageSelectGridView",
                                                KorvoGridScrollFields<QuestStageSelectGridView>().Field(
                                                    "cellPrefab", &QuestStageSelectGridView::cellPrefab));
}

// Each screen is entered under its menu category with its controller's fields on top of those
// every controller here takes from OutGameControllerBaseFields. Components that sit inside a
// screen are not registered here, so RegisterHomeComponents has to run as well before a home
// screen can be built from its template.
void RegisterHomeScreens(OutGameScreenTable& screens) {
    // The category, the name and the controller class have to be changed together, since nothing
    // in this call checks that they match. The tutorial starters read missionButton,
    // questSoloButton and questMultiButton from the live controller; if one of these references is
    // empty, the starter's spot-light gets a null target.
    screens.Register<HomeController>(
        OutGameManagerDefs::MenuCategory::Home, "HomeController",
        engine::ComponentFields<HomeController>()
            .Include(OutGameControllerBaseFields())
            .Field("missionButton", &HomeController::missionButton)
            .Field("presentButton", &HomeController::presentButton)
            .Field("friendButton", &HomeController::friendButton)
            .Field("bagButton", &HomeController::bagButton)
            .Field("monthlypassButton", &HomeController::monthlypassButton)
            .Field("saleButton", &HomeController::saleButton)
            .Field("expeditionButton", &HomeController::expeditionButton)
            .Field("roomButton", &HomeController::roomButton)
            .Field("questSoloButton", &HomeController::questSoloButton)
            .Field("questMultiButton", &HomeController::questMultiButton)
            .Field("missionPassButton", &HomeController::missionPassButton)
            .Field("treasureButton", &HomeController::treasureButton)
            .Field("trialButton", &HomeController::trialButton)
            .Field("eventButton", &HomeController::eventButton)
            .Field("eventQuestDamageRankingButton", &HomeController::eventQuestDamageRankingButton)
            .Field("limitedShopButton", &HomeController::limitedShopButton)
            .Field("rankUpPassButton", &HomeController::rankUpPassButton)
            .Field("userIdText", &HomeController::userIdText)
            .Field("expandMode", &HomeController::expandMode)
            .Field("normalMode", &HomeController::normalMode)
            .Field("expandButton", &HomeController::expandButton)
            .Field("switchingButton", &HomeController::switchingButton)
            .Field("expandButton2", &HomeController::expandButton2)
            .Field("switchingButton2", &HomeController::switchingButton2)
            .Field("myRoom", &HomeController::myRoom)
            .Field("characterSpineGenerator", &HomeController::characterSpineGenerator)
            .Field("blockRayCast", &HomeController::blockRayCast)
            .Field("featureUnlockEffect", &HomeController::featureUnlockEffect)
            .Field("homeBannerCarousel", &HomeController::homeBannerCarousel));
    // One controller holds both the normal and the event side, with a grid view and a field of
    // objects for each, so there is no second screen for event quests. nomalQuestObjects is
    // spelled alike in the string and the member, and the string is the part a template depends
    // on.
    screens.Register<QuestStageSelectController>(
        OutGameManagerDefs::MenuCategory::QuestStageSelect, "QuestStageSelectController",
        engine::ComponentFields<QuestStageSelectController>()
            .Include(OutGameControllerBaseFields())
            .Field("questStageSelectGridView", &QuestStageSelectController::questStageSelectGridView)
            .Field("questStageSelectEventGridView",
                   &QuestStageSelectController::questStageSelectEventGridView)
            .Field("nomalQuestObjects", &QuestStageSelectController::nomalQuestObjects)
            .Field("eventQuestObjects", &QuestStageSelectController::eventQuestObjects));
}

// Registers the home entry popups, then the five listed here. A popup registration takes one
// argument more than a screen: a function that makes an empty parameter record of the type this
// popup works with.
void RegisterHomePopups(PopupTable& popups) {
    RegisterHomeEntryPopups(popups);
    // The function at the end makes a new record on each call, so two openings never share one
    // made by it. It captures nothing and can therefore be kept and called long after this
    // registration has returned.
    popups.Register<ApRecoveryPopup>(
        PopupDefinition::PopupCategory::ApRecoveryPopup, "ApRecoveryPopup",
        engine::ComponentFields<ApRecoveryPopup>()
            .Include(PopupControllerBaseFields())
            .Field("recoveryByGemObj", &ApRecoveryPopup::recoveryByGemObj)
            .Field("recoveryByAdsObj", &ApRecoveryPopup::recoveryByAdsObj)
            .Field("gemPriceText", &ApRecoveryPopup::gemPriceText)
            .Field("remainingGemCountText", &ApRecoveryPopup::remainingGemCountText)
            .Field("remainingAdCountText", &ApRecoveryPopup::remainingAdCountText)
            .Field("gemButton", &ApRecoveryPopup::gemButton)
            .Field("adButton", &ApRecoveryPopup::adButton)
            .Field("localize", &ApRecoveryPopup::localize)
            .Field("gemRecoveryApText", &ApRecoveryPopup::gemRecoveryApText)
            .Field("adRecoveryApText", &ApRecoveryPopup::adRecoveryApText),
        [] { return std::make_shared<ApRecoveryPopupParam>(); });
    // The cells behind deckSelectCharacterCells are components from RegisterHomeComponents, so
    // that function must have run as well before this popup can be built. The parameter record is
    // nested in the popup class, unlike ApRecoveryPopupParam, hence the qualified name in the
    // factory.
    popups.Register<DeckSelectPopup>(
        PopupDefinition::PopupCategory::DeckSelectPopup, "DeckSelectPopup",
        engine::ComponentFields<DeckSelectPopup>()
            .Include(PopupControllerBaseFields())
            .Field("questNameText", &DeckSelectPopup::questNameText)
            .Field("deckNameText", &DeckSelectPopup::deckNameText)
            .Field("powerText", &DeckSelectPopup::powerText)
            .Field("showBpText", &DeckSelectPopup::showBpText)
            .Field("apText", &DeckSelectPopup::apText)
            .Field("apBeforeText", &DeckSelectPopup::apBeforeText)
            .Field("apAfterText", &DeckSelectPopup::apAfterText)
            .Field("leftArrowButton", &DeckSelectPopup::leftArrowButton)
            .Field("rightArrowButton", &DeckSelectPopup::rightArrowButton)
            .Field("decideButton", &DeckSelectPopup::decideButton)
            .Field("doubleApToggelButton", &DeckSelectPopup::doubleApToggelButton)
            .Field("apGroup", &DeckSelectPopup::apGroup)
            .Field("doubleApToggelText", &DeckSelectPopup::doubleApToggelText)
            .Field("expUpToggleButton", &DeckSelectPopup::expUpToggleButton)
            .Field("expUpItemName", &DeckSelectPopup::expUpItemName)
            .Field("expUpItemBeforeNum", &DeckSelectPopup::expUpItemBeforeNum)
            .Field("expUpItemAfterNum", &DeckSelectPopup::expUpItemAfterNum)
            .Field("deckSelectCharacterCells", &DeckSelectPopup::deckSelectCharacterCells)
            .Field("swapModeButton", &DeckSelectPopup::swapModeButton)
            .Field("swapModeButtonText", &DeckSelectPopup::swapModeButtonText)
            .Field("assistGroup", &DeckSelectPopup::assistGroup)
            .Field("normalGroup", &DeckSelectPopup::normalGroup)
            .Field("assistSlot", &DeckSelectPopup::assistSlot),
        [] { return std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(); });
    // difficultCell and difficultCellTop are separate references with separate names, so both have
    // to be set; neither stands in for the other here.
    popups.Register<QuestDifficultyPopup>(
        PopupDefinition::PopupCategory::QuestDifficultyPopup, "QuestDifficultyPopup",
        engine::ComponentFields<QuestDifficultyPopup>()
            .Include(PopupControllerBaseFields())
            .Field("questFrame", &QuestDifficultyPopup::questFrame)
            .Field("difficultCell", &QuestDifficultyPopup::difficultCell)
            .Field("difficultCellTop", &QuestDifficultyPopup::difficultCellTop),
        [] { return std::make_shared<QuestDifficultyPopup::QuestDifficultyParam>(); });
    // Although it is called a layer, this is registered like the other popups, with a popup
    // category, the common popup fields and its own parameter record.
    popups.Register<HomeEventListLayer>(
        PopupDefinition::PopupCategory::HomeEventListLayer, "HomeEventListLayer",
        engine::ComponentFields<HomeEventListLayer>()
            .Include(PopupControllerBaseFields())
            .Field("parentButton", &HomeEventListLayer::parentButton)
            .Field("originalButton", &HomeEventListLayer::originalButton)
            .Field("buttonListTransform", &HomeEventListLayer::buttonListTransform),
        [] { return std::make_shared<HomeEventListLayerParam>(); });
    // This popup has no parameter type of its own, so the factory makes the plain base record. If
    // it is ever given data, the factory has to make the derived record, because a cast from a
    // plain base object to the derived type fails.
    popups.Register<QuestPeriodErrorPopup>(PopupDefinition::PopupCategory::QuestPeriodErrorPopup,
                                           "QuestPeriodErrorPopup",
                                           engine::ComponentFields<QuestPeriodErrorPopup>()
                                               .Include(PopupControllerBaseFields())
                                               .Field("okButton", &QuestPeriodErrorPopup::okButton),
                                           [] { return std::make_shared<OutGamePopupParamBase>(); });
}
