/*
 * Both colours are rewritten on each update, so changing a field needs no further call.
 */
#include "core/extensions/ShaderExtension.h"

#include "engine/anim/SkeletonGraphic.h"

void ShaderExtension::Update() {
    engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
    if (!graphic) return;
    graphic->material().SetColor("_Color", tintColor);
    graphic->material().SetColor("_Black", darkColor);
}
