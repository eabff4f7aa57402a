/*
 * Registers the animation components, so that templates can set them up from JSON fields. Each
 * registration ties a template name to a set of field entries, and structured input goes through a
 * reader function that builds a complete value before handing it to the component's setter. Bad
 * input ends in FieldReader::Fail, called with the name of the field concerned.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonGraphicRenderTexture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

namespace {

// Shared by the two skeleton components, which only need a SetSkeletonData of the same form. An
// absent field leaves the component's data untouched.
template <class Skeleton>
void ReadSkeletonData(Skeleton& skeleton, const FieldReader& fields) {
    if (!fields.Has("skeletonData")) return;
    try {
        // Load runs before the setter is entered, so a file that cannot be read leaves the
        // component as it was.
        skeleton.SetSkeletonData(SkeletonData::Load(fields.String("skeletonData")));
    } catch (const SkeletonDataError& error) {
        fields.Fail("skeletonData", error.what());
    }
}

// "states": the state names; "lengths" (seconds) and "loops", index for index, optional (1 s,
// looping); frames are left to the renderer's sprite. "triggers": {"trigger": "state"}.
void ReadSpriteAnimator(SpriteAnimator& animator, const FieldReader& fields) {
    // Filled completely before SetDefinition is called, so the animator gets its states and
    // triggers in one step.
    SpriteAnimator::Definition definition;
    for (std::size_t i = 0; i < fields.Count("states"); ++i) {
        SpriteAnimator::State state;
        state.name = fields.Item("states", i).String("name");
        if (state.name.empty()) fields.Fail("states", "a state has no name");
        // A list shorter than "states" is accepted: with three states and two lengths, the third
        // state keeps the default length of State.
        if (i < fields.Count("lengths"))
            state.length = fields.Item("lengths", i).Float("length", state.length);
        if (i < fields.Count("loops")) state.loop = fields.Item("loops", i).Bool("loop", state.loop);
        definition.states.push_back(std::move(state));
    }
    for (auto& [trigger, state] : fields.StringMap("triggers"))
        definition.triggers.emplace_back(trigger, std::move(state));
    animator.SetDefinition(std::move(definition));
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
    // SetSkeletonData makes a new AnimationState for whatever data it is given, so two components
    // holding the same data still play independently.
    registry.Register<SkeletonAnimation>(
        "SkeletonAnimation",
        ComponentFields<SkeletonAnimation>()
            .Reader(ReadSkeletonData<SkeletonAnimation>)
            .Copied(&SkeletonAnimation::skeletonData, &SkeletonAnimation::SetSkeletonData)
            .Property("color", &SkeletonAnimation::color, &SkeletonAnimation::SetColor));
    registry.Register<SkeletonGraphic>(
        "SkeletonGraphic", ComponentFields<SkeletonGraphic>()
                               .Reader(ReadSkeletonData<SkeletonGraphic>)
                               .Copied(&SkeletonGraphic::skeletonData, &SkeletonGraphic::SetSkeletonData));
    registry.Register<SkeletonGraphicRenderTexture>(
        "SkeletonGraphicRenderTexture", ComponentFields<SkeletonGraphicRenderTexture>().Property(
                                            "enabled", &Behaviour::enabled, &Behaviour::SetEnabled));
    registry.Register<SpriteAnimator>(
        "SpriteAnimator", ComponentFields<SpriteAnimator>()
                              .Reader(ReadSpriteAnimator)
                              .Copied(&SpriteAnimator::GetDefinition, &SpriteAnimator::SetDefinition)
                              .Field("speed", &SpriteAnimator::speed));
}

}  // namespace engine
