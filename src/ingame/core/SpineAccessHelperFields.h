#pragma once
// The template fields of a SpineAccessHelper its owner holds: "skeletonAnimation",
// "spineAnimationRoot" and "meshRendererBySpine", references below the owner's template root
// ({"ref": "Model", "component": "SkeletonAnimation"}); copies point at the copied ones.
#include "engine/templates/ComponentFields.h"
#include "ingame/core/SpineAccessHelper.h"

template <class Owner>
void AddSpineAccessHelperFields(engine::ComponentFields<Owner>& fields, SpineAccessHelper Owner::*helper) {
    auto reference = [&fields, helper]<class Ref>(const char* name, Ref SpineAccessHelper::*member) {
        fields.Property(
            name, [helper, member](const Owner& owner) { return (owner.*helper).*member; },
            [helper, member](Owner& owner, Ref value) { (owner.*helper).*member = value; });
    };
    reference("skeletonAnimation", &SpineAccessHelper::skeletonAnimation);
    reference("spineAnimationRoot", &SpineAccessHelper::spineAnimationRoot);
    reference("meshRendererBySpine", &SpineAccessHelper::meshRendererBySpine);
}
