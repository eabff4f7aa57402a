// The components and popups of the home's entry sequence (the feature announcement and the two
// limited login bonus popups) and the home menu.
#include "outgame/home/HomeEntryScreens.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/core/header/HomeMenuPopupParam.h"
#include "outgame/home/ComebackTutorialPopup.h"
#include "outgame/home/FeatureUnlockEffect.h"
#include "outgame/home/FourTeenDaysLoginBonusPopup.h"
#include "outgame/home/HomeMenuPopup.h"
#include "outgame/home/LimitedLoginBonusPopupBase.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"

namespace {

// Ties field names and popup categories to the C++ members and classes behind them, so that the
// entry sequence can open these popups by category alone. RegisterHomeEntryComponents gives the
// registry the feature announcement, a component rather than a popup; RegisterHomeEntryPopups
// gives the popup table a category, a name, a field list and a parameter maker for each popup. The
// two limited login bonus popups share the field list built by the template here and add their own
// images to it. Nothing is opened or shown while registering.
template <class T>
engine::ComponentFields<T> LimitedLoginBonusFields() {
    // The list is returned by value, so a caller can chain further fields onto it. The name
    // strings are separate from the members: renaming a member leaves its string as it was, and a
    // T that lacks one of these members fails to compile.
    return engine::ComponentFields<T>()
        .Include(PopupControllerBaseFields())
        .Field("rewardCanvasGroup", &T::rewardCanvasGroup)
        .Field("titleText", &T::titleText)
        .Field("remainingDayText", &T::remainingDayText)
        .Field("rewardReceiveActionDelayMs", &T::rewardReceiveActionDelayMs)
        .Field("rewardReceivePopupDelayMs", &T::rewardReceivePopupDelayMs)
        .Field("remainingDayString", &T::remainingDayString)
        .Field("rewardPopupTitleLocalizedString", &T::rewardPopupTitleLocalizedString)
        .Field("rewardPopupMessageLocalizedString", &T::rewardPopupMessageLocalizedString);
}

// Makes a fresh parameter on each call, with a default login day and no reward. The entry sequence
// differs here: it opens these popups with the day and reward it has found.
std::shared_ptr<OutGamePopupParamBase> SampleBonusParam() {
    return std::make_shared<LimitedLoginBonusPopupParam>(KorvoFunctionApp::LoginDayInfo{}, std::nullopt);
}

}  // namespace

void RegisterHomeEntryComponents(engine::ComponentRegistry& registry) {
    // Only the announcement is registered here. CheckFeatureUnlock reaches it through the home
    // screen's featureUnlockEffect reference and not by a popup category.
    registry.Register<FeatureUnlockEffect>(
        "FeatureUnlockEffect", engine::ComponentFields<FeatureUnlockEffect>()
                                   .Field("effectPlayer", &FeatureUnlockEffect::effectPlayer)
                                   .Field("featureIcon", &FeatureUnlockEffect::featureIcon)
                                   .Field("featureIconSprites", &FeatureUnlockEffect::featureIconSprites)
                                   .Field("featureTextFrame", &FeatureUnlockEffect::featureTextFrame)
                                   .Field("featureText", &FeatureUnlockEffect::featureText)
                                   .Field("unlockedText", &FeatureUnlockEffect::unlockedText));
}

// OpenAndWait passes over a category that has no popup. Dropping an entry here would therefore not
// stop the sequence: the step would show nothing, yet its trigger would still be used up, as with
// the comeback flag, which is saved before the popup opens.
void RegisterHomeEntryPopups(PopupTable& popups) {
    popups.Register<LimitedLoginBonusPopup>(PopupDefinition::PopupCategory::LimitedLoginBonusPopup,
                                            "LimitedLoginBonusPopup",
                                            LimitedLoginBonusFields<LimitedLoginBonusPopup>().Field(
                                                "bannerImage", &LimitedLoginBonusPopup::bannerImage),
                                            &SampleBonusParam);
    // Used in place of the plain limited popup when the bonus row answers true to
    // IsFourteenDayPopup. Beyond the shared fields it binds its images and separate timeline
    // players for opening, idling and closing.
    popups.Register<FourTeenDaysLoginBonusPopup>(
        PopupDefinition::PopupCategory::FourTeenDaysLoginBonusPopup, "FourTeenDaysLoginBonusPopup",
        LimitedLoginBonusFields<FourTeenDaysLoginBonusPopup>()
            .Field("headerImage", &FourTeenDaysLoginBonusPopup::headerImage)
            .Field("characterImage", &FourTeenDaysLoginBonusPopup::characterImage)
            .Field("treasureImage", &FourTeenDaysLoginBonusPopup::treasureImage)
            .Field("leftDecorationImage", &FourTeenDaysLoginBonusPopup::leftDecorationImage)
            .Field("rightDecorationImage", &FourTeenDaysLoginBonusPopup::rightDecorationImage)
            .Field("openTimelinePlayer", &FourTeenDaysLoginBonusPopup::openTimelinePlayer)
            .Field("idleTimelinePlayer", &FourTeenDaysLoginBonusPopup::idleTimelinePlayer)
            .Field("closeTimelinePlayer", &FourTeenDaysLoginBonusPopup::closeTimelinePlayer),
        &SampleBonusParam);
    // This one takes the paging popup's fields in place of the plain popup base's, and its
    // parameter is the same plain PagingPopupBaseParam that CheckComebackLoginBonus passes.
    popups.Register<ComebackTutorialPopup>(PopupDefinition::PopupCategory::ComebackTutorialPopup,
                                           "ComebackTutorialPopup",
                                           engine::ComponentFields<ComebackTutorialPopup>()
                                               .Include(PagingPopupBaseFields())
                                               .Field("titleStrings", &ComebackTutorialPopup::titleStrings),
                                           [] { return std::make_shared<PagingPopupBaseParam>(); });
    // The home menu is not part of the entry sequence; it shares only this registration call. Its
    // maker returns a new parameter each time, so no state carries over between two uses.
    popups.Register<HomeMenuPopup>(
        PopupDefinition::PopupCategory::HomeMenuPopup, "HomeMenuPopup",
        engine::ComponentFields<HomeMenuPopup>()
            .Include(PopupControllerBaseFields())
            .Field("scrollRect", &HomeMenuPopup::scrollRect)
            .Field("infoBtn", &HomeMenuPopup::infoBtn)
            .Field("playerSettingBtn", &HomeMenuPopup::playerSettingBtn)
            .Field("titleBtn", &HomeMenuPopup::titleBtn)
            .Field("opMovieBtn", &HomeMenuPopup::opMovieBtn)
            .Field("gameSettingBtn", &HomeMenuPopup::gameSettingBtn)
            .Field("soundSettingBtn", &HomeMenuPopup::soundSettingBtn)
            .Field("battleSettingBtn", &HomeMenuPopup::battleSettingBtn)
            .Field("notificationSettingBtn", &HomeMenuPopup::notificationSettingBtn)
            .Field("gameDataLinkingBtn", &HomeMenuPopup::gameDataLinkingBtn)
            .Field("nFTInfoBtn", &HomeMenuPopup::nFTInfoBtn)
            .Field("helpBtn", &HomeMenuPopup::helpBtn)
            .Field("termsOfServiceBtn", &HomeMenuPopup::termsOfServiceBtn)
            .Field("privacyPolicyBtn", &HomeMenuPopup::privacyPolicyBtn)
            .Field("copyrightBtn", &HomeMenuPopup::copyrightBtn)
            .Field("gemBreakdownBtn", &HomeMenuPopup::gemBreakdownBtn)
            .Field("supportBtn", &HomeMenuPopup::supportBtn)
            .Field("userDeleteButton", &HomeMenuPopup::userDeleteButton),
        [] { return std::make_shared<HomeMenuPopupParam>(); });
}
