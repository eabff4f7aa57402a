/*
 * Gives one skeleton private copies of its shared materials, so that tinting it leaves other users
 * of those materials unchanged. Setup has to come before the tints, which otherwise have no copies
 * to write to.
 */
#include "ingame/core/SpineMaterials.h"

using namespace engine;

void SpineMaterials::OnDestroy() {
    if (SkeletonAnimation* skeleton = sa.Get()) skeleton->customMaterialOverride.clear();
    materials.clear();
}

void SpineMaterials::Setup(SkeletonAnimation* skeletonAnimation) {
    sa = skeletonAnimation;
    materials.clear();
    if (!skeletonAnimation || !skeletonAnimation->skeletonData()) return;
    for (const SkeletonData::Atlas& atlas : skeletonAnimation->skeletonData()->atlases)
        for (const std::shared_ptr<Material>& shared : atlas.materials) {
            if (!shared) continue;
            auto copy = std::make_shared<Material>(*shared);
            // The list and the override table share the same copy, which is how a later tint
            // reaches the skeleton. The list takes it first because the next line moves the
            // pointer away.
            materials.push_back(copy);
            skeletonAnimation->customMaterialOverride[shared.get()] = std::move(copy);
        }
}

void SpineMaterials::SetTint(Color col) {
    SetColor("_Color", col);
}

void SpineMaterials::SetTintBlack(Color col) {
    SetColor("_Black", col);
}

void SpineMaterials::SetColor(const std::string& property, Color col) {
    for (const std::shared_ptr<Material>& material : materials)
        material->SetColor(property, col);
}
