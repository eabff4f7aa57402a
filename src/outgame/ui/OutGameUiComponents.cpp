#include "outgame/ui/OutGameUiComponents.h"

#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/layout/AspectAdjuster.h"
#include "outgame/ui/layout/AspectKeeper.h"
#include "outgame/ui/layout/KorvoCanvasScaler.h"
#include "outgame/ui/layout/RectTransformScaler.h"
#include "outgame/ui/layout/SafeAreaAdjuster.h"
#include "outgame/ui/layout/SafeAreaPaddingAdjuster.h"

using engine::FieldReader;

void RegisterOutGameUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<CanvasGroupFader>("CanvasGroupFader", [](CanvasGroupFader& c, const FieldReader& f) {
        c.canvasGroup = f.ComponentRef<engine::CanvasGroup>("canvasGroup");
    });
    registry.Register<RectTransformScaler>(
        "RectTransformScaler", [](RectTransformScaler& c, const FieldReader& f) {
            c.referenceWidth = f.Float("referenceWidth", c.referenceWidth);
            c.referenceHeight = f.Float("referenceHeight", c.referenceHeight);
        });
    registry.Register<KorvoCanvasScaler>("KorvoCanvasScaler", [](KorvoCanvasScaler& c, const FieldReader& f) {
        c.SetReferenceResolution(f.Vec2("referenceResolution", c.referenceResolution()));
        c.SetReferencePixelsPerUnit(f.Float("referencePixelsPerUnit", c.referencePixelsPerUnit()));
    });
    registry.Register<SafeAreaAdjuster>("SafeAreaAdjuster", [](SafeAreaAdjuster& c, const FieldReader& f) {
        c.applyTop = f.Bool("applyTop", c.applyTop);
        c.applyBottom = f.Bool("applyBottom", c.applyBottom);
        c.minPaddingY = f.Float("minPaddingY", c.minPaddingY);
    });
    registry.Register<SafeAreaPaddingAdjuster>(
        "SafeAreaPaddingAdjuster", [](SafeAreaPaddingAdjuster& c, const FieldReader& f) {
            c.anchorType = static_cast<SafeAreaPaddingAdjuster::AnchorType>(
                f.Int("anchorType", static_cast<int>(c.anchorType)));
            c.minHeight = f.Float("minHeight", c.minHeight);
        });
    registry.Register<AspectAdjuster>("AspectAdjuster", [](AspectAdjuster& c, const FieldReader& f) {
        c.referenceResolution = f.Vec2("referenceResolution", c.referenceResolution);
        c.matchWidthOrHeight = f.Float("matchWidthOrHeight", c.matchWidthOrHeight);
        c.canvas = f.ComponentRef<engine::Canvas>("canvas");
    });
    registry.Register<AspectKeeper>("AspectKeeper", [](AspectKeeper& c, const FieldReader& f) {
        c.targetCamera = f.ComponentRef<engine::Camera>("targetCamera");
        c.aspectVec = f.Vec2("aspectVec", c.aspectVec);
    });
    registry.Register<FadePanel>("FadePanel", nullptr);
}
