/*
 * Registers the out-game effect components with the registry, each under a name and with the
 * members that can be filled from data. The strings are the link between data and members, so a
 * renamed one no longer matches data written with the old name. Plain members are bound directly;
 * the sound track also builds its clips with a reader of its own and states how they are copied.
 */
#include "outgame/ui/effects/EffectComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/timeline/PlayableDirector.h"
#include "outgame/ui/effects/ParticleSystemStopNotifier.h"
#include "outgame/ui/effects/TapEffect.h"
#include "outgame/ui/effects/TapEffectController.h"
#include "outgame/ui/effects/TimelineEffectPlayer.h"
#include "outgame/ui/effects/TimelineOutGameSe.h"
#include "outgame/ui/effects/UIGraphicGradientEffect.h"
#include "outgame/ui/effects/UIParticle.h"
#include "outgame/ui/effects/UIVerticalGradientEffect.h"

void RegisterOutGameEffectComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The fields of the graphic base are included, so they can be set beside the particles.
    registry.Register<UIParticle>("UIParticle", ComponentFields<UIParticle>()
                                                    .Include(engine::GraphicFields())
                                                    .Field("particles", &UIParticle::particles));
    // Has no fields to fill; the name alone is registered.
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
    registry.Register<TimelineEffectPlayer>(
        "TimelineEffectPlayer", ComponentFields<TimelineEffectPlayer>()
                                    .Field("playableDirector", &TimelineEffectPlayer::playableDirector)
                                    .Field("inactiveOnEnd", &TimelineEffectPlayer::inactiveOnEnd));
    registry.Register<TimelinePlayOutGameSe>(
        "TimelinePlayOutGameSe",
        ComponentFields<TimelinePlayOutGameSe>().Field("kind", &TimelinePlayOutGameSe::kind));
    // "starts" (seconds), "kinds" and, optional, "durations" (seconds), index for index.
    registry.Register<TimelineOutGameSeTrack>(
        "TimelineOutGameSeTrack",
        ComponentFields<TimelineOutGameSeTrack>()
            .Field("boundObject", &TimelineOutGameSeTrack::boundObject)
            .Reader([](TimelineOutGameSeTrack& track, const engine::FieldReader& fields) {
                // The data holds the clips as parallel lists, joined here by index. Starts 0 and
                // 1.5, kinds 1 and 2 and a single duration 0.3 give two clips, the second keeping
                // the default duration of TimelineOutGameSeClip.
                const std::size_t count = fields.Count("starts");
                if (fields.Count("kinds") != count) fields.Fail("kinds", "has not one kind per start");
                // Reading replaces what the track held; without this the new clips would be added
                // to the old ones.
                track.clips.clear();
                for (std::size_t i = 0; i < count; ++i) {
                    TimelineOutGameSeClip clip;
                    clip.start = fields.Item("starts", i).Float("start", 0.0f);
                    clip.kind = fields.Item("kinds", i).Int("kind", 0);
                    // The list of durations may be shorter than the starts or absent; entries
                    // beyond the last start are not read.
                    if (i < fields.Count("durations"))
                        clip.duration = fields.Item("durations", i).Float("duration", clip.duration);
                    // Written as negated comparisons so that NaN fails as well; a start of 0
                    // passes, a duration of 0 does not.
                    if (!(clip.start >= 0.0f) || !(clip.duration > 0.0f))
                        fields.Fail("starts", "holds a clip that is not a time range in seconds");
                    track.clips.push_back(clip);
                }
            })
            .Copied([](const TimelineOutGameSeTrack& track) { return track.clips; },
                    [](TimelineOutGameSeTrack& track, std::vector<TimelineOutGameSeClip> clips) {
                        // The clips have no named field, so a copied track gets them through this
                        // pair. The first function returns a copy of the vector, so moving it here
                        // leaves the source track's clips in place.
                        track.clips = std::move(clips);
                    }));
}
