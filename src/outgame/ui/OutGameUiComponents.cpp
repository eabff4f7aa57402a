/*
 * Tells the component registry which out-game UI types exist, under which names, and which of
 * their members can be reached by name. RegisterOutGameUiComponents is the entry point: it
 * registers the types listed here and calls the widget, popup and effect groups to add theirs. The
 * three functions before it build field lists that are used here and can be merged into the list
 * of a derived type elsewhere. Nothing is kept between calls; each list is built afresh from
 * member pointers and handed to the registry.
 */
#include "outgame/ui/OutGameUiComponents.h"

#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/character/CharacterTapPlayers.h"
#include "outgame/ui/effects/EffectComponents.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/layout/KorvoCanvasScaler.h"
#include "outgame/ui/layout/RectTransformScaler.h"
#include "outgame/ui/layout/SafeAreaAdjuster.h"
#include "outgame/ui/layout/SafeAreaPaddingAdjuster.h"
#include "outgame/ui/layout/ScreenRatioAdjuster.h"
#include "outgame/ui/layout/ScreenRatioKeeper.h"
#include "outgame/ui/lists/EquipmentIconListGridScroll.h"
#include "outgame/ui/lists/ScrollPages.h"
#include "outgame/ui/lists/Scroller.h"
#include "outgame/ui/loading/LoadingGauge.h"
#include "outgame/ui/loading/TipsPanel.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/tabs/KorvoTab.h"
#include "outgame/ui/tabs/KorvoTabContent.h"
#include "outgame/ui/tabs/KorvoTabContentController.h"
#include "outgame/ui/tabs/KorvoTabController.h"
#include "outgame/ui/tabs/KorvoTabGroupController.h"
#include "outgame/ui/text/LocalizedTextSetter.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"
#include "outgame/ui/toggles/ToggleGroupController.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/WidgetComponents.h"

using engine::ComponentFields;

// Returns a new list by value on each call, so a caller may chain more fields onto its copy
// without affecting others. A field added here reaches KorvoButton's own registration and each
// type that includes the list, PartyEditButton among them. The keys are part of the contract with
// the templates: changing a quoted name means changing the templates that use it.
ComponentFields<KorvoButton> KorvoButtonFields() {
    return ComponentFields<KorvoButton>()
        .Field("buttonCanvasGroup", &KorvoButton::buttonCanvasGroup)
        .Field("partsList", &KorvoButton::partsList)
        .Field("onHoldColor", &KorvoButton::onHoldColor)
        .Field("onUpColor", &KorvoButton::onUpColor)
        .Field("buttonInvalidColor", &KorvoButton::buttonInvalidColor)
        .Field("tapActionDuration", &KorvoButton::tapActionDuration)
        .Field("tapScale", &KorvoButton::tapScale)
        .Field("ignoreCheckInterval", &KorvoButton::ignoreCheckInterval)
        .Field("buttonDisabledObject", &KorvoButton::buttonDisabledObject)
        .Field("ignoreOriginalColor", &KorvoButton::ignoreOriginalColor)
        .Field("longTapDelayMilliSecond", &KorvoButton::longTapDelayMilliSecond)
        .Field("ClickSe", &KorvoButton::ClickSe)
        .Field("LongTapSe", &KorvoButton::LongTapSe)
        .Field("LongTapRepeatSe", &KorvoButton::LongTapRepeatSe);
}

// Kept apart from the registration below so that a type derived from KorvoTabContent can include
// the same two fields instead of repeating them.
ComponentFields<KorvoTabContent> KorvoTabContentFields() {
    return ComponentFields<KorvoTabContent>()
        .Field("contentCanvasGroup", &KorvoTabContent::contentCanvasGroup)
        .Field("index", &KorvoTabContent::index);
}

// Holds only the links to the two controllers a tab screen joins, the tab group and the content.
// The settings of those two are registered with their own types further down, so they do not
// belong in this list.
ComponentFields<KorvoTabController> KorvoTabControllerFields() {
    return ComponentFields<KorvoTabController>()
        .Field("tabGroupController", &KorvoTabController::tabGroupController)
        .Field("contentController", &KorvoTabController::contentController);
}

// A type needs a Register call, here or in one of the groups called below, to be known by its
// name. A member left out of its type's list compiles without complaint, but the registry does not
// learn of it from here, so add the Field line together with the member.
void RegisterOutGameUiComponents(engine::ComponentRegistry& registry) {
    // The two tap players are registered by name alone, with no field list. If one of them gains a
    // member that templates should fill, it needs a list as a second argument.
    registry.Register<CharacterTapVoicePlayer>("CharacterTapVoicePlayer");
    registry.Register<CharacterTapAnimationPlayer>("CharacterTapAnimationPlayer");
    // The widgets register themselves through their own function, so a new widget belongs there
    // and not in this list.
    RegisterOutGameWidgetComponents(registry);
    registry.Register<CanvasGroupFader>(
        "CanvasGroupFader",
        ComponentFields<CanvasGroupFader>().Field("canvasGroup", &CanvasGroupFader::canvasGroup));
    registry.Register<RectTransformScaler>(
        "RectTransformScaler", ComponentFields<RectTransformScaler>()
                                   .Field("referenceWidth", &RectTransformScaler::referenceWidth)
                                   .Field("referenceHeight", &RectTransformScaler::referenceHeight));
    // These two go through Property and not Field: each is given as a getter with a setter, so a
    // value is written by calling SetReferenceResolution or SetReferencePixelsPerUnit. Work done
    // in those setters would be bypassed if the entries were turned into plain fields.
    registry.Register<KorvoCanvasScaler>(
        "KorvoCanvasScaler",
        ComponentFields<KorvoCanvasScaler>()
            .Property("referenceResolution", &KorvoCanvasScaler::referenceResolution,
                      &KorvoCanvasScaler::SetReferenceResolution)
            .Property("referencePixelsPerUnit", &KorvoCanvasScaler::referencePixelsPerUnit,
                      &KorvoCanvasScaler::SetReferencePixelsPerUnit));
    registry.Register<SafeAreaAdjuster>("SafeAreaAdjuster",
                                        ComponentFields<SafeAreaAdjuster>()
                                            .Field("applyTop", &SafeAreaAdjuster::applyTop)
                                            .Field("applyBottom", &SafeAreaAdjuster::applyBottom)
                                            .Field("minPaddingY", &SafeAreaAdjuster::minPaddingY));
    registry.Register<SafeAreaPaddingAdjuster>("SafeAreaPaddingAdjuster",
                                               ComponentFields<SafeAreaPaddingAdjuster>()
                                                   .Field("anchorType", &SafeAreaPaddingAdjuster::anchorType)
                                                   .Field("minHeight", &SafeAreaPaddingAdjuster::minHeight));
    // The canvas is a registered field like the two numeric settings, so a template can name the
    // canvas this component works with.
    registry.Register<AspectAdjuster>("AspectAdjuster",
                                      ComponentFields<AspectAdjuster>()
                                          .Field("referenceResolution", &AspectAdjuster::referenceResolution)
                                          .Field("matchWidthOrHeight", &AspectAdjuster::matchWidthOrHeight)
                                          .Field("canvas", &AspectAdjuster::canvas));
    registry.Register<AspectKeeper>("AspectKeeper", ComponentFields<AspectKeeper>()
                                                        .Field("targetCamera", &AspectKeeper::targetCamera)
                                                        .Field("aspectVec", &AspectKeeper::aspectVec));
    // Another type registered by name alone, without a field list.
    registry.Register<FadePanel>("FadePanel");

    registry.Register<KorvoButton>("KorvoButton", KorvoButtonFields());
    registry.Register<EquipmentIconListGridScrollCell>(
        "EquipmentIconListGridScrollCell",
        ComponentFields<EquipmentIconListGridScrollCell>()
            .Field("canvasGroup", &EquipmentIconListGridScrollCell::canvasGroup)
            .Field("equipmentIcon", &EquipmentIconListGridScrollCell::equipmentIcon));
    // KorvoGridScrollFields is a template called with the view's own type, so the list it returns
    // already belongs to the view and cellPrefab can be chained straight on. Include, used for
    // ScrollPages below, instead merges the list of a base into one started for the derived type.
    registry.Register<EquipmentIconListGridScrollView>(
        "EquipmentIconListGridScrollView", KorvoGridScrollFields<EquipmentIconListGridScrollView>().Field(
                                               "cellPrefab", &EquipmentIconListGridScrollView::cellPrefab));
    registry.Register<Scroller>("Scroller", ComponentFields<Scroller>()
                                                .Field("viewport", &Scroller::viewport)
                                                .Field("loop", &Scroller::loop)
                                                .Field("scrollSensitivity", &Scroller::scrollSensitivity));
    // Without this Include only the paging fields below would be registered, and the settings
    // given by ScrollRectFields would be missing for a ScrollPages.
    registry.Register<ScrollPages>(
        "ScrollPages", ComponentFields<ScrollPages>()
                           .Include(engine::ScrollRectFields())
                           .Field("IsParentRectScrollEnabled", &ScrollPages::IsParentRectScrollEnabled)
                           .Field("ThresholdValue", &ScrollPages::ThresholdValue)
                           .Field("nextButton", &ScrollPages::nextButton)
                           .Field("backButton", &ScrollPages::backButton)
                           .Field("pageNumber", &ScrollPages::pageNumber)
                           .Field("isAutoScrollPages", &ScrollPages::isAutoScrollPages)
                           .Field("autoScrollTime", &ScrollPages::autoScrollTime)
                           .Field("firstAutoScrollExtraSeconds", &ScrollPages::firstAutoScrollExtraSeconds));
    registry.Register<KorvoTab>("KorvoTab",
                                ComponentFields<KorvoTab>()
                                    .Field("tabIndex", &KorvoTab::tabIndex)
                                    .Field("tabOnImage", &KorvoTab::tabOnImage)
                                    .Field("tabOffImage", &KorvoTab::tabOffImage)
                                    .Field("lockObject", &KorvoTab::lockObject)
                                    .Field("badgeObject", &KorvoTab::badgeObject)
                                    .Field("tabText", &KorvoTab::tabText)
                                    .Field("skipButtonIntervalCheck", &KorvoTab::skipButtonIntervalCheck)
                                    .Field("onTextColor", &KorvoTab::onTextColor)
                                    .Field("offTextColor", &KorvoTab::offTextColor));
    // The group holds its tabs as a list plus the index selected by default, so reordering the
    // tabs in a template can change which tab that index means.
    registry.Register<KorvoTabGroupController>(
        "KorvoTabGroupController",
        ComponentFields<KorvoTabGroupController>()
            .Field("korvoTabs", &KorvoTabGroupController::korvoTabs)
            .Field("defaultSelectIndex", &KorvoTabGroupController::defaultSelectIndex));
    // Uses the shared function, so the base type and the types that include its list have the same
    // keys. Add a field in KorvoTabContentFields, not here.
    registry.Register<KorvoTabContent>("KorvoTabContent", KorvoTabContentFields());
    registry.Register<KorvoTabContentController>(
        "KorvoTabContentController",
        ComponentFields<KorvoTabContentController>()
            .Field("canvasGroup", &KorvoTabContentController::canvasGroup)
            .Field("displayContentList", &KorvoTabContentController::displayContentList));
    // Built from the shared list for the same reason as KorvoTabContent.
    registry.Register<KorvoTabController>("KorvoTabController", KorvoTabControllerFields());
    // Include adds the engine toggle's fields to the two declared here. ToggleGroupController
    // below does not include them, as it refers to its toggles through a list.
    registry.Register<KorvoToggleButton>("KorvoToggleButton",
                                         ComponentFields<KorvoToggleButton>()
                                             .Include(engine::ToggleFields())
                                             .Field("toggleButtonText", &KorvoToggleButton::toggleButtonText)
                                             .Field("isOnGroup", &KorvoToggleButton::isOnGroup));
    registry.Register<ToggleGroupController>("ToggleGroupController",
                                             ComponentFields<ToggleGroupController>()
                                                 .Field("toggleGroup", &ToggleGroupController::toggleGroup)
                                                 .Field("toggles", &ToggleGroupController::toggles));
    registry.Register<LoadingGauge>("LoadingGauge",
                                    ComponentFields<LoadingGauge>()
                                        .Field("initializePhaseText", &LoadingGauge::initializePhaseText)
                                        .Field("progressText", &LoadingGauge::progressText)
                                        .Field("progressGauge", &LoadingGauge::progressGauge)
                                        .Field("minRange", &LoadingGauge::minRange)
                                        .Field("maxRange", &LoadingGauge::maxRange));
    // Five entries in two styles: the first three point at members directly, while the two vectors
    // go through Copied with a reader and a writer. The lambdas capture nothing and get the panel
    // as an argument, so one pair serves every TipsPanel. The reader returns by value, which gives
    // the caller its own vector; for tipSprites the elements are shared pointers, so the copy
    // refers to the same sprites and does not duplicate the images.
    registry.Register<TipsPanel>(
        "TipsPanel", ComponentFields<TipsPanel>()
                         .Field("tipImage", &TipsPanel::tipImage)
                         .Field("description", &TipsPanel::description)
                         .Field("displayIntervalSec", &TipsPanel::displayIntervalSec)
                         .Copied([](const TipsPanel& p) { return p.tipSprites; },
                                 [](TipsPanel& p, std::vector<std::shared_ptr<const engine::Sprite>> v) {
                                     // The vector arrives by value, so moving it into the panel
                                     // avoids a second copy. It replaces the former list as a
                                     // whole and does not append to it.
                                     p.tipSprites = std::move(v);
                                 })
                         .Copied([](const TipsPanel& p) { return p.descriptionStrings; },
                                 [](TipsPanel& p, std::vector<engine::LocalizedString> v) {
                                     // Replaces the whole list in the same way. The strings are
                                     // held as LocalizedString values, not as pointers, so copying
                                     // this vector copies the elements themselves.
                                     p.descriptionStrings = std::move(v);
                                 }));
    // Table and key are registered as two separate fields, so a template has to give both to name
    // one text.
    registry.Register<LocalizedTextSetter>("LocalizedTextSetter",
                                           ComponentFields<LocalizedTextSetter>()
                                               .Field("table", &LocalizedTextSetter::table)
                                               .Field("key", &LocalizedTextSetter::key));
    // The popup framework and the effects add their own types to the same registry. Calling them
    // here means that one call to RegisterOutGameUiComponents covers them too, along with the
    // widgets above. The party components are not among them; RegisterPartyComponents has to be
    // called separately.
    RegisterPopupComponents(registry);
    RegisterOutGameEffectComponents(registry);
}
