/*
 * Fills two tables: one maps component names to types and their fields, the other maps popup
 * categories to a name, a field list and a function that builds a sample parameter record. A field
 * list pairs strings with member pointers and grows by chained calls, so a helper template gives
 * the part common to several types and the call site adds the rest. The sample functions are
 * handed over, not called here, so registering a popup does not build its record. The setting
 * components and popups go in first, through their own functions.
 */
#include "outgame/common/CommonPopupComponents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/BackendEnums.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/ButtonRowPopups.h"
#include "outgame/common/CommonPopup.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/common/DesktopWebView.h"
#include "outgame/common/GameDataLinkingSelectPopup.h"
#include "outgame/common/GameDataResultPopups.h"
#include "outgame/common/GemBreakdownPopup.h"
#include "outgame/common/InterruptionConfirmPopup.h"
#include "outgame/common/LegalInfoPopup.h"
#include "outgame/common/PaymentLawButton.h"
#include "outgame/common/ReviewPopup.h"
#include "outgame/common/TitleMenuConfirmPopups.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/common/YesNoSelectionPopup.h"
#include "outgame/common/equipment/OutGameEquipmentSkillDescription.h"
#include "outgame/common/rewards/ChestIcon.h"
#include "outgame/common/rewards/ChestSpeechBubble.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/common/rewards/RarityText.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/common/rewards/RewardItemDetailPopups.h"
#include "outgame/common/rewards/RewardItemIcon.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/common/selectbox/SelectBoxPopups.h"
#include "outgame/common/settings/SettingPopupComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

using engine::ComponentFields;

namespace {

using Category = PopupDefinition::PopupCategory;
using ParamPtr = std::shared_ptr<OutGamePopupParamBase>;

// Field list for a popup whose own part is one decide button. T needs a member named decideButton,
// otherwise the instantiation does not compile. The two cache popups and the delete-user popup use
// it without adding anything.
template <class T>
ComponentFields<T> DecideConfirmFields() {
    return ComponentFields<T>().Include(PopupControllerBaseFields()).Field("decideButton", &T::decideButton);
}

// Field list for popups whose buttons come as a group rather than as single members. The texts are
// left out because they differ: CheckPopup adds mainText, WarningPopup adds titleText and
// descriptionText.
template <class T>
ComponentFields<T> ButtonRowFields() {
    return ComponentFields<T>().Include(PopupControllerBaseFields()).Field("buttonGroup", &T::buttonGroup);
}

// Field list shared by the linkage and the transfer result popup, which therefore need the same
// member names. The strings of both outcomes are listed, since the outcome is known only from the
// parameter record, which is built from true or false.
template <class T>
ComponentFields<T> GameDataResultFields() {
    return ComponentFields<T>()
        .Include(PopupControllerBaseFields())
        .Field("titleText", &T::titleText)
        .Field("bodyText", &T::bodyText)
        .Field("decideButton", &T::decideButton)
        .Field("succeededTitleLocalizedString", &T::succeededTitleLocalizedString)
        .Field("failedTitleLocalizedString", &T::failedTitleLocalizedString)
        .Field("succeededBodyLocalizedString", &T::succeededBodyLocalizedString)
        .Field("failedBodyLocalizedString", &T::failedBodyLocalizedString);
}

// Field list for the four reward popups that have an item cell and a scroll area. Texts and
// buttons are left to the callers because they differ: the two detail popups add titleText and
// messageText, the two select box popups descriptionText and their buttons.
template <class T>
ComponentFields<T> RewardListFields() {
    return ComponentFields<T>()
        .Include(PopupControllerBaseFields())
        .Field("itemCell", &T::itemCell)
        .Field("rewardFrameLayoutElement", &T::rewardFrameLayoutElement)
        .Field("scrollRect", &T::scrollRect)
        .Field("rewardFrameMaxHeight", &T::rewardFrameMaxHeight);
}

// Field list for one row of a list. Unlike the helpers above it does not include the popup base's
// fields, as its users are cells registered as components, not popups.
template <class T>
ComponentFields<T> RewardRowFields() {
    return ComponentFields<T>().Field("itemIcon", &T::itemIcon).Field("itemName", &T::itemName);
}

// The sample master data's first select box.
constexpr int kSampleSelectBox = 800001;
// Its random piece of three candidates.
constexpr int kSampleRandomItem = 1000;

// Builds the record for the interruption popup's sample: a solo continue of quest 1001 with a day
// count of 1 against a limit of 3, so the sample stays below the limit.
ParamPtr SampleInterruption() {
    auto data = std::make_shared<KorvoFunctionApp::QuestContinueData>();
    data->continueType = static_cast<std::int32_t>(KorvoFunctionApp::ContinueType::Solo);
    data->countByDay = 1;
    data->continueLimitCount = 3;
    data->questId = 1001;
    return std::make_shared<InterruptionConfirmPopupParam>(data);
}

// 150 x 1024 x 1024 = 157286400, so the MB here is the binary one. The type has 64 bits because a
// 32-bit integer ends at 2147483647, just under 2 GB counted this way.
constexpr std::int64_t kSampleDownloadBytes = 157286400;  // 150 MB
constexpr int kSampleErrorCode = 5;

}  // namespace

// Adds each component under the name string that stands for it in templates. A field's string and
// its member pointer are independent: renaming a C++ member needs only the pointer changed here,
// while changing the string changes the key itself, and templates that use the old one no longer
// match.
void RegisterOutGameCommonComponents(engine::ComponentRegistry& registry) {
    RegisterSettingComponents(registry);
    registry.Register<DesktopWebView>("DesktopWebView",
                                      ComponentFields<DesktopWebView>()
                                          .Field("addressText", &DesktopWebView::addressText)
                                          .Field("openButton", &DesktopWebView::openButton));
    // Registered without a field list, so this entry offers no member to set by name.
    registry.Register<PaymentLawButton>("PaymentLawButton");
    // Besides its named fields this component has three sprite lists, which go through one pair of
    // read and write functions instead of a Field call each.
    registry.Register<OutGameEquipmentSkillDescription>(
        "OutGameEquipmentSkillDescription",
        ComponentFields<OutGameEquipmentSkillDescription>()
            .Field("skillIconImage", &OutGameEquipmentSkillDescription::skillIconImage)
            .Field("lockedSkillIconImage", &OutGameEquipmentSkillDescription::lockedSkillIconImage)
            .Field("lockedSkillParent", &OutGameEquipmentSkillDescription::lockedSkillParent)
            .Field("unLockSkillParent", &OutGameEquipmentSkillDescription::unLockSkillParent)
            .Field("skillDescription", &OutGameEquipmentSkillDescription::skillDescription)
            .Field("lockedSkillDescription", &OutGameEquipmentSkillDescription::lockedSkillDescription)
            .Copied(
                [](const OutGameEquipmentSkillDescription& row) {
                    // The three lists share one element type, so they can travel as one vector of
                    // three. Their positions are the contract with the writer below: 0 is
                    // skillIcons, 1 is skillLockedIcons, 2 is resonanceIcons. The row is const
                    // here, so the lists are copied out.
                    return std::vector{row.skillIcons, row.skillLockedIcons, row.resonanceIcons};
                },
                [](OutGameEquipmentSkillDescription& row,
                   std::vector<std::vector<std::shared_ptr<const engine::Sprite>>> sets) {
                    // Unpacks in the order in which the reader packed; a list added on one side
                    // must be added on the other at the same index. at() throws std::out_of_range
                    // when the outer vector has fewer than three entries, where [] would be
                    // undefined behaviour. Moving the inner lists out is fine because sets is a
                    // by-value parameter that ends with this call.
                    row.skillIcons = std::move(sets.at(0));
                    row.skillLockedIcons = std::move(sets.at(1));
                    row.resonanceIcons = std::move(sets.at(2));
                }));
    registry.Register<RewardItemIcon>("RewardItemIcon",
                                      ComponentFields<RewardItemIcon>()
                                          .Field("itemIcon", &RewardItemIcon::itemIcon)
                                          .Field("equipmentIcon", &RewardItemIcon::equipmentIcon)
                                          .Field("button", &RewardItemIcon::button)
                                          .Field("detailPopupTitle", &RewardItemIcon::detailPopupTitle)
                                          .Field("pickUpHighlight", &RewardItemIcon::pickUpHighlight));
    registry.Register<ChestIcon>(
        "ChestIcon", ComponentFields<ChestIcon>().Field("chestIconButton", &ChestIcon::chestIconButton));
    registry.Register<ChestSpeechBubble>("ChestSpeechBubble",
                                         ComponentFields<ChestSpeechBubble>()
                                             .Field("speechBubble", &ChestSpeechBubble::speechBubble)
                                             .Field("itemParent", &ChestSpeechBubble::itemParent)
                                             .Field("itemIconBase", &ChestSpeechBubble::itemIconBase)
                                             .Field("equipIconBase", &ChestSpeechBubble::equipIconBase));
    registry.Register<SpeechBubbleManager>(
        "SpeechBubbleManager",
        ComponentFields<SpeechBubbleManager>()
            .Field("speechBubbleParentParent", &SpeechBubbleManager::speechBubbleParentParent)
            .Field("chestSpeechBubble", &SpeechBubbleManager::chestSpeechBubble)
            .Field("chestSpeechBubbleReverse", &SpeechBubbleManager::chestSpeechBubbleReverse));
    registry.Register<RewardItemDetailCell>("RewardItemDetailCell",
                                            ComponentFields<RewardItemDetailCell>()
                                                .Field("itemIcon", &RewardItemDetailCell::itemIcon)
                                                .Field("itemText", &RewardItemDetailCell::itemText)
                                                .Field("rateText", &RewardItemDetailCell::rateText));
    // Starts from the row helper and chains on the parts that the confirm cell below does not
    // list: the amount and the plus and minus buttons. This works because Field gives back a field
    // list, so a call site can continue a helper's result.
    registry.Register<SelectBoxCell>("SelectBoxCell", RewardRowFields<SelectBoxCell>()
                                                          .Field("amountText", &SelectBoxCell::amountText)
                                                          .Field("plusButton", &SelectBoxCell::plusButton)
                                                          .Field("minusButton", &SelectBoxCell::minusButton));
    registry.Register<SelectBoxConfirmCell>("SelectBoxConfirmCell", RewardRowFields<SelectBoxConfirmCell>());
    registry.Register<RarityStars>("RarityStars",
                                   ComponentFields<RarityStars>().Field("stars", &RarityStars::stars));
    // Lists stars itself instead of including the RarityStars entry, so the two registrations are
    // independent: a field added to RarityStars above does not appear here.
    registry.Register<RarityStarsWithEmpty>("RarityStarsWithEmpty",
                                            ComponentFields<RarityStarsWithEmpty>()
                                                .Field("stars", &RarityStarsWithEmpty::stars)
                                                .Field("emptyStars", &RarityStarsWithEmpty::emptyStars));
    // The two lists here need two Copied pairs, because their element types, LocalizedString and
    // GradationColor, differ and cannot share one vector as the sprite lists of the equipment
    // skill row do. Each writer replaces the whole list, also when the new one is empty.
    registry.Register<RarityText>("RarityText",
                                  ComponentFields<RarityText>()
                                      .Field("rarityText", &RarityText::rarityText)
                                      .Copied([](const RarityText& t) { return t.localizedRarityString; },
                                              [](RarityText& t, std::vector<engine::LocalizedString> v) {
                                                  t.localizedRarityString = std::move(v);
                                              })
                                      .Copied([](const RarityText& t) { return t.verticalGradationColors; },
                                              [](RarityText& t, std::vector<GradationColor> v) {
                                                  t.verticalGradationColors = std::move(v);
                                              }));
    registry.Register<NeedItemCountCell>(
        "NeedItemCountCell", ComponentFields<NeedItemCountCell>()
                                 .Field("icon", &NeedItemCountCell::icon)
                                 .Field("needItemCountText", &NeedItemCountCell::needItemCountText)
                                 .Field("hasItemCountText", &NeedItemCountCell::hasItemCountText)
                                 .Field("defaultTextColor", &NeedItemCountCell::defaultTextColor)
                                 .Field("shortageItemTextColor", &NeedItemCountCell::shortageItemTextColor));
}

// Adds each popup with its category, name, field list and sample function. Among the entries
// written out here, category and name are the same word except in two: CommonPopup sits under the
// category CommonPopupS, and the last entry borrows the name of the one before it. So neither can
// be derived from the other.
void RegisterOutGameCommonPopups(PopupTable& popups) {
    RegisterSettingPopups(popups);
    // The string fields hold localization keys, not texts: the popup's Setup picks a title key and
    // one or two body keys by error type and looks them up. A wrong key therefore shows only with
    // the types that use it. forceTitleLocalizedString is the second line for the API, master data
    // version, remote asset version and download errors, so changing it alters all of those
    // messages.
    popups.Register<CriticalErrorPopup>(
        Category::CriticalErrorPopup, "CriticalErrorPopup",
        ComponentFields<CriticalErrorPopup>()
            .Include(PopupControllerBaseFields())
            .Field("titleCommonErrorString", &CriticalErrorPopup::titleCommonErrorString)
            .Field("titlePlayerBannedString", &CriticalErrorPopup::titlePlayerBannedString)
            .Field("titleApplicationVersionString", &CriticalErrorPopup::titleApplicationVersionString)
            .Field("errorLocalizedString", &CriticalErrorPopup::errorLocalizedString)
            .Field("latestVersionLocalizedString", &CriticalErrorPopup::latestVersionLocalizedString)
            .Field("forceTitleLocalizedString", &CriticalErrorPopup::forceTitleLocalizedString)
            .Field("changedDateErrorLocalizedString", &CriticalErrorPopup::changedDateErrorLocalizedString)
            .Field("otherErrorLocalizedString", &CriticalErrorPopup::otherErrorLocalizedString)
            .Field("playerBannedLocalizedString", &CriticalErrorPopup::playerBannedLocalizedString)
            .Field("fetchableDownloadErrorLocalizedString",
                   &CriticalErrorPopup::fetchableDownloadErrorLocalizedString)
            .Field("applicationVersionLocalizedString",
                   &CriticalErrorPopup::applicationVersionLocalizedString)
            .Field("titleText", &CriticalErrorPopup::titleText)
            .Field("descriptionText", &CriticalErrorPopup::descriptionText)
            .Field("decideButton", &CriticalErrorPopup::decideButton)
            .Field("keepButton", &CriticalErrorPopup::keepButton),
        [] {
            // With ApiError, Setup shows the common title, then the error line and the
            // return-to-title line joined by a newline. In developer builds a blank line and this
            // text follow.
            return std::make_shared<CriticalErrorPopupParam>(CriticalErrorPopup::PopupType::ApiError,
                                                             std::string("developer sample"));
        });
    popups.Register<ApplicationInitializeFailedPopup>(
        Category::ApplicationInitializeFailedPopup, "ApplicationInitializeFailedPopup",
        ComponentFields<ApplicationInitializeFailedPopup>()
            .Include(PopupControllerBaseFields())
            .Field("decideButton", &ApplicationInitializeFailedPopup::decideButton)
            .Field("text", &ApplicationInitializeFailedPopup::text)
            .Field("textLocalizedString", &ApplicationInitializeFailedPopup::textLocalizedString),
        [] { return std::make_shared<ApplicationInitializeFailedPopupParam>(kSampleErrorCode); });
    // The sample is built from nothing but a byte count, the constant above, so no list of files
    // has to exist for it.
    popups.Register<BulkDownloadPopup>(
        Category::BulkDownloadPopup, "BulkDownloadPopup",
        ComponentFields<BulkDownloadPopup>()
            .Include(PopupControllerBaseFields())
            .Field("titleText", &BulkDownloadPopup::titleText)
            .Field("descriptionText", &BulkDownloadPopup::descriptionText)
            .Field("decideButton", &BulkDownloadPopup::decideButton)
            .Field("cancelButton", &BulkDownloadPopup::cancelButton)
            .Field("localize", &BulkDownloadPopup::localize)
            .Field("confirmPanel", &BulkDownloadPopup::confirmPanel),
        [] { return std::make_shared<BulkDownloadPopupParam>(kSampleDownloadBytes); });
    // Builds on MessagePopupFields and does not include PopupControllerBaseFields itself, so the
    // base fields reach this popup only as far as the message set brings them in.
    popups.Register<YesNoSelectionPopup>(
        Category::YesNoSelectionPopup, "YesNoSelectionPopup",
        ComponentFields<YesNoSelectionPopup>()
            .Include(MessagePopupFields())
            .Field("yesButton", &YesNoSelectionPopup::yesButton)
            .Field("noButton", &YesNoSelectionPopup::noButton)
            .Field("yesButtonText", &YesNoSelectionPopup::yesButtonText)
            .Field("noButtonText", &YesNoSelectionPopup::noButtonText),
        [] {
            // The four texts go by position: heading, body, yes, no. They all come from
            // PopupSampleText, so the compiler would not notice two of them swapped.
            return std::make_shared<YesNoSelectionPopupParam>(
                PopupSampleText(OutGameText::KEY_COMMON_INFO), PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"),
                PopupSampleText(OutGameText::KEY_COMMON_YES), PopupSampleText(OutGameText::KEY_COMMON_NO));
        });
    popups.Register<CheckPopup>(Category::CheckPopup, "CheckPopup",
                                ButtonRowFields<CheckPopup>().Field("mainText", &CheckPopup::mainText), [] {
                                    return std::make_shared<CheckPopupParam>(
                                        PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"), PopupSampleOkButton(),
                                        PopupSampleCancelButton());
                                });
    popups.Register<ReviewPopup>(Category::ReviewPopup, "ReviewPopup",
                                 ComponentFields<ReviewPopup>()
                                     .Include(PopupControllerBaseFields())
                                     .Field("reviewButton", &ReviewPopup::reviewButton),
                                 [] { return std::make_shared<ReviewPopupPopupParam>(); });
    // Unlike CheckPopup it has a title as well as a body, so its record takes one text more, with
    // the title first and the two buttons last.
    popups.Register<WarningPopup>(Category::WarningPopup, "WarningPopup",
                                  ButtonRowFields<WarningPopup>()
                                      .Field("titleText", &WarningPopup::titleText)
                                      .Field("descriptionText", &WarningPopup::descriptionText),
                                  [] {
                                      return std::make_shared<WarningPopupParam>(
                                          PopupSampleText(OutGameText::KEY_ERROR_TITLE),
                                          PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"), PopupSampleOkButton(),
                                          PopupSampleCancelButton());
                                  });
    // The record carries no actions, as those are arguments of the longer Setup. With the
    // one-argument Setup both are null, so OK just closes the popup and no close callback runs.
    popups.Register<CommonPopup>(Category::CommonPopupS, "CommonPopup",
                                 ComponentFields<CommonPopup>()
                                     .Include(PopupControllerBaseFields())
                                     .Field("okButton", &CommonPopup::okButton)
                                     .Field("titleText", &CommonPopup::titleText)
                                     .Field("descriptionText", &CommonPopup::descriptionText)
                                     .Field("okButtonText", &CommonPopup::okButtonText),
                                 [] { return std::make_shared<CommonPopupParam>(); });
    // This and the next two entries differ only in type, name and category: the helper supplies
    // the whole field list and the records are made without arguments.
    popups.Register<ClearCacheConfirmPopup>(Category::ClearCacheConfirmPopup, "ClearCacheConfirmPopup",
                                            DecideConfirmFields<ClearCacheConfirmPopup>(),
                                            [] { return std::make_shared<ClearCacheConfirmPopupParam>(); });
    popups.Register<DeleteUserConfirmPopup>(Category::DeleteUserConfirmPopup, "DeleteUserConfirmPopup",
                                            DecideConfirmFields<DeleteUserConfirmPopup>(),
                                            [] { return std::make_shared<DeleteUserConfirmPopupParam>(); });
    popups.Register<ClearCachePopup>(Category::ClearCachePopup, "ClearCachePopup",
                                     DecideConfirmFields<ClearCachePopup>(),
                                     [] { return std::make_shared<ClearCachePopupParam>(); });
    // SampleInterruption is passed without parentheses: the table gets the function itself, and
    // each call of it builds a new record.
    popups.Register<InterruptionConfirmPopup>(
        Category::InterruptionConfirmPopup, "InterruptionConfirmPopup",
        ComponentFields<InterruptionConfirmPopup>()
            .Include(PopupControllerBaseFields())
            .Field("interruptionConfirmText", &InterruptionConfirmPopup::interruptionConfirmText)
            .Field("interruptionConfirmSubText", &InterruptionConfirmPopup::interruptionConfirmSubText)
            .Field("restartButton", &InterruptionConfirmPopup::restartButton)
            .Field("cancelButton", &InterruptionConfirmPopup::cancelButton)
            .Field("inWindowCloseButton", &InterruptionConfirmPopup::inWindowCloseButton),
        SampleInterruption);
    // The record is built from a WebViewType, so the sample has to pick one. A problem that
    // appears only with another type will not show in this sample.
    popups.Register<WebViewPopup>(Category::WebViewPopup, "WebViewPopup",
                                  ComponentFields<WebViewPopup>()
                                      .Include(PopupControllerBaseFields())
                                      .Field("webViewObj", &WebViewPopup::webViewObj)
                                      .Field("toggleButton", &WebViewPopup::toggleButton),
                                  [] { return std::make_shared<WebViewPopupParam>(WebViewType::Info); });
    popups.Register<LegalInfoPopup>(Category::LegalInfoPopup, "LegalInfoPopup",
                                    ComponentFields<LegalInfoPopup>()
                                        .Include(PopupControllerBaseFields())
                                        .Field("moneyLawBtn", &LegalInfoPopup::moneyLawBtn)
                                        .Field("tradeLawBtn", &LegalInfoPopup::tradeLawBtn),
                                    [] { return std::make_shared<LegalInfoPopupParam>(); });
    // The sample passes true here and false in the transfer entry below, so the two samples
    // together cover both outcomes of the shared field list, although each shows just one.
    popups.Register<GameDataLinkageResultPopup>(
        Category::GameDataLinkageResultPopup, "GameDataLinkageResultPopup",
        GameDataResultFields<GameDataLinkageResultPopup>(),
        [] { return std::make_shared<GameDataLinkageResultPopupParam>(true); });
    popups.Register<GameDataTransferResultPopup>(
        Category::GameDataTransferResultPopup, "GameDataTransferResultPopup",
        GameDataResultFields<GameDataTransferResultPopup>(),
        [] { return std::make_shared<GameDataTransferResultPopupParam>(false); });
    popups.Register<GameDataLinkingSelectPopup>(
        Category::GameDataLinkingSelectPopup, "GameDataLinkingSelectPopup",
        ComponentFields<GameDataLinkingSelectPopup>()
            .Include(PopupControllerBaseFields())
            .Field("brontelIdButton", &GameDataLinkingSelectPopup::brontelIdButton),
        [] { return std::make_shared<GameDataLinkingSelectPopupParam>(); });
    popups.Register<GemBreakdownPopup>(Category::GemBreakdownPopup, "GemBreakdownPopup",
                                       ComponentFields<GemBreakdownPopup>()
                                           .Include(PopupControllerBaseFields())
                                           .Field("totalGemText", &GemBreakdownPopup::totalGemText)
                                           .Field("unpaidGemText", &GemBreakdownPopup::unpaidGemText)
                                           .Field("paidGemText", &GemBreakdownPopup::paidGemText),
                                       [] { return std::make_shared<GemBreakdownPopupParam>(); });
    // The sample record comes out of RewardPopupManager's own builder, so a change there changes
    // the sample too. Only the param member of the result is used. The item is the random piece
    // with three candidates, not the select box that the entries below use.
    popups.Register<RewardItemDetailPopup>(
        Category::RewardItemDetailPopup, "RewardItemDetailPopup",
        RewardListFields<RewardItemDetailPopup>()
            .Field("titleText", &RewardItemDetailPopup::titleText)
            .Field("messageText", &RewardItemDetailPopup::messageText)
            .Field("cautionText", &RewardItemDetailPopup::cautionText),
        [] { return RewardPopupManager::DetailPopupOf(kSampleRandomItem, 101, 0, 2, std::nullopt).param; });
    // Has no cautionText, unlike the single-item detail popup above; otherwise the two field lists
    // match.
    popups.Register<RewardItemDetailListPopup>(
        Category::RewardItemDetailListPopup, "RewardItemDetailListPopup",
        RewardListFields<RewardItemDetailListPopup>()
            .Field("titleText", &RewardItemDetailListPopup::titleText)
            .Field("messageText", &RewardItemDetailListPopup::messageText),
        [] {
            // The outer braces make a list with one row and the inner ones fill a
            // RewardItemDetailInfo by position, so a new order of its parts could change what 2, 0
            // and 2 mean without an error here. The two nullopt arguments leave optional values
            // unset.
            return std::make_shared<RewardItemDetailListPopupParam>(
                ProjectDefinition::ItemDetailPopupType::ReceivedRewards,
                std::vector<RewardItemDetailListPopupParam::RewardItemDetailInfo>{
                    {kSampleSelectBox, 2, 0, 2, false}},
                std::nullopt, std::nullopt);
        });
    // The same box is used by the reward list sample above and the two samples below, so if 800001
    // leaves the sample master data, four samples lose their item at once.
    popups.Register<SelectBoxPopup>(
        Category::SelectBoxPopup, "SelectBoxPopup",
        RewardListFields<SelectBoxPopup>()
            .Field("descriptionText", &SelectBoxPopup::descriptionText)
            .Field("decideButton", &SelectBoxPopup::decideButton),
        [] { return std::make_shared<SelectBoxPopupParam>(kSampleSelectBox, 3); });
    popups.Register<SelectBoxConfirmPopup>(
        Category::SelectBoxConfirmPopup, "SelectBoxConfirmPopup",
        RewardListFields<SelectBoxConfirmPopup>()
            .Field("descriptionText", &SelectBoxConfirmPopup::descriptionText)
            .Field("decideButton", &SelectBoxConfirmPopup::decideButton)
            .Field("cancelButton", &SelectBoxConfirmPopup::cancelButton),
        [] {
            // The box id goes in twice, to the record and to SelectBoxRows, and must be the same
            // in both, otherwise the rows would belong to another box than the one being
            // confirmed.
            return std::make_shared<SelectBoxConfirmPopupParam>(kSampleSelectBox, 0,
                                                                SelectBoxRows(kSampleSelectBox, 1));
        });
    // Add takes a category, a name and a sample function, but no type and no field list. The name
    // is that of the entry above, so the contents popup shares the confirm popup's registration
    // and differs by its record. A field needed for it belongs in the SelectBoxConfirmPopup entry,
    // and renaming that entry means changing the string here too.
    popups.Add(Category::SelectBoxContentsPopup, "SelectBoxConfirmPopup",
               [] { return std::make_shared<SelectBoxContentsPopupParam>(kSampleSelectBox, 2); });
}
