/*
 * Enters the HUD's behaviours into a component registry, each under a string name and, where it
 * has fields to fill, with a table that ties field names to members. Two local functions build the
 * tables for the HUD root and for the notices. RegisterHudComponents runs them and then seven
 * further group functions on the same registry. The tables are locals handed to Register, so the
 * registry passed in is the one thing the groups share.
 */
#include "ingame/hud/HudComponents.h"

#include <utility>

#include "engine/anim/SpriteAnimator.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/hud/CountdownTexts.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/InGameAutoplayingButton.h"
#include "ingame/hud/InGameDebuffIcons.h"
#include "ingame/hud/InGameGoalTargetiNoticeText.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/InGameMessagePopupUI.h"
#include "ingame/hud/InGameStartCharaDirection.h"
#include "ingame/hud/IngameNoticeManager.h"
#include "ingame/hud/IngameNoticeUI.h"
#include "ingame/hud/IngameRescueNoticeUI.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/PoisonWarnings.h"
#include "ingame/hud/QuestEndPanelComponents.h"
#include "ingame/hud/QuestProgressBarUI.h"
#include "ingame/hud/QuestStartCaptionsUI.h"
#include "ingame/hud/SkillIcons.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/hud/WarningNotices.h"
#include "ingame/hud/WaveBanners.h"
#include "ingame/hud/boss/InGameBossHeaderUI.h"
#include "ingame/hud/cutin/CutInComponents.h"
#include "ingame/hud/menu/MenuComponents.h"
#include "ingame/hud/result/ResultComponents.h"
#include "ingame/hud/roulette/RouletteComponents.h"
#include "ingame/hud/skills/SkillFrameComponents.h"
#include "ingame/hud/stamp/InGameStampWindow.h"
#include "ingame/hud/stamp/StampComponents.h"
#include "ingame/player/PlayerRechargeableButton.h"
#include "ingame/player/PlayerRechargeableSwitchButton.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

// The HUD root, its header, charge buttons, auto-play button, skill icons, stick and fade.
void RegisterHudRootComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The compiler checks the member pointers but not the strings beside them. Renaming a member
    // therefore leaves its field name as it was, and a mistyped string still builds; data that
    // uses a field name has to change together with its string.
    registry.Register<IngameUIObject>("IngameUIObject",
                                      ComponentFields<IngameUIObject>()
                                          .Field("headerController", &IngameUIObject::headerController)
                                          .Field("tapSkillButton", &IngameUIObject::tapSkillButton)
                                          .Field("burstAttackButton", &IngameUIObject::burstAttackButton)
                                          .Field("switchPlayerButton", &IngameUIObject::switchPlayerButton)
                                          .Field("stampWindow", &IngameUIObject::stampWindow)
                                          .Field("skillPointText", &IngameUIObject::skillPointText)
                                          .Field("skillPointObject", &IngameUIObject::skillPointObject)
                                          .Field("coinText", &IngameUIObject::coinText)
                                          .Field("tapItemButtons", &IngameUIObject::tapItemButtons));
    // The fields both header types inherit, listed once. InGameHeaderBase itself is not registered
    // here; a field added to this table reaches the normal header and the boss header through
    // Include.
    const auto headerBase = ComponentFields<InGameHeaderBase>()
                                .Field("FaderColor", &InGameHeaderBase::FaderColor)
                                .Field("waveTimeLimitText", &InGameHeaderBase::waveTimeLimitText)
                                .Field("waveTimeLimitObject", &InGameHeaderBase::waveTimeLimitObject)
                                .Field("killCountText", &InGameHeaderBase::killCountText)
                                .Field("toggleMenuButton", &InGameHeaderBase::toggleMenuButton);
    // Include brings in the five base fields, and the eight below are this type's own, so the
    // table has thirteen. A field moved up to the base class belongs in headerBase, or the boss
    // header would not get it.
    registry.Register<InGameHeaderUI>("InGameHeaderUI",
                                      ComponentFields<InGameHeaderUI>()
                                          .Include(headerBase)
                                          .Field("levelText", &InGameHeaderUI::levelText)
                                          .Field("waveCountText", &InGameHeaderUI::waveCountText)
                                          .Field("areaCountText", &InGameHeaderUI::areaCountText)
                                          .Field("expGaugeBlankObject", &InGameHeaderUI::expGaugeBlankObject)
                                          .Field("expGaugeImage", &InGameHeaderUI::expGaugeImage)
                                          .Field("characterIconImage", &InGameHeaderUI::characterIconImage)
                                          .Field("skillIconImage", &InGameHeaderUI::skillIconImage)
                                          .Field("skillLevelText", &InGameHeaderUI::skillLevelText));
    // The same five base fields plus the panel list. The panels are components of their own, with
    // their own table below.
    registry.Register<InGameBossHeaderUI>("InGameBossHeaderUI",
                                          ComponentFields<InGameBossHeaderUI>()
                                              .Include(headerBase)
                                              .Field("bossInfoPanels", &InGameBossHeaderUI::bossInfoPanels));
    using Panel = InGameBossHeaderStatusPanel;
    // The alias merely shortens the member pointers; the registered name is still the full string.
    // The width limits of the shield mask are fields too, so a panel's range can be set as data
    // rather than in code.
    registry.Register<Panel>("InGameBossHeaderStatusPanel",
                             ComponentFields<Panel>()
                                 .Field("nameText", &Panel::nameText)
                                 .Field("iconImage", &Panel::iconImage)
                                 .Field("hpNumeratorText", &Panel::hpNumeratorText)
                                 .Field("hpDenominatorText", &Panel::hpDenominatorText)
                                 .Field("hpGaugeImage", &Panel::hpGaugeImage)
                                 .Field("hpGaugeSprites", &Panel::hpGaugeSprites)
                                 .Field("shieldObjectParent", &Panel::shieldObjectParent)
                                 .Field("isDoubleEnemyUi", &Panel::isDoubleEnemyUi)
                                 .Field("shieldGaugeMaskTransform", &Panel::shieldGaugeMaskTransform)
                                 .Field("shieldGaugeMaskMaxWidth", &Panel::shieldGaugeMaskMaxWidth)
                                 .Field("shieldGaugeMaskMinWidth", &Panel::shieldGaugeMaskMinWidth));
    // The normal header and the three boss headers have separate slots, and so do the two parents.
    // A further kind of boss header would need its own member and its own line here.
    registry.Register<InGameHeaderController>(
        "InGameHeaderController",
        ComponentFields<InGameHeaderController>()
            .Field("headerParent", &InGameHeaderController::headerParent)
            .Field("header", &InGameHeaderController::header)
            .Field("bossHeaderParent", &InGameHeaderController::bossHeaderParent)
            .Field("singleBossHeader", &InGameHeaderController::singleBossHeader)
            .Field("doubleBossHeader", &InGameHeaderController::doubleBossHeader)
            .Field("damageRankingBossHeader", &InGameHeaderController::damageRankingBossHeader));
    // The class and the string share the spelling "Targeti". Correcting it in the string alone
    // would change the name the component is registered under.
    registry.Register<InGameGoalTargetiNoticeText>(
        "InGameGoalTargetiNoticeText", ComponentFields<InGameGoalTargetiNoticeText>()
                                           .Field("offset", &InGameGoalTargetiNoticeText::offset)
                                           .Field("delayTime", &InGameGoalTargetiNoticeText::delayTime));
    // Kept in a local because it is used twice below: as the whole table of the plain button and
    // as the included part of the switch button.
    const auto button = ComponentFields<PlayerRechargeableButton>()
                            .Field("enabledImage", &PlayerRechargeableButton::enabledImage)
                            .Field("disabledImage", &PlayerRechargeableButton::disabledImage)
                            .Field("flashImage", &PlayerRechargeableButton::flashImage)
                            .Field("gaugeImage", &PlayerRechargeableButton::gaugeImage)
                            .Field("gaugeBaseImage", &PlayerRechargeableButton::gaugeBaseImage)
                            .Field("particles", &PlayerRechargeableButton::particles)
                            .Field("stockText", &PlayerRechargeableButton::stockText);
    // The table is passed as it is, since it was built for this very type; the derived button has
    // to wrap it in a table of its own type.
    registry.Register<PlayerRechargeableButton>("PlayerRechargeableButton", button);
    // The switch button adds no field of its own. It still needs its own registration, because the
    // type and the name given to Register differ from those of the plain button.
    registry.Register<PlayerRechargeableSwitchButton>(
        "PlayerRechargeableSwitchButton", ComponentFields<PlayerRechargeableSwitchButton>().Include(button));
    // Head and base of the stick are bound as separate objects beside the rect transform; anything
    // else the stick holds gets no value through this table.
    registry.Register<VirtualStick>("VirtualStick",
                                    ComponentFields<VirtualStick>()
                                        .Field("rectTransform", &VirtualStick::rectTransform)
                                        .Field("stickHeadObject", &VirtualStick::stickHeadObject)
                                        .Field("stickBaseObject", &VirtualStick::stickBaseObject));
    // The button's looks and its balloon's two views are separate references, so each needs its
    // own line; one left out here would keep the value its member is constructed with.
    registry.Register<InGameAutoplayingButton>(
        "InGameAutoplayingButton",
        ComponentFields<InGameAutoplayingButton>()
            .Field("lockedButton", &InGameAutoplayingButton::lockedButton)
            .Field("normalButton", &InGameAutoplayingButton::normalButton)
            .Field("activedButton", &InGameAutoplayingButton::activedButton)
            .Field("balloonButton", &InGameAutoplayingButton::balloonButton)
            .Field("balloonUnmatchedConditionView", &InGameAutoplayingButton::balloonUnmatchedConditionView)
            .Field("balloonSettingNothingView", &InGameAutoplayingButton::balloonSettingNothingView)
            .Field("focusedText", &InGameAutoplayingButton::focusedText));
    // The icon data is read by a function of its own instead of through a member pointer, so the
    // table needs two parts: Reader fills the data from the fields, and Copied gives the pair that
    // takes it out of one component and puts it into another. The getter returns a copy and the
    // setter moves that copy in, so the source keeps its data.
    registry.Register<SkillIcons>(
        "SkillIcons",
        ComponentFields<SkillIcons>()
            .Reader([](SkillIcons& icons, const engine::FieldReader& fields) {
                // Without the field the data stays as the component was constructed, and Read is
                // not called for a key that is absent.
                if (fields.Has("skillIconData"))
                    icons.skillIconData = SkillIconData::Read(fields, "skillIconData");
            })
            .Copied([](const SkillIcons& icons) { return icons.skillIconData; },
                    [](SkillIcons& icons, SkillIconData data) { icons.skillIconData = std::move(data); }));
    // The colour goes through a Property because the member holds bytes while the field is a float
    // colour. The pair converts both ways: the default bytes 0, 0, 0, 255 read as opaque black
    // with alpha 1. A plain Field would expose the byte type instead. The current mode is left
    // out, as the fade loops own it.
    registry.Register<FadeController>(
        "FadeController",
        ComponentFields<FadeController>()
            .Field("fadeCanvas", &FadeController::fadeCanvas)
            .Field("fadeImage", &FadeController::fadeImage)
            .Property(
                "fadeColor", [](const FadeController& c) { return engine::Color(c.fadeColor); },
                [](FadeController& c, engine::Color color) { c.fadeColor = engine::Color32(color); })
            .Field("fadeSecond", &FadeController::fadeSecond));
}

// Notices, banners, countdowns, warnings and floating texts.
void RegisterHudNoticeComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The shadow and the description are two texts, bound separately; the caption needs both
    // references to be drawn with its shadow.
    registry.Register<IngameRescueNoticeUI>(
        "IngameRescueNoticeUI", ComponentFields<IngameRescueNoticeUI>()
                                    .Field("textShadow", &IngameRescueNoticeUI::textShadow)
                                    .Field("descriptionText", &IngameRescueNoticeUI::descriptionText));
    // Registered by name alone: the type can be created under this name, but no field of it is
    // bound here. A member that should be set from data would need a table like those around it.
    registry.Register<IngameNoticeManager>("IngameNoticeManager");
    // The name has a shadow text beside it, whereas the description has a single text.
    registry.Register<IngameNoticeUI>("IngameNoticeUI",
                                      ComponentFields<IngameNoticeUI>()
                                          .Field("nameText", &IngameNoticeUI::nameText)
                                          .Field("nameShadowText", &IngameNoticeUI::nameShadowText)
                                          .Field("descriptionText", &IngameNoticeUI::descriptionText));
    // The field names match those of IngameRescueNoticeUI, yet the member pointers belong to
    // another class. The two tables are independent, and a change to one does not reach the other.
    registry.Register<IngameMiniNoticeUI>(
        "IngameMiniNoticeUI", ComponentFields<IngameMiniNoticeUI>()
                                  .Field("textShadow", &IngameMiniNoticeUI::textShadow)
                                  .Field("descriptionText", &IngameMiniNoticeUI::descriptionText));
    // Besides its references this table binds currentWave, a value, so the notice can start from a
    // wave given as data. The digits are two separate images, first and second.
    registry.Register<InGameWaveNoticeUI>(
        "InGameWaveNoticeUI", ComponentFields<InGameWaveNoticeUI>()
                                  .Field("firstDigitImage", &InGameWaveNoticeUI::firstDigitImage)
                                  .Field("secondDigitImage", &InGameWaveNoticeUI::secondDigitImage)
                                  .Field("myAnimator", &InGameWaveNoticeUI::myAnimator)
                                  .Field("currentWave", &InGameWaveNoticeUI::currentWave));
    // The text and its mask are both images here, so the caption is a picture and not a text
    // component.
    registry.Register<RoomClearText>("RoomClearText", ComponentFields<RoomClearText>()
                                                          .Field("textImage", &RoomClearText::textImage)
                                                          .Field("maskImage", &RoomClearText::maskImage));
    // The double "m" is part of the registered name as well as of the class, so the two have to
    // change together.
    registry.Register<MonstersCommingUI>("MonstersCommingUI");
    registry.Register<WarningRedFlush>("WarningRedFlush");
    // The timer text is the sole bound field. The map, the wave and the frames left are private
    // and come from Setup at run time.
    registry.Register<WaveWaitingTextUI>(
        "WaveWaitingTextUI",
        ComponentFields<WaveWaitingTextUI>().Field("timerText", &WaveWaitingTextUI::timerText));
    // The timer is not a field, because Start sets it to CountdownFrames whatever the data says.
    registry.Register<WarpCountdownTextUI>(
        "WarpCountdownTextUI",
        ComponentFields<WarpCountdownTextUI>().Field("text", &WarpCountdownTextUI::text));
    // Both entries are references. The progress itself is not bound, so it has to come from code
    // at run time.
    registry.Register<QuestProgressBarUI>(
        "QuestProgressBarUI", ComponentFields<QuestProgressBarUI>()
                                  .Field("areaText", &QuestProgressBarUI::areaText)
                                  .Field("currentPositionIcon", &QuestProgressBarUI::currentPositionIcon));
    registry.Register<InGameMessagePopupUI>(
        "InGameMessagePopupUI", ComponentFields<InGameMessagePopupUI>()
                                    .Field("popupText", &InGameMessagePopupUI::popupText)
                                    .Field("popupBackText", &InGameMessagePopupUI::popupBackText));
    // Has the same two field names as the message popup above, but is registered as a type of its
    // own with its own member pointers.
    registry.Register<InGameBuffPopupUI>("InGameBuffPopupUI",
                                         ComponentFields<InGameBuffPopupUI>()
                                             .Field("popupText", &InGameBuffPopupUI::popupText)
                                             .Field("popupBackText", &InGameBuffPopupUI::popupBackText));
    // The offset is a field, so the icons' placement can be tuned as data; the image and its rect
    // transform are bound as two references even though they concern the same icon.
    registry.Register<InGameDebuffIcons>(
        "InGameDebuffIcons", ComponentFields<InGameDebuffIcons>()
                                 .Field("iconOffsetBase", &InGameDebuffIcons::iconOffsetBase)
                                 .Field("iconImage", &InGameDebuffIcons::iconImage)
                                 .Field("imageRectTransform", &InGameDebuffIcons::imageRectTransform));
    registry.Register<PoisonCautionUI>("PoisonCautionUI");
    // The shadow and the description each come as an object and a text: four references, which
    // have to be assigned in matching pairs.
    registry.Register<PoisonStatusUI>("PoisonStatusUI",
                                      ComponentFields<PoisonStatusUI>()
                                          .Field("shadowObject", &PoisonStatusUI::shadowObject)
                                          .Field("descriptionObject", &PoisonStatusUI::descriptionObject)
                                          .Field("shadowText", &PoisonStatusUI::shadowText)
                                          .Field("descriptionText", &PoisonStatusUI::descriptionText));
    // The four "chara" fields are separate lists and not one list of records, so an index has to
    // mean the same character in all of them. A list that is shorter or in another order would mix
    // up masks, plates and names.
    registry.Register<InGameStartCharaDirection>(
        "InGameStartCharaDirection",
        ComponentFields<InGameStartCharaDirection>()
            .Field("charaRoots", &InGameStartCharaDirection::charaRoots)
            .Field("charaMasks", &InGameStartCharaDirection::charaMasks)
            .Field("charaNamePlates", &InGameStartCharaDirection::charaNamePlates)
            .Field("charaNames", &InGameStartCharaDirection::charaNames)
            .Field("playableDirector", &InGameStartCharaDirection::playableDirector)
            .Field("lowerCharaMaskImage", &InGameStartCharaDirection::lowerCharaMaskImage));
    // The colour is converted through a Property as in FadeController, but its field name is
    // "FaderColor" with a capital F, not "fadeColor". The two strings are not interchangeable.
    registry.Register<QuestStartCaptionsUI>(
        "QuestStartCaptionsUI",
        ComponentFields<QuestStartCaptionsUI>()
            .Field("questNameText", &QuestStartCaptionsUI::questNameText)
            .Field("playableDirector", &QuestStartCaptionsUI::playableDirector)
            .Property(
                "FaderColor", [](const QuestStartCaptionsUI& c) { return engine::Color(c.FaderColor); },
                [](QuestStartCaptionsUI& c, engine::Color color) { c.FaderColor = engine::Color32(color); })
            .Field("soundPlayDelayMilliSecond", &QuestStartCaptionsUI::soundPlayDelayMilliSecond));
}

}  // namespace

// The single entry point for the HUD's types. Instantiating a template takes a registry, so this
// has to run on that registry before a template that names one of these components is
// instantiated.
void RegisterHudComponents(engine::ComponentRegistry& registry) {
    RegisterHudRootComponents(registry);
    RegisterHudNoticeComponents(registry);
    // From here on the tables live with their own groups. A new component belongs in its group's
    // function; a new group needs a call here, or its types stay unknown to the registry.
    RegisterQuestEndPanelComponents(registry);
    RegisterMenuComponents(registry);
    RegisterSkillFrameComponents(registry);
    RegisterCutInComponents(registry);
    RegisterRouletteComponents(registry);
    RegisterStampComponents(registry);
    RegisterResultPanelComponents(registry);
}
