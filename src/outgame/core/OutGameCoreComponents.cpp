/*
 * Registers the components of the out-game frame, its backgrounds, its notifications and the skill
 * icon, so that templates can name them and fill their members. Most members are bound by a field
 * name and a member pointer; data that needs its own parsing goes through a Reader instead. Field
 * lists shared by several types are built by helper functions, one of them open to other
 * registrations. The functions only describe types to the registry and create no component
 * themselves.
 */
#include "outgame/core/OutGameCoreComponents.h"

#include "assets/LoaderObjectForFetchables.h"
#include "engine/anim/AnimationCurveField.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/core/OutGameControllerBase.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/core/background/BackGroundSizeFitter.h"
#include "outgame/core/background/MenuBackGroundImageSet.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/footer/FooterToggle.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/core/notifications/UINotificationDamageRankingStatusEffect.h"
#include "outgame/core/notifications/UINotificationLoopText.h"
#include "outgame/core/notifications/UINotificationManager.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/core/widgets/OutGameSkillIcon.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/ProfileIcon.h"

using engine::ComponentFields;

namespace {

// Builds the list from T's own member pointers, which gives each notification type a list of its
// own type without repeating the four names. A type used here must have all four members or the
// build fails. A field added here reaches the text-only, loop-text and damage-ranking
// notifications together.
template <class T>
ComponentFields<T> NotificationFields() {
    return ComponentFields<T>()
        .Field("text", &T::text)
        .Field("animator", &T::animator)
        .Field("timeline", &T::timeline)
        .Field("destroyTime", &T::destroyTime);
}

}  // namespace

// Returns a list instead of registering the class, because OutGameControllerBase has a pure
// virtual Setup and cannot be created itself. A concrete screen's registration can take the list
// in with Include, as the settings popups do with their base fields. A screen left without its
// fader would not be set to alpha 0 by Awake, since that step is skipped when Fader() is null.
ComponentFields<OutGameControllerBase> OutGameControllerBaseFields() {
    return ComponentFields<OutGameControllerBase>().Field("fader", &OutGameControllerBase::fader);
}

// In each entry the string is what the template data uses and the pointer is the C++ side. A
// removed or renamed member stops the build, but a mistyped string still compiles, so a string has
// to be changed together with the templates that use it.
void RegisterOutGameCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<OutGameManager>(
        "OutGameManager", ComponentFields<OutGameManager>()
                              .Field("menuParentTransform", &OutGameManager::menuParentTransform)
                              .Field("backgroundParentTransform", &OutGameManager::backgroundParentTransform)
                              .Field("headerController", &OutGameManager::headerController)
                              .Field("footerController", &OutGameManager::footerController)
                              .Field("frontParentTransform", &OutGameManager::frontParentTransform)
                              .Field("resourcesLoader", &OutGameManager::resourcesLoader));
    // The maskObject and fader fields are the pair that FramePartFades takes. It switches the mask
    // even when the fader is empty, so a header without a fader still gets its mask turned on and
    // off but has no alpha animation.
    registry.Register<HeaderController>(
        "HeaderController", ComponentFields<HeaderController>()
                                .Field("playerRankText", &HeaderController::playerRankText)
                                .Field("expValueGauge", &HeaderController::expValueGauge)
                                .Field("apValueText", &HeaderController::apValueText)
                                .Field("remainTimeText", &HeaderController::remainTimeText)
                                .Field("coinValueText", &HeaderController::coinValueText)
                                .Field("diamondValueText", &HeaderController::diamondValueText)
                                .Field("apAddButton", &HeaderController::apAddButton)
                                .Field("coinAddButton", &HeaderController::coinAddButton)
                                .Field("diaAddButton", &HeaderController::diaAddButton)
                                .Field("playerProfileButton", &HeaderController::playerProfileButton)
                                .Field("menuButton", &HeaderController::menuButton)
                                .Field("maskObject", &HeaderController::maskObject)
                                .Field("fader", &HeaderController::fader)
                                .Field("profileIcon", &HeaderController::profileIcon)
                                .Field("nameText", &HeaderController::nameText)
                                .Field("expText", &HeaderController::expText)
                                .Field("lvMax", &HeaderController::lvMax));
    // The five toggles are separate named fields and not one list, so a template ties each to its
    // menu by name and their order here has no effect. The maskObject and fader fields play the
    // same part as in the header.
    registry.Register<FooterController>("FooterController",
                                        ComponentFields<FooterController>()
                                            .Field("homeToggle", &FooterController::homeToggle)
                                            .Field("compositionToggle", &FooterController::compositionToggle)
                                            .Field("characterToggle", &FooterController::characterToggle)
                                            .Field("enhanceToggle", &FooterController::enhanceToggle)
                                            .Field("shopToggle", &FooterController::shopToggle)
                                            .Field("protectPanel", &FooterController::protectPanel)
                                            .Field("maskObject", &FooterController::maskObject)
                                            .Field("fader", &FooterController::fader));
    // Fields and the Reader can be chained in one list; the curve is the one member here that is
    // not bound by a plain member pointer.
    registry.Register<FooterToggle>("FooterToggle",
                                    ComponentFields<FooterToggle>()
                                        .Field("onBaseImage", &FooterToggle::onBaseImage)
                                        .Field("offBaseImage", &FooterToggle::offBaseImage)
                                        .Field("iconImage", &FooterToggle::iconImage)
                                        .Field("buttonText", &FooterToggle::buttonText)
                                        .Field("onTextColor", &FooterToggle::onTextColor)
                                        .Field("offTextColor", &FooterToggle::offTextColor)
                                        .Reader([](FooterToggle& c, const engine::FieldReader& f) {
                                            // The curve is parsed by ReadAnimationCurve, which
                                            // also receives the member's present value; its result
                                            // then replaces that value. The name string is passed
                                            // by hand, so it has to match the template just as a
                                            // Field name does.
                                            c.swingAnimationCurve = engine::ReadAnimationCurve(
                                                f, "swingAnimationCurve", c.swingAnimationCurve);
                                        })
                                        .Field("lockObject", &FooterToggle::lockObject)
                                        .Field("lockedColor", &FooterToggle::lockedColor)
                                        .Field("badgeImage", &FooterToggle::badgeImage));
    registry.Register<BackGroundManager>(
        "BackGroundManager",
        ComponentFields<BackGroundManager>()
            .Field("backgroundImages", &BackGroundManager::backgroundImages)
            .Field("faders", &BackGroundManager::faders)
            .Field("menuBackGroundImageSetList", &BackGroundManager::menuBackGroundImageSetList));
    registry.Register<MenuBackGroundImageSet>(
        "MenuBackGroundImageSet",
        ComponentFields<MenuBackGroundImageSet>()
            .Field("menuCategories", &MenuBackGroundImageSet::menuCategories)
            .Field("backgroundParticles", &MenuBackGroundImageSet::backgroundParticles)
            .Field("backGroundSpritePath", &MenuBackGroundImageSet::backGroundSpritePath));
    registry.Register<BackGroundSizeFitter>(
        "BackGroundSizeFitter", ComponentFields<BackGroundSizeFitter>()
                                    .Field("backGroundImage", &BackGroundSizeFitter::backGroundImage)
                                    .Field("parent", &BackGroundSizeFitter::parent));
    // This class comes from the assets folder, but its template name is registered here along with
    // the screen frame that is set up from the same function.
    registry.Register<LoaderObjectForFetchables>(
        "LoaderObjectForFetchables",
        ComponentFields<LoaderObjectForFetchables>().Field("keys", &LoaderObjectForFetchables::keys));
    registry.Register<UINotificationManager>(
        "UINotificationManager",
        ComponentFields<UINotificationManager>().Field("canvas", &UINotificationManager::canvas));
    // The two text notifications need nothing beyond the shared list, so their entries differ only
    // in type and name.
    registry.Register<UINotificationTextOnly>("UINotificationTextOnly",
                                              NotificationFields<UINotificationTextOnly>());
    registry.Register<UINotificationLoopText>("UINotificationLoopText",
                                              NotificationFields<UINotificationLoopText>());
    // The icon is added to the shared list here and not inside NotificationFields, because the
    // template would then demand an iconImage member of all three notification types.
    registry.Register<UINotificationDamageRankingStatusEffect>(
        "UINotificationDamageRankingStatusEffect",
        NotificationFields<UINotificationDamageRankingStatusEffect>().Field(
            "iconImage", &UINotificationDamageRankingStatusEffect::iconImage));
    // The references to the icon's parts are plain fields; skillIconData is a record with its own
    // Read function, so it is handled by the Reader and the Copied pair at the end of the list.
    registry.Register<OutGameSkillIcon>(
        "OutGameSkillIcon", ComponentFields<OutGameSkillIcon>()
                                .Field("animator", &OutGameSkillIcon::animator)
                                .Field("icon", &OutGameSkillIcon::icon)
                                .Field("bg", &OutGameSkillIcon::bg)
                                .Field("none", &OutGameSkillIcon::none)
                                .Field("check", &OutGameSkillIcon::check)
                                .Field("plus", &OutGameSkillIcon::plus)
                                .Field("topText", &OutGameSkillIcon::topText)
                                .Field("btmText", &OutGameSkillIcon::btmText)
                                .Field("lvText", &OutGameSkillIcon::lvText)
                                .Field("checkNumber", &OutGameSkillIcon::checkNumber)
                                .Field("button", &OutGameSkillIcon::button)
                                .Field("attributeIcon", &OutGameSkillIcon::attributeIcon)
                                .Reader([](OutGameSkillIcon& icon, const engine::FieldReader& fields) {
                                    // The check keeps the icon's existing skillIconData when the
                                    // template has no such entry; without it, Read would run on an
                                    // absent field and its result would replace that data.
                                    if (fields.Has("skillIconData"))
                                        icon.skillIconData = SkillIconData::Read(fields, "skillIconData");
                                })
                                .Copied([](const OutGameSkillIcon& icon) { return icon.skillIconData; },
                                        [](OutGameSkillIcon& icon, SkillIconData data) {
                                            // This is the writing half of the Copied pair. The
                                            // reading half returns skillIconData by value, so the
                                            // target icon receives a separate record, and moving
                                            // it in avoids a second copy. The pair names the
                                            // record explicitly because no Field entry covers it;
                                            // data added to the icon through a Reader needs the
                                            // same attention.
                                            icon.skillIconData = std::move(data);
                                        }));
}
