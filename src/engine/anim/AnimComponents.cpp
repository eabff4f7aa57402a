#include "engine/anim/AnimComponents.h"

#include "engine/anim/SkeletonAnimation.h"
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

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>(
        "SkeletonAnimation",
        ComponentFields<SkeletonAnimation>()
            .Reader(ReadSkeletonData)
            .Copied(&SkeletonAnimation::skeletonData, &SkeletonAnimation::SetSkeletonData)
            .Property("color", &SkeletonAnimation::color, &SkeletonAnimation::SetColor));
}

}  // namespace engine
