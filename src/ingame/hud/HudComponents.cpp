#include "ingame/hud/HudComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/HudSkeletons.h"
#include "ingame/hud/InGameGoalTargetiNoticeText.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/player/PlayerRechargeableButton.h"
#include "ingame/player/PlayerRechargeableSwitchButton.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

// The HUD root, its header, charge buttons, stick and fade.
void RegisterHudRootComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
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
    const auto headerBase = ComponentFields<InGameHeaderBase>()
                                .Field("FaderColor", &InGameHeaderBase::FaderColor)
                                .Field("waveTimeLimitText", &InGameHeaderBase::waveTimeLimitText)
                                .Field("waveTimeLimitObject", &InGameHeaderBase::waveTimeLimitObject)
                                .Field("killCountText", &InGameHeaderBase::killCountText)
                                .Field("toggleMenuButton", &InGameHeaderBase::toggleMenuButton);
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
    registry.Register<InGameHeaderController>(
        "InGameHeaderController",
        ComponentFields<InGameHeaderController>()
            .Field("headerParent", &InGameHeaderController::headerParent)
            .Field("header", &InGameHeaderController::header)
            .Field("bossHeaderParent", &InGameHeaderController::bossHeaderParent)
            .Field("singleBossHeader", &InGameHeaderController::singleBossHeader)
            .Field("doubleBossHeader", &InGameHeaderController::doubleBossHeader)
            .Field("damageRankingBossHeader", &InGameHeaderController::damageRankingBossHeader));
    registry.Register<InGameGoalTargetiNoticeText>(
        "InGameGoalTargetiNoticeText", ComponentFields<InGameGoalTargetiNoticeText>()
                                           .Field("offset", &InGameGoalTargetiNoticeText::offset)
                                           .Field("delayTime", &InGameGoalTargetiNoticeText::delayTime));
    const auto button = ComponentFields<PlayerRechargeableButton>()
                            .Field("enabledImage", &PlayerRechargeableButton::enabledImage)
                            .Field("disabledImage", &PlayerRechargeableButton::disabledImage)
                            .Field("flashImage", &PlayerRechargeableButton::flashImage)
                            .Field("gaugeImage", &PlayerRechargeableButton::gaugeImage)
                            .Field("gaugeBaseImage", &PlayerRechargeableButton::gaugeBaseImage)
                            .Field("particles", &PlayerRechargeableButton::particles)
                            .Field("stockText", &PlayerRechargeableButton::stockText);
    registry.Register<PlayerRechargeableButton>("PlayerRechargeableButton", button);
    registry.Register<PlayerRechargeableSwitchButton>(
        "PlayerRechargeableSwitchButton", ComponentFields<PlayerRechargeableSwitchButton>().Include(button));
    registry.Register<VirtualStick>("VirtualStick",
                                    ComponentFields<VirtualStick>()
                                        .Field("rectTransform", &VirtualStick::rectTransform)
                                        .Field("stickHeadObject", &VirtualStick::stickHeadObject)
                                        .Field("stickBaseObject", &VirtualStick::stickBaseObject));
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

}  // namespace

void RegisterHudComponents(engine::ComponentRegistry& registry) {
    RegisterHudRootComponents(registry);
    registry.Register<IngameRescueNoticeUI>("IngameRescueNoticeUI");
}
