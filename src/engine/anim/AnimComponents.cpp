#include "engine/anim/AnimComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

namespace {

void ReadSkeletonData(SkeletonAnimation& skeleton, const FieldReader& fields) {
    if (!fields.Has("skeletonData")) return;
    try {
        skeleton.SetSkeletonData(SkeletonData::Load(fields.String("skeletonData")));
    } catch (const SkeletonDataError& error) {
        fields.Fail("skeletonData", error.what());
    }
}

// "states": [{"name", "length" (seconds), "loop"}], frames left to the renderer's sprite;
// "triggers": {"trigger": "state"}.
void ReadSpriteAnimator(SpriteAnimator& animator, const FieldReader& fields) {
    SpriteAnimator::Definition definition;
    for (std::size_t i = 0; i < fields.Count("states"); ++i) {
        const FieldReader state = fields.Item("states", i);
        SpriteAnimator::State read;
        read.name = state.String("name");
        if (read.name.empty()) fields.Fail("states", "a state has no name");
        read.length = state.Float("length", read.length);
        read.loop = state.Bool("loop", read.loop);
        definition.states.push_back(std::move(read));
    }
    for (auto& [trigger, state] : fields.StringMap("triggers"))
        definition.triggers.emplace_back(trigger, std::move(state));
    animator.SetDefinition(std::move(definition));
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>(
        "SkeletonAnimation",
        ComponentFields<SkeletonAnimation>()
            .Reader(ReadSkeletonData)
            .Copied(&SkeletonAnimation::skeletonData, &SkeletonAnimation::SetSkeletonData)
            .Property("color", &SkeletonAnimation::color, &SkeletonAnimation::SetColor));
    registry.Register<SpriteAnimator>(
        "SpriteAnimator", ComponentFields<SpriteAnimator>()
                              .Reader(ReadSpriteAnimator)
                              .Copied(&SpriteAnimator::GetDefinition, &SpriteAnimator::SetDefinition)
                              .Field("speed", &SpriteAnimator::speed));
}

}  // namespace engine
