#pragma once
// What a battle character reaches its skeleton through (embedded in its owner, the references
// set by the owner's object template): one-shot and looping animations on track 0, durations,
// facing, the alpha of its tint and its bones.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

class SpineAccessHelper {
  public:
    SpineAccessHelper() = default;
    // A copy plays nothing of the original's: the completion it waits for is the original's.
    SpineAccessHelper(const SpineAccessHelper& other);
    SpineAccessHelper& operator=(const SpineAccessHelper& other);

    engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
    engine::ObjectRef<engine::Transform> spineAnimationRoot;
    engine::ObjectRef<engine::MeshRenderer> meshRendererBySpine;
    // The skeleton's state taken by Play; none once the skeleton replaced or lost it.
    std::weak_ptr<engine::AnimationState> spineAnimationState;
    bool playingOneShotAnimation = false;
    engine::MaterialPropertyBlock colorPropertyBlock;
    float currentAlphaRate = -1.0f;
    engine::Color currentColor{0, 0, 0, 0};

    void Reset();
    // With a skeleton: the renderer's property block, its "_Color" as the current colour and
    // alpha, and the skeleton's animation state.
    void Play();
    // Sets animName on track 0, unless there is no state or a one-shot plays and force is false.
    // A non-looping animation blocks the next ones until it completes; a looping one does not.
    void PlaySpineAnimation(const std::string& animName, bool loop, bool force);
    // Seconds; 0 without a skeleton, its data or the animation.
    float GetSpineAnimationDuration(const std::string& name) const;
    // The animation root faces left (identity) or right (turned 180 degrees about y).
    void FlipSpineModel(bool flipLeft);
    // "_Color" = the current colour with alphaRate as alpha, and the skeleton's tint alpha.
    void SetAlpha(float alphaRate);
    std::optional<engine::Vector3> GetSpineBoneWorldPosition(const std::string& targetBoneName) const;
    const engine::SkeletonData::Bone* FindSpineBone(const std::string& targetBoneName) const;

  private:
    void OnSpineComplete() { playingOneShotAnimation = false; }

    // Lives as long as this helper: a completion of a track entry set by a destroyed helper does
    // nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
