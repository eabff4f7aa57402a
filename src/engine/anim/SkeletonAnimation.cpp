/*
 * Connects a skeleton's data to playback and drawing. Setting data creates the AnimationState that
 * Update advances, while enabling registers a callback with the RenderServer that draws the bones
 * from the component's values at the time it runs. Playback does not move the bones: their
 * positions come from the data and the object's Transform.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

// The registered callback captures this, so it must not outlive the component.
SkeletonAnimation::~SkeletonAnimation() {
    if (submitter_) RenderServer::RemoveWorldSubmitter(submitter_);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    state_ = data_ ? std::make_shared<AnimationState>(data_) : nullptr;
    // The table is keyed by the addresses of the old data's materials, which mean nothing for the
    // new data.
    customMaterialOverride.clear();
}

// Matches by address, not by name. An entry holding a null pointer counts as no override.
const Material& SkeletonAnimation::MaterialFor(const Material& shared) const {
    auto found = customMaterialOverride.find(&shared);
    return found == customMaterialOverride.end() || !found->second ? shared : *found->second;
}

const SkeletonData::Bone* SkeletonAnimation::FindBone(std::string_view name) const {
    return data_ ? data_->FindBone(name) : nullptr;
}

// Adds up plain offsets, as bones have no rotation or scale here: a bone at (1, 0) under a parent
// at (0, 2) is at (1, 2) before the Transform. The bone must belong to the current data, since
// parent indices are looked up there.
Vector3 SkeletonAnimation::BoneWorldPosition(const SkeletonData::Bone& bone) const {
    Vector3 local;
    // Parents come before their children, so the chain ends.
    for (const SkeletonData::Bone* at = &bone; at;
         at = at->parent >= 0 ? &data_->bones[static_cast<std::size_t>(at->parent)] : nullptr) {
        local.x += at->x;
        local.y += at->y;
    }
    return transform()->TransformPoint(local);
}

Color SkeletonAnimation::DrawColor() const {
    Color tint = color_;
    auto multiply = [&tint](Color by) {
        tint = Color(tint.r * by.r, tint.g * by.g, tint.b * by.b, tint.a * by.a);
    };
    if (data_)
        for (const SkeletonData::Atlas& atlas : data_->atlases)
            if (!atlas.materials.empty() && atlas.materials.front()) {
                multiply(MaterialFor(*atlas.materials.front()).GetColor("_Color"));
                // Only the first atlas whose first material exists contributes, whatever the
                // number of atlases.
                break;
            }
    if (const auto* renderer = gameObject()->GetComponent<MeshRenderer>())
        multiply(renderer->propertyBlock().GetColor("_Color"));
    return tint;
}

void SkeletonAnimation::Update() {
    if (state_) state_->Update(Time::deltaTime());
}

void SkeletonAnimation::OnEnable() {
    submitter_ = RenderServer::AddWorldSubmitter([this](SpriteDrawList& list) {
        if (!data_ || data_->bones.empty()) return;
        const std::shared_ptr<const Sprite>& square = square_.For(RenderServer::device());
        if (!square) return;
        const auto* renderer = gameObject()->GetComponent<MeshRenderer>();
        const Vector2 size = square->worldSize();
        const Vector3 scale = transform()->lossyScale();
        SpriteDrawItem item;
        item.sprite = square;
        // Scales the sprite from its own size to the bone size times the object's scale: a square
        // 0.5 wide on an object scaled by 2 gets 0.1 * 2 / 0.5 = 0.4 and is drawn 0.2 wide. A size
        // of zero would divide by zero, hence the fallback.
        item.scale = Vector2(size.x > 0 ? kBoneDrawSize * scale.x / size.x : 1.0f,
                             size.y > 0 ? kBoneDrawSize * scale.y / size.y : 1.0f);
        item.color = DrawColor();
        if (renderer) {
            item.sortingLayerValue = SortingLayer::GetLayerValueFromName(renderer->sortingLayerName());
            item.sortingOrder = renderer->sortingOrder();
        }
        // The bones share one item, as only the position differs between them.
        for (const SkeletonData::Bone& bone : data_->bones) {
            item.position = BoneWorldPosition(bone);
            list.Add(item);
        }
    });
}

void SkeletonAnimation::OnDisable() {
    RenderServer::RemoveWorldSubmitter(submitter_);
    // Zero means not registered, so the destructor does not remove the id again.
    submitter_ = 0;
}

}  // namespace engine
