#include "ingame/hud/HudComponents.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/hud/CountdownTexts.h"
#include "ingame/hud/HudSkeletons.h"
#include "ingame/hud/InGameDebuffIcons.h"
#include "ingame/hud/InGameMessagePopupUI.h"
#include "ingame/hud/InGameStartCharaDirection.h"
#include "ingame/hud/IngameNoticeManager.h"
#include "ingame/hud/IngameNoticeUI.h"
#include "ingame/hud/IngameRescueNoticeUI.h"
#include "ingame/hud/PoisonWarnings.h"
#include "ingame/hud/QuestProgressBarUI.h"
#include "ingame/hud/WarningNotices.h"
#include "ingame/hud/WaveBanners.h"

void RegisterHudComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<IngameUIObject>("IngameUIObject");

    // Notices, banners, countdowns, warnings and floating texts.
    registry.Register<IngameRescueNoticeUI>(
        "IngameRescueNoticeUI", ComponentFields<IngameRescueNoticeUI>()
                                    .Field("textShadow", &IngameRescueNoticeUI::textShadow)
                                    .Field("descriptionText", &IngameRescueNoticeUI::descriptionText));
    registry.Register<IngameNoticeManager>("IngameNoticeManager");
    registry.Register<IngameNoticeUI>("IngameNoticeUI",
                                      ComponentFields<IngameNoticeUI>()
                                          .Field("nameText", &IngameNoticeUI::nameText)
                                          .Field("nameShadowText", &IngameNoticeUI::nameShadowText)
                                          .Field("descriptionText", &IngameNoticeUI::descriptionText));
    registry.Register<IngameMiniNoticeUI>(
        "IngameMiniNoticeUI", ComponentFields<IngameMiniNoticeUI>()
                                  .Field("textShadow", &IngameMiniNoticeUI::textShadow)
                                  .Field("descriptionText", &IngameMiniNoticeUI::descriptionText));
    registry.Register<InGameWaveNoticeUI>(
        "InGameWaveNoticeUI", ComponentFields<InGameWaveNoticeUI>()
                                  .Field("firstDigitImage", &InGameWaveNoticeUI::firstDigitImage)
                                  .Field("secondDigitImage", &InGameWaveNoticeUI::secondDigitImage)
                                  .Field("myAnimator", &InGameWaveNoticeUI::myAnimator)
                                  .Field("currentWave", &InGameWaveNoticeUI::currentWave));
    registry.Register<RoomClearText>("RoomClearText", ComponentFields<RoomClearText>()
                                                          .Field("textImage", &RoomClearText::textImage)
                                                          .Field("maskImage", &RoomClearText::maskImage));
    registry.Register<MonstersCommingUI>("MonstersCommingUI");
    registry.Register<WarningRedFlush>("WarningRedFlush");
    registry.Register<WaveWaitingTextUI>(
        "WaveWaitingTextUI",
        ComponentFields<WaveWaitingTextUI>().Field("timerText", &WaveWaitingTextUI::timerText));
    registry.Register<WarpCountdownTextUI>(
        "WarpCountdownTextUI",
        ComponentFields<WarpCountdownTextUI>().Field("text", &WarpCountdownTextUI::text));
    registry.Register<QuestProgressBarUI>(
        "QuestProgressBarUI", ComponentFields<QuestProgressBarUI>()
                                  .Field("areaText", &QuestProgressBarUI::areaText)
                                  .Field("currentPositionIcon", &QuestProgressBarUI::currentPositionIcon));
    registry.Register<InGameMessagePopupUI>(
        "InGameMessagePopupUI", ComponentFields<InGameMessagePopupUI>()
                                    .Field("popupText", &InGameMessagePopupUI::popupText)
                                    .Field("popupBackText", &InGameMessagePopupUI::popupBackText));
    registry.Register<InGameBuffPopupUI>("InGameBuffPopupUI",
                                         ComponentFields<InGameBuffPopupUI>()
                                             .Field("popupText", &InGameBuffPopupUI::popupText)
                                             .Field("popupBackText", &InGameBuffPopupUI::popupBackText));
    registry.Register<InGameDebuffIcons>(
        "InGameDebuffIcons", ComponentFields<InGameDebuffIcons>()
                                 .Field("iconOffsetBase", &InGameDebuffIcons::iconOffsetBase)
                                 .Field("iconImage", &InGameDebuffIcons::iconImage)
                                 .Field("imageRectTransform", &InGameDebuffIcons::imageRectTransform));
    registry.Register<PoisonCautionUI>("PoisonCautionUI");
    registry.Register<PoisonStatusUI>("PoisonStatusUI",
                                      ComponentFields<PoisonStatusUI>()
                                          .Field("shadowObject", &PoisonStatusUI::shadowObject)
                                          .Field("descriptionObject", &PoisonStatusUI::descriptionObject)
                                          .Field("shadowText", &PoisonStatusUI::shadowText)
                                          .Field("descriptionText", &PoisonStatusUI::descriptionText));
    registry.Register<InGameStartCharaDirection>(
        "InGameStartCharaDirection",
        ComponentFields<InGameStartCharaDirection>()
            .Field("charaRoots", &InGameStartCharaDirection::charaRoots)
            .Field("charaMasks", &InGameStartCharaDirection::charaMasks)
            .Field("charaNamePlates", &InGameStartCharaDirection::charaNamePlates)
            .Field("charaNames", &InGameStartCharaDirection::charaNames)
            .Field("playableDirector", &InGameStartCharaDirection::playableDirector)
            .Field("lowerCharaMaskImage", &InGameStartCharaDirection::lowerCharaMaskImage));
}
