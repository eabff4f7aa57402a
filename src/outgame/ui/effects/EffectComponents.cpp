#include "outgame/ui/effects/EffectComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "outgame/ui/effects/ParticleSystemStopNotifier.h"
#include "outgame/ui/effects/TapEffect.h"
#include "outgame/ui/effects/TapEffectController.h"
#include "outgame/ui/effects/UIGraphicGradientEffect.h"
#include "outgame/ui/effects/UIParticle.h"
#include "outgame/ui/effects/UIVerticalGradientEffect.h"

void RegisterOutGameEffectComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<UIParticle>("UIParticle", ComponentFields<UIParticle>()
                                                    .Include(engine::GraphicFields())
                                                    .Field("particles", &UIParticle::particles));
    registry.Register<ParticleSystemStopNotifier>("ParticleSystemStopNotifier");
    registry.Register<TapEffect>(
        "TapEffect", ComponentFields<TapEffect>()
                         .Field("uiParticle", &TapEffect::uiParticle)
                         .Field("particleSystemStopNotifiers", &TapEffect::particleSystemStopNotifiers));
    registry.Register<TapEffectController>(
        "TapEffectController", ComponentFields<TapEffectController>()
                                   .Field("effectParent", &TapEffectController::effectParent)
                                   .Field("originalEffect", &TapEffectController::originalEffect));
    registry.Register<UIGraphicGradientEffect>("UIGraphicGradientEffect",
                                               ComponentFields<UIGraphicGradientEffect>()
                                                   .Field("beginColor", &UIGraphicGradientEffect::beginColor)
                                                   .Field("endColor", &UIGraphicGradientEffect::endColor));
    registry.Register<UIVerticalGradientEffect>(
        "UIVerticalGradientEffect", ComponentFields<UIVerticalGradientEffect>()
                                        .Field("topColor", &UIVerticalGradientEffect::topColor)
                                        .Field("bottomColor", &UIVerticalGradientEffect::bottomColor));
}
