#pragma once
// Template registration of the animation components:
//   "SkeletonAnimation": {"skeletonData": "<name>", "color": [r, g, b, a]}
//   "SkeletonGraphic": {"skeletonData": "<name>"}
// "skeletonData" names a skeleton file (SkeletonData::Load); one that cannot be read is the
// TemplateError naming the field and why.
namespace engine {

class ComponentRegistry;

void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
