#include "outgame/ui/OutGameUiComponents.h"

#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/layout/KorvoCanvasScaler.h"
#include "outgame/ui/layout/RectTransformScaler.h"
#include "outgame/ui/layout/SafeAreaAdjuster.h"
#include "outgame/ui/layout/SafeAreaPaddingAdjuster.h"
#include "outgame/ui/layout/ScreenRatioFitters.h"

using engine::ComponentFields;

void RegisterOutGameUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<CanvasGroupFader>(
        "CanvasGroupFader", ComponentFields<CanvasGroupFader>().Field("canvasGroup", &CanvasGroupFader::canvasGroup));
    registry.Register<RectTransformScaler>("RectTransformScaler",
                                           ComponentFields<RectTransformScaler>()
                                               .Field("referenceWidth", &RectTransformScaler::referenceWidth)
                                               .Field("referenceHeight", &RectTransformScaler::referenceHeight));
    registry.Register<KorvoCanvasScaler>(
        "KorvoCanvasScaler",
        ComponentFields<KorvoCanvasScaler>()
            .Property("referenceResolution", &KorvoCanvasScaler::referenceResolution,
                      &KorvoCanvasScaler::SetReferenceResolution)
            .Property("referencePixelsPerUnit", &KorvoCanvasScaler::referencePixelsPerUnit,
                      &KorvoCanvasScaler::SetReferencePixelsPerUnit));
    registry.Register<SafeAreaAdjuster>("SafeAreaAdjuster", ComponentFields<SafeAreaAdjuster>()
                                                                .Field("applyTop", &SafeAreaAdjuster::applyTop)
                                                                .Field("applyBottom", &SafeAreaAdjuster::applyBottom)
                                                                .Field("minPaddingY", &SafeAreaAdjuster::minPaddingY));
    registry.Register<SafeAreaPaddingAdjuster>("SafeAreaPaddingAdjuster",
                                               ComponentFields<SafeAreaPaddingAdjuster>()
                                                   .Field("anchorType", &SafeAreaPaddingAdjuster::anchorType)
                                                   .Field("minHeight", &SafeAreaPaddingAdjuster::minHeight));
    registry.Register<AspectAdjuster>("AspectAdjuster",
                                      ComponentFields<AspectAdjuster>()
                                          .Field("referenceResolution", &AspectAdjuster::referenceResolution)
                                          .Field("matchWidthOrHeight", &AspectAdjuster::matchWidthOrHeight)
                                          .Field("canvas", &AspectAdjuster::canvas));
    registry.Register<AspectKeeper>("AspectKeeper", ComponentFields<AspectKeeper>()
                                                        .Field("targetCamera", &AspectKeeper::targetCamera)
                                                        .Field("aspectVec", &AspectKeeper::aspectVec));
    registry.Register<FadePanel>("FadePanel");
}
