/*
 * Gives a character's owner access to its skeleton's animation, facing, tint and bones. Play has
 * to run first: it fetches the animation state that PlaySpineAnimation needs and the base colour
 * that SetAlpha builds on. A one-shot raises a flag that turns away unforced requests until the
 * track entry's completion callback lowers it. Missing references make the calls do nothing or
 * return an empty result.
 */
#include "ingame/core/SpineAccessHelper.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

using namespace engine;

SpineAccessHelper::SpineAccessHelper(const SpineAccessHelper& other) {
    *this = other;
}

SpineAccessHelper& SpineAccessHelper::operator=(const SpineAccessHelper& other) {
    if (this == &other) return *this;
    skeletonAnimation = other.skeletonAnimation;
    spineAnimationRoot = other.spineAnimationRoot;
    meshRendererBySpine = other.meshRendererBySpine;
    colorPropertyBlock = other.colorPropertyBlock;
    currentColor = other.currentColor;
    currentAlphaRate = other.currentAlphaRate;
    spineAnimationState.reset();
    playingOneShotAnimation = false;
    // A new token expires the callbacks this helper registered before the assignment, so a late
    // completion cannot clear the flag of a newer one-shot.
    alive_ = std::make_shared<char>();
    return *this;
}

// Keeps the references, so Play can set the helper up again; until then PlaySpineAnimation does
// nothing.
void SpineAccessHelper::Reset() {
    spineAnimationState.reset();
    playingOneShotAnimation = false;
    currentColor = Color(0, 0, 0, 0);
    currentAlphaRate = -1.0f;
}

void SpineAccessHelper::Play() {
    SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    // Starts from an empty block, so a colour left by an earlier SetAlpha does not survive when
    // there is no renderer.
    colorPropertyBlock = MaterialPropertyBlock();
    if (MeshRenderer* renderer = meshRendererBySpine.Get()) renderer->GetPropertyBlock(colorPropertyBlock);
    currentColor = colorPropertyBlock.GetColor("_Color");
    currentAlphaRate = currentColor.a;
    spineAnimationState = skeleton->AnimationStateOf();
}

void SpineAccessHelper::PlaySpineAnimation(const std::string& animName, bool loop, bool force) {
    const std::shared_ptr<AnimationState> state = spineAnimationState.lock();
    if (!state || (playingOneShotAnimation && !force)) return;
    TrackEntry* entry = state->SetAnimation(0, animName, loop);
    // When no entry comes back the flag keeps its value, as no completion would arrive to clear
    // it.
    if (!entry) return;
    // A forced loop over a one-shot ends the one-shot's block: its completion never comes.
    playingOneShotAnimation = !loop;
    if (!loop)
        entry->complete = [this, alive = std::weak_ptr<char>(alive_)](TrackEntry&) {
            // The helper may be gone when the track completes, so the token is checked before the
            // captured pointer is used.
            if (!alive.expired()) OnSpineComplete();
        };
}

float SpineAccessHelper::GetSpineAnimationDuration(const std::string& name) const {
    const SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton || !skeleton->skeletonData()) return 0.0f;
    const SkeletonData::Animation* animation = skeleton->skeletonData()->FindAnimation(name);
    return animation ? animation->duration : 0.0f;
}

void SpineAccessHelper::FlipSpineModel(bool flipLeft) {
    if (Transform* root = spineAnimationRoot.Get())
        root->SetLocalRotation(flipLeft ? Quaternion::identity : Quaternion::Euler(0, 180, 0));
}

void SpineAccessHelper::SetAlpha(float alphaRate) {
    // Red, green and blue come from the colour read by Play, which stays unchanged here, so
    // repeated calls do not build on each other.
    colorPropertyBlock.SetColor("_Color", Color(currentColor.r, currentColor.g, currentColor.b, alphaRate));
    if (MeshRenderer* renderer = meshRendererBySpine.Get()) renderer->SetPropertyBlock(colorPropertyBlock);
    if (SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        Color tint = skeleton->color();
        tint.a = alphaRate;
        skeleton->SetColor(tint);
    }
    currentAlphaRate = alphaRate;
}

std::optional<Vector3> SpineAccessHelper::GetSpineBoneWorldPosition(const std::string& targetBoneName) const {
    const SkeletonData::Bone* bone = FindSpineBone(targetBoneName);
    if (!bone) return std::nullopt;
    // The skeleton needs no check of its own, because FindSpineBone finds no bone without one.
    return skeletonAnimation->BoneWorldPosition(*bone);
}

const SkeletonData::Bone* SpineAccessHelper::FindSpineBone(const std::string& targetBoneName) const {
    const SkeletonAnimation* skeleton = skeletonAnimation.Get();
    return skeleton ? skeleton->FindBone(targetBoneName) : nullptr;
}
