/*
 * Registers the two roulette components. The reel's curves are handled by a Reader and by Copied
 * entries, its two object references by plain Field lines.
 */
#include "ingame/hud/roulette/RouletteComponents.h"

#include "engine/anim/AnimationCurveField.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/roulette/DropSkillPointEffect.h"
#include "ingame/hud/roulette/SkillRoulette.h"

void RegisterRouletteComponents(engine::ComponentRegistry& registry) {
    registry.Register<SkillRoulette>(
        "SkillRoulette",
        engine::ComponentFields<SkillRoulette>()
            .Reader([](SkillRoulette& reel, const engine::FieldReader& fields) {
                // Each curve appears twice in this registration, here and in a Copied entry below;
                // a new curve needs both.
                reel.appearCurve = engine::ReadAnimationCurve(fields, "appearCurve", reel.appearCurve);
                reel.popupCurve = engine::ReadAnimationCurve(fields, "popupCurve", reel.popupCurve);
            })
            .Copied(&SkillRoulette::appearCurve,
                    [](SkillRoulette& reel, engine::AnimationCurve curve) {
                        // The curve arrives by value, so moving it spares a second copy.
                        reel.appearCurve = std::move(curve);
                    })
            .Copied(
                &SkillRoulette::popupCurve,
                [](SkillRoulette& reel, engine::AnimationCurve curve) { reel.popupCurve = std::move(curve); })
            .Field("skillSlotTransform", &SkillRoulette::skillSlotTransform)
            .Field("skillIconImage", &SkillRoulette::skillIconImage));
    // No field list: the effect gets its values from Setup and Start.
    registry.Register<DropSkillPointEffect>("DropSkillPointEffect");
}
