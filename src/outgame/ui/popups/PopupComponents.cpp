/*
 * Describes the popup classes to the template system: which component name stands for which class
 * and which named fields fill which members. Framework components go into the component registry,
 * while popups that open by category go into the popup table together with a function that builds
 * a sample parameter record. The field list functions build on one another through Include, so a
 * derived popup lists only what it adds to its base. The sample helpers are shared by several of
 * the table's entries.
 */
#include "outgame/ui/popups/PopupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/popups/InGameDisconectMultiplayPopup.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/LanguageSettingPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/MessageWithCheckBoxPopup.h"
#include "outgame/ui/popups/NetworkConnectionErrorPopup.h"
#include "outgame/ui/popups/PagingPopupBase.h"
#include "outgame/ui/popups/PopupButtonGroup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/popups/tutorial/CommonTutorialPopupScrollSnapHorizontal.h"
#include "outgame/ui/popups/tutorial/LargeCommonTutorialPopup.h"
#include "outgame/ui/popups/tutorial/LargeCommonTutorialPopupContent.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using engine::ComponentFields;

// Shared by MessagePopup and by MessageWithCheckBoxPopup, which includes this list; a field added
// here therefore reaches both.
ComponentFields<MessagePopup> MessagePopupFields() {
    return ComponentFields<MessagePopup>()
        .Include(PopupControllerBaseFields())
        .Field("titleText", &MessagePopup::titleText)
        .Field("bodyText", &MessagePopup::bodyText)
        .Field("frameRectTransform", &MessagePopup::frameRectTransform);
}

// Public so that popups derived from the paging base can include it. It brings the controller
// base's fields along, so such a popup must not need to include those separately.
ComponentFields<PagingPopupBase> PagingPopupBaseFields() {
    return ComponentFields<PagingPopupBase>()
        .Include(PopupControllerBaseFields())
        .Field("titleText", &PagingPopupBase::titleText)
        .Field("contents", &PagingPopupBase::contents)
        .Field("nextButton", &PagingPopupBase::nextButton)
        .Field("prevButton", &PagingPopupBase::prevButton);
}

// The names are plain strings spelled like the members, odd spellings included. Renaming a member
// does not change its string, so the two have to be kept in step by hand.
ComponentFields<PopupControllerBase> PopupControllerBaseFields() {
    return ComponentFields<PopupControllerBase>()
        .Field("backGroudTouchEventTrigger", &PopupControllerBase::backGroudTouchEventTrigger)
        .Field("closeButton", &PopupControllerBase::closeButton)
        .Field("flame", &PopupControllerBase::flame)
        .Field("frameFader", &PopupControllerBase::frameFader)
        .Field("backgroundFader", &PopupControllerBase::backgroundFader);
}

// These classes are registered without a category or a sample record, unlike the popups below:
// they are the manager, parts used inside popups, and the paging base.
void RegisterPopupComponents(engine::ComponentRegistry& registry) {
    registry.Register<PopupManager>("PopupManager",
                                    ComponentFields<PopupManager>()
                                        .Field("frontPopupParent", &PopupManager::frontPopupParent)
                                        .Field("focusedPopupCanvas", &PopupManager::focusedPopupCanvas)
                                        .Field("popupCanvas", &PopupManager::popupCanvas));
    registry.Register<PopupButtonGroup>("PopupButtonGroup",
                                        ComponentFields<PopupButtonGroup>()
                                            .Field("leftButton", &PopupButtonGroup::leftButton)
                                            .Field("rightButton", &PopupButtonGroup::rightButton)
                                            .Field("leftTmp", &PopupButtonGroup::leftTmp)
                                            .Field("rightTmp", &PopupButtonGroup::rightTmp)
                                            .Field("layoutGroup", &PopupButtonGroup::layoutGroup));
    registry.Register<PagingPopupBase>("PagingPopupBase", PagingPopupBaseFields());
    // Only snapSpeed is listed here; nothing else of this component is set through its field list.
    registry.Register<CommonTutorialPopupScrollSnapHorizontal>(
        "CommonTutorialPopupScrollSnapHorizontal",
        ComponentFields<CommonTutorialPopupScrollSnapHorizontal>().Field(
            "snapSpeed", &CommonTutorialPopupScrollSnapHorizontal::snapSpeed));
    registry.Register<LargeFullImageTutorialPopupContent>(
        "LargeFullImageTutorialPopupContent", ComponentFields<LargeFullImageTutorialPopupContent>().Field(
                                                  "image", &LargeFullImageTutorialPopupContent::image));
}

// Looks the key up in the out-game table at each call. The samples call it from inside their
// builder functions, so their texts are fetched when a sample is built, not when the popup is
// registered.
std::string PopupSampleText(const char* key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

// Makes a new record each time, so a caller can add callbacks or disable the button without
// touching another sample. As returned, the button is enabled and both callbacks are empty.
std::shared_ptr<PopupButtonGroup::PopupButtonGroupParam> PopupSampleOkButton() {
    auto button = std::make_shared<PopupButtonGroup::PopupButtonGroupParam>();
    button->SetOkText();
    return button;
}

// The counterpart of the OK sample, also a new record at each call with empty callbacks.
std::shared_ptr<PopupButtonGroup::PopupButtonGroupParam> PopupSampleCancelButton() {
    auto button = std::make_shared<PopupButtonGroup::PopupButtonGroupParam>();
    button->SetCancelText();
    return button;
}

// Serves both as the whole sample of MessagePopup and as the message part inside the check box
// popup's sample.
std::shared_ptr<MessagePopupParam> PopupSampleMessage() {
    return std::make_shared<MessagePopupParam>(PopupSampleText("KEY_COMMON_INFO"),
                                               PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"));
}

// Each Register call gives a category, a component name, the field list and a function that builds
// the sample. The function is handed over, not run, so registering creates no records and looks up
// no texts. A new popup needs its category, a field list that includes its base's, and a builder
// returning the record type its Setup expects.
void RegisterOutGameUiPopups(PopupTable& popups) {
    using Category = PopupDefinition::PopupCategory;
    // Kept in a variable because two categories below use the same builder. It captures nothing,
    // so copies of it may outlive this function.
    const auto maintenance = [] {
        return std::make_shared<MaintenancePopupParam>(PopupSampleText("KEY_DEV_POPUP_SAMPLE_MAINTENANCE"));
    };
    popups.Register<InformationPopup>(Category::InformationPopup, "InformationPopup",
                                      ComponentFields<InformationPopup>()
                                          .Include(PopupControllerBaseFields())
                                          .Field("decideButton", &InformationPopup::decideButton)
                                          .Field("titleText", &InformationPopup::titleText)
                                          .Field("descriptionText", &InformationPopup::descriptionText),
                                      [] {
                                          // Title and description, in that order; both are
                                          // strings, so swapping them would still compile.
                                          return std::make_shared<InformationPopupParam>(
                                              PopupSampleText("KEY_COMMON_INFO"),
                                              PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"));
                                      });
    popups.Register<MaintenancePopup>(Category::MaintenancePopup, "MaintenancePopup",
                                      ComponentFields<MaintenancePopup>()
                                          .Include(PopupControllerBaseFields())
                                          .Field("decideButton", &MaintenancePopup::decideButton)
                                          .Field("descriptionText", &MaintenancePopup::descriptionText),
                                      maintenance);
    // A second category for the component name registered just above. Add takes no type and no
    // field list, only the category, the name and the sample builder.
    popups.Add(Category::MaintenanceSmallPopup, "MaintenancePopup", maintenance);
    // This popup has no record type of its own, yet its sample is still a base record and not
    // null, since PopupManager::CreatePopupCore throws when the record is absent.
    popups.Register<NetworkConnectionErrorPopup>(
        Category::NetworkConnectionErrorPopup, "NetworkConnectionErrorPopup",
        ComponentFields<NetworkConnectionErrorPopup>()
            .Include(PopupControllerBaseFields())
            .Field("okButton", &NetworkConnectionErrorPopup::okButton),
        [] { return std::make_shared<OutGamePopupParamBase>(); });
    // PopupSampleMessage is passed as a function, without parentheses, while MessagePopupFields is
    // called on the spot: the field list is needed now, the sample later.
    popups.Register<MessagePopup>(Category::MessagePopup, "MessagePopup", MessagePopupFields(),
                                  PopupSampleMessage);
    // Includes MessagePopupFields and not the controller base's list, because that one already
    // brings the base fields in. The chain is controller base, then message popup, then the three
    // fields added here.
    popups.Register<MessageWithCheckBoxPopup>(
        Category::MessageWithCheckBoxPopup, "MessageWithCheckBoxPopup",
        ComponentFields<MessageWithCheckBoxPopup>()
            .Include(MessagePopupFields())
            .Field("radioButton", &MessageWithCheckBoxPopup::radioButton)
            .Field("radioButtonLocalizeString", &MessageWithCheckBoxPopup::radioButtonLocalizeString)
            .Field("buttonGroup", &MessageWithCheckBoxPopup::buttonGroup),
        [] {
            // The sample wraps a complete message record and adds the save key and the two button
            // records, each made fresh for this call.
            return std::make_shared<MessageWithCheckBoxPopupParam>(
                PopupSampleMessage(), KorvoLocalSaveKey::IsAllSynthesisConfirmPopupHidden,
                PopupSampleOkButton(), PopupSampleCancelButton());
        });
    // Adds no template fields of its own; the base's list is all it takes.
    popups.Register<InGameDisconectMultiplayPopup>(
        Category::InGameDisconectMultiplayPopup, "InGameDisconectMultiplayPopup",
        ComponentFields<InGameDisconectMultiplayPopup>().Include(PopupControllerBaseFields()),
        [] { return std::make_shared<InGameDisconectMultiplayPopupParam>(); });
    // One button field per language. The sample's callback takes the chosen language and does
    // nothing with it, so a sample popup passes no choice on to other code.
    popups.Register<LanguageSettingPopup>(
        Category::LanguageSettingPopup, "LanguageSettingPopup",
        ComponentFields<LanguageSettingPopup>()
            .Include(PopupControllerBaseFields())
            .Field("englishButton", &LanguageSettingPopup::englishButton)
            .Field("koreanButton", &LanguageSettingPopup::koreanButton)
            .Field("simplifiedChineseButton", &LanguageSettingPopup::simplifiedChineseButton)
            .Field("traditionalChineseButton", &LanguageSettingPopup::traditionalChineseButton)
            .Field("japaneseButton", &LanguageSettingPopup::japaneseButton),
        [] { return std::make_shared<LanguageSettingPopupParam>([](ProjectDefinition::LanguageType) {}); });
    // Besides references to other objects, the list also fills pageWidth. The pages are not listed
    // as fields; they come from contentParams in the record.
    popups.Register<LargeCommonTutorialPopup>(
        Category::LargeCommonTutorialPopup, "LargeCommonTutorialPopup",
        ComponentFields<LargeCommonTutorialPopup>()
            .Include(PopupControllerBaseFields())
            .Field("scroll", &LargeCommonTutorialPopup::scroll)
            .Field("left", &LargeCommonTutorialPopup::left)
            .Field("right", &LargeCommonTutorialPopup::right)
            .Field("title", &LargeCommonTutorialPopup::title)
            .Field("gridSnap", &LargeCommonTutorialPopup::gridSnap)
            .Field("pageWidth", &LargeCommonTutorialPopup::pageWidth),
        [] {
            auto param = std::make_shared<LargeCommonTutorialPopupParam>();
            param->IsSwipe = true;
            // Adds one page per key, so the sample has two pages and there is something to swipe
            // between.
            for (const char* key : {"KEY_COMMON_INFO", "KEY_DEV_POPUP_SAMPLE_BODY"})
                param->contentParams.push_back(std::make_shared<LargeFullImageTutorialPopupContentparam>(
                    std::string(), PopupSampleText(key)));
            return param;
        });
}
